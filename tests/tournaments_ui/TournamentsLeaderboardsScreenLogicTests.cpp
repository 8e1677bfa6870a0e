// The leaderboards screen's own logic over a recording windows manager and
// driven frames: tabs and their analytics, swipes, badges, a failed refresh
// and the finished tournament's play-out.

#include "avatars/ui/AvatarsContent.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakePlayerAvatars.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayoutConfigurator.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "tournaments/ui/screens/TournamentsCalibrationScreenController.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsTemplates.h"
#include "tournaments/ui/screens/TournamentsScreenTemplates.h"
#include "tournaments/ui/widget/TournamentsWidgetController.h"
#include "tournaments/ui/widget/TournamentsWidgetRules.h"
#include "tournaments/ui/widget/TournamentsWidgetTemplate.h"
#include "tournaments/ui/widget/WidgetAnimationState.h"
#include "tournaments/ui/widget/WidgetLeaderboardView.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/SegmentedControlsV2Item.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Screen = TournamentsLeaderboardsScreenController;

// A tournament of 40 rows on one or two boards with the player at `place`
// (0-based), over a store in a folder of the test's own.
class LeaderboardsScreenLogic : public ::testing::Test {
protected:
    // The window size given here decides both the harness's device and the canvas below. Tests
    // that don't name a device run at 375 by 667, and the band tests pass their own through the
    // derived fixtures.
    explicit LeaderboardsScreenLogic(Engine::DeviceProfile device = Engine::DeviceProfile::ForWindow(375, 667,
                                                                                                     160))
        : Harness(device) {
        // The persistent folder has to be set before the store and the paths are built, since both
        // are made in this constructor. It lies inside the test's own temporary directory, so seen
        // ranks or a tutorial flag written by one test can't reach the next.
        Utils::ApplicationUtils::SetPersistentDirectory((Dir / "persistent").string());
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (Dir / "persistent").string();
        Store = std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
        Paths = std::make_unique<TournamentsPaths>(*Store);
        TournamentsLeaderboardsTemplates::Register();
        Canvas = Engine::GameObject::Create("Canvas");
        Canvas->AddComponent<Engine::Canvas>();
        // The canvas takes the device's width and height, so the heights and widths the band tests
        // read off the screen can be compared with the window's own numbers.
        Canvas->rectTransform()->SetSizeDelta(
            {static_cast<float>(device.width), static_cast<float>(device.height)});
        Manager = Canvas->AddComponent<Fakes::FakeWindowsManager>();
        // One frame lets the canvas and the windows manager start before a screen is put under
        // them.
        Harness.Step();
    }

    // `boards` 1 is the total score's alone, -1 the best score's alone.
    void Make(int boards, int place, int rows = 40, int gamesLeft = 0) {
        // Replaces the previous Event, which dies here. A screen keeps the raw pointer that Open
        // handed it, so a test that loops over several tournaments destroys its screen before
        // calling this again. The same reply both builds the event and is applied as its first
        // update, so the player's place has not changed yet.
        const TournamentsResponseTournamentData tournament = Reply(boards, place, rows, gamesLeft);
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        Events::TournamentEventServices services;
        services.Paths = Paths.get();
        services.Clock = &Clock;
        Event = std::make_unique<Events::TournamentEvent>(reply, services);
        Event->UpdateWithResponse(&tournament, true);
    }
    // Builds a server reply without touching Event, so a test can also use it for a later answer,
    // for example the same boards with the player two places lower.
    TournamentsResponseTournamentData Reply(int boards, int place, int rows, int gamesLeft) {
        TournamentsResponseTournamentData tournament;
        tournament.Uuid = "t-1";
        tournament.GamesLeft = gamesLeft;
        TournamentsResponseTournamentInfoData info;
        info.Name = "Spring cup";
        // The start lies 100 before the server clock and the end 100000 after it, so the
        // tournament is running for the whole test.
        info.StartTime = Clock.ServerTimeStamp() - 100;
        info.EndTime = Clock.ServerTimeStamp() + 100000;
        // The board count maps to two flags: 2 sets both, 1 sets the total alone, and -1 fails the
        // first test and passes the second, leaving the best score alone.
        info.HasTotalScore = boards >= 1;
        info.HasMaxScore = boards != 1;
        // Prizes is read at this moment, so a test that wants avatar prizes fills the vector
        // before it calls Make.
        info.Avatars = Prizes;
        tournament.SetInfo(&info);
        // Rows come sorted from the best down on both boards, so index and 0-based place are the
        // same. Row 5 has a best score of 4000 - 5 = 3995 and a total of 9000 - 15 = 8985, the
        // numbers the tests look for. A place of -1 matches no row, so nobody is the player.
        for (int i = 0; i < rows; ++i) {
            tournament.Scores.push_back(
                {"player " + std::to_string(i), i == place, 4000 - i, 10, 9000 - i * 3, 10, 0});
        }
        return tournament;
    }
    // Seen ranks as the player last looked (before the screen opens).
    void Seen(int board, int rank) {
        // The rank is 0-based like the place in Make. This writes into the current event, so it
        // goes after Make, and before Open because the screen compares the seen rank with the real
        // one as it opens a board.
        Event->Data.SetVisitedLeaderboards(true, static_cast<std::int32_t>(Event->Leaderboards.size()));
        Event->Data.Progress().ModifySeenData(board, rank, 0);
    }
    void Open(const char* templateName = Screen::TemplateName) {
        // Brings the screen up in the order the tests count on: Init with the manager, Open with
        // the arguments, Show, then Subscribe, which makes it the active window, and one frame.
        // The arguments carry the address of Services, so whatever a test puts there, such as the
        // module root or the localization, must be in place before this call.
        Engine::GameObject* root = Engine::Instantiate(templateName, Canvas->transform(), {});
        View = root->GetComponent<Screen>();
        View->Init(Manager, nullptr, nullptr);
        TournamentsScreenArgs args;
        args.Settings.Tournament = Event.get();
        args.Settings.Placement = "main_menu";
        args.Services = &Services;
        View->Open(args);
        View->Show(false);
        View->Subscribe();
        Harness.Step();
    }
    // Lists the screen events in the order they were sent. An event without the parameter gives an
    // empty string instead of being skipped, so it still spoils the comparison.
    std::vector<std::string> Screens() const {
        std::vector<std::string> shown;
        for (const auto& e : Analytics->EventsNamed("tournaments_screen")) {
            shown.push_back(e.Param("screen").value_or(""));
        }
        return shown;
    }
    // Reads a tab's badge as text. An empty string covers a missing tab item, a missing badge and
    // a hidden one alike, while a screen without tab items answers "(no tabs)", so a test
    // expecting no badge can't pass merely because the tabs were never built.
    std::string Badge(int tab) const {
        const auto* items = View->_tabs.Get() ? View->_tabs.Get()->Items() : nullptr;
        if (!items) {
            return "(no tabs)";
        }
        const auto& active = items->Active();
        const auto* item = static_cast<std::size_t>(tab) < active.size()
                               ? active[static_cast<std::size_t>(tab)].Get()
                               : nullptr;
        const auto* badge = item ? item->Badge() : nullptr;
        return badge && badge->gameObject()->activeSelf() ? badge->_text.Get()->text() : "";
    }

    // Declaration order matters, as members are destroyed in reverse. Event goes before the clock
    // and the paths it points to, the store goes before its folder, and the harness, declared
    // first, outlives them all.
    Engine::HeadlessHarness Harness;
    Tests::TempDirectory Dir;
    Fakes::ScopedRecordingAnalytics Analytics;
    std::unique_ptr<LocalDataStorage::LocalStorage> Store;
    std::unique_ptr<TournamentsPaths> Paths;
    TimeStampController Clock;
    std::vector<TournamentsResponseAvatarData> Prizes;
    TournamentsScreenServices Services;
    std::unique_ptr<Events::TournamentEvent> Event;
    Engine::GameObject* Canvas = nullptr;
    Fakes::FakeWindowsManager* Manager = nullptr;
    Screen* View = nullptr;
};

