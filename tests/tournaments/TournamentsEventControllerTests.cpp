// The current tournament's controller over the real session on loopback: a
// content loader scripted by the test, the clock and the timer driven by
// hand.

#include "TournamentsLoopbackFixture.h"
#include "TournamentsTestSupport.h"
#include "base/Random.h"
#include "engine/core/RoutineManager.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/backend/TournamentsManagerData.h"
#include "tournaments/backend/TournamentsRequestManager.h"
#include "tournaments/content/ITournamentsResourceLoader.h"
#include "tournaments/core/TournamentsSubControllersBuilder.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/event/TournamentsEventController.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Events::TournamentEvent;
using Events::TournamentsEventController;
using Events::TournamentState;

// A loader whose downloads and loads end when the test says.
class ScriptedLoader : public ITournamentsResourceLoader {
public:
    // Holds one download at a time. A request made while one is in flight is counted but otherwise
    // ignored, so the first callback and the first name stay in force until EndDownload.
    void DownloadTournamentResources(const TournamentsResponseData& reply,
                                     std::function<void(const std::string&)> onSuccess) override {
        ++Downloads;
        if (_download) {
            return;
        }
        const auto* actual = reply.GetActualTournamentResponse();
        // The name is fixed when the download is asked for, because EndDownload hands it to the
        // callback later, when the reply may be gone. A reply without a tournament or without its
        // info gives an empty name.
        _downloadName = actual && actual->Info() ? actual->Info()->Cgas : "";
        _download = std::move(onSuccess);
    }
    void CleanUpAfterDownload(const std::string& name) override { CleanedUp.push_back(name); }
    // With AutoLoad the load succeeds inside this call; otherwise both callbacks are kept until
    // EndLoad picks one. The name is recorded either way.
    void LoadBundleData(const std::string& name, std::function<void()> onLoaded,
                        std::function<void()> onFailed) override {
        Loads.push_back(name);
        if (AutoLoad) {
            // The flags change before the callback runs, so that code asking HasCurrentBundle from
            // inside it already sees the bundle.
            Bundle = true;
            Downloaded = false;
            onLoaded();
            return;
        }
        _loaded = std::move(onLoaded);
        _failed = std::move(onFailed);
    }
    bool HasCurrentBundle() const override { return Bundle; }
    bool HasDownloadedData() const override { return Downloaded; }
    // A download in flight still calls back, as a real one that finds
    // itself no longer wanted would learn of it.
    void ClearAllData() override {
        ++Clears;
        Bundle = false;
        Downloaded = false;
    }

    bool Downloading() const { return static_cast<bool>(_download); }
    bool Loading() const { return static_cast<bool>(_loaded); }
    // Needs a download in flight: with no callback held, calling the empty std::function throws.
    // It also works after ClearAllData, which leaves the callback in place and lets a test deliver
    // a late download.
    void EndDownload() {
        Downloaded = true;
        // The member is emptied before the call, so a callback that asks for another download is
        // accepted instead of being taken for a repeat.
        auto done = std::exchange(_download, {});
        done(_downloadName);
    }
    // Both callbacks are released whatever the outcome, so the unused one cannot fire later. The
    // downloaded data is gone after a failure as well as after a success, which forces a new
    // download before the next try.
    void EndLoad(bool success) {
        auto loaded = std::exchange(_loaded, {});
        auto failed = std::exchange(_failed, {});
        Bundle = success;
        Downloaded = false;
        success ? loaded() : failed();
    }

    // Counts requests, including those ignored because a download was already in flight.
    int Downloads = 0;
    int Clears = 0;
    bool Bundle = false;
    bool Downloaded = false;
    // Ends loads at once; downloads still wait for EndDownload.
    bool AutoLoad = false;
    std::vector<std::string> Loads;
    std::vector<std::string> CleanedUp;

private:
    // Being non-empty is what marks a download as in flight.
    std::function<void(const std::string&)> _download;
    std::string _downloadName;
    std::function<void()> _loaded;
    std::function<void()> _failed;
};

