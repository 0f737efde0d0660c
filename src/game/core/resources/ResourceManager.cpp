/*
 * Keeps loaded bundles in static maps that all callers share, and asks ResmgrNative for those it
 * lacks. The keys are in lower case, so public entry points lower the path before a lookup. A path
 * sits in mLoadingAssetBundles while its load runs and moves to mLoadedAssetBundles when a bundle
 * arrives.
 */
#include "game/core/resources/ResourceManager.h"

#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/ResmgrNative.h"

namespace game {

void ResourceManager::LoadAssetBundleAsync(const std::string& assetBundlePath, OnLoad onLoad,
                                           ProgressCallback onProgress, bool dontUnload) {
    const std::string path = to_lower(assetBundlePath);
    if (LoadAssetBundleInternal(path, onLoad)) return;
    // From here on onLoad can be called without a test, also inside the callback below.
    if (!onLoad) onLoad = [](BundlePtr) {};
    // Stored but not loaded: somebody has unloaded it behind the cache's back.
    if (mLoadedAssetBundles.contains(path)) return onLoad(GetLoadedAssetBundle(path));
    if (!mLoadingAssetBundles.insert(path).second) return onLoad(nullptr);

    auto arrived = [path, onLoad, dontUnload](BundlePtr bundle, const std::string&) {
        // Erased on failure too, so that the path can be tried again. The bundle is stored before
        // onLoad runs, so a request for the same path from within onLoad is served from the cache.
        mLoadingAssetBundles.erase(path);
        if (bundle) mLoadedAssetBundles[path] = bundle;
        if (bundle && dontUnload) mDontUnloadAssetBundles.insert(path);
        onLoad(bundle);
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(Const::RES_GROUP(), path, path, arrived, std::move(onProgress));
}

bool ResourceManager::LoadAssetBundleInternal(const std::string& assetBundlePath, const OnLoad& onLoad) {
    const BundlePtr bundle = GetAssetBundleInfo(to_lower(assetBundlePath));
    if (bundle && onLoad) onLoad(bundle);
    return bundle != nullptr;
}

ResourceManager::BundlePtr ResourceManager::GetLoadedAssetBundle(const std::string& assetBundlePath) {
    BundlePtr bundle = GetAssetBundleInfo(to_lower(assetBundlePath));
    if (!bundle) log::error("Fail to load bundle, {}", assetBundlePath);
    return bundle;
}

// A bundle that is stored but has been unloaded counts as absent, so callers get null and not an
// empty shell.
ResourceManager::BundlePtr ResourceManager::GetAssetBundleInfo(const std::string& assetBundlePath) {
    const auto stored = mLoadedAssetBundles.find(assetBundlePath);
    return stored != mLoadedAssetBundles.end() && stored->second->loaded() ? stored->second : nullptr;
}

// The bundle is not entered into mLoadedAssetBundles, so UnloadAllAssetBunblde does not reach it
// and its users must unload it themselves. resName serves only as the tag.
void ResourceManager::LoadAssetAsync(const std::string& group, const std::string& path, const std::string& resName,
                                     OnLoad onLoad, ProgressCallback onProgress) {
    auto arrived = [path, onLoad](BundlePtr bundle, const std::string&) {
        if (onLoad) onLoad(bundle);
        GameLog::Debug("(ResmgrNative)加载资源 {} 完成", path);
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(group, path, resName, arrived, std::move(onProgress));
}

// The entry leaves the map before the bundle is unloaded, and the extracted node keeps key and
// bundle alive for the lines below. Being spared by dontUnload does not matter here.
void ResourceManager::UnloadAssetBundle(const std::string& assetBundlePath, bool unloadAllLoadedObjects) {
    const auto stored = mLoadedAssetBundles.extract(to_lower(assetBundlePath));
    if (!stored) return;
    stored.mapped()->unload(unloadAllLoadedObjects);
    GameLog::Debug("AssetBundle [{}] has been unloaded successfully，unloadAllLoadedObjects = {}", stored.key(),
                   unloadAllLoadedObjects ? "True" : "False");
}

void ResourceManager::UnloadAllAssetBunblde() {
    // Walks a copy, because UnloadAssetBundle takes entries out of the real map, which would
    // invalidate the iterator of this loop.
    for (const auto& [path, bundle] : std::map(mLoadedAssetBundles)) {
        if (!mDontUnloadAssetBundles.contains(path)) UnloadAssetBundle(path, true);
    }
}

void ResourceManager::SaveToCache(const std::string& path, std::string_view data) {
    ResmgrNative::Instance().SaveToCache(path, data);
}

}  // namespace game
