// The tournaments' UI controller over recording windows: which window each
// entry point leads to in each state of the tournament, the one pending
// popup, the finish flow with its rewards and next-time popups, and the
// loading screen's wait for the session's reply.

#include "TournamentsBackendFixture.h"
#include "fakes/FakePlayerAvatars.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/content/TournamentsBundleData.h"
#include "tournaments/core/ITournamentsSoundsAdapter.h"
#include "tournaments/core/ITournamentsUiAdapter.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/deeplinks/TournamentsDeepLinkController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/screens/TournamentsUiController.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Events::AchievementInfo;
using Events::TournamentEvent;
using Events::TournamentsAchievementAvatarInfo;
using Events::TournamentState;
using Log = std::vector<std::string>;

// Every window call as one line; the last windows' close actions kept.
class RecordingWindows final : public ITournamentsUiWindows, public ILeaderboardsView {
public:
    bool IsAvailable() const override { return Available; }
    std::optional<std::string> TopScreenId() const override { return Top; }
    bool IsLeaderboardsOpen() const override { return LeaderboardsOpen; }
    // The recorder is its own leaderboards view, so going back and playing out the finish land in
    // one log and their order can be checked.
    ILeaderboardsView* BackToLeaderboards() override {
        Calls.push_back("back to leaderboards");
        return this;
    }
    bool IsShowingPromotionPopup() const override { return false; }
    // Keeps the action instead of running it. The test decides when the play-out ends by calling
    // PlayedOut, so it can check what happened before and after that moment.
    void ProceedTournamentFinished(std::function<void()> onDone) override {
        Calls.push_back("play out the finish");
        PlayedOut = std::move(onDone);
    }
    void OpenCalibrationScreen(const TournamentUISettings& s, TournamentsTransition) override {
        Calls.push_back("calibration from " + s.Placement.value_or("none"));
    }
    // Builds one line whose parts come in a fixed order: modal, popup, transition, request. A
    // tablet's widget click gives "leaderboards modal popup sheet request". A transition other
    // than ModalSheet or SlideUp adds nothing, and expected texts must keep this order.
    void OpenLeaderboardsScreen(const TournamentUISettings& s, bool modal, bool asPopup,
                                TournamentsTransition transition) override {
        Calls.push_back(std::string("leaderboards") + (modal ? " modal" : "") + (asPopup ? " popup" : "") +
                        (transition == TournamentsTransition::ModalSheet ? " sheet"
                         : transition == TournamentsTransition::SlideUp  ? " slide up"
                                                                         : "") +
                        (s.SendRequest ? " request" : ""));
    }
    // Close holds one action only, so each popup that records one replaces that of the popup
    // before it. The tutorial and message popups leave Close as it was.
    void OpenCalibrationFinishedPopUp(const TournamentUISettings& s) override {
        Calls.push_back("calibration finished");
        Close = s.OnClose;
    }
    void OpenNextTimePopUp(const TournamentUISettings& s) override {
        Calls.push_back("next time");
        Close = s.OnClose;
    }
    void OpenMedalsPopUp(const TournamentMedalsPopUpSettings& s) override {
        Calls.push_back("medals " + std::to_string(s.Medals.size()));
        Close = s.OnClose;
    }
    void OpenAvatarsPopUp(const TournamentAvatarsPopUpSettings& s) override {
        Calls.push_back("avatars " + std::to_string(s.Avatars.size()));
        Close = s.OnClose;
    }
    void OpenTutorialPopUp(const TournamentWithStepsSettings& s) override {
        Calls.push_back("tutorial of " + std::to_string(s.Pages.size()));
    }
    void OpenPromotionPopUp(const TournamentsAvatarsPromotionPopupSettings& s) override {
        Calls.push_back("promotion of " + std::to_string(s.AvatarInfo.Id) + " on " + s.Placement + " key " +
                        s.CustomDescriptionKey + " sorting " + std::to_string(s.SortingOrder) +
                        (s.OverrideSorting ? " over" : ""));
        Close = s.OnCloseClicked;
    }
    // Keeps a copy of the whole popup, so that a test can press its buttons later through Message.
    void OpenMessagePopUp(const TournamentsMessagePopUp& popup) override {
        Calls.push_back("message " + popup.ScreenId);
        Message = popup;
    }
    void OpenLoadingScreen(std::function<void()> onClosed) override {
        Calls.push_back("loading");
        LoadingClosed = std::move(onClosed);
    }
    void GoBack() override {
        Calls.push_back("back");
        // Going back from the loading screen closes it.
        if (auto closed = std::exchange(LoadingClosed, nullptr)) {
            closed();
        }
    }

