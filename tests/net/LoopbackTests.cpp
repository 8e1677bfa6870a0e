/*
 * Runs the request queue, the backend provider and the bare engine request against a fake web
 * server over real loopback sockets. The fixture owns the engine host, the server and the latest
 * network and provider, and each test routes its replies before it sends anything. Two clocks are
 * at work: time-outs and back-offs count the frame time that a test steps by hand, while the
 * transfer thread moves in real time. Tests that measure a time-out therefore first wait without
 * stepping until the server or the transfer has reached a known state, and only then step frames
 * and add up their length.
 */
#include "core/data/GZipUtils.h"
#include "core/log/EngineConsole.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/web/WebRequest.h"
#include "fakes/FakeWebServices.h"
#include "net/CNetwork.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "net/WebRequestGamehost.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Net::Testing {
namespace {

using Tests::FakeWebServices;
using Reply = FakeWebServices::Reply;
using Mode = FakeWebServices::Mode;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The gzip flag packs the body but does not announce it, so a test that wants a decodable reply
// passes the Content-Encoding header as well. Leaving the flag off while sending that header gives
// a corrupt gzip reply.
Reply Answer(std::string body, int status = 200,
             std::vector<std::pair<std::string, std::string>> headers = {}, bool gzip = false) {
    Reply reply;
    reply.body = std::move(body);
    reply.status = status;
    reply.headers = std::move(headers);
    reply.gzipBody = gzip;
    return reply;
}
// For the modes that break off or hold, bytes is how much of the body goes out first.
// BytesThenHold with a body of 100 and bytes of 1 delivers one byte and then stalls.
Reply Streamed(Mode mode, std::string body = {}, std::size_t bytes = 0) {
    Reply reply;
    reply.mode = mode;
    reply.body = std::move(body);
    reply.bytes = bytes;
    return reply;
}
// The reply's text lists the headers the server received, one "name: value" line each, so a test
// can search it for what really crossed the socket.
Reply Echo() {
    Reply reply;
    reply.echoHeaders = true;
    return reply;
}

// A transport that remembers each attempt's error text.
class RecordingTransport final : public IWebRequest {
public:
    // The vector is kept by reference and belongs to the test, so it has to outlive each transport
    // that was built on it.
    RecordingTransport(std::unique_ptr<IWebRequest> inner, std::vector<std::string>& errors)
        : _inner(std::move(inner)), _errors(errors) {}
    bool isDone() const override { return _inner->isDone(); }
    bool isHttpError() const override { return _inner->isHttpError(); }
    bool isNetworkError() const override { return _inner->isNetworkError(); }
    std::int64_t responseCode() const override { return _inner->responseCode(); }
    void SetDisposeDownloadHandlerOnDispose(bool v) override {
        _inner->SetDisposeDownloadHandlerOnDispose(v);
    }
    void SetTimeout(int s) override { _inner->SetTimeout(s); }
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override {
        return _inner->uploadHandler();
    }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> b) override {
        _inner->SetUploadHandler(std::move(b));
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override {
        return _inner->downloadHandler();
    }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> h) override {
        _inner->SetDownloadHandler(std::move(h));
    }
    void SetRequestHeader(const std::string& k, const std::string& v) override {
        _inner->SetRequestHeader(k, v);
    }
    std::string GetRequestHeader(const std::string& k) const override { return _inner->GetRequestHeader(k); }
    void SendWebRequest() override { _inner->SendWebRequest(); }
    ResponseHeaders GetResponseHeaders() const override { return _inner->GetResponseHeaders(); }
    void Abort() override { _inner->Abort(); }
    void Dispose() override {
        // The error is read before the inner transport is disposed of. An attempt that is dropped
        // while still running adds no entry, so the list holds finished attempts only.
        if (_inner->isDone()) {
            _errors.push_back(_inner->error());
        }
        _inner->Dispose();
    }
    std::string error() const override { return _inner->error(); }
    std::uint64_t downloadedBytes() const override { return _inner->downloadedBytes(); }
    std::string url() const override { return _inner->url(); }

private:
    std::unique_ptr<IWebRequest> _inner;
    std::vector<std::string>& _errors;
};

