// The server session on loopback: log-in decisions across starts, the
// upgrade after a migration, the merge of accepted replies into the stored
// one, and the server clock asked for on the way back to the foreground.

#include "TournamentsLoopbackFixture.h"
#include "TournamentsTestSupport.h"
#include "base/Random.h"
#include "engine/core/RoutineManager.h"
#include "tournaments/backend/SavedGamesProvider.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/backend/TournamentsManagerData.h"
#include "tournaments/backend/TournamentsRequestManager.h"
#include "tournaments/core/TournamentsSubControllersBuilder.h"
#include "tournaments/data/TournamentsDataWrappers.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Serializes a reply into the body the fake server answers with, so the session reads it through
// its real parser.
std::string ReplyOf(const TournamentsResponseData& reply) {
    const auto bytes = TournamentsSerializerFacade::Serialize(reply);
    return std::string(bytes.begin(), bytes.end());
}

TournamentsResponseData WithTournament(const TournamentsResponseTournamentData& tournament) {
    TournamentsResponseData reply;
    reply.SetTournament(&tournament);
    return reply;
}

// Without the description the tournament looks like a reply that omits it; with it, the
// description's name is "Spring cup".
TournamentsResponseTournamentData Tournament(std::string id, bool withInfo = true) {
    auto tournament = FullTournament();
    tournament.Uuid = std::move(id);
    if (!withInfo) {
        tournament.SetInfo(nullptr);
    }
    return tournament;
}

// Runs the whole root against a fake server on loopback. A test prepares the stored files and the
// server's answers, calls Start() as often as the game is to be launched, and steps the host until
// the requests are done. The files belong to the base fixture and outlive each root, which is how
// one start affects the next.
class SessionTest : public SessionLoopbackTest {
protected:
    void SetUp() override {
        SessionLoopbackTest::SetUp();
        // The defaults give a plain log-in of "user-1" with empty replies. Tests change the id or
        // route the same path again before the start or request that should see the change.
        _app.SetCuid("user-1");
        _server.Route("POST", "/2.0", {Answer(200, EmptyReply())});
        _server.Route("GET", "/timestamp", {Answer(200, "", {{"X-Vane-Timestamp", "1700000001"}})});
    }
    void TearDown() override {
        // The subscriptions are dropped before the root whose events they listen to, and the root
        // before the base fixture takes down what it runs on.
        _listeners.clear();
        _root.reset();
        SessionLoopbackTest::TearDown();
    }

    // A start of the game: a new root over the same files.
    void Start() {
        // The old root must be gone before a new one opens the same files. What is counted per
        // start is reset here; _participants and _finishes are left alone so that a notice
        // repeated by a later start shows up.
        _listeners.clear();
        _root.reset();
        _logIns.clear();
        _logOuts = 0;
        _updates.clear();
        _fails = 0;
        TournamentsBackendController::Services services{
            Utils::RoutineManager::Instance(), std::make_shared<TournamentsServerLink>(_server.Url(""), 5),
            &_random};
        // The listeners are attached in the callback handed to the builder, not after Initialize:
        // a start logs in and hands over stored replies before it returns, and tests read _logIns
        // and _updates straight after Start().
        _root = std::make_unique<TournamentsController>(BuildTournamentsSubControllers(
            services, [] { return std::string("1.2.3"); },
            [this](TournamentsController& root) {
                auto& backend = *root.BackendController();
                _listeners.push_back(
                    backend.OnUserLogIn.Subscribe([this](const std::string& t) { _logIns.push_back(t); }));
                _listeners.push_back(backend.OnUserLogOut.Subscribe([this] { ++_logOuts; }));
                _listeners.push_back(backend.OnResponseUpdated.Subscribe(
                    [this](const TournamentsResponseData& reply) { _updates.push_back(reply); }));
                _listeners.push_back(backend.OnTournamentSingleUpdatedFailed.Subscribe([this] { ++_fails; }));
                _listeners.push_back(root.OnBecameTournamentParticipant.Subscribe(
                    [this](const std::string& id) { _participants.push_back(id); }));
                _listeners.push_back(
                    root.OnTournamentFinished.Subscribe([this](const std::string& id, std::int32_t place) {
                        _finishes.emplace_back(id, place);
                    }));
            }));
        _root->Initialize(SessionData(), TournamentsSettings());
        ASSERT_NE(Backend(), nullptr);
    }

