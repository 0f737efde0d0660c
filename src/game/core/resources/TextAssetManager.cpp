/*
 * Finds table texts in memory, then among the shipped assets, and for Preload also among the
 * downloaded files. FileName turns names into the keys of mLoadedAssets, which the other methods
 * share.
 */
#include "game/core/resources/TextAssetManager.h"

#include "engine/assets/assets.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/ResmgrNative.h"

namespace game {
namespace {

constexpr std::string_view extension = ".txt";

}  // namespace

// The extension is added first, then the folder cut off: "tables/item" and "item.txt" both become
// "item.txt", so they share one entry.
std::string TextAssetManager::FileName(std::string name) const {
    if (!name.ends_with(extension)) name += extension;
    return name.starts_with(BasePath()) ? name.substr(BasePath().size()) : name;
}

std::shared_ptr<const std::string> TextAssetManager::FindLoadedOrShipped(const std::string& file_name) {
    if (const auto loaded = mLoadedAssets.find(file_name); loaded != mLoadedAssets.end()) return loaded->second;
    // Relies on file_name ending in ".txt", as FileName ensures: "item.txt" is looked up as
    // "Tables/item". A miss is not stored, so it is tried again next time.
    auto shipped = assets::try_text("Tables/" + file_name.substr(0, file_name.size() - extension.size()));
    if (!shipped) return nullptr;
    return mLoadedAssets[file_name] = std::make_shared<const std::string>(*std::move(shipped));
}

void TextAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad) {
    for (int index = 0; index < std::ssize(resList); ++index) {
        const std::string file_name = FileName(resList[index]);
        // An empty name counts as found and reports its index. Reports can come out of list order,
        // which is why the index is bound to the callback.
        if (resList[index].empty() || FindLoadedOrShipped(file_name)) {
            onLoad(index);
        } else {
            LoadDownloaded(file_name, [onLoad, index](bool found) { onLoad(found ? index : -1); });
        }
    }
}

void TextAssetManager::LoadDownloaded(const std::string& file_name, std::function<void(bool)> done) {
    const std::string path = BasePath() + file_name;
    auto on_text = [this, path, done](const std::string& text, const std::string& name) {
        // LoadTextAsset gives an empty text for a file that is not on this device, so an empty
        // table is treated as missing too. The tag comes back as `name`, the key to store under.
        if (text.empty()) {
            GameLog::Error("Load Notes error: Not Found Note in bundle: <color=magenta>[{}-{}]</color>", path, name);
        } else {
            mLoadedAssets[name] = std::make_shared<const std::string>(text);
        }
        done(!text.empty());
    };
    ResmgrNative::Instance().LoadTextAsset(Const::RES_GROUP(), path, file_name, on_text);
}

// The caller shares ownership, so a text in use outlives UnloadAll.
std::shared_ptr<const std::string> TextAssetManager::Load(const std::string& assetName) {
    const std::string file_name = FileName(assetName);
    auto text = FindLoadedOrShipped(file_name);
    if (!text) GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{}]</color>", file_name);
    return text;
}

void TextAssetManager::UpdateFiles(const std::vector<std::string>& resList) {
    for (const std::string& name : resList) {
        const std::string path = BasePath() + FileName(name);
        GameLog::Error("Down Load Files  {}", path);
        // No callback is passed, and mLoadedAssets is not touched: a table already in memory keeps
        // its old text until UnloadAll.
        ResmgrNative::Instance().LoadFromRemote(Const::RES_GROUP() + "/" + path, path, {}, {}, true);
    }
}

}  // namespace game