    bool Available = true;
    std::optional<std::string> Top = "main_screen";
    bool LeaderboardsOpen = false;
    Log Calls;
    std::function<void()> Close;
    std::function<void()> PlayedOut;
    std::function<void()> LoadingClosed;
    std::optional<TournamentsMessagePopUp> Message;
};

// Only logs what the controller tells the finish flow and changes no tournament. Where a test
// needs the effect of a reply, such as new boards, it must put it into the tournament itself.
class RecordingFinish final : public ITournamentsFinishFlow {
public:
    void OnEventEndedPopUpShown() override { Calls.push_back("shown"); }
    void OnFinishPopUpClosed(TournamentEvent*) override { Calls.push_back("closed"); }
    void FinishEventAndClearFinishData() override { Calls.push_back("closed silently"); }
    // True and false get different texts, so a log shows who holds the replies: "hands replies
    // over" when the controller starts waiting for them itself, "takes replies" when the flow gets
    // them back.
    void SubscribeBackend(bool subscribe) override {
        Calls.push_back(subscribe ? "takes replies" : "hands replies over");
    }
    void OnResponseUpdated(const TournamentsResponseData&) override { Calls.push_back("reply"); }
    Log Calls;
};

// One object stands behind both the Adapter and the Sounds service. It counts calls and does
// nothing else, so a pending popup is never shown by itself: the tests call TryShowPendingPopUp in
// the adapter's place.
class Adapter final : public ITournamentsUiAdapter, public ITournamentsSoundsAdapter {
public:
    VaneUI::IWindowsManager* GetWindowsManager() override { return nullptr; }
    void RequestShowPopUp() override { ++Requests; }
    void CancelRequestShowPopup() override { ++Cancels; }
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}
    void SoundRequested(TournamnetsSoundPlacement) override { ++Clicks; }
    int Requests = 0;
    int Cancels = 0;
    int Clicks = 0;
};

// Holds one controller and the switches that its services read. The services are mostly lambdas
// over the fixture's fields, so a test can change the tournament, the bundle, the clock, the
// connection or the device between two calls on the same controller.
class TournamentsUiControllerTest : public BackendTest {
protected:
    void SetUp() override {
        // The base set-up goes first because Services() reaches through _paths, which comes from
        // the base fixture.
        BackendTest::SetUp();
        _bundle.TutorialPages = {"page 1", "page 2"};
        _ui = std::make_unique<TournamentsUiController>(Services());
    }

    // The fixture's recorders and switches as a controller's services.
    TournamentsUiServices Services() {
        TournamentsUiServices s;
        s.Windows = &_windows;
        s.Adapter = &_adapter;
        s.Sounds = &_adapter;
        s.Finish = &_finish;
        s.Avatars = &_avatarController;
        // Null until a test calls Tournament() or Finished(), which is how the tests get the state
        // of having no tournament.
        s.CurrentTournament = [this] { return _tournament.get(); };
        s.Bundle = [this] { return _bundleLoaded ? &_bundle : nullptr; };
        s.ServerNow = [this] { return _serverNow; };
        // Counts each attempt, also the one that answers false. False tells the controller that
        // nothing was sent and no reply will follow.
        s.SendClickRequest = [this] {
            ++_requestsSent;
            return _hasRequestManager;
        };
        s.RequestFailed = &_requestFailed;
        s.ResponseUpdated = &_responseUpdated;
        // The UI flags are kept behind _paths and not in the tournament object, so they outlast
        // each replacement of _tournament. The tests of flags that hold for every tournament
        // depend on this.
        s.UiData = _paths->Wrapper<TournamentsUiDataWrapper>();
        s.IsInternetConnection = [this] { return _online; };
        s.IsTablet = [this] { return _tablet; };
        s.ShowHelpCenter = [this] { _windows.Calls.push_back("help centre"); };
        return s;
    }

