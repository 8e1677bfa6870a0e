#include "ScreensTestSupport.h"
#include "core/tasks/CancellationToken.h"
#include "engine/ScrollRect.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeWindowsManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "support/TempFiles.h"
#include "ui/helpers/ScrollRectExtensions.h"
#include "ui/helpers/WindowControllerExtensions.h"
#include "ui/helpers/WindowsManagerExtensions.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <memory>
#include <string>
#include <vector>

// The result windows live in higher subsystems and are found by class name,
// so the test's stand-ins carry those names.
namespace Corvane::Tallyrun::GameUi {
class WinScreenController : public Fakes::FakeWindowController {
public:
    WinScreenController() : FakeWindowController("WinScreen") {}
};
} // namespace Corvane::Tallyrun::GameUi
namespace Corvane::Tallyrun::DailyChallenge {
class DailyChallengeWinScreenTallyrun : public Fakes::FakeWindowController {
public:
    DailyChallengeWinScreenTallyrun() : FakeWindowController("DailyChallengeWin") {}
};
class DailyChallengeLoseScreenTallyrun : public Fakes::FakeWindowController {
public:
    DailyChallengeLoseScreenTallyrun() : FakeWindowController("DailyChallengeLose") {}
};
} // namespace Corvane::Tallyrun::DailyChallenge
namespace Corvane::Tallyrun::ScreensTests {
class AvatarsWindow : public Fakes::FakeWindowController {
public:
    AvatarsWindow() : FakeWindowController("Avatars") {}
};
class SettingsPopup : public Fakes::FakeWindowController {
public:
    SettingsPopup() : FakeWindowController("Settings") {}
};
} // namespace Corvane::Tallyrun::ScreensTests

namespace {

using namespace Corvane;
using Core::Tasks::CancellationTokenSource;
using Fakes::FakeWindowsManager;
using Tallyrun::DailyChallenge::DailyChallengeLoseScreenTallyrun;
using Tallyrun::DailyChallenge::DailyChallengeWinScreenTallyrun;
using Tallyrun::GameUi::WinScreenController;
using Tallyrun::ScreensTests::AvatarsWindow;
using Tallyrun::ScreensTests::SettingsPopup;
namespace Wm = Tallyrun::UI::WindowsManagerExtensions;
namespace Wc = Tallyrun::UI::WindowControllerExtensions;
using Strings = std::vector<std::string>;

class WindowHelpers : public Tallyrun::Testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        manager = Node("Windows")->AddComponent<FakeWindowsManager>();
        // The fake makes each window through the factory registered for its type, so a type has to
        // be added here before a test pushes or opens it.
        manager->Add<WinScreenController>([] { return std::make_shared<WinScreenController>(); });
        manager->Add<DailyChallengeWinScreenTallyrun>(
            [] { return std::make_shared<DailyChallengeWinScreenTallyrun>(); });
        manager->Add<DailyChallengeLoseScreenTallyrun>(
            [] { return std::make_shared<DailyChallengeLoseScreenTallyrun>(); });
        manager->Add<AvatarsWindow>([] { return std::make_shared<AvatarsWindow>(); });
        manager->Add<SettingsPopup>([] { return std::make_shared<SettingsPopup>(); });
    }
    std::string TopId() const {
        // An empty stack gives "none", which the table below uses as an expected top.
        auto top = manager->GetTop();
        return top ? top->ScreenId() : "none";
    }

    FakeWindowsManager* manager = nullptr;
};

TEST_F(WindowHelpers, IsTopComparesScreenIdsOfTheTopWindow) {
    // This controller is never pushed; it only supplies its screen id for the comparison.
    const AvatarsWindow avatars;
    EXPECT_FALSE(Wm::IsTop(*manager, avatars));
    manager->Push<AvatarsWindow>();
    // Another controller of the same screen counts: the id decides.
    EXPECT_TRUE(Wm::IsTop(*manager, avatars));
    manager->Push<SettingsPopup>(true);
    EXPECT_FALSE(Wm::IsTop(*manager, avatars));
}

struct ReturnCase {
    const char* Name;
    // Listed from the bottom of the stack to the top, in the order they are pushed.
    std::vector<int> Windows; // 0 win screen, 1 DC win, 2 DC lose, 3 avatars
    Strings Calls;
    const char* Top;
};