// A headless engine host and the fake services on loopback. Frames are
// stepped by hand; where a reply has to cross the loopback socket the test
// steps short frames until a condition holds, with a generous bound.
class LoopbackTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The clients go first, while the host and the server they work with still exist. Only
        // then are the objects destroyed that the host keeps as roots.
        provider.reset();
        network.reset();
        for (Engine::GameObject* go : host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        // The limits are static state of the engine request and would carry over into the next
        // test, so the defaults are put back even for tests that never changed them.
        Engine::WebRequest::SetLimits({});
    }

    // Steps frames of `delta` until `done` holds; false when it never did.
    bool StepUntil(const std::function<bool()>& done, float delta = 1.0f / 60.0f) {
        // This bound is wall-clock time, unlike the frame time that the steps add up. It only
        // stops a hung test and says nothing about how much frame time went by: a fast machine can
        // step minutes of it in these 20 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // The condition is tested before each step, so no frame is stepped when it already
            // holds. The yield after the step gives the transfer thread a chance to run.
            host.Step(delta);
            std::this_thread::yield();
        }
        return true;
    }
    // Seconds of 0.25 s frames until `done` holds (at most 5 s).
    float FrameTimeUntil(const std::function<bool()>& done) {
        // The result is the frame time spent, whether or not the condition came true, so callers
        // check the outcome separately. It is 0 if the condition holds at the start and 5 after 20
        // frames without success. A quarter is exact in binary, so the sum has no rounding error
        // and can be compared with whole seconds.
        float elapsed = 0;
        for (int i = 0; i < 20 && !done(); ++i) {
            host.Step(0.25f);
            elapsed += 0.25f;
        }
        return elapsed;
    }
    // Waits, without stepping frames, for the transfer thread.
    static bool WaitFor(const std::function<bool()>& done) {
        // Frame timers stand still during this wait, so connecting and receiving cost nothing of
        // the time-out that the test measures next.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        // Asking once more tells success from an expired wait, and still counts a condition that
        // came true at the very end.
        return done();
    }

    // No deadline unless a test gives one: these tests step short frames as
    // fast as the machine allows while a real socket works, so on a loaded
    // machine a minute of frame time can pass before the server answers.
    CNetwork& Network(std::vector<float> backoff = {0, 0, 0, 0, 0}, WebRequestFactory factory = {},
                      float deadline = 0, float maxRetryAfter = 30) {
        // Each call replaces the previous network, so a reference from an earlier call is dead
        // afterwards. The five default back-offs of 0 allow five immediate retries, that is, six
        // attempts in all.
        CNetworkOptions options;
        // The answer is fixed so that the queue sends even on a machine that has only its loopback
        // interface.
        options.HasInternet = [] { return true; };
        options.RetryBackoffSeconds = std::move(backoff);
        options.TransportFactory = std::move(factory);
        options.DeadlineSeconds = deadline;
        options.MaxRetryAfterSeconds = maxRetryAfter;
        network = std::make_unique<CNetwork>(7, options);
        return *network;
    }
    // A second call replaces the provider and ends the life of the earlier reference. Tests reach
    // SetTimeOut and RegisteredCount through the provider member.
    IWebRequestProvider& Provider(bool gzip = false) {
        provider = std::make_unique<GamehostWebRequestProvider>(
            CNetworkRequestHelper::Create("RequestHelper"), gzip);
        return *provider;
    }

    // Collects how one queued request ended. The callbacks counter rises on success and on failure
    // alike, so waiting on it ends either way and the test then asserts which of the two it was.
    // The model's callbacks hold this object by reference, so it has to live until the request is
    // over.
    struct QueueOutcome {
        std::optional<CNetworkRequestSucceedResult> success;
        std::optional<CNetworkRequestFailedResult> failure;
        // Read in the callback: the handler is released after it.
        std::string text;
        int callbacks = 0;
    };
    std::shared_ptr<CNetworkRequestModel> Model(const std::string& url, QueueOutcome& outcome,
                                                std::optional<RequestHeaders> headers = {}, float budget = 0,
                                                DownloadHandlerFactory handlers = {}) {
        // An empty factory falls back to a handler that buffers the body in memory. A budget of 0
        // means none, so such a request is limited only by the queue's deadline, if there is one.
        return std::make_shared<CNetworkRequestModel>(
            url, handlers ? handlers : CNetworkDownloadHandlerProviders::BufferHandlerProvider(), 0,
            std::move(headers), std::nullopt, budget,
            [&outcome](const CNetworkRequestSucceedResult& r) {
                outcome.success = r;
                outcome.text = r.DownloadHandler->text();
                ++outcome.callbacks;
            },
            [&outcome](const CNetworkRequestFailedResult& f) {
                outcome.failure = f;
                ++outcome.callbacks;
            });
    }

    // Members are destroyed in reverse order, so the host and the server outlive the network and
    // the provider even without the resets in TearDown.
    Engine::Gamehost host;
    FakeWebServices web;
    std::unique_ptr<CNetwork> network;
    std::unique_ptr<GamehostWebRequestProvider> provider;
};