    TournamentsBackendController* Backend() { return _root->BackendController(); }
    TournamentsManagerData& Session() { return Backend()->ManagerData(); }
    // No request manager counts as no request, so this can be asked when nobody is logged in.
    bool InFlight() { return Backend()->RequestManager() && Backend()->RequestManager()->HasActiveRequest(); }
    void WaitForReplies() {
        ASSERT_TRUE(StepUntil([this] { return !InFlight(); }));
    }

    // Leaves out the GET requests for the server's clock, so tests can count the tournament
    // requests alone.
    std::vector<Tests::FakeWebServices::RecordedRequest> Posts() {
        std::vector<Tests::FakeWebServices::RecordedRequest> posts;
        for (auto& request : _server.Requests()) {
            if (request.method == "POST") {
                posts.push_back(std::move(request));
            }
        }
        return posts;
    }

    // A fixed seed gives the session the same random sequence in each run.
    Base::Random _random{7};
    std::unique_ptr<TournamentsController> _root;
    std::vector<Base::Subscription> _listeners;
    std::vector<std::string> _logIns;
    int _logOuts = 0;
    std::vector<TournamentsResponseData> _updates;
    int _fails = 0;
    // Across starts.
    std::vector<std::string> _participants;
    std::vector<std::pair<std::string, std::int32_t>> _finishes;
};

TEST_F(SessionTest, AFirstStartSendsEarlierUsersGamesLogsInAndSendsASession) {
    TimeStampController serverClock;
    // The clock is set before the game is saved, so the game carries the server's time and can be
    // sent at the next start without waiting for a reply.
    serverClock.UpdateTimeStamp(Now);
    SavedGamesProvider(_paths->Wrapper<TournamentsSavedGameResultsDataWrapper>(), serverClock)
        .SavePassedLevel(5, "earlier");
    Start();
    EXPECT_EQ(_logIns, std::vector<std::string>{"user-1"});
    EXPECT_EQ(_logOuts, 0);
    EXPECT_EQ(Session().GetUserTokenData().Value, "user-1");
    WaitForReplies();
    // Two requests are expected: the game under its own user's id, and the session of "user-1".
    // The loop tells them apart by the id header, so their order does not matter.
    ASSERT_TRUE(StepUntil([this] { return Posts().size() == 2; }));
    const auto posts = Posts();
    for (const auto& post : posts) {
        const bool earlier = post.Header("x-vane-cuid") == "earlier";
        EXPECT_EQ(post.Header("x-vane-action"), earlier ? "game" : "session");
        EXPECT_EQ(Decoded(post.body).Games.size(), earlier ? 1u : 0u);
    }
    // Two posts were answered, but one update reaches the listeners.
    ASSERT_EQ(_updates.size(), 1u);
    EXPECT_TRUE(_updates[0].IsUpdatedFromServer);
}

// The replies the session hands on reach the statistics, whose notices the
// root raises once per tournament, across starts.
TEST_F(SessionTest, TheRootsParticipantAndFinishNoticesFollowTheSessionsReplies) {
    auto tournament = Tournament("t-1");
    tournament.GamesLeft = 0;
    // The first row is the player's, built with score 0 and so a total of 0 * 3 = 0. It gets a
    // real total here, and the description, silent by default, is made audible before notices are
    // expected.
    tournament.Scores[0].Ts = 30;
    auto info = *tournament.Info();
    info.IsSilent = false;
    tournament.SetInfo(&info);
    // A stored token equal to the current id lets the start hand the stored reply over instead of
    // logging in.
    StoreToken("user-1");
    StoreReply(WithTournament(tournament));
    Start();
    EXPECT_EQ(_participants, std::vector<std::string>{"t-1"});
    // As written: a fresh wrapper reads the file.
    TournamentsPaths onDisk(*_store);
    const auto progress = onDisk.Wrapper<TournamentsEventProgressDataWrapper>();
    EXPECT_EQ(progress->Data()->TournamentId, "t-1");
    EXPECT_TRUE(progress->Data()->IsCustomValue("IsParticipant"));

    TournamentsResponseData finished;
    finished.SetTournamentResult(&tournament);
    _server.Route("POST", "/2.0", {Answer(200, ReplyOf(finished))});
    Backend()->TrySendRequestToServer(RequestReason::click);
    WaitForReplies();
    // The player's total of 30 beats the other row's 3, and the place expected for it is 0.
    EXPECT_EQ(_finishes, (std::vector<std::pair<std::string, std::int32_t>>{{"t-1", 0}}));
    EXPECT_EQ(_analytics->EventsNamed("tournaments_finish").size(), 1u);

    // The finished reply is now the stored one and is handed over again. The lists kept across
    // starts must still hold one entry, so whether a notice was raised has to be remembered on
    // disk.
    Start();
    ASSERT_FALSE(_updates.empty());
    EXPECT_TRUE(_updates.back().IsFinished());
    EXPECT_EQ(_participants.size(), 1u);
    EXPECT_EQ(_finishes.size(), 1u);
    EXPECT_EQ(_analytics->EventsNamed("tournaments_finish").size(), 1u);
}

