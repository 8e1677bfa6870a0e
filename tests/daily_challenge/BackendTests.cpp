// The content service client on loopback: what goes on the wire, how each
// kind of reply is judged, pack downloads and shipped pack reads.
#include "DailyChallengeTestSupport.h"
#include "NetworkTestSupport.h"
#include "daily_challenge/backend/DailyChallengeBackendApi.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "fakes/FakeWebServices.h"
#include "fakes/LoopbackFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using DateTimeExtensions::ToUnixTimestamp;
using Reply = Tests::FakeWebServices::Reply;

Reply Status(int status, std::string body = {}, Headers headers = {}) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

// The month entry points to its file by id, so the 17 must be the same in both lists. The one host
// matters too: a reply with an empty host list is rejected.
DailyChallengeBackendResponseModel OneMonthReply() {
    DailyChallengeBackendResponseModel reply;
    reply.Content.push_back({ToUnixTimestamp(Date(2026, 3, 1)), 17, 3, 100});
    reply.Files.push_back({17, "/packs/17", 1234, 100});
    reply.Cdn.push_back("http://127.0.0.1:1");
    return reply;
}

// Building the text from a byte range keeps zero bytes, which a C string constructor would take
// for the end.
std::string Body(const DailyChallengeBackendResponseModel& reply) {
    const auto bytes = DailyChallengeSerializer().TrySerialize(reply);
    return std::string(bytes->begin(), bytes->end());
}

// What one catalogue request ended with.
struct Outcome {
    // Set by the success and the error callback alike, so a wait on it ends either way.
    bool done = false;
    // Stays null when the request completed, which includes a 304.
    std::shared_ptr<Core::IFallbackData> error;
    std::shared_ptr<DailyChallengeBackendResponseModel> response;
    std::uint32_t serverTime = 0;
    std::string hash;
    // Counts both callbacks together; a value of 1 shows that the request ended once and in one
    // way only.
    int calls = 0;
};

