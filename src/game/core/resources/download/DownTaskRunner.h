/// Runs one request, and sends it again when it stalls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/core/resources/download/DownTask.h"

namespace platform::http {
class Request;
}

namespace game {

class DownloadTaskHandler;

class DownTaskRunner {
public:
    static constexpr float mTimerNum = 5;  ///< Seconds without a new byte that count as a stall.
    static constexpr int mCounterNum = 3;  ///< Attempts in all.

    /// Sends the request at once. A download goes to the task's path inside `cache_folder`.
    DownTaskRunner(std::shared_ptr<DownTask> task, const std::filesystem::path& cache_folder);
    ~DownTaskRunner();

    bool IsDone() const;
    float Progress() const;
    /// Watches for a stall. True when the request has been given up.
    bool Update(float deltaTime);
    /// The answer of a request that is done or given up. A sound download is moved into place by this.
    Response Finish();
    /// The partial file that a download is writing, or null.
    const std::filesystem::path* FileUnderWay() const;

    const std::shared_ptr<DownTask> task;

private:
    void WebRequest();
    /// Takes what earlier runs saved when it already holds the listed file, with no request; it is put in place when it
    /// is answered. False when a request is needed.
    bool TakeSaved();
    /// Ends the request. What a download has received stays on disk for the next attempt.
    void Abort();
    void RefuseTooLarge(Response& response);
    void RefuseForRoom(Response& response);

    std::filesystem::path cache_folder_, file_;
    std::unique_ptr<DownloadTaskHandler> handler;  ///< Only for a download. Outlives `www`, which calls it.
    std::unique_ptr<platform::http::Request> www;  ///< Null when the saved part was the whole file.
    std::optional<Response> saved_answer_;         ///< The answer that the saved part gave.
    std::uint64_t bytes_seen_ = 0;
    float mTimer = mTimerNum;
    int mCounter = mCounterNum;
};

}  // namespace game
