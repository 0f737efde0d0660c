/// Receives a download into a temporary file beside its final name, so that an interrupted one can resume and a bad one
/// never touches the file that is already there.
#pragma once

#include <cstdint>
#include <filesystem>

#include "game/core/resources/download/DownTask.h"

namespace platform::http {
class Request;
struct Options;
}  // namespace platform::http

namespace game {

class DownloadTaskHandler {
public:
    /// A download stops with an error when it passes `most_bytes` in all, counting what is already on disk, or when it
    /// would leave its disk short of the room that the saved game needs there (see `platform::disk::kept_free_on`).
    DownloadTaskHandler(std::filesystem::path path, std::uint64_t most_bytes);
    ~DownloadTaskHandler();

    /// The options of a request that asks for the missing bytes and hands them to this receiver.
    platform::http::Options RequestOptions();

    /// Checks the finished download, moves it to its final name and returns the whole file.
    /// Throws, and discards the temporary file, when it is not the complete and expected file.
    std::string Complete(const platform::http::Request& request, const DownTask::Verify& verify);
    /// A temporary file that already holds `listed` bytes, as a run that ended before moving it leaves, is checked as
    /// `Complete` checks a download, with no request, when its list gives its hash (`hashed`); then the whole file is
    /// returned, to be moved by `PutInPlace`. One that fails its check, or that has no hash to be checked by, is
    /// deleted, and nothing is returned, so that the request asks for the file from its first byte.
    std::optional<std::string> CompleteSaved(std::uint64_t listed, bool hashed, const DownTask::Verify& verify);
    /// Moves the temporary file to its final name. Throws, and discards the temporary file, when it cannot be moved.
    void PutInPlace();
    /// Deletes the temporary file, so that the next attempt starts from the first byte.
    void CleanTemp();

    std::uint64_t FileSize() const { return TotalFileSize; }
    /// Where the bytes go until the download is complete.
    const std::filesystem::path& TempPath() const { return temp_path_; }
    float DownloadProgress() const;
    float Speed() const;  ///< Kilobytes per second, to two decimals.
    std::uint64_t MostBytes() const { return most_bytes_; }
    /// Whether the answer was refused for passing `MostBytes()`.
    bool TooLarge() const { return too_large_; }

    /// Why a download was refused for the room that it would take.
    struct NoRoom {
        std::uint64_t wanted;  ///< The bytes still to come, or of the block, when their number was unknown.
        std::uint64_t free;    ///< On the disk then, less what the other downloads under way announced.
        std::uint64_t kept;    ///< What downloads leave free on that disk: `kept_for_the_save` on the save's.
    };
    const std::optional<NoRoom>& RefusedForRoom() const { return no_room_; }

private:
    void Begin(int status, std::optional<std::uint64_t> length);
    bool Receive(std::string_view block);
    void SampleSpeed();
    void CheckSize(std::uint64_t bytes);
    void CheckRoom(std::uint64_t bytes);
    /// Counts the bytes that this download is yet to write against the disk's room.
    void Claim(std::uint64_t bytes);
    /// Deletes the temporary file and throws the fault.
    [[noreturn]] void Fail(const std::string& fault);
    ResError FindFault(const platform::http::Request& request, std::string_view bytes,
                       const DownTask::Verify& verify) const;

    std::filesystem::path mPath, temp_path_;
    bool part_saved_ = false;          ///< Earlier attempts left a temporary file.
    std::uint64_t mLocalFileSize = 0;  ///< Bytes saved by earlier attempts.
    std::uint64_t TotalFileSize = 0;   ///< 0 while unknown.
    std::uint64_t CurFileSize = 0;
    double LastTime = 0;  ///< Of the last speed sample.
    std::uint64_t LastDataSize = 0;
    float DownloadSpeed = 0;  ///< Bytes per second.
    std::uint64_t most_bytes_;
    bool too_large_ = false;
    bool receiving_ = false;  ///< The answer is the whole file or its missing bytes.
    std::uint64_t claimed_ = 0;
    std::optional<std::uint64_t> kept_;  ///< What downloads leave free on the disk of the file, once judged.
    std::optional<NoRoom> no_room_;
};

}  // namespace game
