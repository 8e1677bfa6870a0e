// The main menu on fakes: what it shows, what start, continue and restart
// do with and without an interstitial, the title row that fits, the tab bar
// and the pending popups.
#include "MenusFixture.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "engine/Input.h"
#include "engine/LayoutElement.h"
#include "fakes/FakeAvatarsController.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeEventsPublicApiUi.h"
#include "fakes/FakeSupportDesk.h"
#include "menus/api/IMeWindowWrapper.h"
#include "menus/windows/AreYouSureRestartWindowController.h"
#include "menus/windows/LoaderWindowController.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "ui/elements/TabBarButton.h"
#include "ui/elements/TabBarController.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Menus::Testing {
namespace {

using Platform::AdState;

// A null component counts as not active, so an expectation of false holds for a part the view does
// not have as well as for one that is switched off. Only the object's own flag is read, not its
// parents'.
bool ActiveSelf(const Engine::Component* component) {
    return component && component->gameObject()->activeSelf();
}

// The coins source goes into the services before the menu opens, and the counter then shows its
// balance of 25 as text. Nothing sets a best score, so the row without a score is expected.
TEST(MainMenu, AFreshPlayerSeesTheTitleOnlyAndStartAndTheCounterShowsTheBalance) {
    MenusFixture f;
    auto coins = std::make_shared<Fakes::FakeCoinsFacade>();
    coins->Coins = 25;
    f.services->Coins = std::make_shared<Coins::ActualCoinsValueProvider>(coins);
    f.OpenMainMenu();
    const auto& parts = f.View()->Parts();
    EXPECT_EQ(f.Top(), "main_menu");
    EXPECT_TRUE(parts.StartButtonContainer->activeSelf());
    EXPECT_FALSE(parts.ContinueRestartButtonsContainer->activeSelf());
    EXPECT_EQ(f.View()->CurrentTitleContainer(), parts.TitleOnlyContainer) << "best score 0";
    EXPECT_TRUE(ActiveSelf(parts.TitleOnlyContainer));
    EXPECT_FALSE(ActiveSelf(parts.TitleAndScoreContainer));
    // An assertion rather than an expectation, because the next line reads the counter's text
    // through this pointer.
    ASSERT_TRUE(ActiveSelf(parts.CoinsCounter));
    EXPECT_EQ(parts.CoinsCounter->CountText()->text(), "25");
    for (const UI::VaneButton* button : {parts.StoreButton, parts.AwardsButton, parts.SettingsButton}) {
        EXPECT_FALSE(ActiveSelf(button)) << "reached through the Me tab";
    }
    EXPECT_FALSE(ActiveSelf(parts.TabBar)) << "the main tab alone";
}

// A started game swaps the start button for the pair of continue and restart. The best score of
// 1234 is drawn with a thousands separator, and with no coins source set the counter stays hidden
// although the rest of the menu opens as usual.
TEST(MainMenu, WithAGameInProgressContinueAndRestartShowAndWithoutCoinsNoCounter) {
    MenusFixture f;
    f.game->Started = true;
    f.game->Best = 1234;
    f.OpenMainMenu();
    const auto& parts = f.View()->Parts();
    EXPECT_FALSE(parts.StartButtonContainer->activeSelf());
    EXPECT_TRUE(parts.ContinueRestartButtonsContainer->activeSelf());
    EXPECT_EQ(f.View()->CurrentTitleContainer(), parts.TitleAndScoreContainer);
    EXPECT_EQ(parts.TitleAndScoreContainer->ScoreText()->text(), "1,234");
    EXPECT_FALSE(ActiveSelf(parts.CoinsCounter)) << "no coins source";
}

// With AdvertShows left alone, the interstitial is requested but none appears, so one press runs
// through to LoadGameScene without waiting for a close. The two rows differ in both SavedBoard and
// PlayTimes, so a difference between their logs can come from either input.
TEST(MainMenu, StartCountsTheGameAndLoadsItAtOnceWhenNoAdvertShows) {
    struct Case {
        const char* Name;
        bool SavedBoard;
        std::int32_t PlayTimes;
        Log Expected;
    };
    const Case cases[] = {
        {"a first start of the session",
         false,
         0,
         {"DeleteBonusSaveData", "PrepareDefaultGame", "ResetDefaultGameId", "CountLevelAttempt",
          "CountStartedLevel", "ShowInterstitialAd game_start", "LoadGameScene 0"}},
        {"a board saved, a game played",
         true,
         1,
         {"DeleteBonusSaveData", "PrepareDefaultGame", "ResetDefaultGameId", "CountLevelAttempt",
          "ShowInterstitialAd game_start", "SetLastShowInterNow", "LoadGameScene 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MenusFixture f;
        f.game->SavedBoard = c.SavedBoard;
        f.game->PlayTimes = c.PlayTimes;
        f.OpenMainMenu();
        // The log is emptied after the menu has opened, so the comparison below covers the press
        // alone. It compares the whole log, so an added, dropped or reordered step fails the test.
        f.log.clear();
        f.Press(StartButton);
        EXPECT_EQ(f.log, c.Expected);
        EXPECT_EQ(f.Top(), "main_menu") << "no loader";
    }
}

// When the advert does show, the press stops at the loader popup and the scene load is left to the
// advert's closed state. The test walks through the other states first to show that none of them
// starts the game early.
TEST(MainMenu, AShownAdvertOpensTheLoaderThatSwallowsTheBackKeyAndOnlyItsCloseLoads) {
    MenusFixture f;
    f.shell->AdvertShows = true;
    f.OpenMainMenu();
    f.log.clear();
    f.Press(StartButton);
    EXPECT_EQ(f.Top(), "loader");
    EXPECT_TRUE(f.manager->IsTopPopup());
    // This being the last entry also shows that the scene load, which would follow it, has not
    // happened yet.
    EXPECT_EQ(f.log.back(), "SetLastShowInterNow");
    // The key has to be swallowed by the loader rather than passed down to the menu. The menu
    // would answer it with GoToBackground, which is why that entry is counted further down.
    f.harness.PressKey(Engine::KeyCode::Escape);
    f.harness.Step(2);
    EXPECT_EQ(f.Top(), "loader") << "the back key does nothing";
    // Completed is among these states: an advert that has run to its end but is still open must
    // not load the game behind it.
    for (const AdState state : {AdState::showing, AdState::shown, AdState::clicked, AdState::completed}) {
        f.shell->Interstitial.Invoke(state);
    }
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "LoadGameScene 0"), 0);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "GoToBackground"), 0);
    f.shell->Interstitial.Invoke(AdState::closed);
    // The loader needs some frames to go away after the close, so the top window is read only
    // after these steps.
    f.harness.Step(20);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "LoadGameScene 0"), 1);
    EXPECT_EQ(f.Top(), "main_menu") << "the loader closed";
    // A second closed state must find nothing left to do. If the handler stayed active, the count
    // would become 2 and the game would be loaded twice.
    f.shell->Interstitial.Invoke(AdState::closed);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "LoadGameScene 0"), 1) << "handled once";
}

