/// Paths, and file operations that report a failure instead of throwing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct FileUtility {
    using Path = std::filesystem::path;
    enum class Platform { Android, IPhonePlayer, Desktop };

    // Each logs a failure as an error, and gives false or nothing. An empty path fails without a word.
    /// Replaces the destination in one move. True when there is no source.
    static bool SafeRenameFile(const Path& sourceFileName, const Path& destFileName);
    static bool SafeCopyFile(const Path& from, const Path& to);
    static bool SafeDeleteFile(const Path& file);
    static bool SafeDeleteDir(const Path& folder);
    /// Leaves the folder there and empty.
    static bool SafeClearDir(const Path& folder);
    static bool SafeWriteAllBytes(const Path& file, std::string_view bytes);
    static bool SafeWriteAllText(const Path& file, std::string_view text);
    static bool SafeWriteAllLines(const Path& file, const std::vector<std::string>& lines);
    static std::optional<std::string> SafeReadAllBytes(const Path& file);
    static std::optional<std::string> SafeReadAllText(const Path& file);
    static std::optional<std::vector<std::string>> SafeReadAllLines(const Path& file);

    // Files of the data folder, unless `isAbsolutePath`. They throw on a name that would leave it.
    static Path GetWritablePath(const std::string& relativeFilePath);
    static std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath);
    static bool IsFileExist(const std::string& filePath, bool isAbsolutePath);
    static void SaveFile(const std::string& filePath, std::string_view bytes, bool isAbsolutePath);
    static void DeleteFile(const std::string& filePath, bool isAbsolutePath);

    // Folders. Listings are recursive and sorted.
    static void CheckDirAndCreateWhenNeeded(const Path& folder);
    static void CheckFileAndCreateDirWhenNeeded(const Path& file) { CheckDirAndCreateWhenNeeded(file.parent_path()); }
    static void DeleteDirectory(const Path& folder) { std::filesystem::remove_all(folder); }
    static std::vector<Path> GetAllFilesInFolder(const Path& folder);
    static std::vector<Path> GetAllDirsInFolder(const Path& folder);
    /// By lower-case extensions such as ".txt".
    static std::vector<Path> GetSpecifyFilesInFolder(const Path& folder, const std::vector<std::string>& extensions);
    /// By a file name in which "*" and "?" stand for any text and any character.
    static std::vector<Path> GetSpecifyFilesInFolder(const Path& folder, const char* pattern);

    // The "AssetBundles" folders, shipped and writable.
    static Path GetStreamingAssetsDataPath(const std::string& assetPath = "");
    static Path GetStreamingAssetsFilePath(const std::string& assetPath = "") {
        return GetStreamingAssetsDataPath(assetPath);
    }
    static Path GetPersistentDataPath(const std::string& assetPath = "");
    static std::string GetPersistentFilePath(const std::string& assetPath = "");  ///< As a URL.
    static bool CheckPersistentFileExsits(const std::string& filePath);
    /// The writable copy's URL when there is one, else the shipped copy's path.
    static std::string GetAssetBundleFileUrl(const std::string& filePath);

    // Project paths, under "Assets/AssetsPackage/".
    static bool IsPackagePath(std::string_view assetPath);
    static std::string PackagePathToAssetsPath(std::string_view packagePath);
    static std::string AssetsPathToPackagePath(const std::string& assetPath);
    /// Lower case, without the extension.
    static std::string AssetBundlePathToAssetBundleName(const std::string& assetPath);
    /// From the folder "Assets" on; empty when there is none.
    static std::string FullPathToAssetPath(std::string_view fullPath);

    static std::string FormatToSysFilePath(std::string_view path);  ///< With backslashes.
    static std::string FormatToSlashPath(std::string_view path);
    static std::string GetFileExtension(const Path& file);  ///< Lower case, with the dot.
    static std::optional<std::string> GetPlatformName(Platform platform);
};

using GameUtility = FileUtility;

}  // namespace game
