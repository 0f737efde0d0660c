/// The cache of loaded asset bundles, by path in any letter case. A bundle stays until it is unloaded, however many
/// users it has.
#pragma once

#include <map>
#include <set>

#include "engine/assets/bundle.h"
#include "game/core/prelude.h"
#include "game/core/resources/download/DownTask.h"

namespace game {

class ResourceManager {
public:
    using BundlePtr = std::shared_ptr<Bundle>;
    using OnLoad = std::function<void(BundlePtr bundle)>;

    /// Loads a bundle of the game's group. `onLoad` gets null when that fails, and at once while the same path is
    /// already being loaded. `dontUnload` spares the bundle from `UnloadAllAssetBunblde`.
    static void LoadAssetBundleAsync(const std::string& assetBundlePath, OnLoad onLoad, ProgressCallback onProgress,
                                     bool dontUnload = false);
    static void LoadAssetBundle(const std::string& assetBundlePath, OnLoad onLoad, bool dontUnload = false) {
        LoadAssetBundleAsync(assetBundlePath, std::move(onLoad), {}, dontUnload);
    }
    /// Hands an already loaded bundle to `onLoad`; false when there is none.
    static bool LoadAssetBundleInternal(const std::string& assetBundlePath, const OnLoad& onLoad);

    /// Null, with an error in the log, when it is not loaded.
    static BundlePtr GetLoadedAssetBundle(const std::string& assetBundlePath);
    /// Null when it is not loaded. The path must be in lower case.
    static BundlePtr GetAssetBundleInfo(const std::string& assetBundlePath);

    /// An asset of a loaded bundle; `T` is one of the kinds of `Bundle::Asset`.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(const std::string& abPath, const std::string& assetName) {
        if (auto bundle = GetLoadedAssetBundle(abPath)) return bundle->template load<T>(assetName);
        log::error("Fail to load asset from resouse manager, {}-{}", abPath, assetName);
        return nullptr;
    }

    /// Loads the bundle first. `onLoad` is not called when no bundle arrives.
    template <class T>
    static void LoadAssetAsync(const std::string& assetBundlePath, const std::string& assetName,
                               std::function<void(std::shared_ptr<const T>)> onLoad) {
        LoadAssetBundle(assetBundlePath, [=](BundlePtr bundle) {
            if (bundle && onLoad) onLoad(bundle->template load<T>(assetName));
        });
    }

    /// Loads a bundle of any group, past the cache.
    static void LoadAssetAsync(const std::string& group, const std::string& path, const std::string& resName,
                               OnLoad onLoad, ProgressCallback onProgress);

    static void UnloadAssetBundle(const std::string& assetBundlePath, bool unloadAllLoadedObjects);
    /// Unloads every bundle that is not spared, with the assets taken from it.
    static void UnloadAllAssetBunblde();

    /// Writes a file into the cache folder; throws when the path would leave it.
    static void SaveToCache(const std::string& path, std::string_view data);

private:
    static inline std::map<std::string, BundlePtr> mLoadedAssetBundles;
    static inline std::set<std::string> mLoadingAssetBundles;
    static inline std::set<std::string> mDontUnloadAssetBundles;
};

}  // namespace game