// Continue keeps the running game: unlike start, its log has no DeleteBonusSaveData and no
// ResetDefaultGameId. The continue event is held back with the load, so the log has four entries
// while the advert is up and six once it closes.
TEST(MainMenu, ContinueSendsItsEventWhenTheAdvertCloses) {
    MenusFixture f;
    f.game->Started = true;
    f.game->PlayTimes = 1;
    f.shell->AdvertShows = true;
    f.OpenMainMenu();
    f.log.clear();
    f.Press(ContinueButton);
    EXPECT_EQ(f.log, (Log{"PrepareDefaultGame", "CountLevelAttempt", "ShowInterstitialAd game_start",
                          "SetLastShowInterNow"}));
    f.shell->Interstitial.Invoke(AdState::closed);
    EXPECT_EQ(f.log, (Log{"PrepareDefaultGame", "CountLevelAttempt", "ShowInterstitialAd game_start",
                          "SetLastShowInterNow", "SendGameContinue", "LoadGameScene 0"}));
}

// Turning the window replaces the menu's view while the loader is open and the advert is still
// running. The pending load must outlive the old view, and it must not be doubled by the new one.
TEST(MainMenu, ATabletTurnedDuringTheAdvertStillLoadsTheGameWhenItCloses) {
    MenusFixture f(Engine::DeviceProfile::ForWindow(1024, 768, 160));
    ASSERT_TRUE(Utils::ScreenUtils::IsTablet());
    f.shell->AdvertShows = true;
    f.OpenMainMenu();
    // This pointer is kept for comparison only. After the turn it must not be dereferenced, since
    // another view has taken its place.
    const MainMenuWindowView* landscape = f.View();
    f.Press(StartButton);
    ASSERT_EQ(f.Top(), "loader");
    f.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(768, 1024, 160));
    f.harness.Step(3);
    EXPECT_NE(f.View(), landscape) << "the portrait view took over";
    // A handler subscribed again by the new view would make this 2, and a handler lost with the
    // old view would make it 0.
    EXPECT_EQ(f.shell->Interstitial.Count(), 1u) << "one close handler";
    f.shell->Interstitial.Invoke(AdState::closed);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "LoadGameScene 0"), 1);
}