// Tests store a reply first, then call Start, then end the download and the load by hand. After
// that they feed further replies straight into the backend or move the clock, and read the outcome
// from the current tournament and the recorded callbacks.
class EventControllerTest : public SessionLoopbackTest {
protected:
    void SetUp() override {
        SessionLoopbackTest::SetUp();
        _app.SetCuid("user-1");
        _server.Route("POST", "/2.0", {Answer(200, EmptyReply())});
        _server.Route("GET", "/timestamp", {Answer(200, "")});
        // Stored for the same user id as the one set above.
        StoreToken("user-1");
    }
    void TearDown() override {
        // The event controller goes first because it was given the root's backend, clock and
        // paths.
        _events.reset();
        _root.reset();
        SessionLoopbackTest::TearDown();
    }

    // A start: the root with its session, and the controller under test
    // listening before the session hands the stored reply over.
    void Start() {
        // Start may run several times in one test, so the previous controllers are taken down
        // before the loader they point to is replaced.
        _events.reset();
        _root.reset();
        // Nothing of the last run's loader is left but its mode.
        const bool autoLoad = _loader.AutoLoad;
        // The counters return to zero too, so a test compares Downloads and Clears with what
        // happened since the latest start.
        _loader = ScriptedLoader();
        _loader.AutoLoad = autoLoad;
        TournamentsBackendController::Services services{
            Utils::RoutineManager::Instance(), std::make_shared<TournamentsServerLink>(_server.Url(""), 5),
            &_random};
        _root = std::make_unique<TournamentsController>(BuildTournamentsSubControllers(
            services, [] { return std::string("1.2.3"); },
            [this](TournamentsController& root) {
                TournamentsEventController::Services s;
                s.Backend = root.BackendController();
                s.Clock = root.Clock();
                s.AppState = &_sender;
                s.Loader = &_loader;
                s.RoutineHost = Utils::RoutineManager::Instance();
                s.Event.Paths = root.Paths();
                s.Event.Clock = root.Clock();
                // The finish flow is recorded and nothing is opened, so tests report the pop-up's
                // showing and closing themselves.
                s.RunFinishFlow = [this](bool force) { _finishFlows.push_back(force); };
                s.ApplyRewards = [this](const TournamentEvent& t) { _rewards.push_back(t.Id); };
                _events = std::make_unique<TournamentsEventController>(std::move(s));
                // The first callback counts tournament updates, the second changes of user.
                _events->Initialize([this] { ++_updated; }, [this] { ++_userChanged; });
            }));
        _root->Initialize(SessionData(), TournamentsSettings());
        // A failed ASSERT returns from this function alone; the calling test goes on.
        ASSERT_NE(_root->BackendController(), nullptr);
    }

    // Usable after Start, since it reads through the root.
    TournamentsBackendController& Backend() { return *_root->BackendController(); }
    TournamentEvent* Current() { return _events->CurrentTournament(); }
    // A backend without a request manager counts as having nothing in flight.
    bool InFlight() { return Backend().RequestManager() && Backend().RequestManager()->HasActiveRequest(); }
    void WaitForReplies() {
        ASSERT_TRUE(StepUntil([this] { return !InFlight(); }));
    }

    // Counts the session's POST requests and leaves out the timestamp GETs, so a test can tell
    // whether the server was asked again.
    std::size_t Posts() {
        std::size_t posts = 0;
        for (const auto& request : _server.Requests()) {
            posts += request.method == "POST" ? 1 : 0;
        }
        return posts;
    }

