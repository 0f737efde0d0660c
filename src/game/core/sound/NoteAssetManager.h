/// Loads and keeps the note charts of songs: shipped, downloaded, or made by the player ("DIY").
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "game/core/Singleton.h"
#include "game/core/resources/IAssetManager.h"

namespace game {

class NoteAssetManager : public Singleton<NoteAssetManager>, public IAssetManager<std::string> {
public:
    using Chart = std::shared_ptr<const std::string>;
    using OnProgress = std::function<void(float)>;

    std::string BasePath() const override { return "notes/"; }
    /// Charts that aren't shipped come from the music group, on a later frame.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad) override { Preload(resList, onLoad, {}); }
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress);
    /// Preloads a chart unless the game's group has its file.
    void Predown(const std::string& path);
    /// A preloaded chart, named with or without ".txt".
    Chart Load(const std::string& assetName) override;
    /// A chart of the player's that has not been preloaded is empty.
    Chart Load(const std::string& assetName, bool isDIY);
    void UnloadAll() override { mLoadedAssets.clear(); }

    void PreLoadDIY(const std::string& name, const std::function<void()>& onFailed);
    std::optional<std::string> LoadDIY(const std::string& name) const;
    void DeleteDIYNote(const std::string& fileName);

private:
    /// The name with ".txt" and without the base path.
    std::string CacheName(std::string name) const;
    bool PreloadShipped(const std::string& cache_name);
    void PreloadDownloaded(const std::string& cache_name, std::function<void(bool found)> done, OnProgress onProgress);
    static std::filesystem::path DIYNotePath();
    /// Nothing for a name that would leave the folder.
    static std::optional<std::filesystem::path> DIYFile(const std::string& name);

    std::map<std::string, Chart> mLoadedAssets;
    std::map<std::string, std::string> mDIYAssetsNotes;
};

}  // namespace game