class Backend : public testing::Test, public DailyChallengeFixture {
protected:
    Backend() : DailyChallengeFixture(Date(2026, 3, 5, 12)) {
        _app.SetCuid("user-1");
        _settings.AppId = 77;
        _settings.RequestTimeoutContent = 30;
    }
    // The queue goes first, then the root objects the host still keeps. Members are destroyed only
    // after this body, so the host is still alive while its objects are taken down.
    ~Backend() override {
        _network.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    // The factory adds one header list for each transport it makes, so the size of _sent is the
    // number of transports made and an empty _sent means that none was needed.
    std::unique_ptr<Net::CNetwork> MakeNetwork(bool internet = true) {
        return MakeQueue(internet, [this](Net::CNetworkRequestType type, const std::string& url) {
            _sent.emplace_back();
            return std::make_unique<HeaderOrderTransport>(type, url, _sent.back());
        });
    }
    // Built on first use from the network of that moment. A test that swaps _network also has to
    // reset _api, or later calls would go on with the client made for the old one.
    DailyChallengeBackendApi& Api() {
        if (!_api) {
            _api = std::make_unique<DailyChallengeBackendApi>(
                DailyChallengeBackendApi::Services{_settings, *_network, _app, _ab, _device});
        }
        return *_api;
    }
    bool StepUntil(const std::function<bool()>& done) { return Tests::StepUntil(_host, done); }
    // Runs one catalogue request to its end. No url means the loopback server, while an empty
    // string is passed on as it is, which lets a test ask for a missing endpoint. The range is
    // fixed: it shows up as "10_2025" and "3_2026" in the headers and as "2025_10" and "2026_03"
    // in the analytics.
    Outcome Content(const std::string& etag = "", std::optional<std::string> url = std::nullopt) {
        Outcome outcome;
        Api().RequestContent(
            url ? url : std::optional(_server.Url("/")), etag, "2.4.0", ToUnixTimestamp(Date(2025, 10, 1)),
            ToUnixTimestamp(Date(2026, 3, 5)),
            [&](const std::shared_ptr<Core::IFallbackData>& error) {
                outcome.error = error;
                outcome.done = true;
                ++outcome.calls;
            },
            {},
            [&](std::shared_ptr<DailyChallengeBackendResponseModel> response, std::uint32_t time,
                const std::string& hash) {
                outcome.response = std::move(response);
                outcome.serverTime = time;
                outcome.hash = hash;
                outcome.done = true;
                ++outcome.calls;
            });
        EXPECT_TRUE(StepUntil([&] { return outcome.done; }));
        return outcome;
    }
    // Flattens each event to "from to success error" so that whole lists can be compared. A
    // missing parameter becomes an empty text but keeps its space.
    std::vector<std::string> CatalogFinish() const {
        std::vector<std::string> events;
        for (const Fakes::RecordedEvent& e : _analytics->EventsNamed("dc_download_catalog_finish")) {
            events.push_back(e.Param("from").value_or("") + " " + e.Param("to").value_or("") + " " +
                             e.Param("success").value_or("") + " " + e.Param("error").value_or(""));
        }
        return events;
    }

    Engine::Gamehost _host;
    Tests::FakeWebServices _server;
    IdentifiedApp _app;
    TwoGroups _ab;
    FixedDevice _device;
    std::vector<Headers> _sent;
    // Members are initialised in the order they are declared, so _sent exists before the factory
    // that fills it is made.
    std::unique_ptr<Net::CNetwork> _network = MakeNetwork();
    std::unique_ptr<DailyChallengeBackendApi> _api;
};

TEST_F(Backend, TheCatalogueRequestCarriesItsHeadersInOrder) {
    // A 304 ends the request without a body, so this test needs no valid catalogue.
    _server.Route("/api/v1/dc-content", {Status(304)});
    Content("etag-7");
    ASSERT_EQ(_sent.size(), 1u);
    const Headers expected = {{"x-vane-from", "10_2025"},
                              {"x-vane-to", "3_2026"},
                              {"x-vane-status", "published"},
                              {"Content-Type", "application/octet-stream"},
                              {"x-vane-platform", "android"},
                              {"x-vane-ram", "4096"},
                              {"x-vane-caid", "77"},
                              {"x-vane-cuid", "user-1"},
                              {"x-vane-app-version", "2.4.0"},
                              {"x-vane-module-version", "3.1.4"},
                              {"x-vane-screen-resolution", "1080x1920"},
                              {"If-None-Match", "etag-7"},
                              {"x-vane-ab", "g1,g2"},
                              {"user-agent", "caid-1/2.4.0"}};
    // Guards the range below, which would run past the end of a shorter list. Headers after the
    // first 14 are not compared, and the 14 has to grow with the expected list.
    ASSERT_GE(_sent[0].size(), expected.size());
    EXPECT_EQ(Headers(_sent[0].begin(), _sent[0].begin() + 14), expected);
    // The list above was taken at the transport; this looks at what the server received.
    const auto request = _server.Requests().at(0);
    EXPECT_EQ(request.path, "/api/v1/dc-content");
    EXPECT_EQ(request.Header("x-vane-screen-resolution"), "1080x1920");

    // Drops the first request's list, so that the count and index 0 below belong to the second.
    _sent.clear();
    Content("");
    ASSERT_EQ(_sent.size(), 1u);
    EXPECT_TRUE(std::ranges::none_of(_sent[0], [](const auto& h) { return h.first == "If-None-Match"; }))
        << "no etag, no If-None-Match";
}

TEST_F(Backend, MonthsOfTheRange) {
    struct Case {
        Core::DateTime stamp;
        const char* text;
    };
    // The month has no leading zero. The stamps sit at the edges of a month, where a shift by some
    // hours would show: midnight of January 1 would slip back to "12_2026", and 23:00 on July 31
    // would move on to "8_2026".
    const Case cases[] = {
        {Date(2027, 1, 1), "1_2027"}, {Date(2027, 3, 1), "3_2027"}, {Date(2026, 7, 31, 23), "7_2026"}};
    for (const Case& c : cases) {
        EXPECT_EQ(DailyChallengeBackendApi::MonthYear(ToUnixTimestamp(c.stamp)), c.text);
    }
}

TEST_F(Backend, RepliesAreJudged) {
    const std::string reply = Body(OneMonthReply());
    // Claims beyond the bytes there are: a header of 2^31 content bytes over
    // a cut content, a first list of 65535 entries. A reader reserves no
    // more than the bytes left and fails where the data ends.
    std::string claimsHuge = reply.substr(0, 60);
    // The length is given because the text starts with zero bytes; without it the string would be
    // empty. Lowest byte first, the four bytes read as 0x80000000, which is 2^31. The offsets 15
    // and 53 follow the serialized layout and must move with it.
    claimsHuge.replace(15, 4, std::string("\x00\x00\x00\x80", 4));
    std::string claimsMany = reply;
    claimsMany.replace(53, 2, "\xFF\xFF");
    DailyChallengeBackendResponseModel noHost = OneMonthReply();
    noHost.Cdn.clear();
    struct Case {
        const char* name;
        Reply reply;
        bool complete;
        std::uint32_t serverTime;
        std::string hash;
        std::size_t dcErrors;
    };
    // A time that can't be read does not fail the reply, it only counts as 0. 4294967296 is 2^32,
    // one more than 32 bits can hold. A 304 brings no etag of its own, so the one that was sent
    // comes back as the hash. Of the rejected replies, those whose bytes can't be parsed also send
    // a dc_error; an empty body and a parsed reply without a host do not.
    const Case cases[] = {
        {"200 with etag and time", Status(200, reply, {{"x-vane-etag", "e2"}, {"X-Vane-Time", "1772700000"}}),
         true, 1772700000u, "e2", 0},
        {"200 without etag", Status(200, reply), true, 0, "", 0},
        {"304 gives back the sent etag", Status(304, "", {{"X-Vane-Time", "5"}}), true, 5, "sent", 0},
        {"time not a number", Status(304, "", {{"X-Vane-Time", "abc"}}), true, 0, "sent", 0},
        {"time above 32 bits", Status(304, "", {{"X-Vane-Time", "4294967296"}}), true, 0, "sent", 0},
        {"a reply without host", Status(200, Body(noHost)), false, 0, "", 0},
        {"garbage", Status(200, std::string(100, 'g')), false, 0, "", 1},
        {"empty body", Status(200, ""), false, 0, "", 0},
        {"claims 2^31 content bytes", Status(200, claimsHuge), false, 0, "", 1},
        {"claims 65535 entries", Status(200, claimsMany), false, 0, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A recorder for each case, so the counts below start from zero every time.
        Fakes::ScopedRecordingAnalytics analytics;
        _server.Route("/api/v1/dc-content", {c.reply});
        const Outcome outcome = Content("sent");
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.error == nullptr, c.complete);
        EXPECT_EQ(outcome.serverTime, c.serverTime);
        EXPECT_EQ(outcome.hash, c.hash);
        EXPECT_EQ(analytics->EventsNamed("dc_error").size(), c.dcErrors);
        EXPECT_EQ(analytics->EventsNamed("dc_download_catalog_finish").size(), 1u);
        if (c.dcErrors > 0) {
            const std::string message = *analytics->EventsNamed("dc_error").at(0).Param("message");
            EXPECT_EQ(message.substr(0, 2), "6:");
            // The message fills the limit of 32 exactly, prefix included, so its text was cut.
            EXPECT_EQ(message.size(), 32u);
        }
        if (!c.complete) {
            // A reply that arrived but was rejected carries the exception code, whatever was wrong
            // with it.
            EXPECT_EQ(outcome.error->Code(), static_cast<int>(Core::FallbackReason::Exception));
        }
    }
    // The table checks only how a reply is judged; this second pass compares the parsed content
    // with what was serialized.
    _server.Route("/api/v1/dc-content", {Status(200, reply)});
    const Outcome parsed = Content();
    ASSERT_TRUE(parsed.response);
    EXPECT_EQ(*parsed.response, OneMonthReply());
    EXPECT_TRUE(parsed.response->FilesDictionary.ContainsKey(17)) << "look-ups prepared";
}

TEST_F(Backend, FailuresEndInOneServerRecord) {
    _server.Route("/api/v1/dc-content", {Status(500)});
    const Outcome failed = Content();
    // One first attempt and five retries.
    EXPECT_EQ(_server.RequestCount("/api/v1/dc-content"), 6u);
    ASSERT_TRUE(failed.error);
    // The cast gives null for a missing error as well as for one of another type, so the assertion
    // after it covers both.
    const auto* server = dynamic_cast<const Core::ServerFallbackData*>(failed.error.get());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->Message, "MaxRetryAttemptsAchieved");
    EXPECT_EQ(server->ServerCode, 500);
    EXPECT_EQ(server->Url, _server.Url("/api/v1/dc-content"));
    // Six attempts still make a single finish event.
    EXPECT_EQ(CatalogFinish(), std::vector<std::string>{"2025_10 2026_03 0 MaxRetryAttemptsAchieved"});

