// The tournament server's two endpoints on loopback: what goes on the wire,
// and what a reply hands back.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "fakes/FakeWebServices.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "tournaments/backend/BackendControllerBase.h"
#include "tournaments/backend/TournamentsServerLink.h"
#include "tournaments/core/Constants.h"
#include "tournaments/data/TournamentsSerializerFacade.h"
#include "TournamentsBackendFixture.h"

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

Tests::FakeWebServices::Reply Answer(int status, std::string body,
                                     std::vector<std::pair<std::string, std::string>> headers = {}) {
    Tests::FakeWebServices::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

struct Outcome {
    int calls = 0;
    bool success = false;
    std::string body;
    Net::ResponseHeaders headers;
};

class WireTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        _app.AppId = "app-7";
        _ab.Groups = {"a", "b"};
        _info = Info();
        _provider = std::make_unique<Net::GamehostWebRequestProvider>(Net::CNetworkRequestHelper::Create("RequestHelper"));
    }
    void TearDown() override {
        _provider.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        BackendTest::TearDown();
    }

    std::unique_ptr<BackendControllerBase> Endpoint(std::string_view path, bool withLink = true) {
        auto link = std::make_shared<TournamentsServerLink>(withLink ? _server.Url("") : "", 5);
        auto endpoint = std::make_unique<BackendControllerBase>(std::string(path), *_info, *_provider, link);
        _subscriptions.push_back(endpoint->OnTimeStampReceived().Subscribe([this](std::int64_t t) { _times.push_back(t); }));
        _subscriptions.push_back(
            endpoint->OnNextUpdateTimeStampReceived().Subscribe([this](std::int64_t t) { _nextUpdates.push_back(t); }));
        return endpoint;
    }

    BackendControllerBase::ReplyHandler Into(Outcome& outcome) {
        return [&outcome](bool success, const std::vector<std::uint8_t>& body, const Net::ResponseHeaders& headers) {
            ++outcome.calls;
            outcome.success = success;
            outcome.body.assign(body.begin(), body.end());
            outcome.headers = headers;
        };
    }

    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            _host.Step(1.0e-5f);
            std::this_thread::yield();
        }
        return true;
    }

    Engine::Gamehost _host;
    Tests::FakeWebServices _server;
    std::unique_ptr<AppInfoProvider> _info;
    std::unique_ptr<Net::GamehostWebRequestProvider> _provider;
    std::vector<Base::Subscription> _subscriptions;
    std::vector<std::int64_t> _times;
    std::vector<std::int64_t> _nextUpdates;
};

TEST_F(WireTest, APostCarriesTheHeadersAndTheBodyAndReadsTheServersTimes) {
    _server.Route("POST", "/2.0",
                  {Answer(200, "reply", {{"x-vane-time", "1700000000"}, {"X-Vane-Update-Time", " 1700000600 "}})});
    auto endpoint = Endpoint(Constants::BackendEndpoint);
    TournamentsRequestData body;
    body.TimeZone = 12;
    body.ScoreGroup = -100;
    body.Games.push_back({Now - 5, 40});
    Outcome outcome;
    HeadersInfo headers{"user-1", "s1", RequestReason::game, "", 503, "Service Unavailable"};
    EXPECT_GT(endpoint->Request(headers, body, Into(outcome)), 0);
    ASSERT_TRUE(StepUntil([&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.body, "reply");
    EXPECT_EQ(_times, std::vector<std::int64_t>{1700000000});
    EXPECT_EQ(_nextUpdates, std::vector<std::int64_t>{1700000600});

    const auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& sent = requests[0];
    const std::pair<const char*, std::string> expected[] = {
        {"x-vane-cuid", "user-1"}, {"x-vane-caid", "app-7"}, {"x-vane-version", "1.2.3"},
        {"user-agent", "app-7/1.2.3"}, {"x-vane-ab", "a,b"}, {"x-vane-state", "s1"}, {"x-vane-action", "game"},
        {"x-vane-last-error", "503,Service Unavailable"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(sent.Header(name), value) << name;
    }
    EXPECT_FALSE(sent.HasHeader("x-vane-tournament"));
    auto decoded = TournamentsSerializerFacade::TryDeserialize<TournamentsRequestData>(
        std::span(reinterpret_cast<const std::uint8_t*>(sent.body.data()), sent.body.size()));
    ASSERT_TRUE(decoded && decoded.Value());
    EXPECT_EQ(*decoded.Value(), body);
}

TEST_F(WireTest, TheClockRequestCarriesNoActionStateTournamentOrError) {
    _server.Route("GET", "/timestamp", {Answer(200, "", {{"X-Vane-Timestamp", "1700000001"}})});
    auto endpoint = Endpoint(Constants::EndPointTimeStamp);
    HeadersInfo headers;
    headers.authToken = "user-1";
    EXPECT_GT(endpoint->RequestGet(headers), 0);
    ASSERT_TRUE(StepUntil([&] { return !_times.empty(); }));
    EXPECT_EQ(_times, std::vector<std::int64_t>{1700000001});
    EXPECT_TRUE(_nextUpdates.empty());
    const auto sent = _server.Requests().at(0);
    EXPECT_EQ(sent.Header("x-vane-cuid"), "user-1");
    for (const char* name : {"x-vane-action", "x-vane-state", "x-vane-tournament", "x-vane-last-error"}) {
        EXPECT_FALSE(sent.HasHeader(name)) << name;
    }
}

TEST_F(WireTest, FailedRepliesCarryTheirCodeAndTheDefaultPoll) {
    _config->Values["tournaments_next_update_h"] = 2;
    const struct {
        const char* Name;
        Tests::FakeWebServices::Reply Reply;
        std::optional<std::string> Code;
        std::vector<std::int64_t> Times;
    } cases[] = {
        {"503", Answer(503, "Bad: request!"), "503", {}},
        {"502 with a time", Answer(502, "", {{"X-Vane-Time", "1700000002"}}), "502", {1700000002}},
        {"an exponent time", Answer(200, "", {{"X-Vane-Time", "1.7e9"}}), std::nullopt, {}},
    };
    for (const auto& c : cases) {
        _times.clear();
        _nextUpdates.clear();
        _server.Route("POST", "/2.0", {c.Reply});
        auto endpoint = Endpoint(Constants::BackendEndpoint);
        Outcome outcome;
        endpoint->Request(HeadersInfo(), TournamentsRequestData(), Into(outcome));
        ASSERT_TRUE(StepUntil([&] { return outcome.calls > 0; })) << c.Name;
        EXPECT_EQ(outcome.success, !c.Code) << c.Name;
        EXPECT_EQ(Net::FindHeader(outcome.headers, "responseCode"), c.Code) << c.Name;
        EXPECT_EQ(_times, c.Times) << c.Name;
        EXPECT_EQ(_nextUpdates, std::vector<std::int64_t>{Now + 2 * 3600}) << c.Name;
    }
}

TEST_F(WireTest, WithoutALinkNothingIsSentAndTheRequestFailsAtOnce) {
    auto post = Endpoint(Constants::BackendEndpoint, false);
    auto clock = Endpoint(Constants::EndPointTimeStamp, false);
    Outcome outcome;
    EXPECT_EQ(post->Request(HeadersInfo(), TournamentsRequestData(), Into(outcome)), 0);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.headers.empty());
    EXPECT_EQ(clock->RequestGet(HeadersInfo()), 0);
    EXPECT_TRUE(_server.Requests().empty());
    EXPECT_THROW(BackendControllerBase("", *_info, *_provider, nullptr), Base::ArgumentException);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
