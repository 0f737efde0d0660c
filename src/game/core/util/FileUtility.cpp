/*
 * Wraps file and folder work for the game and converts between asset, project and system paths.
 * The Safe functions hand a lambda to Guarded, which turns an exception into a log line and a
 * false or empty result. The plain functions skip that guard, so their exceptions reach the
 * caller. Relative names are resolved against the data folder through files::inside, while
 * absolute ones are taken as they stand. Nothing is cached, so each call sees the disk as it is at
 * that moment.
 */
#include "game/core/util/FileUtility.h"

#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/core/prelude.h"
#include "platform/files.h"
#include "platform/http.h"

namespace game {
namespace {

namespace files = platform::files;
namespace fs = std::filesystem;
using Path = FileUtility::Path;

/// `joint` is what stands between "err" and the reason in the log line.
bool Guarded(std::string_view operation, std::string_view joint, const Path& path, const std::function<void()>& work) {
    // This comes before `work` and outside the try block, so an empty path has no effect on disk
    // and leaves no log line.
    if (path.empty()) return false;
    std::string fault;
    try {
        work();
        return true;
    } catch (const fs::filesystem_error& error) {
        // filesystem_error derives from std::exception, so its handler has to stand first or the
        // general one would take it and log the longer what() text.
        fault = error.code().message();  // The system's reason alone: the path is named already.
    } catch (const std::exception& error) {
        fault = error.what();
    }
    log::error("{} failed! path = {} with err{}{}", operation, path.string(), joint, fault);
    return false;
}

// For failed deletes, copies and moves, the log line ends like "with err: Permission denied".
bool Change(std::string_view operation, const Path& path, const std::function<void()>& work) {
    return Guarded(operation, ": ", path, work);
}

bool Write(std::string_view operation, const Path& file, std::string_view bytes) {
    return Guarded(operation, " = ", file, [&] { files::write(file, bytes); });
}

std::optional<std::string> Read(std::string_view operation, const Path& file) {
    std::optional<std::string> bytes;
    Guarded(operation, " = ", file, [&] {
        bytes = files::read(file);
        // When the read gives nothing, existence decides what it means. A missing file passes
        // silently as an empty result, while one that is there is thrown as "unreadable" so that
        // Guarded logs it.
        if (!bytes && fs::exists(file)) throw std::runtime_error("unreadable");
    });
    return bytes;
}

Path Resolve(const std::string& path, bool is_absolute) {
    return is_absolute ? Path(path) : FileUtility::GetWritablePath(path);
}

Path InBundleFolder(const Path& root, const std::string& name) {
    const Path folder = root / AssetBundleConfig::AssetBundlesFolderName;
    // An empty name stands for the bundle folder itself and is answered without asking
    // files::inside.
    return name.empty() ? folder : files::inside(folder, name);
}

std::string PackageFolder() {
    // The closing slash makes the prefix test in IsPackagePath match a whole folder name, so
    // "Assets/AssetsPackageOld/a" does not pass for a package path.
    return fmt::format("Assets/{}/", AssetBundleConfig::AssetsFolderName);
}

std::vector<Path> List(const Path& folder, fs::file_type type) {
    std::vector<Path> found;
    // The iterator throws when the folder is missing or cannot be opened, and nothing here catches
    // it. status() follows symbolic links, so a link to a file is listed as a regular file.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.status().type() == type) found.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting gives callers the same list for the same
    // content.
    std::ranges::sort(found);
    return found;
}

bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    // The star either stands for nothing and is dropped, or takes one character and stays. For
    // "a.txt" and "*.txt" it takes "a", is then dropped, and ".txt" matches letter by letter. This
    // case precedes the next because a star may match an empty rest.
    if (pattern[0] == '*')
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    // The emptiness test must come first, since name[0] may not be read on an empty view. Letters
    // are compared with their case.
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) && Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

bool FileUtility::SafeRenameFile(const Path& sourceFileName, const Path& destFileName) {
    return Change("SafeRenameFile", sourceFileName, [&] {
        std::error_code failure;
        // The error_code form keeps rename from throwing, so the message below can add the
        // destination; Guarded's own line names only the source. With no source, `failure` stays
        // clear and the call succeeds.
        if (fs::exists(sourceFileName)) fs::rename(sourceFileName, destFileName, failure);
        if (failure) {
            throw std::runtime_error(
                fmt::format("cannot be moved to {}: {}", destFileName.string(), failure.message()));
        }
    });
}

bool FileUtility::SafeCopyFile(const Path& from, const Path& to) {
    return Change("SafeCopyFile", from, [&] {
        // copy_file does not create folders, so the target's folder is made first. It stays behind
        // if the copy then fails, for example because the source is missing, which is an error
        // here, unlike in SafeRenameFile.
        CheckFileAndCreateDirWhenNeeded(to);
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    });
}

bool FileUtility::SafeDeleteFile(const Path& file) {
    // remove() reports a missing file by its return value, not by an exception, so deleting what
    // is already gone counts as success.
    return Change("SafeDeleteFile", file, [&] { fs::remove(file); });
}

bool FileUtility::SafeDeleteDir(const Path& folder) {
    return Change("SafeDeleteDir", folder, [&] { DeleteDirectory(folder); });
}

bool FileUtility::SafeClearDir(const Path& folder) {
    return Change("SafeClearDir", folder, [&] {
        // The folder itself goes too and is then made anew, so a missing folder ends up created.
        // If the deletion throws, the second step is not reached.
        DeleteDirectory(folder);
        CheckDirAndCreateWhenNeeded(folder);
    });
}

bool FileUtility::SafeWriteAllBytes(const Path& file, std::string_view bytes) {
    return Write("SafeWriteAllBytes", file, bytes);
}

bool FileUtility::SafeWriteAllText(const Path& file, std::string_view text) {
    return Write("SafeWriteAllText", file, text);
}

bool FileUtility::SafeWriteAllLines(const Path& file, const std::vector<std::string>& lines) {
    // Each line gets an ending, the last included: "a" and "b" become "a\nb\n", and an empty list
    // gives an empty file. The joined text is a temporary that lives until Write returns, so the
    // view of it stays valid.
    return Write("SafeWriteAllLines", file, lines.empty() ? "" : join(lines, "\n") + "\n");
}

std::optional<std::string> FileUtility::SafeReadAllBytes(const Path& file) {
    return Read("SafeReadAllBytes", file);
}

std::optional<std::string> FileUtility::SafeReadAllText(const Path& file) {
    return Read("SafeReadAllText", file);
}

std::optional<std::vector<std::string>> FileUtility::SafeReadAllLines(const Path& file) {
    const auto text = Read("SafeReadAllLines", file);
    if (!text) return std::nullopt;
    auto lines = split(replace_all(*text, "\r\n", "\n"), '\n');
    // The ending of the last line leaves one empty piece, which is dropped: "a\r\nb\n" gives "a"
    // and "b". Only one goes, so "a\n\n" keeps its blank second line. back() relies on split
    // giving at least one piece.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

Path FileUtility::GetWritablePath(const std::string& relativeFilePath) {
    return files::inside(files::data_folder(), relativeFilePath);
}

std::optional<std::string> FileUtility::LoadFile(const std::string& filePath, bool isAbsolutePath) {
    return filePath.empty() ? std::nullopt : files::read(Resolve(filePath, isAbsolutePath));
}

bool FileUtility::IsFileExist(const std::string& filePath, bool isAbsolutePath) {
    // A folder of that name gives false, unlike in CheckPersistentFileExsits, where any existing
    // entry counts.
    return !filePath.empty() && fs::is_regular_file(Resolve(filePath, isAbsolutePath));
}

void FileUtility::SaveFile(const std::string& filePath, std::string_view bytes, bool isAbsolutePath) {
    files::write(Resolve(filePath, isAbsolutePath), bytes);
}

void FileUtility::DeleteFile(const std::string& filePath, bool isAbsolutePath) {
    fs::remove(Resolve(filePath, isAbsolutePath));
}

void FileUtility::CheckDirAndCreateWhenNeeded(const Path& folder) {
    // A bare file name such as "a.txt" has an empty parent, which CheckFileAndCreateDirWhenNeeded
    // passes on; there is nothing to create for it. A folder that already exists is no error.
    if (!folder.empty()) fs::create_directories(folder);
}

std::vector<Path> FileUtility::GetAllFilesInFolder(const Path& folder) {
    return List(folder, fs::file_type::regular);
}

std::vector<Path> FileUtility::GetAllDirsInFolder(const Path& folder) {
    return List(folder, fs::file_type::directory);
}

std::vector<Path> FileUtility::GetSpecifyFilesInFolder(const Path& folder, const std::vector<std::string>& extensions) {
    auto found = GetAllFilesInFolder(folder);
    // Only the file's side is lowered: "A.TXT" matches ".txt", but an entry ".TXT" or "txt" in
    // `extensions` matches nothing. An empty list removes every file.
    std::erase_if(found, [&](const Path& file) { return std::ranges::count(extensions, GetFileExtension(file)) == 0; });
    return found;
}

std::vector<Path> FileUtility::GetSpecifyFilesInFolder(const Path& folder, const char* pattern) {
    auto found = GetAllFilesInFolder(folder);
    // Only the last part of the path is compared, so "*.txt" also finds "sub/a.txt".
    std::erase_if(found, [&](const Path& file) { return !Matches(file.filename().string(), pattern); });
    return found;
}

Path FileUtility::GetStreamingAssetsDataPath(const std::string& assetPath) {
    return InBundleFolder(files::shipped_folder(), assetPath);
}

Path FileUtility::GetPersistentDataPath(const std::string& assetPath) {
    return InBundleFolder(files::data_folder(), assetPath);
}

std::string FileUtility::GetPersistentFilePath(const std::string& assetPath) {
    return platform::http::file_url(GetPersistentDataPath(assetPath));
}

bool FileUtility::CheckPersistentFileExsits(const std::string& filePath) {
    return fs::exists(GetPersistentDataPath(filePath));
}

std::string FileUtility::GetAssetBundleFileUrl(const std::string& filePath) {
    // The choice is made anew on each call, so a copy written to the data folder later takes over
    // from the shipped one. The two results differ in form, a URL and a plain path.
    return CheckPersistentFileExsits(filePath) ? GetPersistentFilePath(filePath)
                                               : GetStreamingAssetsFilePath(filePath).string();
}

bool FileUtility::IsPackagePath(std::string_view assetPath) {
    return assetPath.starts_with(PackageFolder());
}

std::string FileUtility::PackagePathToAssetsPath(std::string_view packagePath) {
    return PackageFolder().append(packagePath);
}

std::string FileUtility::AssetsPathToPackagePath(const std::string& assetPath) {
    // The prefix test guarantees that substr starts within the text. Any other path is logged and
    // returned unchanged.
    if (IsPackagePath(assetPath)) return assetPath.substr(PackageFolder().size());
    log::error("Asset path is not a package path!");
    return assetPath;
}

std::string FileUtility::AssetBundlePathToAssetBundleName(const std::string& assetPath) {
    // "Assets/AssetsPackage/UI/Main.prefab" becomes "ui/main". Only the last extension goes, so
    // "a.b.prefab" gives "a.b".
    return to_lower(Path(AssetsPathToPackagePath(assetPath)).replace_extension().string());
}

std::string FileUtility::FullPathToAssetPath(std::string_view fullPath) {
    const std::string path = FormatToSlashPath(fullPath);
    // Slashes are unified first so that one search serves both styles. "C:\Game\Assets\a.png"
    // gives "Assets/a.png", the + 1 skipping the leading slash. That slash is required, which
    // keeps "MyAssets/" from matching, and the first match wins.
    const auto start = path.find("/Assets/");
    return start == path.npos ? "" : path.substr(start + 1);
}

std::string FileUtility::FormatToSysFilePath(std::string_view path) {
    return replace_all(path, "/", "\\");
}

std::string FileUtility::FormatToSlashPath(std::string_view path) {
    return replace_all(path, "\\", "/");
}

std::string FileUtility::GetFileExtension(const Path& file) {
    // Only the last part counts: "a.tar.gz" gives ".gz", and a name without a dot gives an empty
    // string.
    return to_lower(file.extension().string());
}

std::optional<std::string> FileUtility::GetPlatformName(Platform platform) {
    if (platform == Platform::Android) return "android";
    if (platform == Platform::IPhonePlayer) return "ios";
    log::error("Error platform!!!");
    return std::nullopt;
}

}  // namespace game
