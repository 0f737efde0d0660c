/*
 * Finds sound clips in the shipped folders or in downloaded bundles and keeps them by name in
 * `mLoadedClips`. `Load` searches only the shipped folders beyond what is kept, so a bundled clip
 * must be preloaded before it is asked for. The player's own song is apart from these, in a single
 * slot: `AudioDIY` with the path it came from.
 */
#include "game/core/sound/SoundAssetManager.h"

#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/ResmgrNative.h"
#include "game/core/sound/NoteAssetManager.h"
#include "platform/http.h"

namespace game {
namespace {

Asset<AudioClip> FindShipped(const std::string& name, std::initializer_list<const char*> folders) {
    // The first folder that has the clip wins, so the order of the list decides between clips of
    // the same name.
    for (const char* folder : folders) {
        if (auto clip = assets::try_load<AudioClip>(folder + name)) return clip;
    }
    return nullptr;
}

/// Null when the bytes are not sound.
Asset<AudioClip> TryDecode(const std::string& name, std::string_view bytes) {
    try {
        return AudioClip::decode(name, bytes);
    } catch (const std::runtime_error& failure) {
        GameLog::Warn("Can't decode the sound [{0}]: {1}", name, failure.what());
        return nullptr;
    }
}

}  // namespace

Asset<AudioClip> SoundAssetManager::Load(const std::string& assetName) {
    // Puts in a null entry before the search, so a miss is remembered too: the next call for that
    // name returns null without searching or warning again.
    const auto [entry, is_new] = mLoadedClips.try_emplace(assetName);
    if (!is_new) return entry->second;
    entry->second =
        FindShipped(assetName, {"Sounds/SoundFX/", "Sounds/Songs/", "Sounds/SoundUI/", "Music/", "Effect/"});
    if (!entry->second)
        GameLog::Warn("Fail load sound prefab from assetbundle: <color=orange>[{0}]</color>", assetName);
    return entry->second;
}

std::string SoundAssetManager::AssetName(const std::string& path) const {
    return path.starts_with(BasePath()) ? path.substr(BasePath().size()) : path;
}

void SoundAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress) {
    for (int i = 0; i < std::ssize(resList); ++i) {
        const auto report = [onLoad, i](bool found) {
            // Passes on the index within `resList`, or -1 for a sound that was not found, as the
            // chart manager does.
            if (onLoad) onLoad(found ? i : -1);
        };
        const std::string name = AssetName(resList[i]);
        // An empty name counts as found, and the callback then runs before `Preload` returns, as
        // it does for a shipped clip.
        if (resList[i].empty() || PreloadShipped(name)) {
            report(true);
        } else {
            PreloadBundled(name, report, onProgress);
        }
    }
}

bool SoundAssetManager::PreloadShipped(const std::string& name) {
    // The entry alone is not enough: it may be the null that `Load` left after a miss, and a
    // bundle may still have the clip.
    if (const auto known = mLoadedClips.find(name); known != mLoadedClips.end() && known->second) return true;
    // Searches fewer folders than `Load` does: a clip that lies only in "Music/" or "Effect/" and
    // is not yet kept goes on to the bundle.
    const auto clip = FindShipped(name, {"Sounds/SoundFX/", "Sounds/SoundUI/", "Sounds/Songs/"});
    if (clip) mLoadedClips[name] = clip;
    return clip != nullptr;
}

