#include "game/core/resources/download/DownTaskRunner.h"

#include "game/core/logging/GameLog.h"
#include "game/core/resources/download/DownloadTaskHandler.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/http.h"

namespace game {
namespace {

constexpr int range_not_satisfiable = 416;

/// A full disk refuses every download of the update, and one warning says why.
bool warned_of_room = false;

}  // namespace

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> task, const std::filesystem::path& cache_folder)
    : task(std::move(task)), cache_folder_(cache_folder) {
    if (this->task->download) file_ = platform::files::inside(cache_folder, this->task->path);
    WebRequest();
}

DownTaskRunner::~DownTaskRunner() = default;

void DownTaskRunner::WebRequest() {
    platform::http::Options options;
    if (task->download) {
        log::info("wwwww:{}", platform::http::shown_url(task->url));
        handler = std::make_unique<DownloadTaskHandler>(file_, task->size.value_or(platform::files::most_file_bytes));
        if (task->size && TakeSaved()) return;
        options = handler->RequestOptions();
    }
    GameLog::Debug("下载：sendWebRequest:{}", task->url);
    options.max_body_bytes = task->most_bytes;
    www = std::make_unique<platform::http::Request>(task->url, std::move(options));
    bytes_seen_ = 0;
}

bool DownTaskRunner::TakeSaved() {
    auto bytes = handler->CompleteSaved(*task->size, task->hashed, task->verify);
    if (!bytes) return false;
    www.reset();
    saved_answer_ = Response{.url = task->url, .bytes = std::move(*bytes)};
    return true;
}

void DownTaskRunner::Abort() {
    if (www) www->abort();
    handler.reset();
}

const std::filesystem::path* DownTaskRunner::FileUnderWay() const {
    return handler ? &handler->TempPath() : nullptr;
}

bool DownTaskRunner::IsDone() const {
    return saved_answer_ || www->done();
}

float DownTaskRunner::Progress() const {
    if (saved_answer_) return 1;
    return handler ? handler->DownloadProgress() : www->progress();
}

bool DownTaskRunner::Update(float deltaTime) {
    if (saved_answer_) return false;
    if (std::exchange(bytes_seen_, www->received_bytes()) != www->received_bytes()) {
        mTimer = mTimerNum;
        return false;
    }
    mTimer -= deltaTime;
    if (mTimer >= 0) return false;

    mTimer = mTimerNum;
    Abort();
    if (--mCounter < 1) return true;
    WebRequest();
    return false;
}

void DownTaskRunner::RefuseTooLarge(Response& response) {
    // What was saved belongs to a file that is not the one listed.
    handler->CleanTemp();
    log::warning("The download of {} from {} passes {} bytes, {}, and is refused", task->path,
                 platform::http::shown_url(task->url), handler->MostBytes(),
                 task->size ? "the size in its version list" : "the most that a file may have");
    response.warned = true;
}

void DownTaskRunner::RefuseForRoom(Response& response) {
    // A part of a file that cannot be finished would only hold room that the save needs.
    handler->CleanTemp();
    const auto& [wanted, free, kept] = *handler->RefusedForRoom();
    const bool saves = kept == platform::disk::kept_for_the_save;
    const std::string text = fmt::format(
        "The download cache {} takes no more: {} wants {} bytes, and {} has {} left beside the downloads under way, of "
        "which it keeps {} {}. It is fetched again when there is room",
        cache_folder_.string(), task->path, wanted, saves ? "the disk" : "its disk, which is not the saved game's,",
        free, kept, saves ? "for the saved game" : "free");
    std::exchange(warned_of_room, true) ? log::info("{}", text) : log::warning("{}", text);
    response.warned = true;
}

Response DownTaskRunner::Finish() {
    if (saved_answer_) {
        Response response = *std::exchange(saved_answer_, std::nullopt);
        // Only now, as a download is when it is answered: until then the partial file is a download under way, which
        // the cache keeps when it gives way to the save.
        try {
            handler->PutInPlace();
        } catch (const std::runtime_error& fault) {
            response.bytes.clear();
            response.error = fault.what();
        }
        handler.reset();
        return response;
    }
    Response response{.url = task->url};
    if (!www->succeeded()) {
        response.error = www->error();
        response.warned = www->too_large();
        // What was saved is no beginning of the file that the server has now.
        if (handler && www->status() == range_not_satisfiable) handler->CleanTemp();
        if (handler && handler->TooLarge()) RefuseTooLarge(response);
        if (handler && handler->RefusedForRoom()) RefuseForRoom(response);
    } else if (!handler) {
        response.bytes = www->body();
    } else {
        try {
            response.bytes = handler->Complete(*www, task->verify);
        } catch (const std::runtime_error& fault) {
            response.error = fault.what();
        }
    }
    handler.reset();
    return response;
}

}  // namespace game