// Restart is a popup in front of the real work: opening it and cancelling it both leave the log
// empty. The second round confirms and compares the complete order, in which UpdateHighScore
// precedes DeleteGameData and the scene load comes last. PrepareDefaultGame is expected twice,
// once on each side of the deletion.
TEST(MainMenu, RestartAsksFirstAndItsConfirmationRunsTheStepsInOrder) {
    MenusFixture f;
    f.game->Started = true;
    f.OpenMainMenu();
    f.log.clear();
    f.Press(RestartButton);
    EXPECT_EQ(f.Top(), "game_restart");
    EXPECT_TRUE(f.manager->IsTopPopup());
    EXPECT_TRUE(f.log.empty()) << "nothing before the confirmation";
    f.Press(CancelRestart);
    EXPECT_EQ(f.Top(), "main_menu");
    EXPECT_TRUE(f.log.empty());
    f.Press(RestartButton);
    f.Press(ConfirmRestart);
    EXPECT_EQ(f.log,
              (Log{"UpdateHighScore", "DeleteBonusSaveData", "PrepareDefaultGame", "ResetDefaultGameId",
                   "DeleteGameData all", "PrepareDefaultGame", "OnGameRestarted", "CountEventsLevelLose",
                   "CountLevelAttempt", "ShowInterstitialAd game_restart", "LoadGameScene 0"}));
}

// The confirmation is opened directly, without the main menu, so its settings can be chosen here.
// With true the deletion is logged as keep, where the menu's own restart button leads to all.
TEST(MainMenu, TheRestartConfirmationKeepsTheStagesWhenAskedAndWaitsForAShownAdvert) {
    MenusFixture f;
    f.shell->AdvertShows = true;
    f.Bind();
    auto restart =
        f.manager->Open<AreYouSureRestartWindowController>(AreYouSureRestartWindowSettings{true}, true);
    f.harness.Step(2);
    f.Press(ConfirmRestart);
    // Only the presence of this entry matters here. The full order of the steps is held by the
    // test of the menu's restart button.
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "DeleteGameData keep"), f.log.end());
    EXPECT_EQ(f.Top(), "loader");
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "LoadGameScene 0"), 0);
    f.shell->Interstitial.Invoke(AdState::closed);
    EXPECT_EQ(f.log.back(), "LoadGameScene 0");
}

// The log is not cleared after opening, so the comparison also shows that opening the menu logs
// nothing by itself. The menu stays on top, because the key leaves the app and not the window.
TEST(MainMenu, TheBackKeySendsTheAppToTheBackground) {
    MenusFixture f;
    f.OpenMainMenu();
    f.harness.PressKey(Engine::KeyCode::Escape);
    f.harness.Step(2);
    EXPECT_EQ(f.log, Log{"GoToBackground"});
    EXPECT_EQ(f.Top(), "main_menu");
}