class ReturnToWinScreen : public WindowHelpers, public testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnToWinScreen, GoesBackToTheFirstResultWindowBelowTheTop) {
    for (int w : GetParam().Windows) {
        switch (w) {
        case 0:
            manager->Push<WinScreenController>();
            break;
        case 1:
            manager->Push<DailyChallengeWinScreenTallyrun>();
            break;
        case 2:
            manager->Push<DailyChallengeLoseScreenTallyrun>();
            break;
        default:
            manager->Push<AvatarsWindow>();
            break;
        }
    }
    // Cleared so that only the calls made by the helper are compared.
    manager->Calls.clear();
    Wm::ReturnToWinScreen(*manager);
    EXPECT_EQ(manager->Calls, GetParam().Calls);
    EXPECT_EQ(TopId(), GetParam().Top);
}

// The window on top isn't a target, even when it is a result window: {1, 0} passes over the win
// screen and selects the daily challenge one below it. With {1, 0, 3} the win screen is no longer
// on top and is selected itself. If no result window lies below the top, as with {0} or {3, 3}, a
// single Back is made, which may leave the stack empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnToWinScreen,
    testing::Values(ReturnCase{"WinScreenOnTopGoesBackOnce", {0}, {"Back"}, "none"},
                    ReturnCase{"WinScreenUnderAnotherWindow",
                               {0, 3, 3},
                               {"BackToSelectWindow WinScreenController"},
                               "WinScreen"},
                    ReturnCase{"NoResultWindowGoesBackOnce", {3, 3}, {"Back"}, "Avatars"},
                    ReturnCase{"DailyChallengeLoseScreenUnderAvatars",
                               {2, 3},
                               {"BackToSelectWindow DailyChallengeLoseScreenTallyrun"},
                               "DailyChallengeLose"},
                    ReturnCase{"TheGamesWinScreenOnTopPassesToTheNextOpenOne",
                               {1, 0},
                               {"BackToSelectWindow DailyChallengeWinScreenTallyrun"},
                               "DailyChallengeWin"},
                    ReturnCase{"TheGamesWinScreenComesFirst",
                               {1, 0, 3},
                               {"BackToSelectWindow WinScreenController"},
                               "WinScreen"}),
    [](const testing::TestParamInfo<ReturnCase>& p) { return std::string(p.param.Name); });

TEST_F(WindowHelpers, BackOrOpenOpensGoesBackOrLeavesTheTopWindow) {
    // The three situations in turn: a window that isn't open is opened, one on top is left alone
    // without a call, and one covered by a popup is reached by going back to it.
    Wm::BackOrOpen<AvatarsWindow>(*manager);
    EXPECT_EQ(manager->Calls, Strings({"Open AvatarsWindow"}));
    EXPECT_FALSE(manager->IsTopPopup());

    manager->Calls.clear();
    Wm::BackOrOpen<AvatarsWindow>(*manager);
    EXPECT_TRUE(manager->Calls.empty());

    manager->Push<SettingsPopup>(true);
    manager->Calls.clear();
    Wm::BackOrOpen<AvatarsWindow>(*manager);
    EXPECT_EQ(manager->Calls, Strings({"BackToSelectWindow AvatarsWindow"}));
    EXPECT_EQ(TopId(), "Avatars");
}

TEST_F(WindowHelpers, CloseIfOpenedAndOpenIfNotOpened) {
    EXPECT_FALSE(Wm::CloseIfOpened<SettingsPopup>(*manager));
    EXPECT_TRUE(manager->Calls.empty());

    auto opened = Wm::OpenIfNotOpened<SettingsPopup>(*manager, true);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(manager->IsTopPopup());
    // Null means that the window was already open, so a caller can't use the result without
    // checking it. The depth of 1 shows that no second one was pushed.
    EXPECT_EQ(Wm::OpenIfNotOpened<SettingsPopup>(*manager, true), nullptr);
    EXPECT_EQ(manager->Depth(), 1u);

    EXPECT_TRUE(Wm::CloseIfOpened<SettingsPopup>(*manager));
    EXPECT_EQ(manager->Depth(), 0u);
}