    // The client was built on the old network, so both are replaced before the offline request.
    _network = MakeNetwork(false);
    _api.reset();
    const Outcome offline = Content();
    server = dynamic_cast<const Core::ServerFallbackData*>(offline.error.get());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->Message, "NoInternet");
    // No HTTP status was ever received, which the record shows as -1.
    EXPECT_EQ(server->ServerCode, -1);
    // The recorder still holds the event of the first request, so only the last one is compared.
    EXPECT_EQ(CatalogFinish().back(), "2025_10 2026_03 0 NoInternet");
}

TEST_F(Backend, WithoutAnEndpointNothingIsSent) {
    // An empty string, not a missing url: Content would replace the latter with the loopback
    // server.
    const Outcome outcome = Content("", std::string());
    const auto* server = dynamic_cast<const Core::ServerFallbackData*>(outcome.error.get());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->Message, "Undefined");
    EXPECT_EQ(server->ServerCode, -1);
    EXPECT_TRUE(_sent.empty());
}

TEST_F(Backend, APackDownloadCarriesTheQueuesKeepAlive) {
    _server.Route("/packs/17", {Status(200, "pack bytes")});
    // A line break inside a header value would end that header, and the rest would be read as a
    // header of its own.
    _app.SetCuid("bad\r\nx-injected: 1");
    std::string body;
    bool done = false;
    Api().RequestResource(
        DailyChallengeBackendApi::JoinUrl(_server.Url(""), "/packs/17"), "2.4.0",
        [&](const Net::CNetworkRequestSucceedResult& r) {
            body = r.DownloadHandler->text();
            done = true;
        },
        [&](const Net::CNetworkRequestFailedResult&) { done = true; });
    // Either callback ends the wait; after a failure the body is still empty and the next check
    // reports it.
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(body, "pack bytes");
    const auto request = _server.Requests().at(0);
    EXPECT_EQ(request.Header("keep-alive"), "timeout=600, max=1000");
    EXPECT_EQ(request.Header("user-agent"), "caid-1/2.4.0");

    // Asks for the headers directly, without sending a request, since the pack download above does
    // not show the catalogue's headers.
    const Net::RequestHeaders headers = Api().GetContentHeaders("2.4.0", "", 0, 0);
    EXPECT_TRUE(std::ranges::none_of(headers, [](const auto& h) { return h.first == "x-vane-cuid"; }))
        << "a user id with CR LF is left out";
}