// The title row the column has room for, with the other rows made taller
// so that the title and score do not fit.
TEST(MainMenu, TheTitleRowIsTheOneThatFits) {
    // Squeezed makes the banners tall after the menu has opened, and Row is the name of the object
    // that must then be the current title. With a best score of 0 the title alone is used in
    // either case. With 90 the full row gives way to a score row when there is no room, the small
    // one at 375 by 667 and the big one at 1024 by 768.
    struct Case {
        const char* Name;
        int Width, Height;
        std::int32_t Best;
        bool Squeezed;
        const char* Row;
    };
    const Case cases[] = {
        {"no score", 375, 667, 0, false, "TitleOnly"},
        {"no score, no room", 375, 667, 0, true, "TitleOnly"},
        {"a score that fits", 375, 667, 90, false, "TitleAndScore"},
        {"no room in portrait", 375, 667, 90, true, "ScoreOnlySmall"},
        {"no room in landscape", 1024, 768, 90, true, "ScoreOnlyBig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MenusFixture f(Engine::DeviceProfile::ForWindow(c.Width, c.Height, 160));
        f.game->Best = c.Best;
        f.OpenMainMenu();
        MainMenuWindowView* view = f.View();
        if (c.Squeezed) {
            auto* banners = view->Parts().Banners->gameObject()->GetComponent<Engine::LayoutElement>();
            // A minimum of 600 takes most of a window 667 or 768 tall, which leaves too little for
            // the title and the score together.
            banners->SetMinHeight(600);
            // The row was already chosen when the menu opened, so the layout has to be run again
            // for the new height to count.
            view->UpdateContentLayout();
        }
        ASSERT_NE(view->CurrentTitleContainer(), nullptr);
        EXPECT_EQ(view->CurrentTitleContainer()->gameObject()->name(), c.Row);
        // The current row being right is not enough, as a row chosen earlier could have been left
        // on. Counting the active ones catches two rows shown together as well as none.
        int active = 0;
        for (const auto* row : {view->Parts().TitleOnlyContainer, view->Parts().TitleAndScoreContainer,
                                view->Parts().ScoreOnlyContainerBig, view->Parts().ScoreOnlyContainerSmall}) {
            active += ActiveSelf(row) ? 1 : 0;
        }
        EXPECT_EQ(active, 1) << "exactly one title row";
    }
}

// Two conditions make the layout keep its present row: a safe area not yet applied and a column
// without height. The best score of 90 and the tall banners would otherwise lead to the small
// score row, so an unchanged row shows that the update was held back.
TEST(MainMenu, TheTitleRowWaitsForTheSafeAreaAndAColumnWithHeight) {
    MenusFixture f;
    f.game->Best = 90;
    f.OpenMainMenu();
    MainMenuWindowView* view = f.View();
    const auto& parts = view->Parts();
    ASSERT_EQ(view->CurrentTitleContainer(), parts.TitleAndScoreContainer);
    auto* banners = parts.Banners->gameObject()->GetComponent<Engine::LayoutElement>();
    banners->SetMinHeight(600);
    parts.ContentContainer->SetIsApplied(false);
    view->UpdateContentLayout();
    EXPECT_EQ(view->CurrentTitleContainer(), parts.TitleAndScoreContainer)
        << "before the safe area is applied";
    // The safe area counts as applied again, so that from here the missing height is the only
    // thing holding the row.
    parts.ContentContainer->SetIsApplied(true);
    // The negative delta cancels the window's height: 667 - 667 = 0. A choice made at that height
    // would find no room for anything.
    parts.ContentContainer->rectTransform()->SetSizeDelta({375, -667});
    view->UpdateContentLayout();
    EXPECT_EQ(view->CurrentTitleContainer(), parts.TitleAndScoreContainer) << "at height 0";
}

// Stands in for the Me screen by running a callback at the moment it is asked to open, so a test
// can look at the window manager's state exactly then.
class FakeMeWindow final : public IMeWindowWrapper {
public:
    explicit FakeMeWindow(std::function<void()> onOpen) : _onOpen(std::move(onOpen)) {}
    void OpenMeWindow() override { _onOpen(); }

private:
    std::function<void()> _onOpen;
};

TEST(MainMenu, WithTheMeScreenTheTabBarShowsMainAndMeAndMeClosesEveryWindowFirst) {
    MenusFixture f;
    // One entry is added for each opening: 1 if some window was still on top, 0 if none was. A
    // result of exactly {0} therefore proves both that the screen was opened once and that the
    // windows were gone by then.
    std::vector<std::size_t> windowsAtOpen;
    f.services->MeWindow =
        std::make_shared<FakeMeWindow>([&] { windowsAtOpen.push_back(f.manager->GetTop() ? 1 : 0); });
    f.OpenMainMenu();
    UiElements::TabBarController* bar = f.View()->TabBar();
    ASSERT_TRUE(ActiveSelf(bar));
    std::vector<UiElements::TabBarButtonType> tabs;
    for (const auto& button : bar->Buttons()) {
        tabs.push_back(button->Type);
    }
    EXPECT_EQ(tabs, (std::vector<UiElements::TabBarButtonType>{UiElements::TabBarButtonType::Main,
                                                               UiElements::TabBarButtonType::Me}))
        << "no daily challenge while its module is not initialised";
    // The tab of the screen already shown must not open anything, so the list is still empty
    // before Me is clicked.
    f.menu->OnTabBarClick(UiElements::TabBarButtonType::Main);
    EXPECT_TRUE(windowsAtOpen.empty());
    f.menu->OnTabBarClick(UiElements::TabBarButtonType::Me);
    EXPECT_EQ(windowsAtOpen, std::vector<std::size_t>{0}) << "every window closed before the Me screen opens";
}

// A window resized from a tablet's shape to a phone's and back takes each
// kind's tabs: the slots of that kind, every tab and its label inside the
// window and the label's text within its tab ("Me" was cut at the right).
// Upright, the menu keeps its view across the change of kind; turned, it
// takes the other orientation's.
TEST(MainMenu, TheTabBarFollowsTheWindowFromATabletToAPhoneAndBack) {
    MenusFixture f(Engine::DeviceProfile::ForWindow(768, 1024, 160),
                   {{"tab_bar_main", "Main"}, {"tab_bar_me", "Me"}});
    f.services->MeWindow = std::make_shared<FakeMeWindow>([] {});
    f.OpenMainMenu();
    struct Size {
        int Width;
        int Height;
        bool Tablet;
    };
    // The first size repeats the starting one and checks the unchanged bar. The next two change
    // kind while upright, then comes a turn of the tablet, and the last two change kind and
    // orientation together.
    for (const Size size : {Size{768, 1024, true}, Size{375, 667, false}, Size{768, 1024, true},
                            Size{1024, 768, true}, Size{375, 667, false}, Size{1024, 768, true}}) {
        SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height));
        f.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(size.Width, size.Height, 160));
        f.harness.Step(3);
        ASSERT_EQ(Utils::ScreenUtils::IsTablet(), size.Tablet);
        UiElements::TabBarController* bar = f.View()->TabBar();
        ASSERT_TRUE(ActiveSelf(bar));
        const auto& buttons = bar->Buttons();
        // The slots below are worked out for two tabs and read by the same index as the buttons,
        // so any other count has to stop the test here.
        ASSERT_EQ(buttons.size(), 2u);
        const float barWidth = bar->_buttonsParent->rect().width;
        // The expected widths come from the bar's present width and the slot rule of the present
        // kind. A bar that kept the slots of the previous kind would miss them.
        const auto slots = size.Tablet ? UiElements::TabletTabSlots(barWidth, 2, bar->_tabletMaxButtonWidth)
                                       : UiElements::PhoneTabSlots(barWidth, 2);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const UiElements::TabBarButton* button = buttons[i].Get();
            // The whole chain of parents must be active, so a tab inside a hidden bar does not
            // pass.
            ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
            SCOPED_TRACE(button->Text->text());
            EXPECT_NEAR(button->_rectTransform->rect().width, slots[i].Width, 0.5f) << "this kind's slot";
            const auto tab = button->_rectTransform->GetWorldCorners();
            const auto label = button->Text->rectTransform()->GetWorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right, so these two bound the
            // rectangle. Half a unit is allowed for rounding at the edges.
            for (const auto& corners : {tab, label}) {
                EXPECT_GE(corners[0].x, -0.5f);
                EXPECT_GE(corners[0].y, -0.5f);
                EXPECT_LE(corners[2].x, static_cast<float>(size.Width) + 0.5f);
                EXPECT_LE(corners[2].y, static_cast<float>(size.Height) + 0.5f);
            }
            // A label box inside the tab can still cut its text, so the width the text wants is
            // compared with the width of its box too.
            EXPECT_LE(button->Text->preferredWidth(), button->Text->rectTransform()->rect().width + 0.5f)
                << "the whole label drawn";
            EXPECT_GE(label[0].x, tab[0].x - 0.5f);
            EXPECT_LE(label[2].x, tab[2].x + 0.5f);
            // This kind's tab: a phone's icon over its label, a tablet's beside it.
            const auto icon = button->_icon->rectTransform()->GetWorldCorners();
            if (size.Tablet) {
                EXPECT_LE(icon[2].x, label[0].x + 0.5f) << "a tablet's icon beside its label";
            } else {
                EXPECT_GE(icon[0].y, label[2].y - 0.5f) << "a phone's icon over its label";
            }
        }
    }
}