TEST_F(WindowHelpers, AwaitClosingPopupCompletesOneFrameAfterNoPopupIsOnTop) {
    auto none = Wm::AwaitClosingPopup(*manager);
    // Even with no popup at the call the wait isn't finished at once; it still takes one frame.
    EXPECT_FALSE(none.IsCompleted());
    Frames(1);
    EXPECT_TRUE(none.IsCompletedSuccessfully());

    manager->Push<AvatarsWindow>();
    manager->Push<SettingsPopup>(true);
    auto waiting = Wm::AwaitClosingPopup(*manager);
    Frames(5);
    EXPECT_FALSE(waiting.IsCompleted());
    manager->Back();
    // The first frame after Back is where the wait finds the popup gone, and the second is the
    // extra frame it adds before completing.
    Frames(1);
    EXPECT_FALSE(waiting.IsCompleted());
    Frames(1);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(WindowHelpers, AwaitClosingPopupEndsWithItsTokenOrItsManager) {
    manager->Push<SettingsPopup>(true);
    CancellationTokenSource source;
    auto cancelled = Wm::AwaitClosingPopup(*manager, source.Token());
    Frames(2);
    source.Cancel();
    Frames(2);
    // The two endings differ: cancelling the token cancels the task, while losing the manager
    // counts as success although the popup was never closed.
    EXPECT_TRUE(cancelled.IsCanceled());

    auto orphaned = Wm::AwaitClosingPopup(*manager);
    Frames(2);
    Engine::Object::DestroyImmediate(manager->gameObject());
    Frames(3);
    EXPECT_TRUE(orphaned.IsCompletedSuccessfully());
}

TEST_F(WindowHelpers, AwaitClosingWaitsForAWindowOfItsTypeOnly) {
    manager->Push<AvatarsWindow>();
    manager->Push<SettingsPopup>(true);
    auto wait = Wm::AwaitClosing<AvatarsWindow>(*manager);
    // The wait subscribes to the manager's event during the call itself, so a window closed right
    // afterwards isn't missed.
    EXPECT_EQ(manager->WindowClosed().Count(), 1u);
    manager->Back();
    Frames(3);
    EXPECT_FALSE(wait.IsCompleted());
    manager->Back();
    // Closing the awaited window ends the subscription at once, before any frame runs. The task
    // itself completes only on the second frame after that.
    EXPECT_EQ(manager->WindowClosed().Count(), 0u);
    Frames(1);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(WindowHelpers, AwaitClosingIsCancelledWithItsTokenAndLetsGoOfTheEvent) {
    manager->Push<AvatarsWindow>();
    CancellationTokenSource source;
    auto wait = Wm::AwaitClosing<AvatarsWindow>(*manager, source.Token());
    Frames(1);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(wait.IsCanceled());
    // Cancelling must also drop the handler; otherwise an abandoned wait would stay attached to
    // the manager.
    EXPECT_EQ(manager->WindowClosed().Count(), 0u);
}

TEST_F(WindowHelpers, CloseIfTopStepsBackOnlyForTheTopWindow) {
    const AvatarsWindow avatars;
    // A null manager is accepted and nothing happens.
    Wc::CloseIfTop(avatars, nullptr);
    manager->Push<AvatarsWindow>();
    manager->Push<SettingsPopup>(true);
    manager->Calls.clear();
    Wc::CloseIfTop(avatars, manager);
    EXPECT_TRUE(manager->Calls.empty());
    // A temporary controller is enough, because it matches the open popup by its screen id.
    Wc::CloseIfTop(SettingsPopup(), manager);
    EXPECT_EQ(manager->Calls, Strings({"Back"}));
    EXPECT_EQ(TopId(), "Avatars");
}

TEST_F(WindowHelpers, ForceCloseIfTopClosesAtOnceWhenTheManagerAllows) {
    manager->Push<AvatarsWindow>();
    manager->Push<SettingsPopup>(true);
    manager->Calls.clear();
    Wc::ForceCloseIfTop(SettingsPopup(), manager);
    EXPECT_EQ(manager->Calls, Strings({"Back"}));
    EXPECT_EQ(TopId(), "Avatars");
    // The first try closed the window during the call, so no retry may follow in later frames and
    // take the avatars window away too.
    Frames(3);
    EXPECT_EQ(manager->Calls.size(), 1u);
}

TEST_F(WindowHelpers, ForceCloseIfTopTriesAgainEachFrameWhileRefused) {
    manager->Push<AvatarsWindow>();
    manager->Push<SettingsPopup>(true);
    // Refused tries are recorded as well. The call itself uses up the first refusal and the first
    // frame the second; the second frame's try succeeds, which makes three Back calls in all.
    manager->RefuseBacks = 2;
    manager->Calls.clear();
    // A named object that lives to the end of the test, and so through all the frames in which the
    // helper tries again.
    const SettingsPopup popup;
    Wc::ForceCloseIfTop(popup, manager);
    EXPECT_EQ(TopId(), "Settings");
    Frames(1);
    EXPECT_EQ(TopId(), "Settings");
    Frames(1);
    EXPECT_EQ(TopId(), "Avatars");
    EXPECT_EQ(manager->Calls, Strings({"Back", "Back", "Back"}));
    Frames(3);
    EXPECT_EQ(manager->Calls.size(), 3u);
}

TEST_F(WindowHelpers, ForceCloseIfTopStopsOnceTheWindowIsNoLongerOnTop) {
    manager->Push<SettingsPopup>(true);
    // More refusals than the test has frames, so the retries can end only because another window
    // has come on top.
    manager->RefuseBacks = 100;
    const SettingsPopup popup;
    Wc::ForceCloseIfTop(popup, manager);
    manager->Push<AvatarsWindow>();
    // Cleared after the push, which leaves out the refused first try; a Back recorded from here on
    // would have closed the wrong window.
    manager->Calls.clear();
    Frames(3);
    EXPECT_TRUE(manager->Calls.empty());
    EXPECT_EQ(TopId(), "Avatars");
}

// A viewport of 100 × 100 with a content of 80 × 400 anchored at its
// lower-left corner: only the vertical axis can scroll.
class ScrollPositions : public Tallyrun::Testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Engine::GameObject* view = Node("Scroll");
        view->rectTransform()->SetSizeDelta({100, 100});
        scroll = view->AddComponent<Engine::ScrollRect>();
        content = Node("Content", view->transform())->rectTransform();
        // Anchors and pivot in the lower-left corner make positions inside the content count up
        // from its bottom edge, the origin that the expected values use.
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 0});
        content->SetPivot({0, 0});
        content->SetAnchoredPosition({0, 0});
        content->SetSizeDelta({80, 400});
        scroll->SetContent(content);
        scroll->SetViewport(view->rectTransform());
        item = Node("Item", content)->rectTransform();
        item->SetAnchorMin({0, 0});
        item->SetAnchorMax({0, 0});
        item->SetSizeDelta({20, 20});
        // The item's centre is at y = 250 and its upper edge at 260.
        item->SetAnchoredPosition({10, 250});
    }

    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* item = nullptr;
};