    // A running tournament past its calibration, with one board.
    TournamentEvent& Tournament(TournamentState state = TournamentState::Active) {
        TournamentsResponseTournamentData tournament;
        tournament.Uuid = "t-1";
        TournamentsResponseTournamentInfoData info;
        info.Name = "Spring cup";
        info.StartTime = Now - 100;
        info.EndTime = Now + 1000;
        tournament.SetInfo(&info);
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        Events::TournamentEventServices services;
        services.Paths = _paths.get();
        services.Clock = &_clock;
        _tournament = std::make_unique<TournamentEvent>(reply, services);
        // The state is written over whatever the constructor chose, so it need not agree with the
        // times: a Finished tournament made here still has an end 1000 seconds ahead.
        _tournament->State = state;
        _tournament->Leaderboards.push_back({});
        return *_tournament;
    }

    // A finished one, calibrated, that ended `ago` seconds before now.
    TournamentEvent& Finished(std::int64_t ago = 0) {
        TournamentEvent& t = Tournament(TournamentState::Finished);
        // The state alone does not make a result known. Tournament(TournamentState::Finished)
        // leaves this flag untouched and stands for a finish whose result must still be fetched,
        // while Finished() stands for one already received.
        t.IsFinished = true;
        t.FinishDate = _serverNow - ago;
        return t;
    }

    // Reading a log also empties it, so each expectation covers only what happened since the last
    // read. A bare Calls() or Told() throws away entries that the next check is not about.
    Log Calls() { return std::exchange(_windows.Calls, {}); }
    Log Told() { return std::exchange(_finish.Calls, {}); }

    TimeStampController _clock;
    RecordingWindows _windows;
    RecordingFinish _finish;
    Adapter _adapter;
    FakePlayerAvatars _avatars;
    // The avatar controller asks for the tournament through a lambda, so it follows _tournament
    // each time a test replaces it.
    TournamentsAvatarController _avatarController{&_avatars, [this] { return _tournament.get(); }};
    TournamentsBundleData _bundle;
    bool _bundleLoaded = true;
    std::int64_t _serverNow = Now;
    int _requestsSent = 0;
    bool _hasRequestManager = true;
    bool _online = true;
    bool _tablet = false;
    Base::Event<> _requestFailed;
    Base::Event<const TournamentsResponseData&> _responseUpdated;
    std::unique_ptr<TournamentEvent> _tournament;
    // Declared last so that it is destroyed first: the controller holds pointers to the windows,
    // the adapter, the finish flow and the two events above, and these must outlive it.
    std::unique_ptr<TournamentsUiController> _ui;
};

TEST_F(TournamentsUiControllerTest, OnePendingPopupTheNewestWinsAndItWaitsForAVisibleTournament) {
    // The calibration flag and the points are both set, so that the missing calibration popup at
    // the end is due to the newer request taking the slot and not to a tournament that had nothing
    // to show.
    Finished().Data.SetNeedShowCalibration(true);
    _tournament->HasPoints = true;
    _ui->RequestShowPopUp(PopUpType::CalibrationPassed);
    _ui->RequestShowPopUp(PopUpType::EventEnded);
    EXPECT_EQ(_adapter.Requests, 2);

    // Three obstacles are tried one at a time, each removed before the next: a silent tournament,
    // no windows, no bundle. Each refusal must leave the request in its slot, or the later
    // successful try would find nothing.
    _tournament->Silent = true;
    EXPECT_FALSE(_ui->TryShowPendingPopUp({}));
    _tournament->Silent = false;
    _windows.Available = false;
    EXPECT_FALSE(_ui->TryShowPendingPopUp({})) << "no windows: still pending";
    _windows.Available = true;
    _bundleLoaded = false;
    EXPECT_FALSE(_ui->TryShowPendingPopUp({})) << "no bundle: still pending";
    _bundleLoaded = true;
    EXPECT_EQ(Calls(), Log{});

    EXPECT_TRUE(_ui->TryShowPendingPopUp({}));
    EXPECT_EQ(Calls(), Log{"next time"}) << "only the finished popup";
    // One cancel in total over two requests, three refused tries and one show: the adapter's
    // request is withdrawn when the popup opens and not when a try is refused.
    EXPECT_EQ(_adapter.Cancels, 1);
    EXPECT_FALSE(_ui->TryShowPendingPopUp({})) << "the slot is empty now";
}

