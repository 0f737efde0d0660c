#include "game/core/resources/download/DownloadTaskHandler.h"

#include "engine/scene/frame.h"
#include "game/core/logging/GameLog.h"
#include "game/core/util/FileUtility.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/http.h"

namespace game {
namespace {

constexpr int whole_content = 200, partial_content = 206;

/// The bytes that the downloads under way have announced and not yet written: room that they are about to take.
std::uint64_t claimed_by_all = 0;

}  // namespace

DownloadTaskHandler::DownloadTaskHandler(std::filesystem::path path, std::uint64_t most_bytes)
    : mPath(std::move(path)), temp_path_(mPath.string() + ".temp"), most_bytes_(most_bytes) {
    try {
        // Appending to a FIFO would wait for a reader, and a link planted at the name, or a second name of another
        // file, would turn the download to that file: such a leftover is removed, which leaves the file that it names,
        // and the download starts afresh.
        std::error_code unknown;  // Any other fault shows when the file is written.
        if (std::filesystem::is_symlink(temp_path_, unknown)) {
            throw platform::files::Refused(
                fmt::format("{} is a link, and is not written through", temp_path_.string()));
        }
        platform::files::check_regular(temp_path_);
        if (const auto names = std::filesystem::hard_link_count(temp_path_, unknown); !unknown && names > 1) {
            throw platform::files::Refused(
                fmt::format("{} is another name of a file, and is not written through", temp_path_.string()));
        }
    } catch (const platform::files::Refused& refusal) {
        GameLog::Warn(refusal.what());
        FileUtility::SafeDeleteFile(temp_path_);
    }
    std::error_code missing;
    const auto saved = std::filesystem::file_size(temp_path_, missing);
    part_saved_ = !missing;
    CurFileSize = mLocalFileSize = missing ? 0 : saved;
}

DownloadTaskHandler::~DownloadTaskHandler() {
    Claim(0);
}

platform::http::Options DownloadTaskHandler::RequestOptions() {
    return {.range_from = mLocalFileSize,
            .on_start = [this](int status, std::optional<std::uint64_t> length) { Begin(status, length); },
            .on_data = [this](std::string_view block) { return Receive(block); }};
}

void DownloadTaskHandler::Begin(int status, std::optional<std::uint64_t> length) {
    // Any other answer, with a body or none, is no part of the file, and the part already saved stays as it was.
    if (status != whole_content && status != partial_content) {
        throw std::runtime_error(fmt::format("unexpected status {}", status));
    }
    // A server that ignores the range sends the file from its first byte.
    if (status == whole_content) CurFileSize = mLocalFileSize = 0;

    GameLog::Debug("(ResmgrNative)Total File Size  {} {}", length.value_or(0), mLocalFileSize);
    TotalFileSize = length ? *length + mLocalFileSize : 0;
    CheckSize(TotalFileSize);
    LastTime = game_time();
    LastDataSize = CurFileSize;

    // Each block is appended by a write that follows no link, so a file is begun afresh by taking back its name. It is
    // made at once, since an empty file brings no block.
    if (mLocalFileSize == 0) {
        std::filesystem::remove(temp_path_);
        platform::files::append(temp_path_, "");
    }
    receiving_ = true;
    if (length) {
        CheckRoom(*length);
        Claim(*length);
    }
}

bool DownloadTaskHandler::Receive(std::string_view block) {
    if (!receiving_) return false;
    CheckSize(CurFileSize + block.size());
    CheckRoom(std::max<std::uint64_t>(claimed_, block.size()));
    platform::files::append(temp_path_, block);
    CurFileSize += block.size();
    Claim(claimed_ - std::min<std::uint64_t>(claimed_, block.size()));
    SampleSpeed();
    return true;
}

void DownloadTaskHandler::CheckSize(std::uint64_t bytes) {
    if (bytes <= most_bytes_) return;
    too_large_ = true;
    throw std::length_error(fmt::format("the download passes {} bytes", most_bytes_));
}

void DownloadTaskHandler::CheckRoom(std::uint64_t bytes) {
    // What the other downloads under way have announced is as good as written.
    const std::uint64_t others = claimed_by_all - claimed_;
    const auto free = platform::disk::free_bytes(temp_path_.parent_path());
    // The room kept for the save counts on its disk alone: a cache on a disk of its own may fill it but for a margin.
    if (!kept_) kept_ = platform::disk::kept_free_on(temp_path_.parent_path());
    if (!free || *free >= others + bytes + *kept_) return;
    no_room_ = NoRoom{.wanted = bytes, .free = *free - std::min(*free, others), .kept = *kept_};
    throw std::runtime_error("the disk has no room for it beside the saved game");
}

void DownloadTaskHandler::Claim(std::uint64_t bytes) {
    claimed_by_all = claimed_by_all - claimed_ + bytes;
    claimed_ = bytes;
}

void DownloadTaskHandler::SampleSpeed() {
    const auto elapsed = static_cast<float>(game_time() - LastTime);
    if (elapsed < 1) return;
    DownloadSpeed = static_cast<float>(CurFileSize - LastDataSize) / elapsed;
    LastTime = game_time();
    LastDataSize = CurFileSize;
}

std::string DownloadTaskHandler::Complete(const platform::http::Request& request, const DownTask::Verify& verify) {
    Claim(0);
    DownloadSpeed = 0;
    std::string bytes;
    ResError fault;
    try {
        bytes = platform::files::read(temp_path_).value_or("");
    } catch (const platform::files::Refused& refusal) {
        fault = refusal.what();
    }
    if (!fault) fault = FindFault(request, bytes, verify);
    if (!fault) PutInPlace();
    if (fault) Fail(*fault);
    return bytes;
}

std::optional<std::string> DownloadTaskHandler::CompleteSaved(std::uint64_t listed, bool hashed,
                                                              const DownTask::Verify& verify) {
    if (!part_saved_ || mLocalFileSize != listed) return std::nullopt;
    // Without a hash, any bytes of the listed size would pass: only the server can tell whether they are its file.
    std::optional<std::string> bytes;
    try {
        if (hashed) bytes = platform::files::read(temp_path_);
    } catch (const platform::files::Refused& refusal) {
        GameLog::Warn(refusal.what());
    }
    if (bytes && bytes->size() == listed && (!verify || verify(*bytes))) {
        GameLog::Info("(DownTaskHandler) {} already holds the whole listed file, and is put in place",
                      temp_path_.string());
        TotalFileSize = CurFileSize;
        return bytes;
    }
    // A part of another edition of the same size, or one that no hash can tell from it: it cannot be resumed, so the
    // file is fetched again from its first byte.
    GameLog::Info("(DownTaskHandler) {} holds as many bytes as its version list gives, but {}, so it is fetched again",
                  temp_path_.string(), hashed ? "not the listed file" : "the list gives no hash to check them by");
    CleanTemp();
    part_saved_ = false;
    CurFileSize = mLocalFileSize = 0;
    return std::nullopt;
}

void DownloadTaskHandler::PutInPlace() {
    if (!FileUtility::SafeRenameFile(temp_path_, mPath)) Fail("the file cannot be replaced");
}

void DownloadTaskHandler::Fail(const std::string& fault) {
    GameLog::Debug("(DownTaskHandler) Download Failure {}", temp_path_.string());
    CleanTemp();
    throw std::runtime_error(fault);
}

ResError DownloadTaskHandler::FindFault(const platform::http::Request& request, std::string_view bytes,
                                        const DownTask::Verify& verify) const {
    // A file that may have no byte is listed as empty; any other that comes empty is an error page or a fault.
    if (CurFileSize == 0 && most_bytes_ > 0) return "the answer is empty";
    if (bytes.size() != CurFileSize) return "the file cannot be written";
    // The range was judged before its first byte was written; an answer of unknown length may still stop short of it.
    if (const auto range = request.header("Content-Range"); range && request.status() == partial_content) {
        const std::string rest = fmt::format("bytes {}-{}/", mLocalFileSize, CurFileSize - 1);
        if (range != rest + std::to_string(CurFileSize) && range != rest + "*") return "not the range asked for";
    }
    if (verify && !verify(bytes)) return "the file does not match its version list";
    return {};
}

void DownloadTaskHandler::CleanTemp() {
    Claim(0);
    FileUtility::SafeDeleteFile(temp_path_);
}

float DownloadTaskHandler::DownloadProgress() const {
    return TotalFileSize == 0 ? 0 : static_cast<float>(CurFileSize) / static_cast<float>(TotalFileSize);
}

float DownloadTaskHandler::Speed() const {
    return std::trunc(DownloadSpeed / 1024 * 100) / 100;
}

}  // namespace game
