// The tournament server's two endpoints on loopback: what goes on the wire,
// and what a reply hands back.

#include "TournamentsLoopbackFixture.h"
#include "TournamentsTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/web/WebRequest.h"
#include "fakes/FakeWebServices.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "tournaments/backend/BackendControllerBase.h"
#include "tournaments/backend/SavedGamesProvider.h"
#include "tournaments/backend/SingleResponseBuilder.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsManagerData.h"
#include "tournaments/backend/TournamentsRequestManager.h"
#include "tournaments/backend/TournamentsServerLink.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/ITournamentsAppStateSender.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using WireTest = LoopbackTest;

TEST_F(WireTest, APostCarriesTheHeadersAndTheBodyAndReadsTheServersTimes) {
    // The header names differ in case and the second value has blanks around it; the times checked
    // below show that both are still found and read as numbers.
    _server.Route(
        "POST", "/2.0",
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
        {"x-vane-cuid", "user-1"},   {"x-vane-caid", "app-7"},
        {"x-vane-version", "1.2.3"}, {"user-agent", "app-7/1.2.3"},
        {"x-vane-ab", "a,b"},        {"x-vane-state", "s1"},
        {"x-vane-action", "game"},   {"x-vane-last-error", "503,Service Unavailable"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(sent.Header(name), value) << name;
    }
    EXPECT_FALSE(sent.HasHeader("x-vane-tournament"));
    auto decoded = TournamentsSerializerFacade::TryDeserialize<TournamentsRequestData>(
        std::span(reinterpret_cast<const std::uint8_t*>(sent.body.data()), sent.body.size()));
    ASSERT_TRUE(decoded && decoded.Value());
    EXPECT_EQ(*decoded.Value(), body);
}

// The reply's time reaches _times just as with a POST, but no next update is reported: the default
// poll that a POST reply without that header gives does not apply to the clock.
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
    // The setting counts hours, so a reply that names no update time gives Now + 2 * 3600, that is
    // 7200 seconds from Now.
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
    // A time header counts even on a failure: the 502 row still reports 1700000002. The exponent
    // row is the reverse, a successful reply whose time is dropped because 1.7e9 is not written as
    // a plain whole number.
    for (const auto& c : cases) {
        // Both lists belong to the fixture and grow with the replies, so without clearing them the
        // second row would find two next updates instead of one.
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

// The callback has to run inside Request itself: the outcome is read right after the call, with no
// StepUntil between. A caller must therefore be ready for its callback before it has the returned
// number.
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

// The logged-in user's requests over the "/2.0" endpoint on loopback.
class RequestManagerTest : public WireTest {
protected:
    // The base fixture goes first because _paths and the server come from it. The manager goes
    // after the objects it is built from, and the subscriptions need the manager.
    void SetUp() override {
        WireTest::SetUp();
        _clock.UpdateTimeStamp(Now);
        _games = std::make_unique<SavedGamesProvider>(
            _paths->Wrapper<TournamentsSavedGameResultsDataWrapper>(), _clock);
        _data = std::make_unique<TournamentsManagerData>(*_paths);
        _validator = std::make_unique<SingleResponseBuilder>(*_data);
        _endpoint = Endpoint(Constants::BackendEndpoint);
        _manager = std::make_unique<TournamentsRequestManager>("user-1", _clock, *_data, *_validator, _sender,
                                                               *_games, *_endpoint);
        _subscriptions.push_back(_manager->OnResponseFail().Subscribe([this] { ++_fails; }));
        _subscriptions.push_back(_manager->OnResponseSuccess().Subscribe([this](auto) { ++_successes; }));
    }
    // The manager is destroyed while the objects it was given and the base fixture's parts are
    // still there.
    void TearDown() override {
        _manager.reset();
        WireTest::TearDown();
    }

    // Sends and waits for the reply.
    void Send(RequestReason reason) {
        // Both outcomes are counted so that the wait ends on a failure as well, and the count is
        // taken before sending in case the answer comes within the call. A failed ASSERT_TRUE
        // leaves only this helper; the calling test goes on.
        const auto before = _fails + _successes;
        _manager->SendRequestToServer(reason);
        ASSERT_TRUE(StepUntil([&] { return _fails + _successes > before; }));
    }
    std::size_t Saved() {
        return _paths->Wrapper<TournamentsSavedGameResultsDataWrapper>()->Data()->GameResults.size();
    }

    // Members are destroyed in reverse order of declaration, so the objects passed to the manager
    // must stay declared above it.
    TimeStampController _clock;
    FixedScoreGroup _sender;
    std::unique_ptr<SavedGamesProvider> _games;
    std::unique_ptr<TournamentsManagerData> _data;
    std::unique_ptr<SingleResponseBuilder> _validator;
    std::unique_ptr<BackendControllerBase> _endpoint;
    std::unique_ptr<TournamentsRequestManager> _manager;
    int _fails = 0;
    int _successes = 0;
};

TEST_F(RequestManagerTest, ARefusedReplyKeepsItsGamesForTheNextRequest) {
    // The replies are handed out in order, one to a request. The first has status 200 but a body
    // that cannot be read, so the refusal comes from the content and not from the code.
    _server.Route("POST", "/2.0", {Answer(200, "garbage"), Answer(200, EmptyReply())});
    _games->SavePassedLevel(40, "user-1");
    Send(RequestReason::game);
    EXPECT_EQ(_fails, 1);
    EXPECT_EQ(Saved(), 1u);
    Send(RequestReason::game);
    EXPECT_EQ(_successes, 1);
    EXPECT_EQ(Saved(), 0u);
    const auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        const auto body = Decoded(request.body);
        ASSERT_EQ(body.Games.size(), 1u);
        EXPECT_EQ(body.Games[0].Score, 40);
    }
}

TEST_F(RequestManagerTest, TheBodySendsWhatChangedAndTheStateIsEchoedWhenItIsAValidHeader) {
    _sender.Group = 3;
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(14));
    // Only s=1 comes back in later requests: the state with the quotation mark is not taken, and
    // the third request still echoes the one before it.
    _server.Route("POST", "/2.0",
                  {Answer(200, EmptyReply(), {{"X-Vane-State", "s=1"}}),
                   Answer(200, EmptyReply(), {{"X-Vane-State", "bad\"state"}}), Answer(200, EmptyReply())});
    Send(RequestReason::session);
    Send(RequestReason::click);
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromMinutes(-(9 * 60 + 30)));
    _sender.Group = -1;
    Send(RequestReason::empty);
    const auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The rows trace the three sends. 14 hours goes out as 12, with group 3. Nothing changed
    // before the second, so both fields hold the mark -100. Then -9:30 loses its half hour and
    // becomes -9, while group -1 goes out as -100 although it differs from the 3 sent before.
    const struct {
        std::int32_t TimeZone, ScoreGroup;
        std::string State, Action;
    } expected[] = {{12, 3, "", "session"}, {-100, -100, "s=1", "click"}, {-9, -100, "s=1", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto body = Decoded(requests[i].body);
        EXPECT_EQ(body.TimeZone, expected[i].TimeZone) << i;
        EXPECT_EQ(body.ScoreGroup, expected[i].ScoreGroup) << i;
        EXPECT_EQ(requests[i].Header("x-vane-state"), expected[i].State) << i;
        EXPECT_EQ(requests[i].Header("x-vane-action"), expected[i].Action) << i;
    }
    // The third reply was accepted without a state header, and that empties the stored state. A
    // malformed state, as in the second reply, leaves the earlier one in place.
    EXPECT_EQ(_data->GetLastRequestData().ServerState, "");
    EXPECT_EQ(_analytics->EventsNamed("game_handled_exception").size(), 1u);
}