TEST_F(TournamentsUiControllerTest, TheFinishedPopupsByRewardsCalibrationAndTheTimeSinceTheEnd) {
    // Shown is what ShowPopUp_Internal returns, Told is what the finish flow hears during that
    // call, and ToldOnClose what it hears when the first window closes. "closed" and "closed
    // silently" are different calls to the flow, so a row also fixes which way the event ends. The
    // limit is inclusive: 2 * 86400 = 172800 seconds still shows the next-time popup, 172801 does
    // not.
    const struct {
        const char* Name;
        std::int64_t Ago;
        bool Calibrated;
        bool Points;
        bool Medals;
        bool Avatars;
        bool AvatarsOn;
        bool Shown;
        Log Windows;
        Log Told; // at once
        Log ToldOnClose;
    } cases[] = {
        {"medals only", 0, true, true, true, false, true, true, {"medals 2"}, {"shown"}, {"closed"}},
        {"medals then avatars", 0, true, true, true, true, true, true, {"medals 2"}, {"shown"}, {}},
        {"avatars only", 0, true, true, false, true, true, true, {"avatars 1"}, {"shown"}, {"closed"}},
        {"avatars only while avatars are off",
         0,
         true,
         true,
         false,
         true,
         false,
         false,
         {},
         {"shown", "closed"},
         {}},
        {"no rewards, three days after the end",
         3 * 86400,
         true,
         true,
         false,
         false,
         true,
         false,
         {},
         {"closed silently"},
         {}},
        {"no rewards, exactly two days after, with points",
         172800,
         true,
         true,
         false,
         false,
         true,
         true,
         {"next time"},
         {"shown"},
         {"closed"}},
        {"no rewards, a second later",
         172801,
         true,
         true,
         false,
         false,
         true,
         false,
         {},
         {"closed silently"},
         {}},
        {"no rewards, no points and no visit",
         0,
         true,
         false,
         false,
         false,
         true,
         false,
         {},
         {"closed silently"},
         {}},
        {"not calibrated", 0, false, true, true, true, true, false, {}, {"closed silently"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new tournament for each row, so rewards and points of one row cannot reach the next.
        // The avatars' switch lives in the fixture and has to be set again in each row.
        TournamentEvent& t = Finished(c.Ago);
        // Two games left count as not calibrated. That outranks rewards: the last row has both
        // medals and avatars and still ends silently with no window.
        t.CalibrationGamesLeft = c.Calibrated ? 0 : 2;
        t.HasPoints = c.Points;
        if (c.Medals) {
            // Three achievements with awards 7, 7 and 9 give "medals 2", because the popup gets
            // each award once.
            t.Achievements = {AchievementInfo{}, AchievementInfo{}, AchievementInfo{}};
            t.Achievements[0].AwardResourceId = 7;
            t.Achievements[1].AwardResourceId = 7; // a repeat
            t.Achievements[2].AwardResourceId = 9;
        }
        if (c.Avatars) {
            t.AchievedAvatars = {TournamentsAchievementAvatarInfo{}};
            t.AchievedAvatars[0].Id = 41;
        }
        _avatars.Enabled = c.AvatarsOn;
        int closedCalls = 0;
        // Empty before the call, so that a Close found afterwards belongs to a window this row
        // opened. Rows without a window skip the closing step.
        _windows.Close = nullptr;
        EXPECT_EQ(_ui->ShowPopUp_Internal(PopUpType::EventEnded, [&closedCalls] { ++closedCalls; }), c.Shown);
        EXPECT_EQ(Calls(), c.Windows);
        EXPECT_EQ(Told(), c.Told);
        if (_windows.Close) {
            // The action is moved out before it runs because closing the medals opens the avatars,
            // which stores a new action in the same field. Calling it in place would overwrite the
            // function while it is running.
            std::exchange(_windows.Close, nullptr)();
            EXPECT_EQ(Told(), c.ToldOnClose);
        }
        // With both rewards, closing the medals tells the flow nothing yet. "closed" comes after
        // the second popup, so the event is not finished while avatars are still to be seen.
        if (c.Shown && c.Medals && c.Avatars) {
            EXPECT_EQ(Calls(), Log{"avatars 1"}) << "the medals' close opens the avatars";
            ASSERT_TRUE(_windows.Close);
            std::exchange(_windows.Close, nullptr)();
            EXPECT_EQ(Told(), Log{"closed"});
        }
        // The caller's callback runs once after the last window, and also when avatars were the
        // only reward but are switched off, since that path goes through the ordinary close. The
        // silent endings do not run it: for the uncalibrated row the expression is false and the
        // count stays 0.
        const bool closesWithCallback = c.Shown || (c.Avatars && !c.AvatarsOn && !c.Medals);
        EXPECT_EQ(closedCalls, closesWithCallback ? 1 : 0);
    }
}

TEST_F(TournamentsUiControllerTest, TheBannerTemplateIsTheBundlesBannerOfTheGamesTypeElseItsOwnView) {
    // Two sources are set up: Banners maps a type to a path, and UiScreenSettings lists views by
    // path. A type given by the game is looked up only in the first, so an unknown type such as
    // "holiday" does not fall back to the bundle's own view.
    _bundle.Banners = {{"custom", "Tournaments.BannerCustom"}, {"standard", "Tournaments.BannerStandard"}};
    _bundle.UiScreenSettings = {"Tournaments.Calibration", "Tournaments.Banner"};
    const struct {
        const char* Name;
        std::string Type;
        bool Round;
        bool Bundle;
        std::optional<std::string> Expected;
    } cases[] = {
        {"the game's banner type", "standard", false, true, "Tournaments.BannerStandard"},
        {"the other type", "custom", true, true, "Tournaments.BannerCustom"},
        {"a type the bundle lacks", "holiday", false, true, std::nullopt},
        {"no type: the bundle's own view", "", false, true, "Tournaments.Banner"},
        {"no type, round: not in the bundle", "", true, true, std::nullopt},
        {"no bundle loaded", "standard", false, false, std::nullopt},
    };
    Tournament();
    for (const auto& c : cases) {
        // The type and the round switch are handed over when a controller is built, so each row
        // needs its own controller. Round matters only without a type: the "custom" row sets it
        // and still gets the custom banner.
        TournamentsUiServices services = Services();
        services.BannerType = c.Type;
        services.IsNeedRoundBanner = c.Round;
        _bundleLoaded = c.Bundle;
        EXPECT_EQ(TournamentsUiController(std::move(services)).GetBannerTemplate(), c.Expected) << c.Name;
    }
    // The same round request that found nothing in the table succeeds once the bundle lists the
    // round view, so the lack of that view was the only obstacle.
    _bundle.UiScreenSettings.push_back("Tournaments.BannerRound");
    _bundleLoaded = true;
    TournamentsUiServices round = Services();
    round.IsNeedRoundBanner = true;
    EXPECT_EQ(TournamentsUiController(std::move(round)).GetBannerTemplate(), "Tournaments.BannerRound");
    _tournament->Silent = true;
    EXPECT_EQ(_ui->GetBannerTemplate(), std::nullopt) << "a silent tournament has no banner";
}

// A bundle without the game's banner is reported once per controller, the
// list's lack and the type's apart in their texts; so is a banner whose
// template gives no view.
TEST_F(TournamentsUiControllerTest, AFailedBannerLookupAndABannerThatDoesNotLoadAreEachReportedOnce) {
    const struct {
        const char* Name;
        std::vector<TournamentsBundleBannerData> Banners;
        std::string Message;
    } cases[] = {
        {"no banners",
         {},
         "TryGetBannerPath - banners list in bundle data is null or empty. Required banner type standard"},
        {"none of the type",
         {{"custom", "Tournaments.BannerCustom"}},
         "TryGetBannerPath - can't find banner settings in bundle data. Required banner type standard"},
    };
    Tournament();
    const auto reports = [this] { return _analytics->EventsNamed("game_handled_exception"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        _analytics->Clear();
        _bundle.Banners = c.Banners;
        // A new controller for each row, because the memory of having reported belongs to the
        // controller. With a shared one the second row would find its report already spent.
        TournamentsUiServices services = Services();
        services.BannerType = "standard";
        TournamentsUiController ui(std::move(services));
        EXPECT_EQ(ui.GetBannerTemplate(), std::nullopt);
        EXPECT_EQ(ui.GetBannerTemplate(), std::nullopt);
        ASSERT_EQ(reports().size(), 1u) << "two failed lookups, one report";
        EXPECT_EQ(reports()[0].Param("source"), "TournamentsUiController");
        EXPECT_EQ(reports()[0].Param("reason"), "no_data");
        EXPECT_EQ(reports()[0].Param("object"), "TournamentsBannerView");
        EXPECT_EQ(reports()[0].Param("message"), c.Message);
    }
    _analytics->Clear();
    _bundle.Banners = {{"standard", "Tournaments.BannerStandard"}};
    TournamentsUiServices services = Services();
    services.BannerType = "standard";
    TournamentsUiController ui(std::move(services));
    EXPECT_EQ(ui.GetBannerTemplate(), "Tournaments.BannerStandard");
    EXPECT_TRUE(reports().empty()) << "a found banner is no fault";
    // A template that was found but gives no view has a reason of its own, "no_file" in place of
    // "no_data". Two calls leave one report here as well.
    ui.OnBannerNotLoaded();
    ui.OnBannerNotLoaded();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].Param("reason"), "no_file");
    EXPECT_EQ(reports()[0].Param("object"), "TournamentsBannerView");
    EXPECT_EQ(reports()[0].Param("message"),
              "Banner loaded from bundle is null. Required banner type standard");
}

TEST_F(TournamentsUiControllerTest, EachStateOfTheTournamentLeadsTheBannerToItsScreen) {
    EXPECT_FALSE(_ui->OpenCurrentTournamentInfoScreen({}, "x", true)) << "no tournament";
    Tournament(TournamentState::Pending);
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{}) << "a pending tournament: nothing";

    // Games left to calibrate send the banner to the calibration screen even though the tournament
    // has a board.
    Tournament().CalibrationGamesLeft = 3;
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{"calibration from main_screen"});
    // The count runs from the start of the test, so it also shows that the click on the pending
    // tournament sent no event.
    EXPECT_EQ(_analytics->EventsNamed("tournaments_screen_action").size(), 1u);
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{}) << "a second screen while one is up is ignored";
    // The controller counts a tournament screen as open until it is told otherwise. Without this
    // call the next click would be ignored like the one above.
    _ui->CloseTournamentsScreen();

    Tournament();
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{"leaderboards request"});
    _ui->CloseTournamentsScreen();

    Tournament().Leaderboards.clear();
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{"loading"}) << "no boards yet: fetched first";
    // The recorder forgets the loading screen without running its close action, so a later GoBack
    // cannot close it in the middle of another step.
    _windows.LoadingClosed = nullptr;

    Finished().HasPoints = true;
    _ui->OnBannerClicked();
    EXPECT_TRUE(_tournament->ForceShowFinishPopUp);
    EXPECT_EQ(Calls(), Log{"next time"}) << "a result already known: the finished popups, forced";

    Tournament(TournamentState::Finished);
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{"loading"}) << "no result yet: fetched";
    _windows.LoadingClosed = nullptr;
    // Offline, a finished tournament without a result gets the message in place of the loading
    // screen. The message does not count as an open screen, so the following clicks need no
    // CloseTournamentsScreen between them.
    _online = false;
    Tournament(TournamentState::Finished);
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{"message tournaments_no_internet_pop_up"});
    Tournament();
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{"message tournaments_no_internet_pop_up"}) << "never visited and offline";
    _tournament->Data.SetVisitedTournamentScreen(true);
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), Log{"leaderboards request"}) << "visited before: the boards as they were";
}