TEST_F(SessionTest, TheSameIdHandsTheStoredReplyOverWithoutAsking) {
    StoreToken("user-1");
    StoreReply(WithTournament(Tournament("t-1")));
    Start();
    // Start() does not wait for the network, so both checks are needed: no request is under way
    // and none has reached the server.
    EXPECT_FALSE(InFlight());
    EXPECT_TRUE(_server.Requests().empty());
    EXPECT_EQ(_logOuts, 0);
    ASSERT_EQ(_updates.size(), 1u);
    // The flag tells a reply read from disk from one that has just arrived; here it must be false.
    EXPECT_FALSE(_updates[0].IsUpdatedFromServer);
    ASSERT_NE(_updates[0].Tournament(), nullptr);
    EXPECT_EQ(_updates[0].Tournament()->Uuid, "t-1");
}

// The stored token "old" differs from the current "user-1", so the start has to log out before it
// logs in.
TEST_F(SessionTest, AChangedIdDeletesTheSessionFilesThenLogsIn) {
    StoreToken("old");
    StoreReply(WithTournament(Tournament("t-1")));
    Start();
    EXPECT_EQ(_logOuts, 1);
    EXPECT_EQ(_logIns, std::vector<std::string>{"user-1"});
    // The reply in memory and a file on disk are checked before the new session's answer is waited
    // for, so that nothing the answer stores can hide a missed deletion.
    EXPECT_EQ(Session().SingleResponse().Tournament(), nullptr);
    EXPECT_FALSE(_paths->Wrapper<LastRequestDataWrapper>()->IsExistsOnDisk());
    WaitForReplies();
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].Header("x-vane-action"), "session");
    EXPECT_EQ(Posts()[0].Header("x-vane-cuid"), "user-1");
}

TEST_F(SessionTest, AnEmptyIdLogsOutAndLaterGamesWaitForTheNextUser) {
    StoreToken("old");
    _app.SetCuid("");
    Start();
    EXPECT_EQ(_logOuts, 1);
    EXPECT_TRUE(_logIns.empty());
    EXPECT_FALSE(_paths->Wrapper<UserTokenDataWrapper>()->IsExistsOnDisk());
    // A level finished with nobody logged in is saved with an empty token and the device's time.
    _sender.OnLevelCompleted().Invoke(40);
    EXPECT_TRUE(_server.Requests().empty());
    // The lambda goes through _root when it is called, so after the second Start() it reads the
    // new root's data and not that of the destroyed one.
    const auto waiting = [this] {
        return _root->Paths()->Wrapper<TournamentsSavedGameResultsDataWrapper>()->Data()->GameResults;
    };
    ASSERT_EQ(waiting().size(), 1u);
    EXPECT_EQ(waiting()[0].Token, "");

    // The next user's first request brings the server's clock; the game
    // goes with the one after it.
    _server.Route("POST", "/2.0", {Answer(200, EmptyReply(), {{"X-Vane-Time", std::to_string(Now - 60)}})});
    _app.SetCuid("user-2");
    Start();
    WaitForReplies();
    // The first answer has set the clock to Now - 60, so the waiting game has become sendable and
    // goes with this click.
    Backend()->TrySendRequestToServer(RequestReason::click);
    WaitForReplies();
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    for (const auto& post : posts) {
        EXPECT_EQ(post.Header("x-vane-cuid"), "user-2");
    }
    // The first request went out before a server time was known, so it could not carry the game.
    EXPECT_TRUE(Decoded(posts[0].body).Games.empty());
    ASSERT_EQ(Decoded(posts[1].body).Games.size(), 1u);
    EXPECT_EQ(Decoded(posts[1].body).Games[0].Score, 40);
    // The game was saved at Now on the device and the server runs 60 s behind, so its time is
    // moved to Now - 60.
    EXPECT_EQ(Decoded(posts[1].body).Games[0].Time, Now - 60);
    EXPECT_TRUE(waiting().empty());
}