TEST_F(RequestManagerTest, AFreshRecordAtUtcSendsTheUnchangedMarkAndAFailureKeepsTheError) {
    _server.Route("POST", "/2.0", {Answer(503, "Service: Unavailable"), Answer(200, EmptyReply())});
    Send(RequestReason::upgrade);
    EXPECT_EQ(_fails, 1);
    Send(RequestReason::empty);
    const auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // A record that was never written holds time zone 0. At UTC the offset equals it, so already
    // the first request marks the zone as unchanged.
    EXPECT_EQ(Decoded(requests[0].body).TimeZone, -100);
    // An upgrade without a tournament goes as a session.
    EXPECT_EQ(requests[0].Header("x-vane-action"), "session");
    // The colon of the reply's text is removed before it goes into the header, and the code is put
    // in front.
    EXPECT_EQ(requests[1].Header("x-vane-last-error"), "503,Service Unavailable");
}

TEST_F(RequestManagerTest, OneRequestInFlightAndAnEarlierUsersGamesGoInTheirOwnPost) {
    _server.Route("POST", "/2.0", {Answer(200, EmptyReply()), Answer(200, EmptyReply())});
    _games->SavePassedLevel(5, "earlier");
    _games->SavePassedLevel(6, "user-1");
    _manager->SendRequestToServer(RequestReason::game);
    EXPECT_TRUE(_manager->HasActiveRequest());
    // A request made while another is in flight is dropped, not queued: the server sees two posts
    // in all, and neither has the action click.
    _manager->SendRequestToServer(RequestReason::click);
    // This manager shares the saved games and the endpoint with _manager, but is not held back by
    // the request that _manager has open. It stays alive past its reply because the wait is in the
    // same scope.
    SimpleRequestManager earlier("earlier", *_games, *_endpoint);
    earlier.SendGamesRequestToServer(_games->GetGameResultsToSendPerUser()->at("earlier"));
    // _successes counts only the replies to _manager. The other reply shows only in the saved
    // list, which is empty once both users' games are gone.
    ASSERT_TRUE(StepUntil([&] { return _successes == 1 && Saved() == 0; }));
    const auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        const bool isEarlier = request.Header("x-vane-cuid") == "earlier";
        EXPECT_EQ(request.Header("x-vane-action"), "game");
        const auto body = Decoded(request.body);
        ASSERT_EQ(body.Games.size(), 1u);
        EXPECT_EQ(body.Games[0].Score, isEarlier ? 5 : 6);
        if (isEarlier) {
            EXPECT_EQ(body.TimeZone, -100);
            EXPECT_FALSE(request.HasHeader("x-vane-state"));
        }
    }
}

