/*
 * Runs the HTTP client against servers on this machine, with real transfers on background threads.
 * A request started with Send ends in the background, and its callback waits until the main thread
 * calls RunPosted, while SendAndWait returns the result directly. The fixture owns the dispatcher
 * and the client and also serves as the log, so an unexpected log line fails the test. The last
 * test uses the dispatcher alone, since the client depends on blocked requests not holding up
 * others.
 */
#include <future>

#include <gmock/gmock.h>

#include "Platform/Desktop/Network/CurlHttp.h"
#include "Platform/Desktop/System/ThreadDispatcher.h"
#include "Support/LoopbackServer.h"

namespace zorvan::platform {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test, EngineLog {
protected:
    void Write(Severity, std::string_view line) override { ADD_FAILURE() << line; }
    // Stops the threads while the fixture is still whole, because the dispatcher logs to it.
    void TearDown() override { dispatcher.Stop(); }

    std::string ReasonFor(const HttpRequest& request) { return http.SendAndWait(request).Reason(); }
    // The X-Hop header marks this answer, so a test can tell whether headers of a redirect leak
    // into the final response.
    static HttpResponse RedirectTo(const std::string& url) { return {302, {{"Location", url}, {"X-Hop", "1"}}}; }

    // Declared before the client, which refers to it and is therefore destroyed first.
    ThreadDispatcher dispatcher{*this};
    CurlHttp http{dispatcher, NetworkReach::Loopback};
};

TEST_F(HttpTest, PostsAndCompletesOnTheMainThreadWhateverTheStatus) {
    LoopbackServer server(HttpResponse{404, {{"X-Colour", "violet"}}, "gone"});
    std::optional<HttpResponse> response;
    // The length is given because the body contains a zero byte, at which a plain C string would
    // end.
    const std::string body("a\0b", 3);
    http.Send({.url = server.Url("/cards"), .body = body, .headers = {{"X-Token", "7"}}},
              [&](Result<HttpResponse> result) { response = *result; });
    dispatcher.WaitForBackground();
    // The transfer is over, yet the callback must not have run on the background thread.
    EXPECT_FALSE(response);
    dispatcher.RunPosted();

    ASSERT_TRUE(response);
    // An error status is still a response. Only a transfer that yields none counts as a failure.
    EXPECT_EQ(response->status, 404);
    // The server sent X-Colour, but header names are looked up in lower case.
    EXPECT_EQ(response->headers["x-colour"], "violet");
    EXPECT_EQ(response->body, "gone");
    const LoopbackServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.path, "POST /cards");
    EXPECT_THAT(request.headers, HasSubstr("X-Token: 7"));
    EXPECT_EQ(request.body, body);
}

TEST_F(HttpTest, FollowsRedirectsButNotToFilesOrOtherMachines) {
    LoopbackServer target(HttpResponse{200, {}, "here"}), near(RedirectTo(target.Url()));
    const Result<HttpResponse> response = http.SendAndWait({near.Url()});
    EXPECT_EQ(response->body, "here");
    EXPECT_FALSE(response->headers.contains("x-hop"));

    // Each address is tried directly and as the target of a redirect, because the first check of a
    // URL does not cover where a server sends the client next.
    for (const std::string url : {"file:///etc/passwd", "http://far.invalid/", "http://0.0.0.0:9/"}) {
        const LoopbackServer away(RedirectTo(url));
        const auto refusal = HasSubstr(url.starts_with("file") ? "protocol" : "only this machine");
        EXPECT_THAT(ReasonFor({url}), refusal);
        EXPECT_THAT(ReasonFor({away.Url()}), refusal);
    }
}

TEST_F(HttpTest, KeepsToItsLimits) {
    // Given no response to send, the second server accepts requests and leaves them unanswered.
    LoopbackServer server(HttpResponse{200, {}, "12345"}), silent(std::nullopt);
    // The limit is inclusive: the body has five bytes, so 5 passes and 4 fails.
    EXPECT_TRUE(http.SendAndWait({.url = server.Url(), .maxBytes = 5}));
    EXPECT_THAT(ReasonFor({.url = server.Url(), .maxBytes = 4}), HasSubstr("too large"));
    EXPECT_THAT(ReasonFor({.url = silent.Url(), .timeoutSeconds = 0.05f}), HasSubstr("Timeout"));
    // Sent as it is, this value would end its line and add a second header named C.
    EXPECT_THAT(ReasonFor({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}), HasSubstr("line break"));

    CurlHttp offline(dispatcher, NetworkReach::None);
    EXPECT_FALSE(offline.IsReachable());
    EXPECT_FALSE(offline.SendAndWait({server.Url()}));
}

TEST_F(HttpTest, CancellingEndsARequestThatWouldWaitForADay) {
    for (const bool all : {false, true}) {
        std::promise<void> arrived;
        LoopbackServer server([&](const LoopbackServer::Request&) {
            arrived.set_value();
            return LoopbackServer::Reply();
        });
        std::vector<std::string> reasons;
        const Http::Cancel cancel = http.Send({.url = server.Url(), .timeoutSeconds = 86400},
                                              [&](Result<HttpResponse> result) { reasons.push_back(result.Reason()); });
        // Waits until the request has reached the server, so that the cancelling meets a running
        // transfer and not one still to start.
        arrived.get_future().wait();
        all ? http.CancelAll() : cancel();
        dispatcher.WaitForBackground();
        dispatcher.RunPosted();
        // Exactly one reason: a cancelled request still calls back, and does so once.
        EXPECT_THAT(reasons, testing::ElementsAre(HasSubstr("cancelled")));
    }
}

TEST_F(HttpTest, BackgroundWorkNeverWaitsBehindBlockedWork) {
    std::promise<void> last;
    const std::shared_future<void> lastRan = last.get_future();
    std::atomic<int> ended = 0;
    // These twenty block until the task offloaded after them has run. With a fixed number of
    // threads, twenty or fewer, that one would never start and the test would hang.
    for (int i = 0; i < 20; ++i) dispatcher.Offload([&ended, lastRan] { lastRan.wait(), ++ended; });
    dispatcher.Offload([&] { last.set_value(); });
    dispatcher.WaitForBackground();
    EXPECT_EQ(ended, 20);
}

}  // namespace
}  // namespace zorvan::platform