TEST_F(TournamentsUiControllerTest, TheWidgetOpensModalLeaderboardsAsASheetOnATabletAndASlideOnAPhone) {
    // Both devices get modal leaderboards that send a request. They differ in the transition, and
    // only the tablet opens them as a popup.
    for (const bool tablet : {true, false}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        _tablet = tablet;
        Tournament();
        _ui->OnWidgetClicked();
        EXPECT_EQ(Calls(), Log{tablet ? "leaderboards modal popup sheet request"
                                      : "leaderboards modal slide up request"});
        _ui->CloseTournamentsScreen();
    }
    // The banner would lead this same tournament to the loading screen, but the widget does
    // nothing with it.
    Tournament(TournamentState::Finished);
    _ui->OnWidgetClicked();
    EXPECT_EQ(Calls(), Log{}) << "only an active tournament";
}

TEST_F(TournamentsUiControllerTest, TheFinishFlowPlaysOutOpenLeaderboardsElseShowsOrWaits) {
    Finished().HasPoints = true;
    // Forcing does not help without windows: the popup becomes pending, just as it does unforced
    // with windows. Only forced and with windows does it open at once.
    _windows.Available = false;
    _ui->ProceedEventFinish(true);
    EXPECT_EQ(_adapter.Requests, 1) << "no windows: pending";
    _windows.Available = true;
    _ui->ProceedEventFinish(false);
    EXPECT_EQ(_adapter.Requests, 2) << "not forced: pending";
    EXPECT_EQ(Calls(), Log{});
    _ui->ProceedEventFinish(true);
    EXPECT_EQ(Calls(), Log{"next time"});
    // Open leaderboards take precedence over the force argument: even with false nothing is left
    // pending. The popups wait until the board has played out, which the test ends by calling
    // PlayedOut.
    _windows.LeaderboardsOpen = true;
    _ui->ProceedEventFinish(false);
    EXPECT_EQ(Calls(), (Log{"back to leaderboards", "play out the finish"}));
    std::exchange(_windows.PlayedOut, nullptr)();
    EXPECT_EQ(Calls(), Log{"next time"}) << "then the popups";
}