TEST_F(SessionTest, TheUpgradeAfterTheMigrationGoesExactlyOnce) {
    StoreToken("user-1");
    StoreReply(WithTournament(Tournament("t-1")));
    auto persistent = _paths->Wrapper<CommonPersistentDataWrapper>();
    // The token matches and a reply is stored, so an ordinary start would send nothing. This flag,
    // written to disk before the start, is what causes the request.
    persistent->Data()->ShouldUpgradeEvent = true;
    ASSERT_TRUE(persistent->Write().IsSuccess());
    _server.Route("POST", "/2.0", {Answer(200, ReplyOf(WithTournament(Tournament("t-1", false))))});
    Start();
    // While the upgrade is under way the stored reply is held back; the first update is the
    // server's answer.
    EXPECT_TRUE(_updates.empty());
    WaitForReplies();
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].Header("x-vane-action"), "upgrade");
    EXPECT_EQ(Posts()[0].Header("x-vane-tournament"), "t-1");
    EXPECT_FALSE(Stored<CommonPersistentDataWrapper>().ShouldUpgradeEvent);
    // A new session of the app hands the stored reply over instead.
    _app.SessionStateChanged().Invoke(Platform::VaneSessionState::started);
    EXPECT_EQ(Posts().size(), 1u);
    // The first entry is the answer to the upgrade, the second the stored reply handed over by the
    // new app session.
    ASSERT_EQ(_updates.size(), 2u);
    EXPECT_FALSE(_updates[1].IsUpdatedFromServer);
    // A full restart reads the flag from disk again, so this shows that clearing it was saved and
    // not just kept in memory.
    Start();
    EXPECT_EQ(Posts().size(), 1u);
}

// Each row: the stored reply of a logged-in user and the server's reply to
// a click; what is stored afterwards.
TEST_F(SessionTest, AcceptedRepliesMergeIntoTheStoredOne) {
    // The status tells the cases apart: "finished" is an ordinary result, which must fit the
    // stored tournament, while "not.found" is accepted for an id that was not stored.
    auto resultOf = [](TournamentsResponseTournamentData tournament, std::string status = "finished") {
        tournament.Status = std::move(status);
        tournament.GamesLeft = 0;
        return tournament;
    };
    auto withResult = [](TournamentsResponseData reply, const TournamentsResponseTournamentData& result) {
        reply.SetTournamentResult(&result);
        return reply;
    };
    auto infoNamed = [](std::string name) {
        auto info = ValidInfo();
        info.Name = std::move(name);
        return info;
    };
    // A's description gets a name of its own, so the name found afterwards shows whether the
    // stored description was kept: "A cup" comes from storage, "Spring cup" from the helper's
    // default.
    auto a = Tournament("A");
    const auto aInfo = infoNamed("A cup");
    a.SetInfo(&aInfo);
    a.GamesLeft = 3;
    const struct {
        const char* Name;
        std::optional<TournamentsResponseData> Stored;
        TournamentsResponseData Reply;
        bool Accepted;
        // The Uuid of the tournament stored afterwards; nullopt means that none is left.
        std::optional<std::string> Current;
        // nullopt means no stored result, and an empty string a result without a description. The
        // force kill of "Z" gives the empty string, as nothing stored describes Z.
        std::optional<std::string> ResultInfoName;
        // nullopt covers both a missing tournament and one without a description.
        std::optional<std::string> CurrentInfoName;
    } cases[] = {
        {"a result for A while B is stored", WithTournament(Tournament("B")),
         withResult({}, resultOf(Tournament("A"))), false, "B", std::nullopt, "Spring cup"},
        {"a force kill of any id", WithTournament(Tournament("B")),
         withResult({}, resultOf(Tournament("Z", false), "not.found")), true, std::nullopt, "", std::nullopt},
        {"A's result with tournament B", WithTournament(a),
         withResult(WithTournament(Tournament("B")), resultOf(Tournament("A", false))), true, "B", "A cup",
         "Spring cup"},
        {"an omitted description is kept", WithTournament(a), WithTournament(Tournament("A", false)), true,
         "A", std::nullopt, "A cup"},
        {"a first reply's result with its description", std::nullopt,
         withResult({}, resultOf(Tournament("C"))), true, std::nullopt, "Spring cup", std::nullopt},
    };
    for (const auto& c : cases) {
        // Two answers in order: the empty one goes to the session request of the log-in, the row's
        // reply to the click. A further request in between would take the wrong one.
        _server.Route("POST", "/2.0", {Answer(200, EmptyReply()), Answer(200, ReplyOf(c.Reply))});
        // The emptied token makes the start log in afresh, so each row begins with the same
        // session request whatever the row before it stored.
        StoreToken("");
        _paths->Wrapper<TournamentsResponseDataWrapper>()->Delete();
        Start();
        WaitForReplies();
        if (c.Stored) {
            // The stored reply is put in place after the log-in's answer has been handled, since
            // that answer would otherwise be merged over it. The row then waits until the file is
            // on disk before it clicks.
            Session().SingleResponse() = *c.Stored;
            Session().SaveSingleResponseData();
            ASSERT_TRUE(StepUntil(
                [this] { return _paths->Wrapper<TournamentsResponseDataWrapper>()->IsExistsOnDisk(); }));
        } else {
            _paths->Wrapper<TournamentsResponseDataWrapper>()->Delete();
        }
        // The log-in's answer may have added updates of its own, so acceptance is judged by growth
        // from here and not by the total.
        const auto updatesBefore = _updates.size();
        Backend()->TrySendRequestToServer(RequestReason::click);
        WaitForReplies();
        EXPECT_EQ(_updates.size() > updatesBefore, c.Accepted) << c.Name;
        // A rejected reply counts as a failure although the server answered 200. In the first row
        // the result for A does not belong to the stored B, so B stays as it was.
        EXPECT_EQ(_fails, c.Accepted ? 0 : 1) << c.Name;
        const auto& stored = Session().SingleResponse();
        EXPECT_EQ(stored.Tournament() ? std::optional(stored.Tournament()->Uuid) : std::nullopt, c.Current)
            << c.Name;
        const auto* result = stored.TournamentResult();
        EXPECT_EQ(result ? std::optional(result->Info() ? result->Info()->Name : "") : std::nullopt,
                  c.ResultInfoName)
            << c.Name;
        const auto* current = stored.Tournament();
        EXPECT_EQ(current && current->Info() ? std::optional(current->Info()->Name) : std::nullopt,
                  c.CurrentInfoName)
            << c.Name;
    }
}