    // Server seconds and real seconds together, one at a time.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            AdvanceSeconds(1);
            _host.Step(1.0f);
        }
    }

    // A visible tournament from Now+start to Now+end.
    static TournamentsResponseTournamentData Running(std::string id = "t-1", std::int64_t start = -100,
                                                     std::int64_t end = 1000, std::int32_t gamesLeft = 0) {
        auto tournament = FullTournament();
        tournament.Uuid = std::move(id);
        tournament.GamesLeft = gamesLeft;
        tournament.Scores[0].Ts = 30;
        // The info is copied, changed and set back as a whole, which the tests below also do when
        // they need a variant.
        auto info = *tournament.Info();
        info.IsSilent = false;
        info.StartTime = Now + start;
        info.EndTime = Now + end;
        tournament.SetInfo(&info);
        return tournament;
    }
    // Pass false for a reply that is to be stored on disk before a start, and leave true for one
    // handed in as if the server had just sent it.
    static TournamentsResponseData Reply(const TournamentsResponseTournamentData& tournament,
                                         bool fromServer = true) {
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        reply.IsUpdatedFromServer = fromServer;
        return reply;
    }
    // The tournament is taken by value so that the new status stays out of the caller's object.
    // The same tournament serves as both the current one and the result.
    static TournamentsResponseData Result(TournamentsResponseTournamentData tournament,
                                          std::string status = "ok") {
        tournament.Status = std::move(status);
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        reply.SetTournamentResult(&tournament);
        reply.IsUpdatedFromServer = true;
        return reply;
    }

    static TournamentsResponseData NoTournament() {
        TournamentsResponseData reply;
        reply.IsUpdatedFromServer = true;
        return reply;
    }

    // The stored reply's tournament made current, its bundle loaded.
    void StartWithCurrent(const TournamentsResponseTournamentData& tournament) {
        StoreReply(Reply(tournament, false));
        _loader.AutoLoad = true;
        Start();
        ASSERT_TRUE(_loader.Downloading());
        _loader.EndDownload();
        ASSERT_NE(Current(), nullptr);
        // The stored reply makes the session ask the server; waiting here keeps that answer from
        // arriving in the middle of the test's own replies.
        WaitForReplies();
    }

    // A fixed seed keeps runs repeatable.
    Base::Random _random{7};
    // Declared before the root and the event controller because members are destroyed in reverse
    // order, and the event controller holds a pointer to it.
    ScriptedLoader _loader;
    std::unique_ptr<TournamentsController> _root;
    std::unique_ptr<TournamentsEventController> _events;
    int _updated = 0;
    int _userChanged = 0;
    std::vector<bool> _finishFlows;
    std::vector<std::string> _rewards;
};

// Starts at Now+10 and ends at Now+30. At Now+10 it is still pending, at Now+11 the bundle load
// begins, at Now+30 it is still active and at Now+31 it is finished, so each boundary second
// belongs to the state before it.
TEST_F(EventControllerTest, ATournamentStartsAndEndsOnTheTimerWithNoReplyBetween) {
    StoreReply(Reply(Running("t-1", 10, 30), false));
    Start();
    _loader.EndDownload();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->State, TournamentState::Pending);
    EXPECT_TRUE(_loader.Loads.empty()) << "before its start no bundle is needed";
    WaitForReplies(); // the stored reply asked the server once
    // Taken after the start's own request is answered, so any later rise would mean that the
    // timer's changes had asked the server.
    const std::size_t posts = Posts();

    Seconds(10);
    EXPECT_EQ(Current()->State, TournamentState::Pending) << "the start second is still pending";
    Seconds(1);
    ASSERT_TRUE(_loader.Loading());
    EXPECT_TRUE(Current()->IsStateLocked());
    // The clock is already past the start, so an unlocked recalculation would give Active; staying
    // Pending shows that the lock holds it back.
    Current()->SetState(TournamentState::Pending);
    Current()->TryCalculateState();
    EXPECT_EQ(Current()->State, TournamentState::Pending) << "locked while the bundle loads";
    _loader.EndLoad(true);
    EXPECT_FALSE(Current()->IsStateLocked());
    EXPECT_EQ(Current()->State, TournamentState::Active);

    Seconds(19);
    EXPECT_EQ(Current()->State, TournamentState::Active);
    Seconds(1);
    EXPECT_EQ(Current()->State, TournamentState::Finished);
    EXPECT_EQ(Posts(), posts);
    // After the end there is no further boundary to wait for.
    EXPECT_FALSE(_events->StateController().IsScheduled());
}