TEST_F(TournamentsUiControllerTest, TheLoadingScreenWaitsForTheReplyAndHandsRepliesBackHoweverItCloses) {
    Tournament().Leaderboards.clear();
    ASSERT_TRUE(_ui->OpenCurrentTournamentInfoScreen({}, "main_screen", true));
    // The controller takes over the replies while it waits, so the finish flow must stop listening
    // for that time, or both would handle the same reply.
    EXPECT_EQ(Told(), Log{"hands replies over"});
    EXPECT_EQ(_requestsSent, 1);

    // A reply with boards: closed by the code (no click), then the boards.
    _tournament->Leaderboards.push_back({});
    // The reply itself is empty. The board was put straight into the tournament above, because the
    // recording flow does not apply replies.
    TournamentsResponseData reply;
    _responseUpdated.Invoke(reply);
    EXPECT_EQ(Calls(), (Log{"loading", "back", "leaderboards"}));
    // The flow is subscribed again first and then handed the reply that ended the wait, so this
    // reply is not lost to it. The boards open without " request", as fresh data has just arrived.
    EXPECT_EQ(Told(), (Log{"takes replies", "reply"}));
    EXPECT_EQ(_adapter.Clicks, 0);
    _responseUpdated.Invoke(reply);
    EXPECT_EQ(Told(), Log{}) << "unsubscribed once closed";
    _ui->CloseTournamentsScreen();

    // The player's back: a click, replies handed back.
    _tournament->Leaderboards.clear();
    _ui->OnBannerClicked();
    // Drops "hands replies over" from the opening click, so that the next check sees only what
    // closing causes.
    Told();
    // Running the action directly, without GoBack, stands for the player closing the screen. That
    // makes a click sound, while closing by the code made none, so the count is exactly 1.
    std::exchange(_windows.LoadingClosed, nullptr)();
    EXPECT_EQ(_adapter.Clicks, 1);
    EXPECT_EQ(Told(), Log{"takes replies"});
    Calls();

    // A failed request: the something-wrong popup, whose second button
    // offers the help centre.
    _ui->OnBannerClicked();
    _requestFailed.Invoke();
    EXPECT_EQ(Calls(), (Log{"loading", "back", "message tournaments_issue_waiting_results"}));
    ASSERT_TRUE(_windows.Message && _windows.Message->Second);
    // The popup is closed before the help centre opens. No loading screen is left at this point,
    // so GoBack only adds its line.
    _windows.Message->Second->OnClick();
    EXPECT_EQ(Calls(), (Log{"back", "help centre"}));

    // Without a request manager no reply would come: closed at once.
    _hasRequestManager = false;
    Told();
    _ui->OnBannerClicked();
    EXPECT_EQ(Calls(), (Log{"loading", "back", "message tournaments_issue_waiting_results"}));
    EXPECT_EQ(Told(), (Log{"hands replies over", "takes replies"}));
}