void SoundAssetManager::PreloadBundled(const std::string& name, std::function<void(bool)> done, OnProgress onProgress) {
    const std::string path = BundlePath(name);
    // Runs when the load ends, which may be after this method has returned, so it holds copies of
    // the names and of `done`.
    const auto on_bundle = [this, name, path, done](std::shared_ptr<Bundle> bundle, const std::string&) {
        if (!bundle) {
            GameLog::Warn("Load Sound error: Not Found bundle: <color=magenta>[{0}-{1}]</color>", path, name);
            return done(false);
        }
        const auto file = bundle->load<Bundle::Sound>(name);
        // The bundle holds the sound as encoded bytes. An absent file and one that can't be
        // decoded both give null and are reported alike.
        const auto clip = file ? TryDecode(name, file->bytes) : nullptr;
        if (clip) {
            GameLog::Debug("Load Sound Success: bundle: <color=magenta>[{0}-{1}]</color>", path, name);
            // Also replaces a null entry from an earlier miss, after which `Load` finds the clip.
            mLoadedClips[name] = clip;
        } else {
            GameLog::Warn("Load Sound error: Not Found in bundle: <color=magenta>[{0}-{1}]</color>", path, name);
        }
        // Done on success and failure alike, and only after the clip has been decoded from the
        // bundle's bytes.
        bundle->unload(false);
        done(clip != nullptr);
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(Const::RES_GROUP1, path, name, on_bundle, std::move(onProgress));
}

void SoundAssetManager::Predown(const std::string& path) {
    const std::string file = BundlePath(path);
    const bool exists = ResmgrNative::Instance().CheckFileExist(Const::RES_GROUP1, file);
    GameLog::Debug("(ResmgrNative) File {0} Exist {1}", file, exists ? "True" : "False");
    // No callback is given, so the outcome shows only in the log and in `mLoadedClips`.
    if (!exists) Preload({file}, {});
}

bool SoundAssetManager::CheckFileExist(const std::string& path) const {
    const std::string file = BundlePath(path);
    const auto& resources = ResmgrNative::Instance();
    // Either group will do here, while `Predown` looks only in the first of these two.
    if (resources.CheckFileExist(Const::RES_GROUP1, file) || resources.CheckFileExist(Const::RES_GROUP(), file))
        return true;
    GameLog::Debug("(ResmgrNative) File {0} Exist False", file);
    return false;
}

void SoundAssetManager::UnloadAll() {
    // Background music is held through the clean-up, so that the resource store keeps it.
    std::erase_if(mLoadedClips, [](const auto& entry) { return !entry.first.starts_with("bgm"); });
    assets::release_unused();
    // Misses that `Load` had remembered are forgotten as well, so those names are searched for
    // anew.
    mLoadedClips.clear();
}

Routine SoundAssetManager::LoadDIYAsync(std::string audioPath, std::function<void()> onFinish,
                                        std::function<void()> onFailed) {
    // The same song is not read twice: with the clip still in the slot, the routine goes straight
    // to the report.
    if (!AudioDIY || audioPath != currentDIYPath) {
        // A path with "://" in it is used as it stands; any other is taken for a local file and
        // turned into a file URL, so both go through the same request.
        const bool is_url = audioPath.find("://") != std::string::npos;
        constexpr std::uint64_t most_song_bytes = 64 << 20;  // Ten minutes of fine MPEG audio take 24 MiB.
        platform::http::Request request(is_url ? audioPath : platform::http::file_url(audioPath),
                                        {.max_body_bytes = most_song_bytes});
        while (!request.done()) co_await next_frame();

        // The path without folders and extension: "songs/tune.mp3" gives "tune", which is also the
        // name of the chart that belongs to it.
        const std::string name = std::filesystem::path(audioPath).stem();
        const auto clip = request.succeeded() ? TryDecode(name, request.body()) : nullptr;
        // A failure empties both the clip and the path, so the previous song is gone too and the
        // next call tries again.
        SetDIYAudio(clip, clip ? audioPath : "");
        // The chart file goes with a song that can't be loaded: when "tune.mp3" fails, "tune.txt"
        // is deleted from the player's notes.
        if (!clip) NoteAssetManager::Instance().DeleteDIYNote(name);
    }
    if (const auto& report = AudioDIY ? onFinish : onFailed) report();
}

void SoundAssetManager::SetDIYAudio(Asset<AudioClip> ac, std::string acPath) {
    GameLog::Error(acPath);
    AudioDIY = std::move(ac);
    currentDIYPath = std::move(acPath);
}

void SoundAssetManager::ClearAudioDIY() {
    // With the slot empty, `LoadDIYAsync` reads the song again even for the same path.
    AudioDIY = nullptr;
    currentDIYPath.clear();
}

}  // namespace game