// The developer script and tests move the game's clock without real time
// passing: the boundary timer must follow the clock, not only real seconds.
TEST_F(EventControllerTest, AClockMovedPastABoundaryChangesTheStateWithinARealSecond) {
    const struct {
        const char* Name;
        // Each jump lands 100 seconds past its boundary: 700 against an end at 600, and 400
        // against a start at 300.
        std::int64_t Start, End, Jump;
        TournamentState After;
    } cases[] = {{"past the end of a running one", -100, 600, 700, TournamentState::Finished},
                 {"past the start of a pending one", 300, 3000, 400, TournamentState::Active}};
    for (const auto& c : cases) {
        // Start and end are counted from Now, and the previous case has moved the clock by
        // hundreds of seconds, so it is put back before each start.
        Core::CTime::SetUtcNow(Core::DateTime::FromTicks(
            Core::DateTime::UnixEpochTicks + Now * Core::TimeSpan::TicksPerSecond, Core::DateTimeKind::Utc));
        StartWithCurrent(Running("t-1", c.Start, c.End));
        ASSERT_TRUE(_events->StateController().IsScheduled()) << c.Name;
        AdvanceSeconds(c.Jump);
        // One real second is all the timer gets, although the boundary was hundreds of seconds
        // away when it was scheduled. AutoLoad lets the pending case go through its load and reach
        // Active within this same step.
        _host.Step(1.0f);
        EXPECT_EQ(Current()->State, c.After) << c.Name;
    }
}

// The leaderboards show whether a reply was applied: it waits for the bundle, is dropped when the
// load fails, and has to come again. The tournament itself survives the failure, unlocked.
TEST_F(EventControllerTest, AFailedLoadUnlocksAndTheNextGateLoadsAgain) {
    StoreReply(Reply(Running(), false));
    Start();
    _loader.EndDownload();
    ASSERT_TRUE(_loader.Loading());
    _loader.EndLoad(false);
    ASSERT_NE(Current(), nullptr);
    EXPECT_FALSE(Current()->IsStateLocked());
    EXPECT_FALSE(Current()->HasLeaderboards()) << "the waiting reply was not applied";
    WaitForReplies();

    // Handing in the same tournament again must go through the whole gate: lock, download, load,
    // and then apply the reply. That makes the second entry in Loads.
    Backend().ProceedResponse(Reply(Running()));
    ASSERT_TRUE(_loader.Downloading()) << "the failed load dropped the bytes";
    EXPECT_TRUE(Current()->IsStateLocked());
    _loader.EndDownload();
    ASSERT_TRUE(_loader.Loading());
    _loader.EndLoad(true);
    EXPECT_FALSE(Current()->IsStateLocked());
    EXPECT_TRUE(Current()->HasLeaderboards());
    EXPECT_EQ(Current()->State, TournamentState::Active);
    EXPECT_EQ(_loader.Loads.size(), 2u);
}

// The download cannot be called back, so its end arrives after the user has gone. The controller
// must then make no tournament and pass the name on for clean-up.
TEST_F(EventControllerTest, ALogOutDuringADownloadCreatesNothingAndCleansUp) {
    StoreReply(Reply(Running(), false));
    Start();
    ASSERT_TRUE(_loader.Downloading());
    // Invoked directly on the backend's event, with the download still held by the loader.
    Backend().OnUserLogOut.Invoke();
    EXPECT_EQ(_userChanged, 1);
    EXPECT_EQ(_loader.Clears, 1);
    _loader.EndDownload();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(_loader.CleanedUp, std::vector<std::string>{"tn_spring"});
    Backend().ProceedResponse(Reply(Running()));
    EXPECT_EQ(_loader.Downloads, 1) << "logged out: replies are not followed";
}

TEST_F(EventControllerTest, ALogInWithAnEmptyTokenFollowsNoReplies) {
    Start();
    WaitForReplies();
    // Nothing was stored before this start, and the count is taken once the server's answers are
    // in, so a rise could come only from the reply handed in below.
    const int downloads = _loader.Downloads;
    Backend().OnUserLogIn.Invoke("");
    Backend().ProceedResponse(Reply(Running()));
    EXPECT_EQ(_loader.Downloads, downloads);
}

TEST_F(EventControllerTest, AReplyWithoutTournamentClearsTheCurrentOneAndDeletesItsProgress) {
    StartWithCurrent(Running());
    // Writes a value into the event's progress, so that there is something to delete when the
    // tournament goes.
    Current()->OnBannerShown();
    ASSERT_TRUE(
        _paths->Wrapper<TournamentsEventProgressDataWrapper>()->Data()->IsCustomValue("BannerShowed"));
    const int updated = _updated;
    Backend().ProceedResponse(NoTournament());
    EXPECT_EQ(Current(), nullptr);
    // Checks that an update was reported, without fixing how many.
    EXPECT_GT(_updated, updated);
    EXPECT_FALSE(_paths->Wrapper<TournamentsEventProgressDataWrapper>()->IsExistsOnDisk());
}