TEST_F(LoopbackTest, QueueRequestsCarryKeepAliveUnlessTheCallerClosesTheConnection) {
    web.Route("/echo", {Echo()});
    CNetwork& net = Network();
    QueueOutcome keep;
    QueueOutcome close;
    net.Get(Model(web.Url("/echo"), keep));
    // The caller's own connection header replaces the queue's default and also suppresses the
    // keep-alive header that goes with it.
    net.Get(Model(web.Url("/echo"), close, RequestHeaders{{"connection", "close"}}));
    ASSERT_TRUE(StepUntil([&] { return keep.callbacks && close.callbacks; }));
    ASSERT_TRUE(keep.success);
    ASSERT_TRUE(close.success);
    const std::string kept = keep.text;
    EXPECT_NE(kept.find("connection: keep-alive\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("keep-alive: timeout=600, max=1000\n"), std::string::npos) << kept;
    const std::string closed = close.text;
    EXPECT_NE(closed.find("connection: close\n"), std::string::npos) << closed;
    // The colon matters: it makes the search look for the header's name, not for the keep-alive
    // value of a connection header.
    EXPECT_EQ(closed.find("keep-alive:"), std::string::npos) << closed;
}

TEST_F(LoopbackTest, AnInvalidHeaderIsDroppedOrRefusesTheRequest) {
    web.Route("/echo", {Echo()});
    IWebRequestProvider& backend = Provider();
    std::vector<std::string> logged;
    auto previous = Log::EngineConsole::SetSink(
        [&logged](Log::ConsoleLevel, const std::string& text) { logged.push_back(text); });
    const RequestHeaders headers{{"x-good", "1"}, {"a b", "2"}, {"x-after", "3"}};
    std::optional<WebRequestResponse> lenient;
    // The final false selects the lenient way, in which the faulty header is left out and the
    // request still goes out with the good ones before and after it. The shorter call below takes
    // the strict way.
    backend.Get(
        web.Url("/echo"), 5, headers, [&](const WebRequestResponse& r) { lenient = r; }, std::nullopt,
        std::nullopt, false);
    std::optional<WebRequestResponse> strict;
    // A refusal is reported inside the call: Get returns no handle, and the callback has already
    // run by then, since no frame is stepped before the check.
    EXPECT_EQ(backend.Get(web.Url("/echo"), 5, headers, [&](const WebRequestResponse& r) { strict = r; }),
              nullptr);
    ASSERT_TRUE(strict);
    EXPECT_FALSE(strict->Success);
    EXPECT_EQ(strict->Error, "Incorrect Headers");
    EXPECT_EQ(strict->Code, -1);
    ASSERT_TRUE(StepUntil([&] { return lenient.has_value(); }));
    Log::EngineConsole::SetSink(previous);
    ASSERT_TRUE(lenient->Success);
    EXPECT_NE(lenient->GetText().find("x-good: 1\n"), std::string::npos);
    EXPECT_NE(lenient->GetText().find("x-after: 3\n"), std::string::npos);
    EXPECT_EQ(lenient->GetText().find("a b"), std::string::npos);
    // Each of the two calls logs the faulty header once, the lenient one as well as the refused
    // one.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "Invalid header. key: 'a b', value: '2', error: IncorrectSymbolsKey, url: '" +
                             web.Url("/echo") + "'");
    // One request for two calls shows that the refused one never reached the server.
    EXPECT_EQ(web.RequestCount("/echo"), 1u);
}

TEST_F(LoopbackTest, GzipPostGoesOutCompressedAndAGzipGetSendsNeitherHeader) {
    web.Route("/post", {Answer("ok")});
    web.Route("/get", {Answer("ok")});
    IWebRequestProvider& backend = Provider(true);
    const std::string original(5000, 'a');
    std::optional<WebRequestResponse> posted;
    std::optional<WebRequestResponse> got;
    backend.Post(web.Url("/post"), 5, {{"x-vane-test", "1"}}, Bytes(original),
                 [&](const WebRequestResponse& r) { posted = r; });
    backend.Get(web.Url("/get"), 5, [&](const WebRequestResponse& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return posted && got; }));
    EXPECT_TRUE(posted->Success);
    EXPECT_TRUE(got->Success);
    const auto requests = web.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two requests travel independently and may arrive in either order, so they are told apart
    // by path.
    const auto& post = requests[0].path == "/post" ? requests[0] : requests[1];
    const auto& get = requests[0].path == "/post" ? requests[1] : requests[0];
    EXPECT_EQ(post.Header("content-encoding"), "gzip");
    EXPECT_EQ(post.Header("accept-encoding"), "gzip, deflate");
    // The length on the wire has to be that of the packed body. The 5000 equal characters shrink
    // well, so sending the plain length or the plain body would show up here.
    EXPECT_EQ(post.Header("content-length"), std::to_string(GZipUtils::Compress(Bytes(original)).size()));
    EXPECT_EQ(post.body, original) << "the server gunzips it back";
    EXPECT_FALSE(post.HasHeader("content-type")) << "no content type of our own";
    EXPECT_FALSE(get.HasHeader("content-encoding"));
    EXPECT_FALSE(get.HasHeader("accept-encoding"));
}

