/// A real HTTP server on loopback that publishes the game's resource group, and can misbehave for one file.
#pragma once

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/core/resources/versions/VersionLists.h"

class ResourceServer {
public:
    enum class Fault {
        none,
        not_found,
        cut_body,
        wrong_bytes,
        empty_body,
        ignores_range,
        odd_status,     ///< 203, which is neither the whole file nor a part of it.
        not_modified,   ///< 304, with no body.
        no_content,     ///< 204.
        bare_redirect,  ///< 302 without a Location.
        other_range,    ///< 206 with the whole file, whatever the range asked for.
        unnamed_range,  ///< 206 with the whole file and no Content-Range.
        never_answers,
        stalls_midway,
        too_long,  ///< More than the list says, without announcing its length.
        huge       ///< 16 MiB, without announcing its length.
    };
    using Files = std::map<std::string, std::string>;

    ResourceServer() {
        server_.Get("/bucket/o/Public/(.*)",
                    [this](const auto& request, auto& response) { answer(request, response); });
        server_.set_keep_alive_max_count(1);  // An idle connection would hold up `stop` for seconds.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~ResourceServer() {
        closing_ = true;
        server_.stop();
        thread_.join();
    }

    std::string bucket() const { return fmt::format("http://127.0.0.1:{}/bucket", port_); }
    /// As a real bucket's, with an access token that no log may show.
    std::string pattern() const { return bucket() + "/o/Public%2F{0}?alt=media&token=" + token; }
    static constexpr const char* token = "d41d8cd98f00";
    static std::string list_path() { return game::Const::RES_GROUP() + ".ver.txt"; }
    static std::string file_path(const std::string& name) { return game::Const::RES_GROUP() + "/" + name; }

    /// `lines` are added to the group's list as they are.
    void publish(int version, const Files& files, const std::string& lines = "") {
        const std::lock_guard lock(mutex_);
        std::string list = fmt::format("\xEF\xBB\xBFVer:{}|FileCount:{}\r\n", version, files.size());
        for (const auto& [name, bytes] : files) {
            list += fmt::format("{}|{}@{}\r\n", name, game::ListHash(bytes), bytes.size());
            bodies_[file_path(name)] = bytes;
        }
        list += lines;
        bodies_[list_path()] = list;
        bodies_[game::Const::FILE_VERSION()] = fmt::format(
            "Ver:{}\n{}|{}|{}\nmusic|x|0\n", version, game::Const::RES_GROUP(), game::ListHash(list), files.size());
        bodies_["music.ver.txt"] = fmt::format("Ver:{}|FileCount:0\n", version);
    }

    /// A file of the group that its list need not name.
    void serve(const std::string& name, std::string bytes) {
        const std::lock_guard lock(mutex_);
        bodies_[file_path(name)] = std::move(bytes);
    }

    /// Replaces the version index that `publish` wrote.
    void serve_index(std::string text) {
        const std::lock_guard lock(mutex_);
        bodies_[game::Const::FILE_VERSION()] = std::move(text);
    }

    void misbehave(std::string path, Fault fault) {
        const std::lock_guard lock(mutex_);
        faulty_path_ = std::move(path);
        fault_ = fault;
    }

    /// The "Range" header of each request for that path so far.
    std::vector<std::string> requests(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return requests_[path];
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.matches[1];
        std::unique_lock lock(mutex_);
        requests_[path].push_back(request.get_header_value("Range"));
        const Fault fault = !bodies_.contains(path) ? Fault::not_found : path == faulty_path_ ? fault_ : Fault::none;
        std::string body = fault == Fault::not_found ? "no such file" : bodies_[path];
        lock.unlock();

        // The library serves whatever range the request names.
        if (fault != Fault::none) const_cast<httplib::Request&>(request).ranges.clear();
        if (fault == Fault::not_found) response.status = 404;
        if (fault == Fault::odd_status) response.status = 203;
        if (fault == Fault::not_modified || fault == Fault::no_content || fault == Fault::bare_redirect) {
            response.status = fault == Fault::not_modified ? 304 : fault == Fault::no_content ? 204 : 302;
            return;
        }
        if (fault == Fault::unnamed_range) response.status = 206;
        if (fault == Fault::other_range) {
            response.status = 206;
            response.set_header("Content-Range", fmt::format("bytes 0-{}/{}", body.size() - 1, body.size()));
        }
        if (fault == Fault::wrong_bytes) body.back() ^= 1;
        if (fault == Fault::empty_body) body.clear();
        if (fault == Fault::never_answers) hang();
        if (fault == Fault::too_long) body += std::string(1 << 20, '!');
        if (fault == Fault::huge) body.assign(16 << 20, 'x');
        if (fault == Fault::too_long || fault == Fault::huge) return stream(body, response);
        if (fault != Fault::cut_body && fault != Fault::stalls_midway) return response.set_content(body, "text/plain");
        response.set_content_provider(body.size(), "text/plain", [=, this](std::size_t, std::size_t, auto& sink) {
            sink.write(body.data(), body.size() / 2);
            if (fault == Fault::stalls_midway) hang();
            return false;
        });
    }

    static void stream(std::string body, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [body](std::size_t offset, httplib::DataSink& sink) {
            if (offset == body.size()) return sink.done(), true;
            return sink.write(body.data() + offset, std::min<std::size_t>(64 << 10, body.size() - offset));
        });
    }

    void hang() const {
        while (!closing_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> closing_ = false;
    std::mutex mutex_;
    Files bodies_;
    std::map<std::string, std::vector<std::string>> requests_;
    std::string faulty_path_;
    Fault fault_ = Fault::none;
};