TEST_F(ScrollPositions, APointIsCentredAndClampedWhereTheContentCanMove) {
    // Read before the loop as the reference for x: the content is 80 wide in a viewport of 100 and
    // can't move sideways.
    const float currentX = scroll->normalizedPosition().x;
    struct Case {
        float Y;
        float Expected;
    };
    // The content can move 400 - 100 = 300, and a point is centred by taking off half the
    // viewport: 200 gives (200 - 50) / 300 = 0.5. 0 and 40 would fall below 0, and 1000 above 1,
    // so they are clamped; 350 reaches 1 exactly.
    for (const Case c : {Case{0, 0}, Case{40, 0}, Case{200, 0.5f}, Case{350, 1}, Case{1000, 1}}) {
        const auto p =
            Tallyrun::UI::ScrollRectExtensions::CalculateNormalizedScrollPosition(*scroll, {0, c.Y});
        EXPECT_FLOAT_EQ(p.y, c.Expected) << "y " << c.Y;
        // The content fits across: the position there stays as it is.
        EXPECT_FLOAT_EQ(p.x, currentX);
    }
    const auto delta =
        Tallyrun::UI::ScrollRectExtensions::CalculateNormalizedScrollPositionDelta(*scroll, {500, 30});
    // A delta is only divided by the range, without centring: 30 / 300 = 0.1. Across there is no
    // range, so even 500 gives 0.
    EXPECT_FLOAT_EQ(delta.x, 0);
    EXPECT_FLOAT_EQ(delta.y, 0.1f);
}