TEST_F(LoopbackTest, GzipRepliesAreDecodedInEitherLetterCaseAndACorruptOneFails) {
    // The first two routes differ in the letter case of both the header's name and its value, and
    // both have to be recognised. The third announces gzip but sends plain text.
    web.Route("/gz", {Answer("packed text", 200, {{"Content-Encoding", "gzip"}}, true)});
    web.Route("/GZ", {Answer("packed text", 200, {{"content-encoding", "GZIP"}}, true)});
    web.Route("/bad", {Answer("not a gzip stream", 200, {{"Content-Encoding", "gzip"}})});
    IWebRequestProvider& backend = Provider();
    std::vector<WebRequestResponse> responses(3);
    int calls[3] = {0, 0, 0};
    const char* paths[3] = {"/gz", "/GZ", "/bad"};
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the callbacks run long after the loop variable is
        // gone.
        backend.Get(web.Url(paths[i]), 5, [&, i](const WebRequestResponse& r) {
            responses[static_cast<std::size_t>(i)] = r;
            ++calls[i];
        });
    }
    ASSERT_TRUE(StepUntil([&] { return calls[0] && calls[1] && calls[2]; }));
    // Another 1.25 s of frames gives a second callback the chance to show itself before the count
    // for the corrupt reply is checked.
    host.StepFrames(5, 0.25f);
    EXPECT_EQ(responses[0].GetText(), "packed text");
    EXPECT_EQ(responses[1].GetText(), "packed text");
    EXPECT_TRUE(responses[0].Success);
    EXPECT_EQ(calls[2], 1);
    EXPECT_FALSE(responses[2].Success);
    EXPECT_EQ(responses[2].Error, "Invalid gzip body");
    // The transfer itself went well, so the server's status stays 200 even though decoding turns
    // the response into a failure. Callers have to look at Success, not only at the code.
    EXPECT_EQ(responses[2].Code, 200);
}

TEST_F(LoopbackTest, AnHttpErrorKeepsItsStatus) {
    web.Route("/busy", {Answer("busy", 503)});
    IWebRequestProvider& backend = Provider();
    std::optional<WebRequestResponse> response;
    backend.Get(web.Url("/busy"), 5, [&](const WebRequestResponse& r) { response = r; });
    ASSERT_TRUE(StepUntil([&] { return response.has_value(); }));
    EXPECT_FALSE(response->Success);
    EXPECT_EQ(response->Code, 503);
    // The status can also be read as text under the name responseCode, next to the real headers,
    // and the error reply keeps its body.
    EXPECT_EQ(response->GetHeader("responseCode"), "503");
    EXPECT_EQ(response->GetText(), "busy");
    EXPECT_FALSE(response->ClientTimedOut);
    EXPECT_FALSE(response->ServerTimedOut);
}

TEST_F(LoopbackTest, ASilentServerTimesOutOnItsFirstByteAfterOneSecondOfFrames) {
    web.Route("/silent", {Streamed(Mode::Silent)});
    IWebRequestProvider& backend = Provider();
    std::optional<WebRequestResponse> response;
    backend.Get(
        web.Url("/silent"), 0, [&](const WebRequestResponse& r) { response = r; }, 1.0f);
    // Frames start only once the server holds the request, so the time measured below is the wait
    // for the first byte and not the time to connect.
    ASSERT_TRUE(WaitFor([&] { return web.HeldNow() == 1; }));
    const float elapsed = FrameTimeUntil([&] { return response.has_value(); });
    ASSERT_TRUE(response);
    // Four frames of 0.25 s make exactly 1.0 s. The upper bound leaves room for one more frame in
    // which the expiry is noticed.
    EXPECT_GE(elapsed, 1.0f);
    EXPECT_LE(elapsed, 1.25f);
    EXPECT_TRUE(response->ServerTimedOut);
    EXPECT_FALSE(response->ClientTimedOut);
    // No reply ever began, so there is neither a status nor a set of headers: the code is -1 and
    // Headers is empty.
    EXPECT_EQ(response->Code, -1);
    EXPECT_EQ(response->Error, "Server connection timeout");
    EXPECT_FALSE(response->Headers);
    web.Release();
}