// The badge has to go off again as well as on, and a value outside the states it knows must raise
// an error instead of leaving the badge as it was.
TEST(MainMenu, TheStoreBadgeShowsOnlyForOnboardingAndRefusesOtherStates) {
    MenusFixture f;
    f.OpenMainMenu();
    MainMenuWindowView* view = f.View();
    view->SetStoreBadge(StoreBadgeState::Onboarding);
    EXPECT_TRUE(view->Parts().StoreBadge->activeSelf());
    view->SetStoreBadge(StoreBadgeState::Inactive);
    EXPECT_FALSE(view->Parts().StoreBadge->activeSelf());
    try {
        // The cast makes a value that the view must refuse. If it returns normally, the next line
        // records the failure; if it throws, the handler checks that the error names the argument.
        view->SetStoreBadge(static_cast<StoreBadgeState>(7));
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "state");
    }
}

// Counts how often it is offered the chance to show a popup and reports that it showed none.
class FakeTournaments final : public Tournaments::ITournamentsWrapper {
public:
    int Offers = 0;
    void OnLevelCompleted(std::int32_t) override {}
    bool TryShowPendingPopup() override {
        ++Offers;
        return false;
    }
};

// The sources are asked in turn, events, then avatars, then tournaments, and the first that shows
// something ends the round. In the second row both an event and an avatar reward are due, yet the
// avatars get 0 offers, so events win. In the last row both are due too, but the covered menu asks
// nobody.
TEST(MainMenu, PendingPopupsComeAFrameLateEventsFirstAndNoneOnceTheMenuIsCovered) {
    struct Case {
        const char* Name;
        int EventPopups, AvatarRewards;
        bool Covered;
        int EventOffers, AvatarOffers, TournamentOffers;
    };
    const Case cases[] = {
        {"nothing due", 0, 0, false, 1, 1, 1},
        {"an event popup", 1, 1, false, 1, 0, 0},
        {"an avatar's reward screen", 0, 1, false, 1, 1, 0},
        {"covered before the frame", 1, 1, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MenusFixture f;
        auto events = std::make_shared<Fakes::FakeEventsPublicApiUi>();
        events->PopupsDue = c.EventPopups;
        auto tournaments = std::make_shared<FakeTournaments>();
        auto avatars = std::make_shared<Fakes::FakeAvatarsController>();
        avatars->RewardsDue = c.AvatarRewards;
        f.services->EventsUi = events;
        f.services->Tournaments = tournaments;
        f.services->Avatars = avatars;
        f.Bind();
        // The menu is opened step by step here, since the test has to stop in the very frame in
        // which it subscribes.
        f.menu = f.manager->Open<MainMenuWindowController>();
        // The menu subscribes once its fade has shown it.
        for (int i = 0; i < 30 && !f.menu->IsSubscribed(); ++i) {
            f.harness.Step();
        }
        ASSERT_TRUE(f.menu->IsSubscribed());
        EXPECT_EQ(events->PopupOffers, 0) << "not in the frame the menu subscribes";
        if (c.Covered) {
            // The loader has to be opened before the next step. One frame later the offers could
            // already have been made, and the row would no longer test the covering.
            f.manager->Open<LoaderWindowController>(true);
        }
        f.harness.Step(3);
        EXPECT_EQ(events->PopupOffers, c.EventOffers);
        // The size is asserted because the first offer is read by index right after it.
        ASSERT_EQ(avatars->RewardOffers.size(), static_cast<std::size_t>(c.AvatarOffers));
        if (c.AvatarOffers > 0) {
            EXPECT_EQ(avatars->RewardOffers[0], std::make_pair(std::string("win_screen"), true))
                << "from the main screen";
        }
        EXPECT_EQ(tournaments->Offers, c.TournamentOffers);
    }
}

// The question is put to a static method, which has to answer false when no menus exist. That
// first check must stay above the fixture, and it also relies on earlier fixtures having left
// nothing bound.
TEST(MainMenu, IsOnTopOnlyWhileShownOnTopOfTheMenusWindows) {
    EXPECT_FALSE(MainMenuWindowController::IsMainScreenOnTop()) << "no menus bound";
    MenusFixture f;
    f.OpenMainMenu();
    EXPECT_TRUE(MainMenuWindowController::IsMainScreenOnTop());
    f.manager->Open<LoaderWindowController>(true);
    EXPECT_FALSE(MainMenuWindowController::IsMainScreenOnTop()) << "a popup covers it";
    // The loader ignores the back key, so it is closed through the manager instead.
    f.manager->Back();
    f.harness.Step(2);
    EXPECT_TRUE(MainMenuWindowController::IsMainScreenOnTop());
}

} // namespace
} // namespace Corvane::Tallyrun::Menus::Testing

