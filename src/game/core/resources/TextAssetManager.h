/// Loads and keeps the texts of the configuration tables. A shipped table always wins over a downloaded one.
#pragma once

#include <map>

#include "game/core/Singleton.h"
#include "game/core/resources/IAssetManager.h"

namespace game {

class TextAssetManager : public Singleton<TextAssetManager>, public IAssetManager<std::string> {
public:
    std::string BasePath() const override { return "tables/"; }
    /// Shipped tables report before this returns, downloaded ones on a later frame.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad) override;
    /// The text of a table, named with or without ".txt". A downloaded table must have been preloaded.
    std::shared_ptr<const std::string> Load(const std::string& assetName) override;
    void UnloadAll() override { mLoadedAssets.clear(); }

    /// Downloads the named tables into the cache folder, whatever the version lists say.
    void UpdateFiles(const std::vector<std::string>& resList);

private:
    std::string FileName(std::string name) const;
    std::shared_ptr<const std::string> FindLoadedOrShipped(const std::string& file_name);
    void LoadDownloaded(const std::string& file_name, std::function<void(bool found)> done);

    std::map<std::string, std::shared_ptr<const std::string>> mLoadedAssets;  ///< By file name, with ".txt".
};

}  // namespace game