TEST_F(LoopbackTest, TheProvidersTimeOutEndsAHeldPostAsTheTransportsOwnTimeOut) {
    web.Route("/held", {Streamed(Mode::Silent, "late")});
    web.Route("/quick", {Answer("quick")});
    IWebRequestProvider& backend = Provider();
    // This limit belongs to the provider and applies to requests started after it, here a post
    // that gives no first-byte or stall time-out of its own.
    provider->SetTimeOut(0.05f);
    const RequestHeaders headers;
    std::optional<WebRequestResponse> held;
    std::optional<WebRequestResponse> quick;
    backend.Post(
        web.Url("/held"), 5, headers, std::vector<std::uint8_t>{1},
        [&](const WebRequestResponse& r) { held = r; }, true);
    ASSERT_TRUE(WaitFor([&] { return web.HeldNow() == 1; }));
    int frames = 0;
    while (!held && frames < 100) {
        host.Step(0.01f);
        ++frames;
    }
    ASSERT_TRUE(held);
    // Five frames of 0.01 s reach 0.05 s. A sixth is allowed because 0.01 is not exact in binary,
    // so the sum may fall just short on the fifth.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 6);
    EXPECT_FALSE(held->Success);
    EXPECT_TRUE(held->ClientTimedOut);
    // The code is 0 here, while the first-byte time-out reports -1, and this one counts as the
    // client's time-out, not the server's.
    EXPECT_EQ(held->Code, 0);
    EXPECT_EQ(held->Error, GamehostWebRequestProvider::_RequestTimeoutError);
    EXPECT_EQ(held->GetHeader("responseCode"), "0");
    EXPECT_EQ(provider->RegisteredCount(), 0u);
    web.Release();
    // A reply within the time-out is untouched: frames of no time wait for it.
    backend.Get(web.Url("/quick"), 5, [&](const WebRequestResponse& r) { quick = r; });
    // With the default frames of 1/60 s the limit of 0.05 s would be used up after about three
    // frames, perhaps before the socket has answered. Frames of no length deliver the reply
    // without moving the timer.
    ASSERT_TRUE(StepUntil([&] { return quick.has_value(); }, 0.0f));
    EXPECT_TRUE(quick->Success);
    EXPECT_EQ(quick->GetText(), "quick");
}

TEST_F(LoopbackTest, AStalledBodyTimesOutOnTheClientWithinOneToTwoStallPeriods) {
    web.Route("/stall", {Streamed(Mode::BytesThenHold, std::string(100, 'b'), 1)});
    IWebRequestProvider& backend = Provider();
    std::optional<WebRequestResponse> response;
    // No first-byte time-out is given, only a stall time-out of 1 s, so nothing but missing
    // progress can end this request.
    std::shared_ptr<WebRequest> handle = backend.Get(
        web.Url("/stall"), 0, [&](const WebRequestResponse& r) { response = r; }, std::nullopt, 1.0f);
    ASSERT_TRUE(handle);
    // The single byte must have arrived before frames are stepped; after that the body makes no
    // further progress.
    ASSERT_TRUE(WaitFor([&] { return handle->ReceivedBytes() == 1; }));
    const float elapsed = FrameTimeUntil([&] { return response.has_value(); });
    ASSERT_TRUE(response);
    EXPECT_GE(elapsed, 1.0f);
    // The byte may still count as progress in the first period, in which case the stall shows only
    // at the end of the second. That is why up to 2 s are allowed.
    EXPECT_LE(elapsed, 2.0f);
    EXPECT_TRUE(response->ClientTimedOut);
    EXPECT_EQ(response->Error, "Client connection timeout");
    web.Release();
}

TEST_F(LoopbackTest, AnAbortedBackendRequestNeverCallsBack) {
    web.Route("/held", {Streamed(Mode::Silent, "late")});
    IWebRequestProvider& backend = Provider();
    int calls = 0;
    std::shared_ptr<WebRequest> handle = backend.Get(
        web.Url("/held"), 0, [&](const WebRequestResponse&) { ++calls; }, 5.0f, 5.0f);
    ASSERT_TRUE(WaitFor([&] { return web.HeldNow() == 1; }));
    backend.Abort(handle->Id());
    // Aborting takes the request out of the provider's register at once, without waiting for a
    // frame.
    EXPECT_EQ(provider->RegisteredCount(), 0u);
    web.Release();
    // The server now lets the late reply go, and 40 frames make 10 s, twice both time-outs.
    // Neither the reply nor an expired timer may call back after the abort.
    host.StepFrames(40, 0.25f);
    EXPECT_EQ(calls, 0);
}

TEST_F(LoopbackTest, ABrokenBodyIsARetriedFailure) {
    const std::string body(1000, 'c');
    // Replies on a route are served in order: the first attempt gets 10 of 1000 bytes and a closed
    // connection, the second gets the whole body. One route breaks off a body of known length, the
    // other a chunked one, since the two kinds of early end are noticed in different ways.
    web.Route("/cut", {Streamed(Mode::BytesThenClose, body, 10), Answer("whole")});
    web.Route("/chunks", {Streamed(Mode::ChunkedThenClose, body, 10), Answer("whole")});
    CNetwork& net = Network();
    QueueOutcome cut;
    QueueOutcome chunks;
    net.Get(Model(web.Url("/cut"), cut));
    net.Get(Model(web.Url("/chunks"), chunks));
    ASSERT_TRUE(StepUntil([&] { return cut.callbacks && chunks.callbacks; }));
    for (const QueueOutcome* o : {&cut, &chunks}) {
        ASSERT_TRUE(o->success);
        // One retry and two requests per route show that the cut body was neither delivered as a
        // success nor treated as final.
        EXPECT_EQ(o->success->RetriesDone, 1);
        EXPECT_EQ(o->text, "whole");
    }
    EXPECT_EQ(web.RequestCount("/cut"), 2u);
    EXPECT_EQ(web.RequestCount("/chunks"), 2u);
}