// The module's windows as the UI controller opens them: the promotion
// popups opened, in order; nothing else is shown.
class PromotionWindows final : public ITournamentsUiWindows {
public:
    // The answers in this class are fixed: the windows are available and the boards are open.
    // IsShowingPromotionPopup stays false even after a promotion was opened, so a promotion that
    // comes only once is not held back by this fake.
    bool IsAvailable() const override { return true; }
    std::optional<std::string> TopScreenId() const override { return std::nullopt; }
    bool IsLeaderboardsOpen() const override { return true; }
    ILeaderboardsView* BackToLeaderboards() override { return nullptr; }
    bool IsShowingPromotionPopup() const override { return false; }
    void OpenCalibrationScreen(const TournamentUISettings&, TournamentsTransition) override {}
    void OpenLeaderboardsScreen(const TournamentUISettings&, bool, bool, TournamentsTransition) override {}
    void OpenCalibrationFinishedPopUp(const TournamentUISettings&) override {}
    void OpenNextTimePopUp(const TournamentUISettings&) override {}
    void OpenMedalsPopUp(const TournamentMedalsPopUpSettings&) override {}
    void OpenAvatarsPopUp(const TournamentAvatarsPopUpSettings&) override {}
    void OpenTutorialPopUp(const TournamentWithStepsSettings&) override {}
    void OpenPromotionPopUp(const TournamentsAvatarsPromotionPopupSettings& s) override {
        // Recorded as the avatar's id and the placement, for example "42 max_score", which tells
        // both which prize was promoted and for which board.
        Promotions.push_back(std::to_string(s.AvatarInfo.Id) + " " + s.Placement);
        // The callback is kept and not run, so the popup counts as open until the test calls it.
        // That lets a test look at the board while the promotion is up.
        CloseLastPromotion = s.OnCloseClicked;
    }
    void OpenMessagePopUp(const TournamentsMessagePopUp& popup) override {
        Messages.push_back(popup.ScreenId);
    }
    void OpenLoadingScreen(std::function<void()>) override {}
    void GoBack() override {}
    std::vector<std::string> Promotions;
    // The screen id of each message popup opened.
    std::vector<std::string> Messages;
    // What the last promotion popup runs when it closes.
    std::function<void()> CloseLastPromotion;
};

// The screen over a module root with its UI controller (the tutorial seen
// already) and avatar prizes; `Autorotation` is the module's option.
class LeaderboardsScreenWithUi : public LeaderboardsScreenLogic {
protected:
    using LeaderboardsScreenLogic::LeaderboardsScreenLogic;
    // Builds the controllers behind the screen. It may run before or after Make, because the
    // tournament is reached through lambdas that read Event when called, but it has to run before
    // Open, which passes Services with the root set here.
    void Start(bool autorotation = true) {
        Paths->Wrapper<TournamentsUiDataWrapper>()->Data()->IsTutorialShown = true;
        TournamentsUiServices ui;
        // The avatars controller is made first because the UI services below take a plain pointer
        // to it.
        Root.Parts().Avatars =
            std::make_unique<TournamentsAvatarController>(&Game, [this] { return Event.get(); });
        ui.Windows = &Windows;
        ui.Avatars = Root.Parts().Avatars.get();
        ui.CurrentTournament = [this] { return Event.get(); };
        ui.UiData = Paths->Wrapper<TournamentsUiDataWrapper>();
        ui.EnabledAutorotation = autorotation;
        // Each pin or release is appended as a bool, so {true, false} reads as pinned once and let
        // go once, and an empty list means the orientation was not touched.
        ui.PinOrientation = [this](bool pinned) { Pins.push_back(pinned); };
        Root.Parts().Ui = std::make_unique<TournamentsUiController>(std::move(ui));
        Services.Root = &Root;
    }
    ~LeaderboardsScreenWithUi() override {
        // This body runs while the derived members still exist. The screen reaches Root through
        // Services, and Root is destroyed before the harness in the base class, so a screen still
        // open has to go now. Tests that destroy the screen themselves set View to null, or it
        // would be destroyed twice.
        if (View) {
            Engine::Object::DestroyImmediate(View->gameObject());
        }
        // The UI controller goes first, as it holds a plain pointer to the avatars controller
        // reset after it.
        Root.Parts().Ui.reset();
        Root.Parts().Avatars.reset();
    }

    FakePlayerAvatars Game;
    PromotionWindows Windows;
    TournamentsController Root;
    std::vector<bool> Pins;
};

TEST_F(LeaderboardsScreenLogic, OneBoardHasNoTabsAndReportsItsPlainKind) {
    Make(1, 5);
    Open();
    EXPECT_FALSE(View->HasSegmentedControls());
    // The tabs object exists in the template and is switched off, so with one board the test
    // checks its active state and not its absence.
    EXPECT_FALSE(View->_tabs.Get()->gameObject()->activeSelf());
    EXPECT_EQ(View->LastTab(), 0);
    // A single board reports the plain "tr_screen". The names ending in a tab are for two boards,
    // as the next test shows.
    EXPECT_EQ(Screens(), std::vector<std::string>{"tr_screen"});
    EXPECT_EQ(View->Pages().size(), 1u);
}

TEST_F(LeaderboardsScreenLogic, TabsOpenTheirBoardReportingTheBestTabOnceAndASwipeOpensWithoutAClick) {
    Make(2, 5);
    Open();
    ASSERT_TRUE(View->HasSegmentedControls());
    EXPECT_EQ(Screens(), std::vector<std::string>{"tr_screen_sum_tab"});
    View->OnTabClicked(1);
    EXPECT_EQ(View->LastTab(), 1);
    // Opening the second board adds its page and keeps the first, so a way back needs no new page.
    EXPECT_EQ(View->Pages().size(), 2u);
    // The open tab's click does nothing.
    View->OnTabClicked(1);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"tr_screen_sum_tab", "tr_screen_best_tab"}));
    // A swipe back opens the total's board and sends no screen event.
    View->OnPageSwiped(0);
    EXPECT_EQ(View->LastTab(), 0);
    EXPECT_EQ(Screens().size(), 2u);
    // The reported kind still names the best tab although the total's board is open now. A swipe
    // changes the open tab and leaves the analytics kind as the last click set it.
    EXPECT_EQ(View->LeaderboardsType(), TournamentsAnalytics::PopupType::tr_screen_best_tab);
}

TEST_F(LeaderboardsScreenLogic, AClosedTabWhoseRankChangedShowsTheBadgeAndTheOpenTabNever) {
    Make(2, 5);
    Seen(0, 9);
    Seen(1, 8);
    Open();
    // Both seen ranks differ from the real place 5, so both boards have a change to show. The open
    // tab still shows no badge, as its board is already in view.
    EXPECT_EQ(Badge(0), "");
    EXPECT_EQ(Badge(1), "!");
    View->OnTabClicked(1);
    // Opening a board records its rank as seen: no badge is left.
    EXPECT_EQ(Badge(0), "");
    EXPECT_EQ(Badge(1), "");
}

TEST_F(LeaderboardsScreenLogic, AFailedRefreshClosesTheScreenOneFrameAfterItIsActiveAgain) {
    Make(1, 5);
    Open();
    // Covered by another window: the popup waits for the screen.
    View->Unsubscribe();
    View->OnRequestAnswered(false);
    // The failed answer is only remembered while the screen is unsubscribed. The pending action
    // then goes from ShowFailPopUp to Close at the next Subscribe, and from Close to None at the
    // one after, which schedules the way back. This fixture sets no module root, so just the
    // states are checked here.
    EXPECT_EQ(View->PendingAction(), Screen::ActionAfterRequest::ShowFailPopUp);
    View->Subscribe();
    EXPECT_EQ(View->PendingAction(), Screen::ActionAfterRequest::Close);
    // The popup closes: the screen is active again and goes back a frame later.
    View->Unsubscribe();
    View->Subscribe();
    EXPECT_EQ(View->PendingAction(), Screen::ActionAfterRequest::None);
    const auto backs = [this] { return std::count(Manager->Calls.begin(), Manager->Calls.end(), "Back"); };
    // Nothing goes back inside Subscribe itself; the call comes from a later frame.
    EXPECT_EQ(backs(), 0);
    Harness.Step(2);
    EXPECT_EQ(backs(), 1);
    // A reply that came is nothing to act on.
    View->OnRequestAnswered(true);
    EXPECT_EQ(View->PendingAction(), Screen::ActionAfterRequest::None);
}

TEST_F(LeaderboardsScreenLogic,
       AFinishedTournamentWaitsForTheMoveScrollsToThePlaceHoldsASecondThenCallsBack) {
    Make(2, 30);
    Seen(0, 35);
    Open();
    LeaderboardView* page = View->OpenPage();
    ASSERT_NE(page, nullptr);
    // The seen rank 35 against the real place 30 starts the move as the board opens, so the finish
    // below arrives in the middle of it.
    ASSERT_TRUE(page->Animating());
    int done = 0;
    // The finish is asked for while the move still runs, so the callback has to wait for it. The
    // counter shows both that it doesn't come early and that it comes once.
    View->ProceedTournamentFinished([&] { ++done; });
    // The buttons and tabs are dead meanwhile.
    View->OnTabClicked(1);
    // The click is ignored from the moment the finish was asked for, so the board being played out
    // can't be swapped away.
    EXPECT_EQ(View->LastTab(), 0);
    // The move (0.3 + 0.4 + 1 + 0.3 s) ends centred on the final place: the
    // play-out needs no scroll and calls back as it ends.
    Harness.Step(114, 1.0f / 60);
    // The move lasts 2.0 s. After 114 frames of 1/60 s, or 1.9 s, it is still under way, and the
    // next 12 frames bring the time to 2.1 s, so the two checks bracket its end.
    EXPECT_EQ(done, 0);
    Harness.Step(12, 1.0f / 60);
    EXPECT_EQ(done, 1);
    // Scrolled away, it centres the final place over a second and holds one.
    page->List()->ForceScrollToIndex(0);
    View->ProceedTournamentFinished([&] { ++done; });
    // Away from the player's place the finish needs its own scroll: one second to travel and one
    // to hold. The same 1.9 s and 2.1 s bracket therefore fits this 2.0 s as well.
    EXPECT_TRUE(page->Animating());
    Harness.Step(114, 1.0f / 60);
    EXPECT_EQ(done, 1);
    Harness.Step(12, 1.0f / 60);
    EXPECT_EQ(done, 2);
}