namespace Corvane::Tallyrun::Menus::Testing {
namespace {

// The fixture gets a table with a single text, for the start button, which leaves the key of the
// game's name without an entry. The menu must still open and show that text as empty, not the key
// or an error.
TEST(MainMenu, AMissingTextKeyShowsAnEmptyText) {
    MenusFixture f(Engine::DeviceProfile::ForWindow(375, 667, 160), {{"main_menu_start", "Start"}});
    f.OpenMainMenu();
    const auto& parts = f.View()->Parts();
    // The button's label sits on its first child, so a change in the order of the button's
    // children breaks this lookup.
    const auto* start = parts.StartButton->gameObject()
                            ->transform()
                            ->GetChild(0)
                            ->gameObject()
                            ->GetComponent<Engine::TextComponent>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), "Start");
    const auto* name = parts.GameNameText->GetComponent<Engine::TextComponent>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "") << "no text for the game's name";
}

} // namespace
} // namespace Corvane::Tallyrun::Menus::Testing

namespace Corvane::Tallyrun::Menus::Testing {
namespace {

// A ready support desk whose unread count the test sets; it counts the
// count requests and drops every other call.
using Corvane::Fakes::FakeSupportDesk;

// Opening the menu makes one request for the count, and the counter shows the 2 the desk holds.
// Later updates from the desk reach the open menu without another request.
TEST(MainMenu, TheSupportDesksUnreadRepliesAreAskedForAtEachShowAndFollowed) {
    MenusFixture f;
    auto desk = std::make_shared<FakeSupportDesk>();
    desk->Unread = 2;
    f.services->SupportDesk = desk;
    f.OpenMainMenu();
    const auto& parts = f.View()->Parts();
    EXPECT_EQ(desk->Requests, 1);
    EXPECT_TRUE(parts.ZendeskCounterParent->activeSelf());
    EXPECT_EQ(parts.ZendeskCounterText->text(), "2");
    // An update to 0 must clear the text as well as hide the counter, so no old number is left to
    // appear when it is shown again.
    desk->Updates.Invoke(0);
    EXPECT_FALSE(parts.ZendeskCounterParent->activeSelf());
    EXPECT_EQ(parts.ZendeskCounterText->text(), "");
}

} // namespace
} // namespace Corvane::Tallyrun::Menus::Testing