// Each row: what a hostile or broken server answers to a click while a
// tournament is stored and a game waits. The reply is refused or ignored,
// the stored data stay as they were and the game waits for the next request.
TEST_F(RequestManagerTest, HostileRepliesEndInTheFailurePathAndTouchNothing) {
    auto held = [](Tests::FakeWebServices::Reply reply, Tests::FakeWebServices::Mode mode,
                   std::size_t bytes) {
        reply.mode = mode;
        reply.bytes = bytes;
        return reply;
    };
    auto gzipped = [](std::string body) {
        auto reply = Answer(200, std::move(body), {{"Content-Encoding", "gzip"}});
        reply.gzipBody = true;
        return reply;
    };
    // These bytes form a well-made reply with a tournament. When it arrives whole, it is refused
    // only because the stored tournament has another Uuid.
    TournamentsResponseData tournamentReply;
    const auto tournament = FullTournament();
    tournamentReply.SetTournament(&tournament);
    const auto bytes = TournamentsSerializerFacade::Serialize(tournamentReply);
    const std::string valid(bytes.begin(), bytes.end());
    // The error text is cut to 256 characters before its punctuation is removed. "Bad: request!"
    // has 13, so 243 letters fit; without the colon and the exclamation mark, the header text has
    // 254.
    const std::string letters(300, 'x');
    // NextLastError shows where a reply failed. A 5xx gives its code, with its text if that is
    // valid UTF-8; a 200 spoiled in transfer or unpacking gives 200 alone; a 200 refused for its
    // content gives nothing. In the gzip bomb row 8 MiB of zeros take only a few kilobytes packed,
    // so it is the unpacked size that matters. The last row's limit is one byte short of the
    // reply.
    const struct {
        const char* Name;
        std::vector<Tests::FakeWebServices::Reply> Replies;
        bool Fails;
        std::string NextLastError;
        // The provider's time-out in frame seconds; 0 for the requests' own.
        float TimeOut = 0;
        // The transfer's body limit; 0 for the default.
        std::size_t MaxBodyBytes = 0;
    } cases[] = {
        {"5xx after 5xx", {Answer(503, "down"), Answer(502, "down again")}, true, "502,down again"},
        {"garbage", {Answer(200, "garbage")}, true, ""},
        {"truncated",
         {held(Answer(200, valid), Tests::FakeWebServices::Mode::BytesThenClose, valid.size() / 2)},
         true,
         "200"},
        {"a truncated chunked body",
         {held(Answer(200, valid), Tests::FakeWebServices::Mode::ChunkedThenClose, 20)},
         true,
         "200"},
        {"a gzip bomb", {gzipped(std::string(std::size_t{8} << 20, '\0'))}, true, "200"},
        {"a gzip body that is not gzip", {Answer(200, valid, {{"Content-Encoding", "gzip"}})}, true, "200"},
        {"a tournament other than the stored one", {Answer(200, valid)}, true, ""},
        {"an exponent time header", {Answer(200, EmptyReply(), {{"X-Vane-Time", "1.7e9"}})}, false, ""},
        {"a blank time header", {Answer(200, EmptyReply(), {{"X-Vane-Time", " "}})}, false, ""},
        {"a non-UTF-8 error body", {Answer(503, "\xFF\xFE")}, true, "503"},
        {"a 300-letter error body",
         {Answer(500, "Bad: request!" + letters)},
         true,
         "500,Bad request" + std::string(256 - 13, 'x')},
        // Held past the time-out: a failure without a code, so no error goes on.
        {"past the time-out",
         {held(Answer(200, valid), Tests::FakeWebServices::Mode::Silent, 0)},
         true,
         "",
         0.05f},
        // A reply accepted but for its size, cut by the transport after its
        // status came, like a truncated one.
        {"over the body limit", {Answer(200, EmptyReply())}, true, "200", 0, EmptyReply().size() - 1},
    };
    for (const auto& c : cases) {
        auto stored = tournament;
        stored.Uuid = "stored";
        _data->SingleResponse() = TournamentsResponseData();
        _data->SingleResponse().SetTournament(&stored);
        const auto storedBefore = _data->SingleResponse();
        // On disk, so that replies are checked against it.
        ASSERT_TRUE(_paths->Wrapper<TournamentsResponseDataWrapper>()->Write().IsSuccess());
        _data->GetLastRequestData().ServerState = "s0";
        _games->SavePassedLevel(40, "user-1");
        const auto savedBefore = Saved();
        // Each row has its own manager, whose failures must be subscribed to again. Its successes
        // are not counted, so Send, which waits on the two counters, would not notice an accepted
        // reply; the loop waits on HasActiveRequest instead.
        _manager = std::make_unique<TournamentsRequestManager>("user-1", _clock, *_data, *_validator, _sender,
                                                               *_games, *_endpoint);
        _fails = 0;
        _subscriptions.push_back(_manager->OnResponseFail().Subscribe([this] { ++_fails; }));
        _server.Route("POST", "/2.0", c.Replies);
        const auto before = _server.RequestCount("/2.0");
        _provider->SetTimeOut(c.TimeOut);
        if (c.MaxBodyBytes > 0) {
            Engine::WebRequestLimits limits;
            limits.maxBodyBytes = c.MaxBodyBytes;
            Engine::WebRequest::SetLimits(limits);
        }
        for (std::size_t i = 0; i < c.Replies.size(); ++i) {
            _manager->SendRequestToServer(RequestReason::click);
            ASSERT_TRUE(StepUntil([&] { return !_manager->HasActiveRequest(); })) << c.Name;
        }
        // Time-out and size limit go back to their defaults before the follow-up request.
        // Otherwise the last row's limit would cut that reply too, since it is the same
        // EmptyReply, one byte over.
        _provider->SetTimeOut(0);
        Engine::WebRequest::SetLimits({});
        _server.Release();
        EXPECT_EQ(_fails, c.Fails ? static_cast<int>(c.Replies.size()) : 0) << c.Name;
        EXPECT_EQ(_data->SingleResponse(), storedBefore) << c.Name;
        EXPECT_EQ(_clock.ServerTimeStamp(), Now) << c.Name;
        if (c.Fails) {
            EXPECT_EQ(_data->GetLastRequestData().ServerState, "s0") << c.Name;
            EXPECT_EQ(Saved(), savedBefore) << c.Name;
            // The next request carries the game again, and the error.
            _server.Route("POST", "/2.0", {Answer(200, EmptyReply())});
            _manager->SendRequestToServer(RequestReason::click);
            ASSERT_TRUE(StepUntil([&] { return !_manager->HasActiveRequest(); })) << c.Name;
            const auto requests = _server.Requests();
            ASSERT_GT(requests.size(), before) << c.Name;
            EXPECT_EQ(Decoded(requests.back().body).Games.size(), savedBefore) << c.Name;
            EXPECT_EQ(requests.back().Header("x-vane-last-error"), c.NextLastError) << c.Name;
        }
        // Holds for both kinds of row: an accepted reply clears the games at once, a refused one
        // leaves that to the follow-up. The next row can count on an empty list.
        EXPECT_EQ(Saved(), 0u) << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