TEST_F(LeaderboardsScreenLogic, BoardsWithoutThePlayerOfOneRowOrWithASeenRankPastThemOpenWithoutAMove) {
    const struct {
        const char* Name;
        int Rows;
        int Place; // -1: no row is the player's (migrated data)
        int SeenRank;
    } cases[] = {
        {"no player's row", 40, -1, -1},
        {"no player's row, a rank seen before", 40, -1, 3},
        {"a board of one row", 1, 0, -1},
        {"a seen rank past the board", 40, 5, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A place of -1 gives a board on which no row is the player's, and the row count of the
        // third case leaves nowhere to move to.
        Make(1, c.Place, c.Rows);
        // A seen rank of -1 in the table means the player never looked, so no visit is recorded at
        // all.
        if (c.SeenRank >= 0) {
            Seen(0, c.SeenRank);
        }
        Open();
        LeaderboardView* page = View->OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->Animating());
        // Skipping the move must not cost rows: the page still lists the whole board, 40 rows or
        // the single one.
        EXPECT_EQ(page->ShownRows().size(), static_cast<std::size_t>(c.Rows));
        // One and a half seconds of frames would show a move that started late.
        Harness.Step(90, 1.0f / 60);
        EXPECT_FALSE(page->Animating());
        // The screen goes before the next round, whose Make destroys the event it points to.
        Engine::Object::DestroyImmediate(View->gameObject());
    }
}

TEST_F(LeaderboardsScreenLogic, AnEmptyScreenCallsTheFinishBackAtOnce) {
    Make(1, 5);
    // The boards are emptied after the event was built and before the screen opens, so the screen
    // meets a valid tournament with nothing to show.
    Event->Leaderboards.clear();
    Open();
    EXPECT_EQ(View->OpenPage(), nullptr);
    EXPECT_TRUE(Screens().empty()) << "an empty screen reports nothing";
    int done = 0;
    View->ProceedTournamentFinished([&] { ++done; });
    // The callback has already run when the call returns, without a frame in between. A caller
    // waiting for the finish would otherwise hang on a screen with no page to animate.
    EXPECT_EQ(done, 1);
}

// A page template whose root has no board view (a broken build of the
// page): the screen opens, its tabs, a swipe and a refresh do nothing, the finish
// comes back at once and no half-made page is left in the strip.
TEST_F(LeaderboardsScreenLogic, PagesWithoutABoardViewLeaveTheScreenUsableAndEmpty) {
    // Registered after the fixture's constructor has put the real templates in place, so this one
    // is what the screen gets. The constructor registers the real ones again for the next test.
    Engine::TemplateRegistry::Register(Screen::PageTemplateName, [](Engine::Transform* parent) {
        return Engine::GameObject::Create("Page without a view", parent);
    });
    for (const int boards : {1, 2}) {
        SCOPED_TRACE(boards);
        Make(boards, 5);
        Open();
        // The template was instantiated, but without a board view the result is not taken as a
        // page, so there is no open page and the page list stays empty.
        EXPECT_EQ(View->OpenPage(), nullptr);
        EXPECT_TRUE(View->Pages().empty());
        View->OnTabClicked(1);
        View->OnPageSwiped(0);
        View->OnRequestAnswered(true);
        // Half a second of frames lets any work put off to a later frame run before the strip is
        // checked for leftovers.
        Harness.Step(30, 1.0f / 60);
        EXPECT_EQ(View->_leaderboardsContainer.Get()->childCount(), 0);
        int done = 0;
        View->ProceedTournamentFinished([&] { ++done; });
        EXPECT_EQ(done, 1);
        // Hiding is part of the check too: it has to cope with having no open page.
        View->Hide(false, false);
        Harness.Step();
        Engine::Object::DestroyImmediate(View->gameObject());
    }
}

// A face in a line: title, then the calibration text and count, or each
// shown row (name key, place, change) and the score row.
std::string Summary(const TournamentsWidgetRules::Face& face) {
    std::string line = face.TitleKey;
    // A face in calibration ends here, so any rows or score it may carry don't show up in the
    // line. The count is added only when it is set, which is how the last game's text without a
    // number differs from "calibration 3".
    if (face.Calibration) {
        return line + " | " + face.CalibrationKey +
               (face.CalibrationCount ? " " + std::to_string(*face.CalibrationCount) : std::string());
    }
    for (const auto* row : {&face.First, &face.Second}) {
        if (row->Visible) {
            // The place is printed as the face holds it, already counted from 1, so a player at
            // index 5 reads as 6. The number after it is the change of place, 0 when nothing
            // moved.
            line +=
                " | " + row->NameKey + " " + std::to_string(row->Place) + " " + std::to_string(row->Delta);
        }
    }
    if (face.SecondInUpperHalf) {
        line += " (upper half)";
    }
    if (face.ScoreVisible) {
        line += " | " + face.ScoreNameKey + " " + std::to_string(face.Score) + (face.Star ? " star" : "");
    }
    return line;
}

TEST_F(LeaderboardsScreenLogic, TheResultCardsFaceFollowsCalibrationAndTheBoards) {
    TournamentsSettings settings;
    settings.UseStarIconOnWidget = true;
    // One game left picks a text of its own without a number, while three left give the general
    // text with the count. Once no games are left, two boards fill both rows with places, and one
    // board shows its place and then the score: 9000 - 15 = 8985 for the total, 4000 - 5 = 3995
    // for the best.
    const struct {
        int Boards; // 1: the total's alone, -1: the best's alone
        int GamesLeft;
        const char* Face;
    } cases[] = {
        {2, 1, "tournaments_widget_title_1 | tournaments_widget_calibration_1"},
        {2, 3, "tournaments_widget_title_1 | tournaments_widget_calibration 3"},
        {2, 0,
         "tournaments_widget_title_1 | tournaments_widget_total_score 6 0 | tournaments_widget_best_score 6 "
         "0"},
        {1, 0,
         "tournaments_widget_title | tournaments_widget_position 6 0 | tournaments_widget_total_stars 8985 "
         "star"},
        // The star is for the total's score only.
        {-1, 0,
         "tournaments_widget_title | tournaments_widget_position 6 0 (upper half) | "
         "tournaments_widget_best_score 3995"},
    };
    for (const auto& c : cases) {
        Make(c.Boards, 5, 40, c.GamesLeft);
        EXPECT_EQ(Summary(TournamentsWidgetRules::FaceOf(*Event, settings)), c.Face);
    }
}

// A game the server has not counted yet stands in the score row as waiting,
// its own score there, in place of the lower row; the places wait with it,
// and the total's row shows the total with the waiting game counted.
TEST_F(LeaderboardsScreenLogic, TheResultCardsFaceShowsAWaitingGamesScoreUntilAReplyCountsIt) {
    TournamentsSettings settings;
    // With a waiting game the first row of a total's board is named by the total score, even when
    // that board stands alone, where it would otherwise read as the position. The best's board
    // alone keeps the position.
    const struct {
        int Boards;
        const char* Face;
        bool TotalWaits;
    } cases[] = {
        {2,
         "tournaments_widget_title_1 | tournaments_widget_total_score 6 0 | tournaments_widget_score_waiting "
         "1683",
         true},
        {1,
         "tournaments_widget_title | tournaments_widget_total_score 6 0 | tournaments_widget_score_waiting "
         "1683",
         true},
        {-1,
         "tournaments_widget_title | tournaments_widget_position 6 0 (upper half) | "
         "tournaments_widget_score_waiting 1683",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Boards);
        Make(c.Boards, 5);
        // Taken before the waiting score is set, so the expected sum below starts from the score
        // the server has counted.
        const std::int32_t counted = Event->Score;
        Event->Data.Progress().PendingScore = 1683;
        const TournamentsWidgetRules::Face face = TournamentsWidgetRules::FaceOf(*Event, settings);
        EXPECT_EQ(Summary(face), c.Face);
        EXPECT_TRUE(face.WaitingForUpdate) << "the places wait with it";
        // Where there is a total's board the first row carries the counted score plus 1683. With
        // the best's board alone it stays empty, as a best score is not a sum of games.
        EXPECT_EQ(face.First.WaitingScore,
                  c.TotalWaits ? std::optional<std::int32_t>(counted + 1683) : std::nullopt);
        EXPECT_FALSE(face.Second.WaitingScore);
    }
    // The event is the one left by the last round. Clearing the waiting score alone turns the face
    // back, without a new event.
    Event->Data.Progress().PendingScore = 0;
    const TournamentsWidgetRules::Face counted = TournamentsWidgetRules::FaceOf(*Event, settings);
    EXPECT_FALSE(counted.WaitingForUpdate) << "counted";
    EXPECT_FALSE(counted.First.WaitingScore);
}

