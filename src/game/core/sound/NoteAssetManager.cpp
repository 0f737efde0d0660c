/*
 * Keeps chart texts in two maps, one for the game's songs and one for the player's own. `Preload`
 * and `PreLoadDIY` fill them, and the `Load` methods only read them, so a chart has to be
 * preloaded first. `Preload` tries memory, then the shipped assets, then the music group, and
 * stores each chart under its `CacheName`.
 */
#include "game/core/sound/NoteAssetManager.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/ResmgrNative.h"
#include "platform/files.h"

namespace game {
namespace {

constexpr char extension[] = ".txt";

std::string WithExtension(const std::string& name) {
    return name.ends_with(extension) ? name : name + extension;
}

/// A note that is no regular file, or far too large, is reported and then treated as missing.
std::optional<std::string> ReadDIY(const std::optional<std::filesystem::path>& file) try {
    return file ? platform::files::read(*file, platform::files::most_text_bytes) : std::nullopt;
} catch (const platform::files::Refused& refusal) {
    GameLog::Warn(refusal.what());
    return std::nullopt;
}

}  // namespace

std::string NoteAssetManager::CacheName(std::string name) const {
    // "notes/song", "song" and "song.txt" all end up as "song.txt", so one chart has one key.
    if (name.starts_with(BasePath())) name.erase(0, BasePath().size());
    return WithExtension(name);
}

void NoteAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress) {
    for (int i = 0; i < std::ssize(resList); ++i) {
        const auto report = [onLoad, i](bool found) {
            if (onLoad) onLoad(found ? i : -1);
        };
        const std::string name = CacheName(resList[i]);
        // An empty name counts as found. For it, and for kept or shipped charts, the callback runs
        // before `Preload` returns.
        if (resList[i].empty() || mLoadedAssets.contains(name) || PreloadShipped(name)) {
            report(true);
        } else {
            PreloadDownloaded(name, report, onProgress);
        }
    }
}

bool NoteAssetManager::PreloadShipped(const std::string& cache_name) {
    // Shipped charts are looked up without the extension: "song.txt" becomes "Notes/song".
    const auto text = assets::try_text("Notes/" + replace_all(cache_name, extension, ""));
    if (text) mLoadedAssets[cache_name] = std::make_shared<std::string>(*text);
    return text.has_value();
}

void NoteAssetManager::PreloadDownloaded(const std::string& cache_name, std::function<void(bool)> done,
                                         OnProgress onProgress) {
    const std::string path = BasePath() + cache_name;
    const auto on_text = [this, cache_name, path, done](const std::string& text, const std::string&) {
        // Empty text stands for a chart that was not found, so an empty one is not stored.
        if (text.empty()) {
            GameLog::Warn("Load Notes error: Not Found Note in bundle: <color=magenta>[{0}-{1}]</color>", path,
                          cache_name);
        } else {
            mLoadedAssets[cache_name] = std::make_shared<std::string>(text);
        }
        // Comes after the chart is stored, so that the receiver can call `Load` straight away.
        done(!text.empty());
    };
    ResmgrNative::Instance().LoadAssetTextAsync(Const::RES_GROUP1, path, cache_name, on_text, std::move(onProgress));
}

void NoteAssetManager::Predown(const std::string& path) {
    // `Preload` cuts the base path off again through `CacheName`, so it may be handed the full
    // path.
    const std::string file = BasePath() + CacheName(path);
    if (!ResmgrNative::Instance().CheckFileExist(Const::RES_GROUP(), file)) Preload({file}, {});
}

NoteAssetManager::Chart NoteAssetManager::Load(const std::string& assetName) {
    // Only the extension is added here; the name must come without the base path.
    const std::string name = WithExtension(assetName);
    if (const auto known = mLoadedAssets.find(name); known != mLoadedAssets.end()) return known->second;
    GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{0}]</color>", name);
    return nullptr;
}

NoteAssetManager::Chart NoteAssetManager::Load(const std::string& assetName, bool isDIY) {
    // The player's charts are copied on each call and the result is never null, whereas a missing
    // chart of the game gives null.
    return isDIY ? std::make_shared<std::string>(LoadDIY(assetName).value_or("")) : Load(assetName);
}

std::filesystem::path NoteAssetManager::DIYNotePath() {
    return platform::files::data_folder() / "DIYNotes";
}

std::optional<std::filesystem::path> NoteAssetManager::DIYFile(const std::string& name) {
    // The extension is added even to a name that already has it, unlike in `WithExtension`, and
    // the check covers the full file name that is used on disk.
    if (!platform::files::is_safe_name(name + extension)) return {};
    return DIYNotePath() / (name + extension);
}

void NoteAssetManager::PreLoadDIY(const std::string& name, const std::function<void()>& onFailed) {
    if (const auto text = ReadDIY(DIYFile(name))) {
        // Replaces a text kept earlier under that name; a failed read leaves the earlier one in
        // place.
        mDIYAssetsNotes[name] = *text;
        return;
    }
    if (onFailed) onFailed();
    GameLog::Error("bucunzai note");  // "There is no such note."
}

std::optional<std::string> NoteAssetManager::LoadDIY(const std::string& name) const {
    const auto known = mDIYAssetsNotes.find(name);
    return known == mDIYAssetsNotes.end() ? std::nullopt : std::optional(known->second);
}

void NoteAssetManager::DeleteDIYNote(const std::string& fileName) {
    // A file that does not exist is no error, but other failures throw. A text already preloaded
    // stays in memory.
    if (const auto file = DIYFile(fileName)) std::filesystem::remove(*file);
}

}  // namespace game
