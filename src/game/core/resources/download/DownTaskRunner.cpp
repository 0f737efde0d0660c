#include "game/core/resources/download/DownTaskRunner.h"

#include "game/core/logging/GameLog.h"
#include "game/core/resources/download/DownloadTaskHandler.h"
#include "platform/files.h"
#include "platform/http.h"

namespace game {
namespace {

constexpr int range_not_satisfiable = 416;

}  // namespace

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> task, const std::filesystem::path& cache_folder)
    : task(std::move(task)) {
    if (this->task->download) file_ = platform::files::inside(cache_folder, this->task->path);
    WebRequest();
}

DownTaskRunner::~DownTaskRunner() = default;

void DownTaskRunner::WebRequest() {
    platform::http::Options options;
    if (task->download) {
        log::info("wwwww:{}", platform::http::shown_url(task->url));
        handler = std::make_unique<DownloadTaskHandler>(file_, task->size.value_or(platform::files::most_file_bytes));
        options = handler->RequestOptions();
    }
    GameLog::Debug("下载：sendWebRequest:{}", task->url);
    options.max_body_bytes = task->most_bytes;
    www = std::make_unique<platform::http::Request>(task->url, std::move(options));
    bytes_seen_ = 0;
}

void DownTaskRunner::Abort() {
    www->abort();
    handler.reset();
}

bool DownTaskRunner::IsDone() const {
    return www->done();
}

float DownTaskRunner::Progress() const {
    return handler ? handler->DownloadProgress() : www->progress();
}

bool DownTaskRunner::Update(float deltaTime) {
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
    log::warning("The download from {} passes {} bytes, {}, and is refused", platform::http::shown_url(task->url),
                 handler->MostBytes(), task->size ? "the size in its version list" : "the most that a file may have");
    response.warned = true;
}

Response DownTaskRunner::Finish() {
    Response response{.url = task->url};
    if (!www->succeeded()) {
        response.error = www->error();
        response.warned = www->too_large();
        // What was saved is no beginning of the file that the server has now.
        if (handler && www->status() == range_not_satisfiable) handler->CleanTemp();
        if (handler && handler->TooLarge()) RefuseTooLarge(response);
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