TEST_F(SessionTest, TheForegroundAsksForTheServerClockOnlyWithoutARequestInFlight) {
    Start();
    // The log-in must be finished first, because a request in flight would keep the foreground
    // from asking for the clock.
    WaitForReplies();
    _app.AppStateChanged().Invoke(Platform::VaneAppState::foreground);
    ASSERT_TRUE(StepUntil([this] { return _root->Clock()->HasServerTimeStamp; }));
    EXPECT_EQ(_server.RequestCount("/timestamp"), 1u);

    // A held request: the foreground clears the flag and sends nothing.
    _server.Route("POST", "/2.0", {[] {
                      auto held = Answer(200, EmptyReply());
                      // The silent mode holds the answer back until Release(), which keeps the
                      // request in flight for as long as the test needs.
                      held.mode = Tests::FakeWebServices::Mode::Silent;
                      return held;
                  }()});
    Backend()->TrySendRequestToServer(RequestReason::click);
    ASSERT_TRUE(InFlight());
    _app.AppStateChanged().Invoke(Platform::VaneAppState::foreground);
    _app.AppStateChanged().Invoke(Platform::VaneAppState::background);
    // The flag set by the earlier /timestamp answer is gone, and with a request in flight no new
    // clock request replaces it.
    EXPECT_FALSE(_root->Clock()->HasServerTimeStamp);
    _server.Release();
    WaitForReplies();
    EXPECT_EQ(_server.RequestCount("/timestamp"), 1u);
    // The released answer was given no time header, so it does not set the flag again.
    EXPECT_FALSE(_root->Clock()->HasServerTimeStamp);
}

TEST_F(SessionTest, AScreenWaitingForDataHearsTheNextOutcome) {
    // The log-in uses up the 200; the first request for data then meets the 503.
    _server.Route("POST", "/2.0", {Answer(200, EmptyReply()), Answer(503, "down")});
    Start();
    WaitForReplies();
    std::vector<bool> answers;
    Backend()->RequestTournamentInfo(RequestReason::click, [&](bool ok) { answers.push_back(ok); });
    WaitForReplies();
    Backend()->PrepareNextTournament();
    // The exact list shows that the screen was answered once, counting both the failed reply and
    // PrepareNextTournament.
    EXPECT_EQ(answers, std::vector<bool>{false});
    Backend()->RequestTournamentInfo(RequestReason::click, [&](bool ok) { answers.push_back(ok); });
    WaitForReplies();
    // The second request adds one answer of its own; the first callback is not called again.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