TEST_F(EventControllerTest, AStoredEmptyReplyAsksTheServerForASession) {
    StoreReply(TournamentsResponseData());
    Start();
    WaitForReplies();
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(Current(), nullptr);
}

// The finish flow runs for a result that is visible, calibrated, has points or trophies and did
// not come with the "not.found" status. Each of the first four rows breaks one of these
// conditions, and the last meets them all.
TEST_F(EventControllerTest, ResultsFinishWithOrWithoutTheFinishPopUps) {
    auto silent = Running();
    auto silentInfo = *silent.Info();
    silentInfo.IsSilent = true;
    silent.SetInfo(&silentInfo);
    auto pointless = Running();
    // Both must go: either one left in place would give the finish flow something to show.
    pointless.Scores[0].Ts = 0;
    pointless.Achievements.clear();
    const struct {
        const char* Name;
        TournamentsResponseTournamentData Tournament;
        const char* Status;
        bool FinishFlow;
    } cases[] = {
        {"forced end, visible and calibrated", Running(), "not.found", false},
        {"silent", silent, "ok", false},
        {"calibrating", Running("t-1", -100, 1000, 2), "ok", false},
        {"calibrated without points or trophies", pointless, "ok", false},
        {"calibrated with points", Running(), "ok", true},
    };
    for (const auto& c : cases) {
        // Belongs to the fixture and is not reset by Start, so the previous case's entry would
        // otherwise be counted again.
        _finishFlows.clear();
        StartWithCurrent(c.Tournament);
        Backend().ProceedResponse(Result(c.Tournament, c.Status));
        EXPECT_EQ(_finishFlows.size(), c.FinishFlow ? 1u : 0u) << c.Name;
        // Without the flow the tournament is dropped at once; with it, it stays current, marked
        // finished, until its pop-up closes.
        EXPECT_EQ(Current() == nullptr, !c.FinishFlow) << c.Name;
        if (c.FinishFlow) {
            EXPECT_TRUE(Current()->IsFinished) << c.Name;
        }
        // Checks just the cases without the flow: once they are over, the stored reply must no
        // longer hold a finished result. Where the flow runs, that happens when the pop-up is
        // shown, as the next test checks.
        EXPECT_FALSE(Backend().ManagerData().SingleResponse().IsFinished() && !c.FinishFlow) << c.Name;
    }
}

TEST_F(EventControllerTest, RepliesWaitWhileTheFinishPopUpIsOpenAndItsCloseFinishesOnce) {
    StartWithCurrent(Running());
    Backend().ProceedResponse(Result(Running()));
    ASSERT_EQ(_finishFlows.size(), 1u);
    _events->OnEventEndedPopUpShown();
    // The second call stands for a repeated notice from the pop-up and must not grant the rewards
    // again.
    _events->OnEventEndedPopUpShown();
    EXPECT_EQ(_rewards, std::vector<std::string>{"t-1"}) << "achievements applied once";
    EXPECT_FALSE(Backend().ManagerData().SingleResponse().IsFinished());

    // The same reply would clear the current tournament at any other time, so its survival shows
    // that replies are held off.
    Backend().ProceedResponse(NoTournament());
    ASSERT_NE(Current(), nullptr) << "ignored while the popup is open";

    const int clears = _loader.Clears;
    // Closing clears the content and drops the tournament, then passes the stored reply on again.
    // That starts a new download, so there is no current tournament until it ends.
    _events->OnAwardPopUpClosed(Current());
    EXPECT_EQ(_loader.Clears, clears + 1);
    EXPECT_EQ(Current(), nullptr);
    // The stored reply handed on again still names the tournament: made anew.
    _loader.EndDownload();
    ASSERT_NE(Current(), nullptr);
    EXPECT_FALSE(Current()->IsFinished);
}

