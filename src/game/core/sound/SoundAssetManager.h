/// Turns a sound's name into its clip, and keeps it. It also holds the player's own song.
#pragma once

#include <map>

#include "engine/assets/assets.h"
#include "engine/scene/routine.h"
#include "game/core/Singleton.h"
#include "game/core/prelude.h"
#include "game/core/resources/IAssetManager.h"

namespace engine {
class AudioClip;
}

namespace game {

class SoundAssetManager : public Singleton<SoundAssetManager>, public IAssetManager<AudioClip> {
public:
    using OnProgress = std::function<void(float)>;

    std::string BasePath() const override { return "sounds/"; }
    /// A shipped or preloaded clip. A miss is a warning the first time, and is remembered.
    Asset<AudioClip> Load(const std::string& assetName) override;
    /// Clips that aren't shipped come from bundles of the music group, on a later frame.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad) override { Preload(resList, onLoad, {}); }
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress);
    /// Preloads a sound whose bundle has not been downloaded yet.
    void Predown(const std::string& path);
    /// Whether its bundle is in the music group or the game's.
    bool CheckFileExist(const std::string& path) const;
    void UnloadAll() override;

    /// Loads the player's own song from an MPEG file, named by its path or URL.
    Routine LoadDIYAsync(std::string audioPath, std::function<void()> onFinish, std::function<void()> onFailed);
    void SetDIYAudio(Asset<AudioClip> ac, std::string acPath);
    Asset<AudioClip> LoadDIY() const { return AudioDIY; }
    void ClearAudioDIY();
    /// Songs of the player's own are switched off: this calls neither callback.
    void PreLoadDIY(const std::string& /*audioPath*/, std::function<void()> /*onFinish*/,
                    std::function<void()> /*onFailed*/) {}

private:
    std::string AssetName(const std::string& path) const;
    std::string BundlePath(const std::string& path) const { return BasePath() + AssetName(path); }
    bool PreloadShipped(const std::string& name);
    void PreloadBundled(const std::string& name, std::function<void(bool found)> done, OnProgress onProgress);

    std::map<std::string, Asset<AudioClip>> mLoadedClips;  ///< A null clip is a known miss.
    Asset<AudioClip> AudioDIY;                             ///< The player's own song.
    std::string currentDIYPath;
};

}  // namespace game