TEST_F(TournamentsUiControllerTest, TheBannerAndTutorialFlagsAreSavedOnceForEveryTournament) {
    Tournament();
    // Counts how often the event is raised, apart from the flag itself: the second OnBannerShown
    // finds the flag set and stays quiet.
    int raised = 0;
    auto subscription = _ui->OnBannerHasBeenShown.Subscribe([&raised] { ++raised; });
    EXPECT_FALSE(_ui->IsBannerShown());
    _ui->OnBannerShown();
    _ui->OnBannerShown();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(_ui->IsTutorialPopUpShown());
    _ui->ShowTutorialPopUp();
    EXPECT_EQ(Calls(), Log{"tutorial of 2"});
    EXPECT_TRUE(_ui->IsBannerShown());
    EXPECT_TRUE(_ui->IsTutorialPopUpShown());
    // A new tournament object over the same saved UI data, so the flag is read back as set and the
    // event is not raised again.
    Tournament();
    _ui->OnBannerShown();
    EXPECT_EQ(raised, 1) << "the banner flag holds for every tournament";
}

TEST_F(TournamentsUiControllerTest, ThePromotionPopupShowsOncePerBoardKindForEveryTournament) {
    auto services = Services();
    // The key and the order pass through to the popup's settings. With an order given the override
    // is switched on too, which the log shows as "sorting 30 over".
    services.PromotionCustomKey = "promo_key";
    services.PopUpSortingOrder = 30;
    _ui = std::make_unique<TournamentsUiController>(std::move(services));
    EXPECT_FALSE(_ui->CanShowPromotionPopup(LeaderboardType::total_score)) << "no tournament";
    Tournament();
    Events::TournamentsAvatarInfo prize;
    prize.Id = 42;
    int closed = 0;
    // Each kind has its own mark: after total_score has been shown, max_score is still allowed.
    for (const LeaderboardType kind : {LeaderboardType::total_score, LeaderboardType::max_score}) {
        EXPECT_TRUE(_ui->CanShowPromotionPopup(kind));
        _ui->ShowPromotionPopup(kind, prize, [&closed] { ++closed; });
        EXPECT_FALSE(_ui->CanShowPromotionPopup(kind)) << "marked before it opens";
    }
    EXPECT_EQ(Calls(), (Log{"promotion of 42 on total_score key promo_key sorting 30 over",
                            "promotion of 42 on max_score key promo_key sorting 30 over"}));
    // Only the last popup's action is kept, the one for max_score, so one call gives a count of 1
    // although two popups were opened.
    _windows.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(_ui->CanShowPromotionPopup(LeaderboardType::None));
    _ui->ShowPromotionPopup(LeaderboardType::None, prize, {});
    EXPECT_EQ(Calls(), Log{}) << "a board of no kind offers nothing";
    Tournament();
    EXPECT_FALSE(_ui->CanShowPromotionPopup(LeaderboardType::max_score))
        << "the same tournament after a restart keeps it shown";
}

