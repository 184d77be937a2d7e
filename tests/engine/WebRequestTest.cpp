/*
 * Runs web requests against an HTTP server on the local machine and checks their status, body,
 * errors and end. A request moves on when the poller it was sent to is driven, by poll(), by
 * idle() or, in the routine test, by the engine's step. Tests that wait for a reply pump one of
 * these until isDone() holds or a deadline passes. The engine clock runs on manual time, so a
 * timeout is reached by advancing the clock, not by waiting.
 */
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"

#include <gtest/gtest.h>
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"

namespace {

// The test server's routes: a text, a missing page, a form echo and a reply held at the gate.
class TestServer : public LocalHttpServer {
public:
    TestServer() {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi there", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("id") + "|" + req.get_param_value("text"), "text/plain");
        });
        server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            waitAtGate();
            res.set_content("late", "text/plain");
        });
        // The gate closes before the server starts, so no request to /hold can slip through while
        // it is still open.
        closeGate();
        start();
    }
};

void runUntilDone(engine::WebRequests& poller, const engine::WebRequest& request) {
    // An EXPECT does not end the calling test when the deadline passes, so callers check isDone()
    // again where the later lines depend on it.
    EXPECT_TRUE(pumpUntil([&] { return request.isDone(); }, loopbackDeadline(), [&] { poller.poll(10); }));
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::main().useManualTime(1767225600000); }
    // Members are destroyed in reverse order: the poller goes first, while the server it may still
    // be talking to exists.
    TestServer server;
    engine::WebRequests poller;
};

TEST_F(WebRequestTest, GetReadsStatusAndBody) {
    auto ok = engine::WebRequest::Get(server.url("/hello"));
    auto missing = engine::WebRequest::Get(server.url("/missing"));
    ok->send(poller);
    missing->send(poller);
    EXPECT_FALSE(ok->isDone());
    // Both requests share the poller, so the second one moves on too while this waits for the
    // first.
    runUntilDone(poller, *ok);
    runUntilDone(poller, *missing);
    ASSERT_TRUE(ok->isDone());
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), "hi there");
    EXPECT_FALSE(ok->isError());
    EXPECT_FLOAT_EQ(ok->downloadProgress(), 1.0f);
    ASSERT_TRUE(missing->isDone());
    EXPECT_EQ(missing->responseCode(), 404);
    // A 404 is an error although the exchange itself worked, so isError() holds and
    // isNetworkError() does not.
    EXPECT_TRUE(missing->isError());
    EXPECT_FALSE(missing->isNetworkError());
    EXPECT_EQ(poller.running(), 0u);
}

TEST_F(WebRequestTest, PostSendsEscapedFormFields) {
    // The text holds characters that have a meaning in a form body. Sent unescaped, it would split
    // at the ampersand into text=a and a field b, and the echo would be 7|a.
    auto post = engine::WebRequest::Post(server.url("/form"), {{"id", "7"}, {"text", "a&b=c d/ü"}});
    post->send(poller);
    runUntilDone(poller, *post);
    EXPECT_EQ(post->responseCode(), 200);
    EXPECT_EQ(post->text(), "7|a&b=c d/ü");
}

TEST_F(WebRequestTest, RefusedConnectionIsANetworkError) {
    // The address is taken while the server runs; after stop() nothing listens there and the
    // connection is refused.
    const std::string url = server.url("/hello");
    server.stop();
    auto request = engine::WebRequest::Get(url);
    request->send(poller);
    runUntilDone(poller, *request);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, TimeOutFollowsTheEngineClock) {
    auto request = engine::WebRequest::Get(server.url("/hold"));
    request->setTimeout(15);
    request->send(poller);
    poller.poll(5);
    // The limit is 15 seconds: 14.9 stays below it, and the further 0.2 makes 15.1 and passes it.
    // The gate stays closed, so no reply can end the request first.
    engine::Clock::main().advance(14.9);
    poller.poll();
    EXPECT_FALSE(request->isDone());
    engine::Clock::main().advance(0.2);
    poller.poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(poller.running(), 0u);
}

TEST_F(WebRequestTest, ReleaseStopsARunningTransfer) {
    auto request = engine::WebRequest::Get(server.url("/hold"));
    request->send(poller);
    poller.poll(5);
    // release() ends the request at once, with no poll in between. The reply let through
    // afterwards must not reach its text.
    request->release();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->isError());
    EXPECT_EQ(poller.running(), 0u);
    server.openGate();
    poller.poll(5);
    EXPECT_TRUE(request->text().empty());
}

// The frame loop's idle time alone carries transfers to their end, and returns once nothing runs.
TEST_F(WebRequestTest, IdleTimeCarriesTransfersToTheirEnd) {
    auto first = engine::WebRequest::Get(server.url("/hello"));
    auto second = engine::WebRequest::Get(server.url("/missing"));
    first->send(poller);
    second->send(poller);
    EXPECT_TRUE(pumpUntil([&] { return first->isDone() && second->isDone(); }, loopbackDeadline(),
                          [&] { poller.idle(0.005); }));
    EXPECT_EQ(first->text(), "hi there");
    EXPECT_EQ(second->responseCode(), 404);
    EXPECT_EQ(poller.running(), 0u);
    poller.idle(0.001);
    EXPECT_EQ(poller.running(), 0u);
}

// The url is taken by value because the coroutine runs on after the call has returned. The body is
// a reference, so the caller's string must live until the routine is done.
engine::Routine fetch(std::string url, std::string& body) {
    auto request = engine::WebRequest::Get(std::move(url));
    // No poller is named here; the test below drives the request with nothing but world.step().
    request->send();
    co_await request;
    body = request->text();
}

TEST_F(WebRequestTest, RoutinesAwaitRequestsThatTheFrameLoopPolls) {
    engine::Engine world;
    auto* host = engine::GameObject::Create("host")->AddComponent<engine::Component>();
    std::string body;
    const auto routine = host->StartCoroutine(fetch(server.url("/hello"), body));
    EXPECT_TRUE(pumpUntil([&] { return routine.isDone(); }, loopbackDeadline(), [&] { world.step(); }));
    EXPECT_EQ(body, "hi there");
}

TEST_F(WebRequestTest, OnlyWebSchemesAreFetched) {
    // A file address ends as a network error with no text, so a request cannot be used to read
    // local files.
    auto request = engine::WebRequest::Get("file:///etc/hostname");
    request->send(poller);
    runUntilDone(poller, *request);
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_TRUE(request->text().empty());
}

}  // namespace
