/*
 * Drives the HTTP client against a real httplib server that runs in this process on a free
 * loopback port. The fixture registers routes that redirect, serve ranges, stall half way or send
 * bulk data, then starts the server on its own thread. Each test creates requests and calls
 * http::poll on the test thread until they are done, then checks status, body, headers and error
 * text. The server's handlers and the test share one atomic flag, which releases the stalled
 * answers and has to be set before the server can be joined.
 */
#include "platform/http.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"

namespace {

using namespace platform;
using testing::HasSubstr;

/// Runs a server on a free local port for as long as it lives.
class Serving {
public:
    // Members initialise in declaration order, so the port is bound and known before the thread
    // starts to listen. The wait matters for short tests: httplib's stop() does nothing on a
    // server that is not yet running, and the destructor would then join a thread that never ends.
    // The server is held by reference and must outlive this object.
    explicit Serving(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return. The jthread, as the last member, is then destroyed
    // first and joins.
    ~Serving() { server_.stop(); }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

// Polls until the condition holds, or fails after 30 seconds instead of hanging the whole run. The
// condition is called once more for the assertion, so it must bear repeated calls. A failed ASSERT
// leaves just this helper, and the calling test goes on.
void poll_until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) http::poll(10);
    ASSERT_TRUE(done());
}

void finish(const http::Request& request) {
    poll_until([&] { return request.done(); });
}

class Http : public testing::Test {
protected:
    Http() {
        // Keeps a proxy named in the environment from getting the loopback requests; the 1
        // overwrites a value that is already set.
        setenv("no_proxy", "127.0.0.1", 1);
        server.Get("/digits", [](auto&, auto& answer) { answer.set_content("0123456789", "text/plain"); });
        server.Get("/missing", [](auto&, auto& answer) {
            answer.status = 404;
            answer.set_content("an error page", "text/plain");
        });
        server.Get("/moved", [](auto& request, auto& answer) { answer.set_redirect(request.get_param_value("to")); });
        // Announces 10 bytes, sends 5 and then blocks its server thread until the flag is set.
        // Returning false breaks off the answer, so the client sees a body shorter than announced.
        server.Get("/half", [this](auto&, auto& answer) {
            answer.set_content_provider(10, "text/plain", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("01234", 5);
                hang_up.wait(false);
                return false;
            });
        });
        // "6789" as the part that the query names, whatever range was asked for, which it shows in a header.
        server.Get("/part", [](auto& request, auto& answer) {
            answer.set_header("Asked", request.get_header_value("Range"));
            const_cast<httplib::Request&>(request).ranges.clear();  // Else the library serves the range itself.
            answer.status = 206;
            answer.set_header("Content-Range", request.get_param_value("range"));
            answer.set_content("6789", "text/plain");
        });
        // So many bytes, in blocks, with or without announcing their length.
        server.Get("/bytes", [](auto& request, auto& answer) {
            const std::size_t total = std::stoul(request.get_param_value("n"));
            // The offset is the count of bytes sent so far. The last block is cut to what remains:
            // for n=1000000, 61 blocks of 16384 make 999424, which leaves 576. With chunks, done()
            // at the total is what ends the answer.
            const auto provide = [total](std::size_t offset, httplib::DataSink& sink) {
                static const std::string block(block_bytes, 'x');
                if (offset == total) return sink.done(), true;
                return sink.write(block.data(), std::min(block.size(), total - offset));
            };
            if (request.has_param("chunked")) {
                answer.set_chunked_content_provider("text/plain", provide);
            } else {
                answer.set_content_provider(
                    total, "text/plain",
                    [provide](std::size_t offset, std::size_t, auto& sink) { return provide(offset, sink); });
            }
        });
        server.set_keep_alive_max_count(1);  // An idle connection would hold up its stop.
        serving.emplace(server);
    }
    // Runs before the members are destroyed. A handler still blocked in "/half" would otherwise
    // keep the server's thread from ever being joined.
    ~Http() override { let_server_hang_up(); }

    void let_server_hang_up() {
        hang_up = true;
        hang_up.notify_all();
    }

    std::string url(const std::string& path) const { return serving->url(path); }

    static constexpr std::size_t block_bytes = 16 << 10;