TEST_F(TournamentsUiControllerTest, ALinkOpensTheCurrentTournamentsScreenAndSaysWhetherItDid) {
    // The link controller works on the fixture's own controller and windows, so the switches below
    // reach both.
    TournamentsDeepLinkController links(*_ui, &_windows);
    const auto sent = [this] { return _analytics->EventsNamed("tournaments_deeplink"); };
    // The link is recognised but there is no screen to open, so it answers false and still sends
    // an event with result "0". The url in the event has no scheme.
    Tournament(TournamentState::Pending);
    EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("anyapp://tournaments"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].Param("result"), "0");
    EXPECT_EQ(sent()[0].Param("url"), "tournaments");

    Tournament();
    EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("anyapp://tournaments/list"))
        << "not a target of ours";
    EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("https://tournaments"));
    EXPECT_EQ(sent().size(), 1u) << "refused links send nothing";
    // The target is matched without regard to case. Result "1" tells this event apart from the
    // failed one.
    EXPECT_TRUE(links.OpenTournamentsScreenFromDeeplink("anyapp://TOURNAMENTS"));
    EXPECT_EQ(Calls(), Log{"leaderboards request"});
    EXPECT_EQ(sent().back().Param("result"), "1");

    _windows.LeaderboardsOpen = true;
    EXPECT_TRUE(links.OpenTournamentsScreenFromDeeplink("anyapp://universal"))
        << "consumed while the boards are open";
    EXPECT_EQ(Calls(), Log{});
    // Still two events, one failed and one opened: a link consumed over open boards answers true
    // but sends nothing.
    EXPECT_EQ(sent().size(), 2u);
    _windows.Available = false;
    EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("anyapp://tournaments")) << "no windows";
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