TEST_F(LoopbackTest, AnEndlessBodyEndsEveryAttemptAsTooLarge) {
    Engine::WebRequestLimits limits;
    // The limit is lowered to 1 MiB so that each attempt ends soon. TearDown restores the default.
    limits.maxBodyBytes = std::size_t{1} << 20;
    Engine::WebRequest::SetLimits(limits);
    web.Route("/endless", {Streamed(Mode::Endless)});
    std::vector<std::string> errors;
    // No deadline: the short frames stepped while 6 MB cross the socket add
    // up to more than a minute of frame time.
    CNetwork& net = Network(
        {0, 0, 0, 0, 0},
        [&errors](CNetworkRequestType type, const std::string& url) -> std::unique_ptr<IWebRequest> {
            // The queue's failure says only that the retries ran out. The wrapper records why each
            // single attempt ended.
            return std::make_unique<RecordingTransport>(std::make_unique<WebRequestGamehost>(type, url),
                                                        errors);
        },
        0);
    QueueOutcome outcome;
    net.Get(Model(web.Url("/endless"), outcome));
    ASSERT_TRUE(StepUntil([&] { return outcome.callbacks > 0; }));
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->Reason, CNetworkRequestFailedReason::MaxRetryAttemptsAchieved);
    // Six entries are the first attempt and one retry for each of the five back-offs. The route's
    // only reply is served again on every attempt.
    EXPECT_EQ(errors, std::vector<std::string>(6, "Response too large"));
}

// A body far past the default limit ends the request failed; the transfer
// stops near the limit and the process goes on.
TEST_F(LoopbackTest, A200MegabyteBodyEndsFailedAtTheDefaultLimit) {
    FakeWebServices::Reply huge;
    huge.body.assign(std::size_t{200} << 20, 'z');
    web.Route("/huge", {std::move(huge)});
    auto request = Engine::WebRequest::Get(web.Url("/huge"));
    request->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), Engine::WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), Engine::WebRequest::TooLargeError);
    // At most 65 MiB of the 200 may arrive: 64 MiB for the default limit and 1 MiB of slack for
    // data in flight when the transfer is stopped.
    EXPECT_LE(request->downloadedBytes(), (std::uint64_t{64} << 20) + (std::uint64_t{1} << 20));
}

TEST_F(LoopbackTest, ATimedOutFileDownloadLeavesNoFileBehind) {
    Tests::TempDirectory folder;
    const std::filesystem::path target = folder / "content.bin";
    const std::filesystem::path part = folder / "content.bin.part";
    web.Route("/file", {Streamed(Mode::BytesThenHold, std::string(1000, 'f'), 100)});
    CNetwork& net = Network();
    QueueOutcome outcome;
    // The budget is 1 s, and the handler writes to disk instead of memory, under a name ending in
    // .part until the body is complete.
    net.Get(Model(web.Url("/file"), outcome, std::nullopt, 1,
                  CNetworkDownloadHandlerProviders::FileHandlerProvider(target.string())));
    host.Step(0); // the frame's pump sends it
    // Waiting for the partial file proves that there is something to clean up. Without it the
    // checks below would also pass if nothing had been written yet.
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(part); }));
    FrameTimeUntil([&] { return outcome.callbacks > 0; });
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->Reason, CNetworkRequestFailedReason::TimeOut);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(part));
    web.Release();
}

TEST_F(LoopbackTest, AFileDownloadAppearsOnlyWhenWhole) {
    Tests::TempDirectory folder;
    // The test does not create the folder "sub", so the download has to make it on the way.
    const std::filesystem::path target = folder / "sub" / "content.bin";
    web.Route("/file", {Answer("file body")});
    CNetwork& net = Network();
    QueueOutcome outcome;
    net.Get(Model(web.Url("/file"), outcome, std::nullopt, 0,
                  CNetworkDownloadHandlerProviders::FileHandlerProvider(target.string())));
    ASSERT_TRUE(StepUntil([&] { return outcome.callbacks > 0; }));
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(Tests::ReadFileText(target), "file body");
    // Once the body is complete, only the final name may remain.
    EXPECT_FALSE(std::filesystem::exists(folder / "sub" / "content.bin.part"));
}

TEST_F(LoopbackTest, BackendRefusesUnsendableUrlsAtOnce) {
    IWebRequestProvider& backend = Provider();
    const struct {
        const char* url;
        const char* error;
    } cases[] = {
        {"", "No server link"}, {"file:///etc/passwd", "Unsupported URL"}, {"ftp://x", "Unsupported URL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<WebRequestResponse> response;
        // These URLs are turned down inside the call, as faulty headers are: no handle comes back,
        // the callback has already run, and nothing stays registered.
        EXPECT_EQ(backend.Post(c.url, 5, {}, Bytes("x"), [&](const WebRequestResponse& r) { response = r; }),
                  nullptr);
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->Success);
        EXPECT_EQ(response->Code, -1);
        EXPECT_EQ(response->Error, c.error);
    }
    EXPECT_EQ(provider->RegisteredCount(), 0u);
}