// The tournament has neither points nor achievements, so its result finishes it without the
// pop-ups, inside ProceedResponse. What is left to check is the content, which the active banner
// still needs.
TEST_F(EventControllerTest, WithTheBannerActiveFinishingKeepsTheContent) {
    auto tournament = Running();
    tournament.Scores[0].Ts = 0;
    tournament.Achievements.clear();
    StartWithCurrent(tournament);
    _events->IsBannerActive = true;
    const int clears = _loader.Clears;
    Backend().ProceedResponse(Result(tournament));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(_loader.Clears, clears);
    // The one download is from the start itself; a second would mean that the finish had begun
    // making the tournament anew.
    EXPECT_EQ(_loader.Downloads, 1) << "the stored reply is not handed on";
    // The clearing held back for the banner is done when the resources are unloaded explicitly.
    _events->UnloadResources();
    EXPECT_EQ(_loader.Clears, clears + 1);
}

// Creating, loading and finishing all happen inside EndDownload, because AutoLoad ends the load at
// once. The clock is still between start and end, so the Finished state comes from the result and
// not from the time.
TEST_F(EventControllerTest, AStoredResultCreatesTheTournamentThenFinishesIt) {
    const auto result = Result(Running());
    auto stored = result;
    stored.IsUpdatedFromServer = false;
    StoreReply(stored);
    _loader.AutoLoad = true;
    Start();
    _loader.EndDownload();
    EXPECT_EQ(_finishFlows.size(), 1u);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->IsFinished);
    EXPECT_EQ(Current()->State, TournamentState::Finished);
}

// A reply naming "t-2" does not replace "t-1" while that one is current. A completed level worth 9
// is added to the current tournament as a pending score, and the tournament is marked as waiting
// for an update.
TEST_F(EventControllerTest, AnotherTournamentsRepliesWaitAndGamesAddToTheCurrentOne) {
    StartWithCurrent(Running());
    Backend().ProceedResponse(Reply(Running("t-2")));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->Id, "t-1");
    _sender.OnLevelCompleted().Invoke(9);
    EXPECT_TRUE(Current()->WaitingForUpdate);
    EXPECT_EQ(Current()->Data.Progress().PendingScore, 9);
}

// Builds the root without the fixture's Start: the hook is left empty and a loader factory is
// passed instead, so the root makes its own event controller. The fixture's _events stays null
// here, and Current() must not be used.
TEST_F(EventControllerTest, TheRootReadsTheCurrentTournamentThroughItsEventController) {
    // No trophies: this root's awards manager is never reached.
    auto tournament = Running();
    auto info = *tournament.Info();
    info.Trophies.clear();
    tournament.SetInfo(&info);
    StoreReply(Reply(tournament, false));
    ScriptedLoader* loader = nullptr;
    TournamentsBackendController::Services services{
        Utils::RoutineManager::Instance(), std::make_shared<TournamentsServerLink>(_server.Url(""), 5),
        &_random};
    _root = std::make_unique<TournamentsController>(BuildTournamentsSubControllers(
        services, [] { return std::string("1.2.3"); }, {},
        [&loader](TournamentsController&) {
            auto made = std::make_unique<ScriptedLoader>();
            made->AutoLoad = true;
            // The root takes ownership of the loader; this plain pointer is kept to end the
            // download and is good while the root lives.
            loader = made.get();
            return made;
        }));
    int updates = 0;
    // Subscribed before Initialize so that no update is missed, and declared after the counter so
    // that it is destroyed first.
    const auto subscription = _root->TournamentUpdated.Subscribe([&updates] { ++updates; });
    _root->Initialize(SessionData(), TournamentsSettings());
    ASSERT_NE(loader, nullptr);
    // The stored reply has been read by now, but its download is still held, so there is no
    // tournament to show yet.
    EXPECT_FALSE(_root->CurrentTournament());
    loader->EndDownload();
    ASSERT_TRUE(_root->CurrentTournament());
    EXPECT_EQ(_root->CurrentTournament()->Id, "t-1");
    EXPECT_TRUE(_root->IsCurrentTournamentActive());
    EXPECT_GT(updates, 0);
    // Lets the start's request finish before TearDown destroys the root.
    WaitForReplies();
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