TEST_F(LeaderboardsScreenLogic,
       TheResultCardShowsWithATournamentAndItsSeeAllCallsOnceHoweverOftenSubscribed) {
    Make(2, 5);
    TournamentsSettings settings;
    Events::TournamentEvent* shown = nullptr;
    int seeAll = 0;
    TournamentsWidgetServices services;
    // The lambda reads the local by reference, so the test can give the card a tournament and take
    // it away again without setting the services anew.
    services.Current = [&] { return shown; };
    services.Settings = &settings;
    services.SeeAll = [&] { ++seeAll; };
    TournamentsWidgetController* card = TournamentsWidgetTemplate::Build(Canvas->transform());
    card->SetServices(services);
    int hidden = 0;
    const auto counted = card->OnHide().Subscribe([&] { ++hidden; });
    // No tournament: the card is off.
    card->Show();
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // Showing the card without a tournament ends in its hide event, so a listener can react to the
    // card staying off.
    EXPECT_EQ(hidden, 1);
    shown = Event.get();
    card->Show();
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_TRUE(card->IsSeeAllShown());
    EXPECT_TRUE(card->_activeState.Get()->activeSelf());
    EXPECT_EQ(card->_row1.Position.Get()->text(), "6");
    // If Subscribe added a click handler without Unsubscribe taking the old one off, the handlers
    // would pile up over these rounds and the single click below would count more than once.
    for (int i = 0; i < 3; ++i) {
        card->Unsubscribe();
        card->Subscribe();
    }
    card->_seeAllButton.Get()->onClick().Invoke();
    EXPECT_EQ(seeAll, 1);
    // The tournament goes while shown: no way on, the face stays.
    shown = nullptr;
    card->UpdateTournamentStats();
    // Without a tournament the button has nowhere to lead and goes, while the row keeps its last
    // text "6", the 1-based form of place 5.
    EXPECT_FALSE(card->IsSeeAllShown());
    EXPECT_EQ(card->_row1.Position.Get()->text(), "6");
}