TEST_F(LoopbackTest, TheEngineRequestSpeaksEveryMethod) {
    web.Route("/m", {Answer("answer", 200, {{"X-Reply", "yes"}})});
    std::vector<std::shared_ptr<Engine::WebRequest>> requests;
    for (auto method :
         {Engine::WebRequest::Method::Get, Engine::WebRequest::Method::Post, Engine::WebRequest::Method::Put,
          Engine::WebRequest::Method::Delete, Engine::WebRequest::Method::Head}) {
        auto request = Engine::WebRequest::Create(method, web.Url("/m"));
        // All five methods are given the same upload data, so the recorded bodies show which of
        // them really send it: POST, PUT and DELETE do, GET and HEAD do not.
        request->SetUploadData(Bytes("up"));
        request->SendWebRequest();
        requests.push_back(request);
    }
    ASSERT_TRUE(StepUntil([&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->isDone(); });
    }));
    const auto recorded = web.Requests();
    std::vector<std::string> methods;
    for (const auto& r : recorded) {
        methods.push_back(r.method + ":" + r.body);
    }
    // The requests run side by side and arrive in any order, so the record is sorted before it is
    // compared. The vector of requests keeps the order of creation, which makes index 0 the GET
    // and index 4 the HEAD.
    std::sort(methods.begin(), methods.end());
    EXPECT_EQ(methods, (std::vector<std::string>{"DELETE:up", "GET:", "HEAD:", "POST:up", "PUT:up"}));
    EXPECT_EQ(requests[0]->text(), "answer");
    EXPECT_EQ(requests[4]->text(), "") << "HEAD has no body";
    // The word "answer" has 6 bytes.
    EXPECT_EQ(requests[0]->downloadedBytes(), 6u);
    const auto& headers = requests[0]->responseHeaders();
    EXPECT_TRUE(std::any_of(headers.begin(), headers.end(),
                            [](const auto& h) { return h.first == "X-Reply" && h.second == "yes"; }));
}

// A server that sends a little and then nothing (or trickles) holds a request
// without a budget no longer than the queue's deadline, in frame time.
TEST_F(LoopbackTest, TheQueuesDeadlineEndsARequestWithoutABudget) {
    web.Route("/trickle", {Streamed(Mode::BytesThenHold, std::string(1000, 't'), 10)});
    // The deadline is 2 s, and the model below gives no budget, so only the queue can end the
    // request.
    CNetwork& net = Network({0, 0, 0, 0, 0}, {}, 2);
    QueueOutcome outcome;
    net.Get(Model(web.Url("/trickle"), outcome));
    host.Step(0); // the frame's pump sends it
    // The server is holding the rest of the body by now, and the zero-length frame that sent the
    // request has used up none of the deadline.
    ASSERT_TRUE(WaitFor([&] { return web.HeldNow() == 1; }));
    const float elapsed = FrameTimeUntil([&] { return outcome.callbacks > 0; });
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->Reason, CNetworkRequestFailedReason::TimeOut);
    EXPECT_GE(elapsed, 2.0f);
    EXPECT_LE(elapsed, 2.5f);
    // A passed deadline is final: five back-offs are still unused, yet no second request goes out.
    EXPECT_EQ(web.RequestCount("/trickle"), 1u);
    web.Release();
}