    // Declared ahead of the server because handlers wait on it until the server has stopped.
    std::atomic<bool> hang_up = false;
    httplib::Server server;
    // Optional so that it can start after the routes are registered, and last so that it stops
    // before the server and the flag go away.
    std::optional<Serving> serving;
};

TEST_F(Http, FollowsARedirectAndKeepsTheBody) {
    const http::Request request(url("/moved?to=/digits"));
    finish(request);
    EXPECT_TRUE(request.succeeded());
    EXPECT_EQ(request.status(), 200);
    EXPECT_EQ(request.body(), "0123456789");
    // Header names match in any case, and the headers are those of the final answer: Location came
    // with the redirect and is gone.
    EXPECT_EQ(request.header("content-LENGTH"), "10");
    EXPECT_EQ(request.header("Location"), std::nullopt);
}

TEST_F(Http, StreamsTheRestOfARange) {
    std::string seen;
    // From byte 6 of 10, the length passed to on_start is that of the part, 4, not of the whole
    // file.
    const http::Request request(
        url("/digits"),
        {.range_from = 6,
         .on_start = [&](int status, auto length) { seen += testing::PrintToString(std::pair(status, *length)); },
         .on_data = [&](std::string_view block) { return !seen.append(block).empty(); }});
    finish(request);
    EXPECT_TRUE(request.succeeded());
    EXPECT_EQ(seen, "(206, 4)6789");
}

TEST_F(Http, TakesAPartOnlyWhenItIsTheRestThatWasAskedFor) {
    // A part is taken if it starts at 6 and runs to the end, where "*" leaves the total open. The
    // others start at 0, stop short of 12, name three bytes for a body of four, or lack the unit.
    for (const auto& [range, taken] :
         {std::pair("bytes 6-9/10", true), std::pair("bytes 6-9/*", true), std::pair("bytes 0-3/4", false),
          std::pair("bytes 6-9/12", false), std::pair("bytes 6-8/9", false), std::pair("6-9/10", false)}) {
        bool received = false;
        const http::Request request(url("/part?range=" + http::escape_path(range)),
                                    {.range_from = 6, .on_data = [&](std::string_view) { return received = true; }});
        finish(request);
        EXPECT_EQ(request.header("Asked"), "bytes=6-");
        EXPECT_EQ(request.succeeded(), taken) << range;
        EXPECT_EQ(received, taken) << range;
        EXPECT_EQ(request.error(), taken ? "" : fmt::format("The answer holds {}, not the bytes from 6 on", range));
    }
}

TEST_F(Http, AsksForAWholeFileWithNoRange) {
    // An empty file has no byte 0 to begin a range at.
    const http::Request whole(url("/part?range=x"), {.range_from = 0});
    finish(whole);
    // The route echoes an empty value when no Range header arrived.
    EXPECT_EQ(whole.header("Asked"), "");
}