// The four cases are all the combinations of a slash present or absent at the end of the host and
// at the start of the path.
TEST_F(Backend, UrlsAreJoinedWithOneSlash) {
    EXPECT_EQ(DailyChallengeBackendApi::JoinUrl("http://h", "packs/17"), "http://h/packs/17");
    EXPECT_EQ(DailyChallengeBackendApi::JoinUrl("http://h/", "/packs/17"), "http://h/packs/17");
    EXPECT_EQ(DailyChallengeBackendApi::JoinUrl("http://h", "/packs/17"), "http://h/packs/17");
    EXPECT_EQ(DailyChallengeBackendApi::JoinUrl("http://h/", "packs/17"), "http://h/packs/17");
}

TEST_F(Backend, AShippedPackIsReadAtTheNextDrain) {
    Tests::WriteFileText(_folder.Dir / "shipped/3", "shipped pack");
    std::string body;
    std::optional<Net::CNetworkRequestFailedReason> failure;
    // The failure callback does nothing here: if the read failed, the body would stay empty and
    // the wait below would not succeed.
    Api().RequestLocalResource(
        (_folder.Dir / "shipped/3").string(),
        [&](const Net::CNetworkRequestSucceedResult& r) { body = r.DownloadHandler->text(); },
        [&](const Net::CNetworkRequestFailedResult&) {});
    Api().RequestLocalResource((_folder.Dir / "shipped/none").string(), {},
                               [&](const Net::CNetworkRequestFailedResult& r) { failure = r.Reason; });
    EXPECT_TRUE(body.empty()) << "never inside the call";
    // Waits for both reads, the one that succeeds and the one for a file that does not exist,
    // without relying on their order.
    ASSERT_TRUE(StepUntil([&] { return !body.empty() && failure; }));
    EXPECT_EQ(body, "shipped pack");
    // A missing file is reported through the same failure callback as a download, with no more
    // specific reason.
    EXPECT_EQ(failure, Net::CNetworkRequestFailedReason::Undefined);
    EXPECT_TRUE(_sent.empty()) << "nothing through the queue";
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