TEST_F(LeaderboardsScreenLogic, TheResultCardsBadgeShowsALossAndHidesNoChange) {
    TournamentsWidgetController* card = TournamentsWidgetTemplate::Build(Canvas->transform());
    Make(2, 5);
    TournamentsSettings settings;
    TournamentsWidgetServices services;
    // The card is built before Make here. That works because the event is looked up when the card
    // asks for it, which first matters at Show below.
    services.Current = [this] { return Event.get(); };
    services.Settings = &settings;
    card->SetServices(services);
    card->Show();
    // The first reply changes no place: no badge.
    EXPECT_FALSE(card->_row1.Badge.Get()->gameObject()->activeSelf());
    // The next one drops the player two places on both boards.
    const TournamentsResponseTournamentData later = Reply(2, 7, 40, 0);
    // The player goes from index 5 to index 7, so the row reads 8 and the change is 2. The badge
    // shows the bare amount and leaves the direction to the arrow.
    Event->UpdateWithResponse(&later, true);
    card->UpdateTournamentStats();
    // Taken by reference, so the checks after the next update read the row's new state and not a
    // copy of the old one.
    const auto& row = card->_row2;
    EXPECT_EQ(row.Position.Get()->text(), "8");
    ASSERT_TRUE(row.Badge.Get()->gameObject()->activeSelf());
    EXPECT_EQ(row.Delta.Get()->text(), "2");
    EXPECT_TRUE(row.Down.Get()->activeSelf());
    EXPECT_FALSE(row.Up.Get()->activeSelf());
    // Waiting for the server: the total's row shows the total in place of
    // its place (no offline mark), no badge, and the waiting score in place
    // of the lower row.
    Event->WaitingForUpdate = true;
    card->UpdateTournamentStats();
    const auto& first = card->_row1;
    EXPECT_FALSE(first.NoInternet.Get()->activeSelf());
    ASSERT_TRUE(first.Position.Get()->gameObject()->activeSelf());
    // Compared with the event's own local total, which is the number that takes the place of the
    // position while the reply is awaited.
    EXPECT_EQ(first.Position.Get()->text(), std::to_string(Event->LocalTotalScore()));
    EXPECT_FALSE(first.Badge.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(row.Container.Get()->activeSelf());
    EXPECT_TRUE(card->_scoreRow.Get()->activeSelf());
}

TEST(TournamentsWidgetRulesTest, TheRetryButtonFitsItsTextWithinSeventyTwoToAHundredAndTen) {
    using TournamentsWidgetRules::RetryButtonSize;
    // The button is the text plus 20, held between 72 and 110. A text of 52 gives exactly 72 and
    // one of 50 is raised to it, 60 gives 80, and 90 gives exactly 110. At 100 the sum of 120 is
    // cut to 110 and the flag turns true, which the widget uses to let the text shrink.
    const struct {
        float Text;
        RetryButtonSize Button;
    } cases[] = {
        {50, {72, false}}, {52, {72, false}}, {60, {80, false}}, {90, {110, false}}, {100, {110, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentsWidgetRules::RetryButtonWidth(c.Text), c.Button) << c.Text;
    }
}

TEST(TournamentsWidgetRulesTest, TheAnimatedMovePlansItsRowsMaskAndScrollByDirection) {
    // "hidden row, mask top or bottom, centred first by rank R / index I,
    // scroll target"
    const auto summary = [](const TournamentsWidgetRules::RankChangePlan& plan) {
        if (!plan.Plays) {
            return std::string("nothing");
        }
        std::string line = "hide " + std::to_string(plan.HiddenRow) + (plan.MaskUp ? " top" : " bottom");
        // A plan centres by rank, by index or not at all. Rank wins if both are set, and "stays"
        // means the list begins where it already is.
        line += plan.CentreRank    ? " R" + std::to_string(*plan.CentreRank)
                : plan.CentreIndex ? " I" + std::to_string(*plan.CentreIndex)
                                   : std::string(" stays");
        line += " to " + std::to_string(plan.ScrollTarget);
        return line + (plan.FirstDown ? " first-down" : "") + (plan.FinalOrderFirst ? " final-first" : "");
    };
    // Ranks are 0-based. A mask at the top scrolls to the row after the final one, as 0 > 2 gives
    // 3, and a mask at the bottom to the row before it, as 9 > 3 gives 2. Plans that start from
    // the final order hide the player's final row, 0 for 5 > 0, and the others hide the row last
    // seen, 9 for 9 > 3.
    const struct {
        int From, To;
        const char* Plan;
    } cases[] = {
        {0, 2, "hide 0 top R2 to 3 first-down"},
        {9, 3, "hide 9 bottom stays to 2"},
        {5, 0, "hide 0 top I6 to 1 final-first"},
        {2, 5, "hide 5 bottom R2 to 4 final-first"},
        {-1, -1, "nothing"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(summary(TournamentsWidgetRules::PlanRankChange(c.From, c.To)), c.Plan)
            << c.From << " > " << c.To;
    }
}

// The result card configured as a new widget over the tournament of the
// fixture, online unless `Online` is cleared; `Retries` counts its requests.
class AnimatedWidget : public LeaderboardsScreenLogic {
protected:
    // Builds and shows the card over the current event, so Make, Seen and Online have to be set
    // beforehand. The trailing frame lets the card lay itself out before its list is measured.
    TournamentsWidgetController* Card(bool playAnimation = true) {
        TournamentsWidgetController* card = TournamentsWidgetTemplate::Build(Canvas->transform());
        TournamentsWidgetServices services;
        services.Current = [this] { return Event.get(); };
        services.Settings = &Settings;
        services.IsOnline = [this] { return Online; };
        services.Retry = [this] { ++Retries; };
        services.PinOrientation = [this](bool pinned) { Pins.push_back(pinned); };
        card->SetServices(services);
        // Subscribed before the card is configured and shown, because the first reports are sent
        // while that happens. The subscription is held in a member so that it lasts as long as the
        // test.
        Loaded = card->OnTournamentDataLoaded.Subscribe(
            [this](TournamentsWidgetRules::TournamentsWidgetScrollState state) { Reports.push_back(state); });
        card->SetWidgetConfiguration(true, playAnimation, LeaderboardType::total_score);
        card->Subscribe();
        card->Show();
        Harness.Step();
        return card;
    }
    static WidgetLeaderboardView* Board(TournamentsWidgetController* card) {
        return card->_animState.Get()->Leaderboard();
    }
    static float Position(TournamentsWidgetController* card) {
        return Board(card)->List()->GetComponent<Engine::ScrollRect>()->verticalNormalizedPosition();
    }
    // Where the list stands with `index` at its top.
    static float AtTop(TournamentsWidgetController* card, int index) {
        // The list's own geometry turns an index into a scroll position, so the expected values
        // follow the row height and the length of the board instead of being written out.
        return Board(card)->List()->Geometry().NormalizedPosForIndex(index);
    }
    static float CentredOn(TournamentsWidgetController* card, int index) {
        const auto g = Board(card)->List()->Geometry();
        // The index is moved up by the number of entries that fit above the centre, which makes
        // the wanted row the middle one instead of the top one.
        return g.NormalizedPosForIndex(index - g.EntriesShiftToCenter());
    }
    static std::string PlaceOfCopy(TournamentsWidgetController* card) {
        // The copy is the extra row that stands in for the player's during the move. Without one
        // the answer is "(none)", which can't be mistaken for a place.
        const auto* copy = Board(card)->Copy();
        return copy ? copy->transform()
                          ->Find("Rank")
                          ->Find("Place")
                          ->GetComponent<Engine::TextComponent>()
                          ->text()
                    : "(none)";
    }
    static bool RowShown(TournamentsWidgetController* card, int index) {
        const auto& rows = Board(card)->List()->ItemViews();
        const auto found = rows.find(index);
        // False both for a row that has no view, because it is out of the visible range, and for
        // one whose view is switched off, as the hidden row is during the move.
        return found != rows.end() && found->second->gameObject()->activeSelf();
    }
    // The places the rows show, by index, for the first `count` rows.
    static std::vector<int> Places(TournamentsWidgetController* card, int count) {
        std::vector<int> places;
        for (int i = 0; i < count; ++i) {
            places.push_back(Board(card)->Rows()[static_cast<std::size_t>(i)].Pos);
        }
        return places;
    }
    // Runs frames of 0.01 s, fine enough to look just before and just after a change. The half
    // added before the cast rounds, so a product such as 25.999 still gives 26 frames.
    void Seconds(float seconds) { Harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    TournamentsSettings Settings;
    bool Online = true;
    int Retries = 0;
    std::vector<bool> Pins;
    std::vector<TournamentsWidgetRules::TournamentsWidgetScrollState> Reports;
    Base::Subscription Loaded;
};

TEST_F(AnimatedWidget, FromFirstToThirdTheCopyStaysOnTopWhileTheListScrollsUnderItStepByStep) {
    Make(1, 2);
    Seen(0, 0);
    TournamentsWidgetController* card = Card();
    ASSERT_TRUE(card->_animState.Get()->gameObject()->activeSelf());
    EXPECT_EQ(card->_titleText.Get()->text(), "") << "no texts here; the key is the single board's";
    // The state is reported as the card shows, before the animation is asked for, so a listener
    // can decide when to play it.
    EXPECT_EQ(Reports, std::vector{TournamentsWidgetRules::TournamentsWidgetScrollState::Animation});
    EXPECT_EQ(card->_animState.Get()->State(), WidgetAnimationState::WidgetState::Show);
    std::vector<bool> animating;
    const auto watched = card->OnAnimatingStateChanged.Subscribe([&](bool on) { animating.push_back(on); });
    card->TryPlayAnimation();
    EXPECT_EQ(animating, std::vector<bool>{true});
    EXPECT_FALSE(card->_seeAllButton.Get()->interactable()) << "while the board moves";
    EXPECT_FALSE(RowShown(card, 0)) << "the copy stands in for it";
    EXPECT_FLOAT_EQ(Board(card)->List()->rectTransform()->offsetMax().y, -52) << "the mask's top shrinks";
    // The plan for 0 > 2 centres on rank 2, counted from 1, which is the row at index 1.
    EXPECT_NEAR(Position(card), CentredOn(card, 1), 1e-4);
    const float start = Position(card);
    Seconds(0.02f);
    // The copy carries the final place, index 2 shown as 3, almost from the start, while the rows
    // under it still stand as last seen.
    EXPECT_EQ(PlaceOfCopy(card), "3") << "the copy's rank at 0.01 s";
    Seconds(0.26f);
    // 0.28 s have passed here, just short of the start of the scroll, so the position must be
    // exactly the first one.
    EXPECT_FLOAT_EQ(Position(card), start) << "the scroll starts at 0.3 s";
    EXPECT_EQ(Places(card, 3), (std::vector<int>{0, 1, 2})) << "as last seen";
    Seconds(0.5f);
    // At 0.78 s the list is between its two ends. The normalized position falls as the list moves
    // down, so it lies below the start and above the target.
    EXPECT_LT(Position(card), start);
    EXPECT_GT(Position(card), AtTop(card, 3));
    Seconds(0.55f);
    // 1.33 s after the start the move is over, and the listener has heard one beginning and one
    // end.
    EXPECT_EQ(animating, (std::vector<bool>{true, false}));
    EXPECT_NEAR(Position(card), AtTop(card, 3), 1e-4);
    EXPECT_TRUE(card->_seeAllButton.Get()->interactable());
    // The numbers read the same before and after, because rows are numbered by where they stand.
    // What changed is who stands there, so the next check looks for the player on index 2.
    EXPECT_EQ(Places(card, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Board(card)->Rows()[2].IsPlayer()) << "the final order";
    // Recording the new rank is what keeps the next card from playing the same move again.
    EXPECT_EQ(Event->Data.Progress().SeenPlayerRanks[0], 2) << "the visit is recorded";
    EXPECT_EQ(Pins, (std::vector<bool>{true, false}));
}

TEST_F(AnimatedWidget, FromTenthToFourthTheRowsBetweenAreRenumberedAtTheEnd) {
    Make(1, 3);
    Seen(0, 9);
    TournamentsWidgetController* card = Card();
    card->TryPlayAnimation();
    EXPECT_FALSE(RowShown(card, 9));
    EXPECT_FLOAT_EQ(Board(card)->List()->rectTransform()->offsetMin().y, 51) << "the mask's bottom shrinks";
    // The rows start in the old order with the player at index 9 and are put in the final one when
    // the move ends.
    EXPECT_TRUE(Board(card)->Rows()[9].IsPlayer()) << "as last seen";
    Seconds(1.25f);
    // The two checks at 1.25 s and 1.35 s bracket the end of the move.
    EXPECT_TRUE(Board(card)->Animating());
    Seconds(0.1f);
    EXPECT_FALSE(Board(card)->Animating());
    EXPECT_NEAR(Position(card), AtTop(card, 2), 1e-4);
    EXPECT_TRUE(Board(card)->Rows()[3].IsPlayer());
    // The player passes six rows, so those from 3 to 8 each go down by one. Without renumbering,
    // the list would show a place twice and skip another.
    EXPECT_EQ(Places(card, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(PlaceOfCopy(card), "4");
    // Played once: a new show of the card keeps the final order.
    card->Show();
    // The board doesn't fall back to the order last seen, although the card was shown anew.
    EXPECT_TRUE(Board(card)->Rows()[3].IsPlayer());
    EXPECT_FALSE(Board(card)->Animating());
}

TEST_F(AnimatedWidget, OfflineItShowsTheRetryWhoseAnswerBringsTheBoardAndReportsTwiceAtFirst) {
    using State = WidgetAnimationState::WidgetState;
    using Scroll = TournamentsWidgetRules::TournamentsWidgetScrollState;
    Make(1, 3);
    Seen(0, 9);
    Online = false;
    TournamentsWidgetController* card = Card(false);
    WidgetAnimationState* face = card->_animState.Get();
    EXPECT_EQ(face->State(), State::NoInternet);
    // Both states are sent, in this order, within the first show. A listener has to accept the
    // second one as the later word.
    EXPECT_EQ(Reports, (std::vector{Scroll::NoInternet, Scroll::Animation}))
        << "offline, the tournament not waiting";
    ASSERT_EQ(Analytics->EventsNamed("tournaments_screen").size(), 1u);
    EXPECT_EQ(Analytics->EventsNamed("tournaments_screen")[0].Param("screen").value_or(""),
              "tr_no_connection");
    // Subscribed again and again: one retry a click.
    for (int i = 0; i < 3; ++i) {
        card->Unsubscribe();
        card->Subscribe();
    }
    // The connection is back before the click, so what follows depends on the loader's own time
    // and not on the network.
    Online = true;
    face->_retryButton.Get()->onClick().Invoke();
    EXPECT_EQ(Retries, 1);
    EXPECT_EQ(face->State(), State::Loading);
    const auto actions = Analytics->EventsNamed("tournaments_screen_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Param("action").value_or(""), "retry");
    Seconds(4.9f);
    // The loader stays for its full five seconds even though the card is online and the tournament
    // isn't waiting: still there at 4.9 s, gone at 5.1 s.
    EXPECT_EQ(face->State(), State::Loading);
    Seconds(0.2f);
    EXPECT_EQ(face->State(), State::Show);
    EXPECT_TRUE(Board(card)->Rows()[3].IsPlayer()) << "without the move: in its final order";
    EXPECT_EQ(Reports.size(), 2u) << "reported once per card";
}

TEST_F(AnimatedWidget, TheLoaderGivesWayToTheRetryAfterFiveSecondsWhileTheTournamentWaits) {
    using State = WidgetAnimationState::WidgetState;
    Make(1, 3);
    // This flag alone separates the test from the one before: online, but with the reply still
    // out, the five seconds end in the retry instead of the board.
    Event->WaitingForUpdate = true;
    TournamentsWidgetController* card = Card();
    WidgetAnimationState* face = card->_animState.Get();
    EXPECT_EQ(face->State(), State::Loading);
    EXPECT_TRUE(Reports.empty()) << "nothing is in yet";
    Seconds(4.9f);
    EXPECT_EQ(face->State(), State::Loading);
    Seconds(0.2f);
    // The face and the board swap places, so a board with outdated places isn't left behind the
    // message.
    EXPECT_EQ(face->State(), State::NoInternet);
    EXPECT_TRUE(face->_noInternet.Get()->activeSelf());
    EXPECT_FALSE(face->_board.Get()->activeSelf());
}

TEST_F(AnimatedWidget, TheRetryButtonTakesItsTextsWidthWithinItsBounds) {
    Make(1, 3);
    Online = false;
    TournamentsWidgetController* card = Card(false);
    WidgetAnimationState* face = card->_animState.Get();
    face->SetRetryText("Retry");
    // The short text falls under the lower bound, so the button keeps 72. The layout's preferred
    // width and the real size must agree, or the text would be laid out for another width than the
    // button has.
    EXPECT_FLOAT_EQ(face->_layoutElementRetry.Get()->preferredWidth(), 72);
    EXPECT_FLOAT_EQ(face->_layoutElementRetry.Get()->rectTransform()->sizeDelta().x, 72);
    EXPECT_FALSE(face->_textRetry.Get()->enableAutoSizing());
    face->SetRetryText("Connect to the internet once more");
    EXPECT_FLOAT_EQ(face->_layoutElementRetry.Get()->preferredWidth(), 110);
    EXPECT_TRUE(face->_textRetry.Get()->enableAutoSizing()) << "the long text shrinks into the button";
}

TEST_F(LeaderboardsScreenWithUi, TheOrientationIsPinnedWhileTheMoveRunsOnlyWithTheModulesAutorotationOn) {
    for (const bool autorotation : {true, false}) {
        SCOPED_TRACE(autorotation ? "autorotation on" : "autorotation off");
        // The list lives as long as the fixture, so each round starts by clearing what the one
        // before recorded.
        Pins.clear();
        Start(autorotation);
        Make(2, 30);
        Seen(0, 35);
        Open();
        ASSERT_TRUE(View->OpenPage()->Animating());
        EXPECT_EQ(Pins, autorotation ? std::vector<bool>{true} : std::vector<bool>{});
        // 130 frames are about 2.17 s, just past the 2.0 s of the move.
        Harness.Step(130, 1.0f / 60);
        ASSERT_FALSE(View->OpenPage()->Animating());
        EXPECT_EQ(Pins, autorotation ? (std::vector<bool>{true, false}) : std::vector<bool>{});
        Engine::Object::DestroyImmediate(View->gameObject());
        // Cleared because the screen is already destroyed: the fixture's destructor would
        // otherwise destroy it again, and the next round's Start replaces the controllers with no
        // screen over them.
        View = nullptr;
    }
}

// The screen's own template on one device: the band above the boards, the
// boards under it and the prize strip at the band's bottom, by page switcher
// and avatars; the strip is stretched only where the band is narrower than
// the strip and its margins, and shows the open board's first three.
struct BandOnDevice {
    // The numbers are tied together. Two boards make the band 48 taller than one, for the tabs,
    // and avatars add 8, as 310, 262, 302 and 254 show for the phone. The boards then get the
    // rest, 667 - 310 = 357.
    const char* Name;
    int Width, Height;
    // Two boards and one, avatars on; then the same with avatars off.
    std::array<float, 4> Top;
    // The first value is with avatars and the second without.
    std::array<float, 2> StripY;
    float BoardsGap;
    bool Stretched;
};

class LeaderboardsScreenBand : public LeaderboardsScreenWithUi,
                               public ::testing::WithParamInterface<BandOnDevice> {
protected:
    // GetParam is static, so it can be called here while the first base is being built, before the
    // parameter interface itself is.
    LeaderboardsScreenBand()
        : LeaderboardsScreenWithUi(
              Engine::DeviceProfile::ForWindow(GetParam().Width, GetParam().Height, 160)) {}
};

TEST_P(LeaderboardsScreenBand, TheBandTheBoardsAndThePrizeStripTakeTheDevicesMeasures) {
    const BandOnDevice& d = GetParam();
    for (int i = 0; i < 4; ++i) {
        // Even rounds have two boards and the first two rounds have avatars, which matches the
        // order of Top: two and one with avatars, then two and one without.
        const int boards = i % 2 == 0 ? 2 : 1;
        const bool avatars = i < 2;
        SCOPED_TRACE(std::to_string(boards) + (avatars ? " boards, avatars on" : " boards, avatars off"));
        // Set before Start and Open, so the strip is built for the right case from the beginning.
        Game.Enabled = avatars;
        Start();
        Make(boards, 5);
        Open();
        Harness.Step();
        const float top = d.Top[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(View->_topRt.Get()->rect().height, top);
        EXPECT_FLOAT_EQ(View->_bottomRt.Get()->rect().height, static_cast<float>(d.Height) - top)
            << "the boards take the rest";
        EXPECT_FLOAT_EQ(View->_leaderboardsArea.Get()->offsetMax().y, -d.BoardsGap);
        auto* prizes = View->_prizesContainer.Get();
        const Engine::RectTransform* strip = prizes->rectTransform();
        EXPECT_FLOAT_EQ(strip->anchoredPosition().y, d.StripY[avatars ? 0 : 1]);
        // The strip is 359 wide and needs 16 more for its margins. A width of 375 just fits it,
        // while 360 does not, so there it becomes 360 - 16 = 344.
        EXPECT_FLOAT_EQ(strip->rect().width, d.Stretched ? static_cast<float>(d.Width) - 16 : 359);
        EXPECT_FLOAT_EQ(prizes->Place(0)->Root()->rect().height, avatars ? 117 : 113) << "gold stands taller";
        EXPECT_FLOAT_EQ(prizes->Place(1)->Root()->rect().height, avatars ? 106 : 102);
        EXPECT_EQ(prizes->Place(0)->Avatar()->gameObject()->activeSelf(), avatars);
        // Gold, silver and bronze: the total score's first three.
        const auto name = [prizes](int place) {
            return prizes->Place(place)->Root()->Find("Name")->GetComponent<Engine::TextComponent>()->text();
        };
        EXPECT_EQ(name(0), "player 0");
        EXPECT_EQ(name(2), "player 2");
        Engine::Object::DestroyImmediate(View->gameObject());
        View = nullptr;
    }
}

// The device's name becomes part of the test's name, where googletest accepts only letters, digits
// and underscores. That is why the tablet names have no space.
INSTANTIATE_TEST_SUITE_P(
    Devices, LeaderboardsScreenBand,
    ::testing::Values(BandOnDevice{"Phone", 375, 667, {310, 262, 302, 254}, {12, 16}, 4, false},
                      BandOnDevice{"NarrowPhone", 360, 640, {310, 262, 302, 254}, {12, 16}, 4, true},
                      BandOnDevice{"TabletPortrait", 768, 1024, {355, 307, 347, 299}, {24, 28}, 24, false},
                      BandOnDevice{"TabletLandscape", 1024, 768, {347, 299, 339, 291}, {16, 20}, 8, false}),
    [](const ::testing::TestParamInfo<BandOnDevice>& device) { return std::string(device.param.Name); });

// The strip follows the open board: the best score's first three once its
// tab opens, and the player's own place reads as the player's.
TEST_F(LeaderboardsScreenWithUi, ThePrizeStripShowsTheOpenBoardsFirstThree) {
    Start();
    Make(2, 1);
    Open();
    auto* prizes = View->_prizesContainer.Get();
    ASSERT_NE(prizes, nullptr);
    // Places on the strip count from 0, so the player made at index 1 stands on silver.
    EXPECT_TRUE(prizes->Place(1)->IsPlayer());
    EXPECT_FALSE(prizes->Place(0)->IsPlayer());
    EXPECT_TRUE(prizes->Place(1)->Root()->Find("Border")->gameObject()->activeSelf());
    const auto score = [prizes](int place) {
        return prizes->Place(place)->Root()->Find("Score")->GetComponent<Engine::TextComponent>()->text();
    };
    // No localization is set in this test and the digits come out plain. The next test sets one
    // and reads grouped scores.
    EXPECT_EQ(score(0), "9000") << "the total scores";
    View->OnTabClicked(1);
    // The strip is read after two frames, giving the newly opened board time to hand over its
    // first three.
    Harness.Step(2);
    EXPECT_EQ(score(0), "4000") << "the best scores";
    EXPECT_TRUE(prizes->Place(1)->IsPlayer());
}

// While a game waits for the server the player's podium place reads as the
// player's row does: the total with the game counted, marked as waiting, the
// best as it stands, marked too. The reply that counts the game comes while
// the boards are open: both read the counted score alone.
TEST_F(LeaderboardsScreenWithUi, ThePlayersPodiumPlaceAndRowShowAWaitingGameUntilAReplyCountsIt) {
    Start();
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        Localization::Testing::FilesOf(
            {Localization::Testing::JsonFile("en", {{"tournaments_score_waiting", "{0} (waiting)"}}, true,
                                             false, {Localization::Testing::Lang("en")})},
            false),
        nullptr, nullptr, nullptr);
    // The provider is initialized before the controller that reads from it, and both before Open,
    // so the screen finds the waiting text when it first writes a score.
    provider->Initialize();
    Services.Localization = std::make_shared<Localization::LocalizationControllerBase>(provider);
    Services.Localization->Initialize();
    Make(2, 1);
    // Small on purpose: 8997 + 2 = 8999 stays under the leader's 9000, so the player keeps silver
    // and the same podium place can be read throughout.
    Event->Data.Progress().PendingScore = 2;
    Open();
    auto* prizes = View->_prizesContainer.Get();
    ASSERT_NE(prizes, nullptr);
    const auto shown = [&](int tab) {
        std::string row = "(no row)";
        // Goes through the rows of the given page and picks the player's by its data. Both texts
        // are returned in one line, so a podium and a row that disagree show up together.
        for (auto* entry : View->Pages()[static_cast<std::size_t>(tab)]
                               .Get()
                               ->gameObject()
                               ->GetComponentsInChildren<UI::LeaderboardPlayerEntryView>()) {
            if (entry->UserInfo() && entry->UserInfo()->IsPlayer()) {
                row = entry->transform()->Find("Score")->GetComponent<Engine::TextComponent>()->text();
            }
        }
        // Checked first so that a wrong order is reported as such and not as a wrong score read
        // off somebody else.
        if (!prizes->Place(1)->IsPlayer()) {
            return "(the player left silver) | " + row;
        }
        return prizes->Place(1)->Root()->Find("Score")->GetComponent<Engine::TextComponent>()->text() +
               " | " + row;
    };
    EXPECT_EQ(shown(0), "8,999 (waiting) | 8,999 (waiting)") << "8,997 and the game's 2, below the first";
    View->OnTabClicked(1);
    Harness.Step(2);
    EXPECT_EQ(shown(1), "3,999 (waiting) | 3,999 (waiting)") << "the best counts no sum";
    // The server's reply counts the game: 8,999 on the total's board.
    TournamentsResponseTournamentData counted = Reply(2, 1, 40, 0);
    counted.Scores[1].Ts += 2;
    // The waiting score is cleared along with the reply that contains it. Left in place, the same
    // 2 would be added to a total that already has them.
    Event->Data.Progress().PendingScore = 0;
    Event->UpdateWithResponse(&counted, true);
    // The test tells both pages of the new data itself, since it doesn't raise the root's update
    // event. The closed page is told too, because its board is read once its tab opens again.
    for (int tab : {0, 1}) {
        View->Pages()[static_cast<std::size_t>(tab)].Get()->OnLeaderboardUpdated(
            1, Event->GetPlayerRank(tab), Event->Leaderboards[static_cast<std::size_t>(tab)]);
    }
    // Two seconds let the pages finish changing their rows before the texts are read.
    Harness.Step(120, 1.0f / 60);
    // Counted, the podium's score is grouped as the row's.
    EXPECT_EQ(shown(1), "3,999 | 3,999");
    View->OnTabClicked(0);
    Harness.Step(120, 1.0f / 60);
    EXPECT_EQ(shown(0), "8,999 | 8,999");
}

// A failed refresh while the window is the active one: the fail popup at
// once, and once it closes the window goes back a frame later; the full
// screen and the result card's sheet alike.
TEST_F(LeaderboardsScreenWithUi, AFailedRefreshWhileActiveShowsTheFailPopupAtOnceThenGoesBack) {
    for (const char* window :
         {Screen::TemplateName, TournamentsLeaderboardsModalScreenController::ModalTemplateName}) {
        SCOPED_TRACE(window);
        // Messages and calls outlast the round, so they are cleared for the counts below to belong
        // to this window alone.
        Windows.Messages.clear();
        Manager->Calls.clear();
        Start();
        Make(1, 5);
        Open(window);
        View->OnRequestAnswered(false);
        EXPECT_EQ(Windows.Messages.size(), 1u) << "at once";
        // With the window active, the wait for a Subscribe is skipped: the popup is already up and
        // the next step is to close.
        EXPECT_EQ(View->PendingAction(), Screen::ActionAfterRequest::Close);
        // The popup closes: the window is active again.
        View->Unsubscribe();
        View->Subscribe();
        const auto backs = [this] {
            return std::count(Manager->Calls.begin(), Manager->Calls.end(), "Back");
        };
        EXPECT_EQ(backs(), 0);
        Harness.Step(2);
        EXPECT_EQ(backs(), 1);
        Engine::Object::DestroyImmediate(View->gameObject());
        View = nullptr;
    }
}

TEST_F(LeaderboardsScreenWithUi, HidingTheScreenMidMoveLetsTheOrientationGo) {
    Start();
    Make(1, 30);
    Seen(0, 35);
    Open();
    // The release has to follow from hiding the screen. The move would have let go only at its
    // end, which a hidden screen doesn't reach, and the device would stay pinned.
    ASSERT_EQ(Pins, std::vector<bool>{true});
    View->Hide(false, false);
    Harness.Step(2);
    EXPECT_EQ(Pins, (std::vector<bool>{true, false}));
}

TEST_F(LeaderboardsScreenWithUi,
       ABoardsAvatarPrizeBadgesItsTabHoldsItsMoveAndIsPromotedOnceAFrameAfterItOpens) {
    // Filled before Make, which copies the prizes into the reply. The prize covers three places of
    // the best score's board, and the player at index 5 wins none of them.
    Prizes.push_back(
        {42, "max_score", 3, 0, static_cast<std::int32_t>(TournamentsAvatarGiveType::PrizePlace)});
    Start();
    Make(2, 5);
    // The seen rank 9 against the real 5 would start a move on this tab at once. That makes its
    // absence further down a sign that the promotion holds it back.
    Seen(1, 9);
    Open();
    Harness.Step(2);
    EXPECT_EQ(Windows.Promotions, std::vector<std::string>{}) << "the total score offers nothing";
    EXPECT_EQ(Badge(1), "!") << "its promotion is still to come";
    View->OnTabClicked(1);
    EXPECT_FALSE(View->OpenPage()->Animating()) << "the move waits for the promotion";
    EXPECT_EQ(Windows.Promotions, std::vector<std::string>{});
    Harness.Step(2);
    EXPECT_EQ(Windows.Promotions, std::vector<std::string>{"42 max_score"});
    View->OnTabClicked(0);
    EXPECT_EQ(Badge(1), "");
    View->OnTabClicked(1);
    Harness.Step(2);
    // Coming back to the board opens no second promotion, although the list of opened ones could
    // hold it.
    EXPECT_EQ(Windows.Promotions, std::vector<std::string>{"42 max_score"}) << "once per board kind";
}

// The open board's active gift at a row index, or null.
const UI::LeaderboardPlayerEntryGift* GiftAt(const LeaderboardView* page, int index) {
    // The list keeps views just for rows near the visible part, so a row scrolled away gives null
    // here. Tests scroll to a row before asking for its gift.
    const auto& rows = page->List()->ItemViews();
    const auto found = rows.find(index);
    const auto* gift = found == rows.end() ? nullptr : found->second->Gift();
    return gift && gift->IsActive() ? gift : nullptr;
}

// The first three places win avatar 42; its promotion popup is up, their
// gifts unseen until they land.
class LeaderboardsScreenPromotion : public LeaderboardsScreenWithUi {
protected:
    LeaderboardView* OpenUnderPromotion() {
        // Opens the screen up to the moment the promotion is showing and returns the page. Nothing
        // sets a seen rank, so no move mixes with the gifts' flight.
        Prizes.push_back(
            {42, "total_score", 3, 0, static_cast<std::int32_t>(TournamentsAvatarGiveType::PrizePlace)});
        Start();
        Make(1, 5);
        Open();
        Harness.Step(2);
        EXPECT_EQ(Windows.Promotions, std::vector<std::string>{"42 total_score"});
        LeaderboardView* page = View->OpenPage();
        for (int place = 0; place < 3; ++place) {
            const auto* gift = GiftAt(page, place);
            // Expectations and a plain check are used here because googletest's ASSERT macros
            // return without a value and can't be used in a function that returns the page.
            EXPECT_NE(gift, nullptr) << place;
            if (gift) {
                EXPECT_FLOAT_EQ(gift->GetComponent<Engine::CanvasGroup>()->alpha(), 0) << "until it lands";
                EXPECT_EQ(gift->AvatarId(), 42u) << place;
            }
        }
        EXPECT_EQ(GiftAt(page, 3), nullptr) << "three prize places";
        return page;
    }
    void ExpectGiftsShown(const LeaderboardView* page) const {
        for (int place = 0; place < 3; ++place) {
            // A failed ASSERT leaves this helper and not the test that called it; it keeps the
            // next line from reading a missing gift.
            ASSERT_NE(GiftAt(page, place), nullptr) << place;
            EXPECT_FLOAT_EQ(GiftAt(page, place)->GetComponent<Engine::CanvasGroup>()->alpha(), 1) << place;
        }
    }
};

TEST_F(LeaderboardsScreenPromotion, ClosingThePromotionFliesTheGiftsToThePrizeRowsOfTheOpenBoard) {
    LeaderboardView* page = OpenUnderPromotion();
    EXPECT_FALSE(page->CanPlayFlyGiftAnimation()) << "the prize pictures are still loading";
    // The maker is set before the loads are ended, as ending a load is what delivers a picture.
    Game.MakePicture = [] {
        return std::make_shared<Corvane::Avatars::AvatarsEngineSprite>(Engine::Sprite::Create(
            Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4}));
    };
    // Ends loads until none is left, as the flight is allowed only when the prize pictures are all
    // in.
    while (!Game.Loads.empty()) {
        Game.EndLoad();
    }
    EXPECT_TRUE(page->CanPlayFlyGiftAnimation());
    ASSERT_TRUE(Windows.CloseLastPromotion);
    Windows.CloseLastPromotion();
    EXPECT_TRUE(page->IsFlyAnimationPlaying());
    const Engine::Transform* flying = page->transform()->Find("FlyGifts");
    ASSERT_EQ(flying->childCount(), 3);
    // Each item shows the picture of the gift it flies to, the lowest place
    // leaving first.
    for (int i = 0; i < 3; ++i) {
        // Flying item i belongs to place 2 - i: the first child goes to index 2, bronze, and the
        // last to index 0, gold.
        const Engine::Transform* picture = flying->GetChild(i)->Find("Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->gameObject()->activeSelf()) << i;
        ASSERT_NE(GiftAt(page, 2 - i)->GetAvatarSprite(), nullptr);
        EXPECT_EQ(picture->GetComponent<Engine::Image>()->sharedSprite(),
                  GiftAt(page, 2 - i)->GetAvatarSprite())
            << i;
    }
    // Four seconds cover the whole flight and the moves after it, so the items must be gone and
    // the page at rest.
    Harness.Step(240, 1.0f / 60);
    EXPECT_FALSE(page->Animating());
    EXPECT_EQ(flying->childCount(), 0);
    // The board ends centred on the player, under the prize strip: the
    // prize rows show their landed gifts when scrolled back to.
    page->ForceScrollToRank(0);
    // After the jump to the top the rows need a frame to get their views back.
    Harness.Step();
    ExpectGiftsShown(page);
}

TEST_F(LeaderboardsScreenPromotion, WithoutEveryPrizePictureNothingFliesAndTheGiftsShowWhereTheyAre) {
    LeaderboardView* page = OpenUnderPromotion();
    ASSERT_TRUE(Windows.CloseLastPromotion);
    Windows.CloseLastPromotion();
    // No load was ended in this test, so the pictures are missing when the popup closes. The gifts
    // must then show at once, with no frame run, or the prize rows would stay empty.
    EXPECT_FALSE(page->IsFlyAnimationPlaying());
    EXPECT_EQ(page->transform()->Find("FlyGifts")->childCount(), 0);
    ExpectGiftsShown(page);
}

TEST_F(LeaderboardsScreenWithUi, TheTournamentGoneWhileOpenSendsCloseAndGoesBack) {
    Start();
    Make(1, 5);
    Open();
    // The root follows no tournament now.
    Root.TournamentUpdated.Invoke();
    // The screen goes back within the event itself; no frame is run before the check.
    EXPECT_EQ(std::count(Manager->Calls.begin(), Manager->Calls.end(), "Back"), 1);
    const auto actions = Analytics->EventsNamed("tournaments_screen_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Param("action").value_or(""), "close");
}

// The calibration screen goes with its tournament: an update after which the
// module has no current tournament reports the close and goes back once.
TEST_F(LeaderboardsScreenWithUi, TheCalibrationScreenClosesWhenItsTournamentGoes) {
    // The fixture's constructor registers just the leaderboards' templates, so the calibration
    // screen's are added here.
    TournamentsScreenTemplates::Register();
    Make(1, 5, 40, 3);
    Start();
    Engine::GameObject* object =
        Engine::Instantiate(TournamentsCalibrationScreenController::TemplateName, Canvas->transform(), {});
    auto* screen = object->GetComponent<TournamentsCalibrationScreenController>();
    screen->Init(Manager, nullptr, nullptr);
    TournamentsScreenArgs args;
    args.Settings.Tournament = Event.get();
    args.Settings.Placement = "main_menu";
    args.Services = &Services;
    screen->Open(args);
    screen->Show(false);
    screen->Subscribe();
    Harness.Step();
    const auto closes = [this] {
        int count = 0;
        for (const auto& e : Analytics->EventsNamed("tournaments_screen_action")) {
            // An action without the parameter counts as none, as an empty optional never equals
            // the text.
            count += e.Param("action") == "close" ? 1 : 0;
        }
        return count;
    };
    const auto backs = [this] { return std::count(Manager->Calls.begin(), Manager->Calls.end(), "Back"); };
    ASSERT_EQ(closes(), 0);
    // The count so far is kept, so the checks read the one new call whatever the opening did.
    const auto before = backs();
    Root.TournamentUpdated.Invoke();
    EXPECT_EQ(closes(), 1);
    EXPECT_EQ(backs(), before + 1);
    Root.TournamentUpdated.Invoke();
    EXPECT_EQ(closes(), 1) << "once gone, later updates are not its affair";
    EXPECT_EQ(backs(), before + 1);
    // This screen isn't held in View, so the fixture's destructor doesn't know it. It is destroyed
    // here while the root and the event still exist.
    Engine::Object::DestroyImmediate(object);
}

// A page asking for particles on a row moves the screen's particles there
// and plays them; their scale and gravity follow a reference scale.
TEST_F(LeaderboardsScreenLogic, ARowsParticlesPlayWhereItStandsAndTheirScaleFollowsAReference) {
    Make(1, 5);
    Open();
    Engine::GameObject* holder = Engine::GameObject::Create("Particles", View->transform());
    holder->transform()->SetLocalScale({2, 2, 2});
    Engine::GameObject* effect = Engine::GameObject::Create("Effect", holder->transform());
    effect->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    auto* particles = effect->AddComponent<Engine::ParticleSystem>();
    // The system is kept from starting by itself and stopped, so its playing below can come only
    // from the page's request.
    particles->main().playOnAwake = false;
    particles->Stop();
    View->_particles = particles;
    Engine::GameObject* row = Engine::GameObject::Create("Row", View->transform());
    row->transform()->SetPosition({40, 120, 0});
    View->OpenPage()->OnParticles.Invoke(row->transform());
    EXPECT_TRUE(particles->isPlaying());
    // The holder is what moves, not the effect under it, so the effect keeps its own offset and
    // scale.
    EXPECT_EQ(holder->transform()->position(), (Engine::Vector3{40, 120, 0}));

    // Measured before anything is changed, because SetParticleScale alters the scale this is
    // computed from. Both results are this value times 1.5 and divided by the reference, so a
    // reference of 0.5 gives three times the measured scale.
    const float lossy = effect->transform()->lossyScale().x;
    View->SetParticleGravityModifierMultiplier(0.5f);
    EXPECT_NEAR(particles->main().gravityModifier, lossy * 1.5f / 0.5f, 1e-4);
    View->SetParticleScale(0.5f);
    EXPECT_NEAR(effect->transform()->localScale().x, lossy * 1.5f / 0.5f, 1e-4);
    // Zero would be a division by zero, so the call leaves the scale as the last valid reference
    // set it.
    View->SetParticleScale(0);
    EXPECT_NEAR(effect->transform()->localScale().x, lossy * 1.5f / 0.5f, 1e-4) << "no reference, no change";
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
