/// What the loaders of table texts, sounds and note charts have in common.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

template <class T>
class IAssetManager {
public:
    /// Called once for each name of a preload: with its index in the list, or -1 when it was found nowhere.
    using OnLoad = std::function<void(int index)>;

    virtual ~IAssetManager() = default;

    /// The folder of these assets inside their resource group.
    virtual std::string BasePath() const = 0;
    virtual void Preload(const std::vector<std::string>& resList, OnLoad onLoad) = 0;
    /// Null when there is no such asset.
    virtual std::shared_ptr<const T> Load(const std::string& assetName) = 0;
    virtual void UnloadAll() = 0;
};

}  // namespace game