TEST_F(ScrollPositions, AnElementIsMeasuredFromTheContentsCornerAndScaled) {
    namespace S = Tallyrun::UI::ScrollRectExtensions;
    // Centring the item gives (250 - 50) / 300.
    EXPECT_FLOAT_EQ(S::CalculateNormalizedScrollPosition(*scroll, *item).y, 200.0f / 300.0f);
    // Here the viewport's top is lined up with the item's position, 250, and not with its upper
    // edge: (250 - 100) / 300 = 0.5. The last argument is added to that position, so 30 gives 180
    // / 300 = 0.6.
    EXPECT_FLOAT_EQ(S::CalculateNormalizedScrollPositionAtTop(*scroll, *item, 0), 0.5f);
    EXPECT_FLOAT_EQ(S::CalculateNormalizedScrollPositionAtTop(*scroll, *item, 30), 0.6f);

    // Doubled, the content is 800 high with a range of 700, and the item is at 500: (500 - 50) /
    // 700. The delta is scaled too, so 35 counts as 70 and gives 70 / 700 = 0.1.
    content->SetLocalScale(Engine::Vector3{2, 2, 1});
    EXPECT_FLOAT_EQ(S::CalculateNormalizedScrollPosition(*scroll, *item).y, 450.0f / 700.0f);
    EXPECT_FLOAT_EQ(S::CalculateNormalizedScrollPositionDelta(*scroll, {0, 35}).y, 0.1f);
}

} // namespace

// The main menu lives above this library and is found by its class name, so
// the test's stand-in carries that name.
namespace Corvane::Tallyrun::Menus {
class MainMenuWindowController : public Fakes::FakeWindowController {
public:
    MainMenuWindowController() : FakeWindowController("main_menu") {}
};
} // namespace Corvane::Tallyrun::Menus

namespace {

// A windows manager made once `scene` is the active scene.
class OpenMainMenu : public Tallyrun::Testing::ScreensTest {
protected:
    void Start(Tallyrun::ProjectScenes scene) {
        // Every scene is registered under its enum value, the same number by which it is loaded
        // below. The empty function means that a loaded scene adds no objects of its own.
        for (const auto& entry : EnumNames(Tallyrun::ProjectScenes{})) {
            host.RegisterScene(static_cast<int>(entry.Value), std::string(entry.Name), [] {});
        }
        host.LoadSceneNow(static_cast<int>(scene));
        manager = Node("Windows")->AddComponent<FakeWindowsManager>();
        manager->Add<Tallyrun::Menus::MainMenuWindowController>(
            [] { return std::make_shared<Tallyrun::Menus::MainMenuWindowController>(); });
        manager->Add<AvatarsWindow>([] { return std::make_shared<AvatarsWindow>(); });
    }
    std::string TopId() const {
        auto top = manager->GetTop();
        return top ? top->ScreenId() : "none";
    }

    FakeWindowsManager* manager = nullptr;
    // Declared before the profile, whose data provider is given this path: members are destroyed
    // in reverse order, so the directory outlives the profile.
    Corvane::Tests::TempDirectory folder;
    std::shared_ptr<Tallyrun::Data::GameProfileManager> profile =
        std::make_shared<Tallyrun::Data::GameProfileManager>(
            std::make_shared<Fakes::FakeFolderDataProvider>(folder.Path()), nullptr);
};

TEST_F(OpenMainMenu, InTheMenuSceneGoesBackToTheMainMenuOrOpensIt) {
    Start(Tallyrun::ProjectScenes::Menu);
    manager->Push<Tallyrun::Menus::MainMenuWindowController>();
    manager->Push<AvatarsWindow>();
    manager->Calls.clear();
    Wm::OpenMainMenu(*manager, profile.get());
    EXPECT_EQ(manager->Calls, Strings({"BackToSelectWindow MainMenuWindowController"}));
    EXPECT_EQ(TopId(), "main_menu");
    // The arguments are what a change to the menu scene leaves in the profile, so null shows that
    // the helper stayed within the window stack.
    EXPECT_EQ(profile->GetMainWindowArgs(), nullptr) << "no scene change";
}

TEST_F(OpenMainMenu, ElsewhereLeavesTheDefaultGameForTheMenuAndLoadsIt) {
    Start(Tallyrun::ProjectScenes::Game);
    Wm::OpenMainMenu(*manager, profile.get());
    // Frames are stepped before the active scene is checked, because the helper's scene change
    // isn't expected to be done when the call returns.
    Frames(2);
    EXPECT_TRUE(Tallyrun::SceneHelper::IsMenuScene());
    // From here on the test looks only at the scene and the profile, not at the manager, which was
    // made in the scene that has been left.
    const auto args = profile->GetMainWindowArgs();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->GameType(), Tallyrun::Gameplay::GameType::Default);
    EXPECT_FALSE(args->IsBackFromGameScreen());
    EXPECT_EQ(args->GameData(), nullptr);
}

} // namespace