// The wait before a retry is the longer of the back-off and the reply's
// Retry-After, the latter cut at the queue's cap.
TEST_F(LoopbackTest, RetryAfterIsHonouredUpToTheCap) {
    // The back-offs are all 0, so the wait comes from the header alone. A value of 2 waits 2 s,
    // 3600 is cut to the cap of 1 s, and a text that is no number adds nothing, so the retry
    // follows at once.
    const struct {
        const char* name;
        const char* retryAfter;
        float cap;
        float wait;
    } cases[] = {{"asked", "2", 30, 2}, {"capped", "3600", 1, 1}, {"unreadable", "later", 30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a path of its own, so the request counts of the cases do not add up.
        const std::string path = std::string("/") + c.name;
        web.Route(path, {Answer("busy", 503, {{"Retry-After", c.retryAfter}}), Answer("ok")});
        int attempts = 0;
        CNetwork& net = Network(
            {0, 0, 0, 0, 0},
            [&attempts](CNetworkRequestType type, const std::string& url) -> std::unique_ptr<IWebRequest> {
                // The queue builds a new transport for each attempt, so counting the factory's
                // calls shows the moment a retry starts.
                ++attempts;
                return std::make_unique<WebRequestGamehost>(type, url);
            },
            60, c.cap);
        QueueOutcome outcome;
        net.Get(Model(web.Url(path), outcome));
        host.Step(0); // the frame's pump sends it
        // Zero-length frames until the first answer is in: the back-off has begun.
        ASSERT_TRUE(StepUntil([&] { return net.RequestsInProcessNow() == 0 || attempts == 2; }, 0));
        const float waited = FrameTimeUntil([&] { return attempts == 2; });
        // The wait may end one frame late but never early: for "asked" that means 8 or 9 frames of
        // 0.25 s, 2.0 or 2.25 s.
        EXPECT_GE(waited, c.wait);
        EXPECT_LE(waited, c.wait + 0.25f);
        // Zero-length frames again: on a loaded machine timed frames could
        // run the game's clock past the request's time-out before the
        // loopback answer is in.
        ASSERT_TRUE(StepUntil([&] { return outcome.callbacks > 0; }, 0));
        ASSERT_TRUE(outcome.success);
        EXPECT_EQ(outcome.text, "ok");
        EXPECT_EQ(web.RequestCount(path), 2u);
    }
}

TEST_F(LoopbackTest, RedirectsStayOnTheHostUnlessTheSettingAllows) {
    web.Route("/target", {Answer("arrived")});
    web.Route("/near", {Answer("", 302, {{"Location", "/target"}})});
    // The target is the same server under another host name. The rule therefore goes by the name
    // in the URL, not by the machine it leads to.
    web.Route("/away", {Answer("", 302, {{"Location", web.UrlOnHost("localhost", "/target")}})});
    web.Route("/https", {Answer("", 307, {{"Location", "https://127.0.0.1:1/target"}})});
    auto fetch = [this](const std::string& path) {
        auto request = Engine::WebRequest::Get(web.Url(path));
        request->SendWebRequest();
        // A fatal assertion cannot be used here, because it returns without a value and this
        // lambda returns the request.
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
        return request;
    };
    const auto near = fetch("/near");
    EXPECT_EQ(near->result(), Engine::WebRequest::Result::Success);
    EXPECT_EQ(near->text(), "arrived");
    for (const char* path : {"/away", "/https"}) {
        SCOPED_TRACE(path);
        const auto refused = fetch(path);
        EXPECT_EQ(refused->result(), Engine::WebRequest::Result::ProtocolError);
        EXPECT_EQ(refused->error(), Engine::WebRequest::RedirectRefusedError);
        // A refused redirect ends with the status of the redirect itself, 302 or 307, and not with
        // one from its target.
        EXPECT_EQ(refused->responseCode(), path == std::string("/away") ? 302 : 307);
    }
    EXPECT_EQ(web.RequestCount("/target"), 1u) << "only the redirect on the same host arrived";

    // Through the queue a refused redirect is final.
    CNetwork& net = Network();
    QueueOutcome queued;
    net.Get(Model(web.Url("/away"), queued));
    ASSERT_TRUE(StepUntil([&] { return queued.callbacks > 0; }));
    ASSERT_TRUE(queued.failure);
    EXPECT_EQ(queued.failure->Reason, CNetworkRequestFailedReason::ResponseCode);
    EXPECT_EQ(queued.failure->ResponseCode, 302);
    // One of the two requests is the direct fetch above and the other comes from the queue, so the
    // queue did not retry although its back-offs would allow it.
    EXPECT_EQ(web.RequestCount("/away"), 2u);

    Engine::WebRequestLimits open;
    // With the setting on, the same route that was refused before is followed, and the target is
    // reached a second time.
    open.redirectsToOtherHosts = true;
    Engine::WebRequest::SetLimits(open);
    const auto away = fetch("/away");
    EXPECT_EQ(away->result(), Engine::WebRequest::Result::Success);
    EXPECT_EQ(away->text(), "arrived");
    EXPECT_EQ(web.RequestCount("/target"), 2u);
}

TEST_F(LoopbackTest, TheEngineRequestSpeaksNoSchemeButHttp) {
    Tests::TempDirectory folder;
    const std::filesystem::path secret = folder / "secret.txt";
    {
        // The block closes the stream, so the text is on disk before the request runs. The file
        // really exists and can be read, so a request that did open file URLs would return
        // "private" and fail the checks below.
        std::ofstream out(secret);
        out << "private";
    }
    for (const std::string& url : {"file://" + secret.string(), std::string("ftp://127.0.0.1/x"),
                                   std::string("gopher://127.0.0.1/")}) {
        SCOPED_TRACE(url);
        auto request = Engine::WebRequest::Get(url);
        request->SendWebRequest();
        ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
        // An unsupported scheme is not refused on creation: the request can be sent and ends as a
        // connection error, with no text and no bytes received.
        EXPECT_EQ(request->result(), Engine::WebRequest::Result::ConnectionError);
        EXPECT_EQ(request->text(), "");
        EXPECT_EQ(request->downloadedBytes(), 0u);
    }
}

} // namespace
} // namespace Corvane::Net::Testing
