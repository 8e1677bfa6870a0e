/*
 * Runs the backend's real web requests against a fake server in the same process, with the engine
 * stepped by hand. A test takes an endpoint from the fixture, sends a request whose handler fills
 * an Outcome, and then steps the engine until the reply has arrived. Time stamps announced by the
 * endpoints collect in two lists of the fixture. The session fixture builds on this with start-up
 * data for the whole module and with records saved before the session starts. SetUp must have run
 * before an endpoint or the session data is asked for, since both use objects made there.
 */
#pragma once

#include "TournamentsBackendFixture.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "fakes/FakeWebServices.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "tournaments/backend/BackendControllerBase.h"
#include "tournaments/backend/TournamentsServerLink.h"
#include "tournaments/core/ITournamentsAppStateSender.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

// The tournament server on loopback, reached through the game's web
// requests on a stepped engine.
namespace Corvane::Tallyrun::Tournaments::Testing {

inline Tests::FakeWebServices::Reply Answer(int status, std::string body,
                                            std::vector<std::pair<std::string, std::string>> headers = {}) {
    Tests::FakeWebServices::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

// What a request's handler was told. The count lets a test tell a single reply from none or from
// several, because the other fields keep only the latest one.
struct Outcome {
    int calls = 0;
    bool success = false;
    std::string body;
    Net::ResponseHeaders headers;
};

class LoopbackTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The app id has to be set before Info(), which reads it once; a later change would not
        // reach the headers.
        _app.AppId = "app-7";
        _ab.Groups = {"a", "b"};
        _info = Info();
        _provider = std::make_unique<Net::GamehostWebRequestProvider>(
            Net::CNetworkRequestHelper::Create("RequestHelper"));
        // The provider gets the module's own limit on decoded replies, so tests with large bodies
        // meet the same bound.
        _provider->SetMaxDecodedBytes(TournamentsServerLink::MaxDecodedReplyBytes);
    }
    void TearDown() override {
        // The provider is released before the kept root objects are destroyed, and the base
        // fixture is torn down last.
        _provider.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        BackendTest::TearDown();
    }

    // Without a link the server address is empty, which gives an endpoint that has no server to
    // call. All endpoints of a test report into the same two lists, so with several of them the
    // times appear in order of arrival.
    std::unique_ptr<BackendControllerBase> Endpoint(std::string_view path, bool withLink = true) {
        auto link = std::make_shared<TournamentsServerLink>(withLink ? _server.Url("") : "", 5);
        auto endpoint = std::make_unique<BackendControllerBase>(std::string(path), *_info, *_provider, link);
        _subscriptions.push_back(
            endpoint->OnTimeStampReceived().Subscribe([this](std::int64_t t) { _times.push_back(t); }));
        _subscriptions.push_back(endpoint->OnNextUpdateTimeStampReceived().Subscribe(
            [this](std::int64_t t) { _nextUpdates.push_back(t); }));
        return endpoint;
    }

    // The handler holds a reference to the outcome, which must therefore outlive the request.
    BackendControllerBase::ReplyHandler Into(Outcome& outcome) {
        return [&outcome](bool success, const std::vector<std::uint8_t>& body,
                          const Net::ResponseHeaders& headers) {
            ++outcome.calls;
            outcome.success = success;
            outcome.body.assign(body.begin(), body.end());
            outcome.headers = headers;
        };
    }

    // The condition is tested before the first step, so one that already holds costs no step. The
    // limit is 20 seconds of real time, not a number of steps, since the reply comes from a real
    // connection. Running out of time only returns false, so the caller has to check the result.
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

    // Declared ahead of the server and the provider, so it is destroyed after them.
    Engine::Gamehost _host;
    Tests::FakeWebServices _server;
    std::unique_ptr<AppInfoProvider> _info;
    std::unique_ptr<Net::GamehostWebRequestProvider> _provider;
    std::vector<Base::Subscription> _subscriptions;
    std::vector<std::int64_t> _times;
    std::vector<std::int64_t> _nextUpdates;
};

// A game side that reports whatever score group the test sets, -1 until then, and ignores requests
// to play a level.
class FixedScoreGroup : public ITournamentsAppStateSender {
public:
    std::int32_t ScoreGroup() const override { return Group; }
    Base::Event<std::int32_t>& OnLevelCompleted() override { return _completed; }
    void PlayLevelRequested(float, float, float, float) override {}
    std::int32_t Group = -1;

private:
    Base::Event<std::int32_t> _completed;
};

// The whole module on loopback: the game's side stands in for the services a
// root's session reaches, and the saved files as an earlier run left them.
class SessionLoopbackTest : public LoopbackTest {
protected:
    // Unlike Data(), this passes a working sender, web provider, group controller and app
    // controller. The remaining services are still placeholder addresses that must never be called
    // through. The pointers lead to fixture members, so a session must end before the fixture
    // does.
    TournamentsInitializationData SessionData() {
        return TournamentsInitializationData(
            &_sender, Unreached<ITournamentsUiAdapter>(), Unreached<ITournamentsSoundsAdapter>(),
            &_oldEntries, _store.get(), _provider.get(), false, &_ab, Unreached<Net::IResourcesProvider>(),
            Unreached<Awards::AwardsManager>(), &_app, _config.get(), Unreached<Platform::VaneZendesk>(),
            nullptr, {}, false, "custom");
    }

    // Written at once, as an earlier run left them.
    void StoreToken(const std::string& token) {
        _paths->Wrapper<UserTokenDataWrapper>()->Data()->Value = token;
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(_paths->Wrapper<UserTokenDataWrapper>()->Write().IsSuccess());
    }
    // The reply is copied into the record the wrapper already holds, and that record is then
    // written out.
    void StoreReply(const TournamentsResponseData& reply) {
        *_paths->Wrapper<TournamentsResponseDataWrapper>()->Data() = reply;
        ASSERT_TRUE(_paths->Wrapper<TournamentsResponseDataWrapper>()->Write().IsSuccess());
    }

    FixedScoreGroup _sender;
};

// A complete container without a tournament, which is not the same as a body of no bytes.
inline std::string EmptyReply() {
    const auto bytes = TournamentsSerializerFacade::Serialize(TournamentsResponseData());
    return std::string(bytes.begin(), bytes.end());
}

// Bytes that can't be read fail the test but still give a default request, so the caller's checks
// run on without touching a null record.
inline TournamentsRequestData Decoded(const std::string& body) {
    auto read = TournamentsSerializerFacade::TryDeserialize<TournamentsRequestData>(
        std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    EXPECT_TRUE(read && read.Value());
    return read && read.Value() ? *read.Value() : TournamentsRequestData();
}

} // namespace Corvane::Tallyrun::Tournaments::Testing