TEST_F(Http, AnErrorPageNeverReachesTheReceiver) {
    bool received = false;
    const http::Request request(url("/missing"), {.on_data = [&](std::string_view) { return received = true; }});
    finish(request);
    EXPECT_EQ(request.error(), "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(received);
}

TEST_F(Http, ATransferThatStopsHalfWayFails) {
    // All three hang on the same flag, which is never cleared, so the aborted and the stalled
    // request must be over before it is set for the third.
    http::Request aborted(url("/half")), stalled(url("/half"), {.stall_seconds = 1}), cut(url("/half"));
    // 5 of 10 bytes is exactly 0.5, so comparing floats with == is sound here.
    poll_until([&] { return aborted.progress() == 0.5f; });
    aborted.abort();
    EXPECT_EQ(aborted.error(), "Request aborted");

    finish(stalled);
    EXPECT_THAT(stalled.error(), HasSubstr("too slow"));

    EXPECT_FALSE(cut.done());
    let_server_hang_up();
    finish(cut);
    EXPECT_FALSE(cut.succeeded());
}

TEST_F(Http, AReceiverMayRefuseThrowOrDestroyItsRequest) {
    const http::Request refusing(url("/digits"), {.on_data = [](std::string_view) { return false; }});
    const http::Request throwing(url("/digits"),
                                 {.on_data = [](std::string_view) -> bool { throw std::runtime_error("disk full"); }});
    const http::Request bounded(url("/digits"), {.max_body_bytes = 9});
    std::optional<http::Request> doomed;
    // The callback destroys the request that is calling it, from inside http::poll. No object is
    // left to ask afterwards, so the wait checks that the optional is empty. Options is spelled
    // out because emplace cannot deduce a braced list.
    doomed.emplace(url("/digits"), http::Options{.on_start = [&](int, auto) { doomed.reset(); }});

    poll_until([&] { return refusing.done() && throwing.done() && bounded.done() && !doomed; });
    EXPECT_FALSE(refusing.succeeded());
    EXPECT_EQ(throwing.error(), "disk full");
    EXPECT_FALSE(bounded.succeeded());
}

TEST_F(Http, AnAnswerPastItsCapIsRefusedWithOneWarningAndKeepsNoMore) {
    constexpr std::uint64_t cap = 1'000'000;
    // Without an announced length the excess shows only as data arrives; the other two announce
    // it, the last with a length beyond a signed 32-bit integer.
    for (const std::string query : {"n=2000000&chunked", "n=2000000", "n=3000000000"}) {
        std::vector<std::string> warnings;
        const log::Subscription listening([&](const log::Entry& entry) {
            if (entry.level != log::Level::info) warnings.push_back(entry.text);
        });
        // The query carries a token, and the warning expected below has the address without its
        // query.
        const http::Request request(url("/bytes?token=secret&" + query), {.max_body_bytes = cap});
        std::size_t most_kept = 0;
        poll_until([&] {
            // Sampled at every check, since a buffer that grew too far might be released again
            // before the end.
            most_kept = std::max(most_kept, request.body().capacity());
            return request.done();
        });
        EXPECT_TRUE(request.too_large()) << query;
        EXPECT_EQ(request.error(), "The answer is larger than 1000000 bytes");
        EXPECT_LE(most_kept, cap) << query;
        EXPECT_THAT(warnings, testing::ElementsAre("The answer from " + url("/bytes") +
                                                   " is larger than 1000000 bytes, and is refused"))
            << query;
    }
}

TEST_F(Http, AnAnswerOfKnownLengthTakesJustThatMemory) {
    constexpr std::uint64_t cap = 1'000'000;
    // Exactly the cap is still accepted. The chunked body has to grow without knowing its end, and
    // even its spare capacity must stay within the cap.
    const http::Request announced(url("/bytes?n=1000000"), {.max_body_bytes = cap}),
        chunked(url("/bytes?n=1000000&chunked"), {.max_body_bytes = cap}),
        refused_at_once(url("/bytes?n=3000000000"), {.max_body_bytes = cap});
    poll_until([&] { return announced.done() && chunked.done() && refused_at_once.done(); });
    EXPECT_EQ(announced.body().size(), cap);
    EXPECT_EQ(announced.body().capacity(), cap);
    EXPECT_EQ(chunked.body().size(), cap);
    EXPECT_LE(chunked.body().capacity(), cap);
    // Refused on the announced length alone, before any of the body counts as received.
    EXPECT_EQ(refused_at_once.received_bytes(), 0u);
}

TEST_F(Http, ReadsLocalFilesInOnePollButNotThroughARedirect) {
    const files::TemporaryFolder folder;
    // In a URL "#" would begin a fragment and "%" an escape, so file_url has to encode them along
    // with the space and the non-ASCII letters.
    const files::Path file = folder.path() / "地图 #1 100%.txt";
    files::write(file, "local");

    const http::Request direct(http::file_url(file)), missing(http::file_url(folder.path() / "none"));
    http::poll();
    EXPECT_TRUE(direct.succeeded());
    EXPECT_EQ(direct.body(), "local");
    EXPECT_TRUE(missing.done() && !missing.succeeded());

    files::write(folder.path() / "secret", "secret");
    // A server must not be able to point the client at a local file, though the same kind of
    // address works when asked for directly.
    const http::Request redirected(url("/moved?to=" + http::file_url(folder.path() / "secret")));
    finish(redirected);
    EXPECT_FALSE(redirected.succeeded());
    EXPECT_EQ(redirected.body(), "");
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from a minute ago for an hour, so the dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs itself, which makes it self-signed.
    // Signing comes last because the signature covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Serving secure(impostor);

    const http::Request request(secure.url("/", "https"));
    finish(request);
    EXPECT_THAT(request.error(), HasSubstr("self-signed certificate"));
}

}  // namespace
