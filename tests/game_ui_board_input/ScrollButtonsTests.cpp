/*
 * Checks the two buttons that scroll the board by steps, and the detector that counts scrolls made
 * by hand. The fixture puts a button page over a board input scene, and each test creates its
 * controller itself, so that configuration values and button states can be set beforehand.
 * Positions are expressed in cell sides above or below the viewport, which keeps the expected
 * distances independent of the screen size. The detector tests feed drags from the input listener
 * to the scroll view and read the resulting count from a profile kept in memory.
 */
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/ui/Button.h"
#include "fakes/FakeConfigController.h"
#include "game_ui/board/input/InputListener.h"
#include "game_ui/board/scroll/BoardScrollButtonsContent.h"
#include "game_ui/board/scroll/BoardScrollButtonsController.h"
#include "game_ui/board/scroll/BoardScrollDetector.h"
#include "game_ui_board_input/BoardInputScene.h"
#include "records/api/IGameProfileManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// Frames of 10 ms.
void Advance(Testing::BoardInputScene& scene, float seconds) {
    scene.Harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f);
}

// The position is relative to the middle of the page, which lies at screen point (200, 400): an
// offset of (100, 350) puts the button at (300, 750), where the tests tap.
Engine::Button* MakeButton(const char* name, Engine::Transform* parent, Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->rectTransform()->SetSizeDelta({60, 60});
    go->rectTransform()->SetAnchoredPosition(position);
    go->AddComponent<Engine::Graphic>();
    return go->AddComponent<Engine::Button>();
}

// The page of the two buttons above the board (screen points (100, 750) and
// (300, 750)), and the controller over the real scroll controller.
class ScrollButtonsTest : public ::testing::Test {
protected:
    // The flag is on by default here, and the test of the disabled state turns it off again before
    // it creates its controller.
    ScrollButtonsTest() {
        Config->Values["drag_select_enabled"] = 1;
        Config->Load();
        GameObject* page = GameObject::Create("ScrollButtons",
                                              Scene.Harness.host().GetRootGameObjects().front()->transform());
        Content = page->AddComponent<BoardScrollButtonsContent>();
        Content->ButtonUp = MakeButton("Up", page->transform(), {-100, 350});
        Content->ButtonDown = MakeButton("Down", page->transform(), {100, 350});
        // Runs a frame with the new page before a test reads sizes or taps a button.
        Scene.Harness.Step();
    }

    // Made on demand and not in the constructor, because some tests first change the configuration
    // or the visibility of the buttons.
    std::unique_ptr<BoardScrollButtonsController> MakeController() {
        return std::make_unique<BoardScrollButtonsController>(Params, *Scene.Scroll, Scene.Signals,
                                                              Scene.Events, Content);
    }
    float Side() const { return Scene.Scroll->CellViewSize(); }
    // The distance the content can travel; what is above and what is below the viewport always add
    // up to it.
    float Range() const { return Scene.Views.ScrollContent->rect().height - Scene.Scroll->ViewportHeight(); }
    // Leaves `sides` cell sides of board above the viewport.
    void PlaceAbove(float sides) {
        // Normalized position 1 is the top and 0 the bottom. With a range of 40 sides, 10 sides
        // above gives 1 - 10 / 40 = 0.75. The range is the divisor, so the board has to be taller
        // than the viewport.
        Scene.Views.ScrollRect->SetNormalizedPosition({0, 1 - sides * Side() / Range()});
        Scene.Harness.Step();
    }
    // Leaves `sides` cell sides of board below it.
    void PlaceBelow(float sides) { PlaceAbove((Range() - sides * Side()) / Side()); }
    // The content moves up as the board scrolls down, so its y position is the height hidden above
    // the viewport. It is counted in cell sides, not in rows.
    float Above() const { return Scene.Views.ScrollContent->anchoredPosition().y / Side(); }
    bool Shown(Engine::Button* button) const { return button->gameObject()->activeSelf(); }

    Testing::BoardInputScene Scene{{}};
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    // Built from Config, which therefore has to be declared before it.
    Economy::ExtendedParamsProvider Params{Config, Config, nullptr};
    BoardScrollButtonsContent* Content = nullptr;
};

TEST_F(ScrollButtonsTest, APressScrollsAStepOrToTheEnd) {
    auto controller = MakeController();
    ASSERT_TRUE(Scene.Scroll->IsScrollEnabled());
    EXPECT_NEAR(controller->ContentAboveScroll(), 0, 1e-3);
    // A step is six sides when no row count is configured. Going up from 6.5, a step would leave
    // only half a side, so the scroll runs on to the top; from 7.5 it leaves 1.5 and stops there.
    // Going down with 7 below, a full step would leave 1, so the scroll covers 5 and leaves 2;
    // with 9.5 below it covers 6 and leaves 3.5.
    const struct {
        const char* name;
        bool up;
        float place;
        float scrolled;
    } cases[] = {
        {"up, 6.5 above: to the top", true, 6.5f, 6.5f},
        {"up, 7.5 above: a step", true, 7.5f, 6},
        {"down, 7 below: to two rows from the end", false, 7, 5},
        {"down, 9.5 below: a step", false, 9.5f, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.up ? PlaceAbove(c.place) : PlaceBelow(c.place);
        const float before = Above();
        c.up ? controller->OnScrollUp() : controller->OnScrollDown();
        // The press starts an animated scroll, and 40 frames are enough for it to finish.
        Advance(Scene, 0.4f);
        // The subtraction is turned round for the up direction so that both give a positive
        // distance.
        EXPECT_NEAR(c.up ? before - Above() : Above() - before, c.scrolled, 1e-3);
    }
}

TEST_F(ScrollButtonsTest, TheButtonsPageScrollsOnAClick) {
    auto controller = MakeController();
    PlaceBelow(20);
    const float before = Above();
    Scene.Harness.Tap({300, 750});
    Advance(Scene, 0.4f);
    EXPECT_NEAR(Above() - before, 6, 1e-3);
    controller->Unload();
    // Position is still measured from before the first tap, so a button that remained connected
    // after Unload would give 12 here and not 6.
    Scene.Harness.Tap({300, 750});
    Advance(Scene, 0.4f);
    EXPECT_NEAR(Above() - before, 6, 1e-3);
}

TEST_F(ScrollButtonsTest, PressesWhileTheBoardScrollsOrCellsAppearDoNothing) {
    auto controller = MakeController();
    PlaceBelow(20);
    const float start = Above();
    // Starts a scroll of one side, using the same conversion as PlaceAbove.
    Scene.Scroll->ScrollTo({0, 1 - (start + 1) * Side() / Range()});
    // Five frames leave that scroll still running when the button is pressed.
    Advance(Scene, 0.05f);
    controller->OnScrollDown();
    Advance(Scene, 0.4f);
    // The running scroll ends at its own target: the press neither redirected it nor was kept for
    // later.
    EXPECT_NEAR(Above(), start + 1, 1e-3);

    // From this event until the signal that the added cells have been shown, presses are ignored
    // even though the board stands still.
    auto added = Scene.Events->InvokeCellsAdded({}, {});
    controller->OnScrollDown();
    Advance(Scene, 0.4f);
    EXPECT_NEAR(Above(), start + 1, 1e-3);

    Scene.Signals->SendAddCellsAnimationShown({});
    controller->OnScrollDown();
    Advance(Scene, 0.4f);
    // The one side from the first scroll plus a full step of six. The two ignored presses added
    // nothing.
    EXPECT_NEAR(Above(), start + 7, 1e-3);
}

TEST_F(ScrollButtonsTest, EachButtonShowsWhileThereIsBoardOnItsSide) {
    auto controller = MakeController();
    const struct {
        const char* name;
        bool fromTop;
        float place;
        bool up;
        bool down;
    } cases[] = {
        {"at the top", true, 0, false, true},
        {"in the middle", true, 10, true, true},
        {"1.5 rows from the end", false, 1.5f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fromTop ? PlaceAbove(c.place) : PlaceBelow(c.place);
        // Sends the position signal by hand, so the buttons are updated even if the placement
        // before it left the board where it was.
        Scene.Signals->SendBoardChangedPos({}, true);
        // Hiding is animated and the button stays active until its fade ends, so the check has to
        // wait.
        Advance(Scene, 0.4f);
        EXPECT_EQ(Shown(Content->ButtonUp), c.up);
        EXPECT_EQ(Shown(Content->ButtonDown), c.down);
    }

    // A board that fits its window hides both.
    Scene.Scroll->UpdateBoardSize(12);
    Advance(Scene, 0.4f);
    EXPECT_FALSE(Scene.Scroll->IsScrollEnabled());
    EXPECT_FALSE(Shown(Content->ButtonUp));
    EXPECT_FALSE(Shown(Content->ButtonDown));
}

TEST_F(ScrollButtonsTest, ABoardLaidOutAnewSetsTheButtonsAtOnce) {
    // Sets both buttons to the opposite of what a board at its top needs, so the checks below
    // cannot pass unless the controller changes them.
    Content->SetUpButtonVisible(true, false);
    Content->SetDownButtonVisible(false, false);
    auto controller = MakeController();
    PlaceAbove(0);
    Scene.Signals->SendBoardInit();
    // No time passes between the signal and these checks, so a fade would still show the up button
    // here.
    EXPECT_FALSE(Shown(Content->ButtonUp));
    EXPECT_TRUE(Shown(Content->ButtonDown));
}

TEST_F(ScrollButtonsTest, AHalfDoneFadeReversesInHalfTheTime) {
    // The test adds the group itself to be able to read and set the alpha that the fade works on.
    auto* group = Content->ButtonUp->gameObject()->AddComponent<Engine::CanvasGroup>();
    Content->SetUpButtonVisible(false, false);
    group->SetAlpha(0);
    Content->SetUpButtonVisible(true, true);
    // The button becomes active as soon as its fade in starts; otherwise the rising alpha could
    // not be seen.
    EXPECT_TRUE(Shown(Content->ButtonUp));
    // The in-sine fade passes half its alpha at two thirds of its time.
    Advance(Scene, 0.2f);
    // In-sine is 1 - cos(t · 90°), and at t = 2/3 that is 1 - cos 60° = 0.5. The 0.2 s are two
    // thirds of a fade of 0.3 s.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    const float alpha = group->alpha();
    Content->SetUpButtonVisible(false, true);
    // The same way again changes nothing.
    Content->SetUpButtonVisible(false, true);
    float took = 0;
    // The limit of one second makes a fade that never ends fail the test and not hang it.
    while (Shown(Content->ButtonUp) && took < 1) {
        Advance(Scene, 0.01f);
        took += 0.01f;
    }
    // Hiding starts from the current alpha and takes that share of the full duration, about 0.15 s
    // from 0.5. The tolerance is one and a half frames, as the time is counted in whole frames.
    EXPECT_NEAR(took, alpha * BoardScrollButtonsContent::AnimationDuration, 0.015f);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->enabled());

    // Not animated: at once, ending the fade.
    Content->SetUpButtonVisible(true, true);
    Advance(Scene, 0.1f);
    // Arrives in the middle of the fade in and has to win over it.
    Content->SetUpButtonVisible(false, false);
    EXPECT_FALSE(Shown(Content->ButtonUp));
    Content->SetUpButtonVisible(true, false);
    // Longer than a whole fade, so an animation left over from before would have hidden the button
    // by now.
    Advance(Scene, 0.4f);
    EXPECT_TRUE(Shown(Content->ButtonUp));
}

TEST_F(ScrollButtonsTest, WithTheFlagOffNothingIsTouched) {
    Config->Values["drag_select_enabled"] = 0;
    Config->Values["scroll_rows_count"] = 3;
    auto controller = MakeController();
    EXPECT_FALSE(controller->IsEnabled());
    PlaceBelow(20);
    const float before = Above();
    Scene.Harness.Tap({300, 750});
    Scene.Signals->SendBoardChangedPos({}, true);
    Advance(Scene, 0.4f);
    // Compared exactly, since a disabled controller must not start a scroll at all.
    EXPECT_EQ(Above(), before);
    EXPECT_TRUE(Shown(Content->ButtonUp));
    EXPECT_TRUE(Shown(Content->ButtonDown));
    // Unloading a controller that was never enabled has to work too.
    controller->Unload();
}

TEST_F(ScrollButtonsTest, TheRowsPerStepComeFromTheRemoteValue) {
    Config->Values["scroll_rows_count"] = 3;
    auto controller = MakeController();
    PlaceBelow(20);
    const float before = Above();
    controller->OnScrollDown();
    Advance(Scene, 0.4f);
    // With 20 sides below, a step of three stays far from the end and is not cut short.
    EXPECT_NEAR(Above() - before, 3, 1e-3);
}

TEST_F(ScrollButtonsTest, APageDestroyedFirstUnloadsTheControllerAtTheNextSignal) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below capture nothing and get the scene as an
        // argument.
        void (*signal)(Testing::BoardInputScene&);
    } signals[] = {
        {"a scroll position",
         [](Testing::BoardInputScene& scene) { scene.Signals->SendBoardChangedPos({}, true); }},
        {"an animated scroll",
         [](Testing::BoardInputScene& scene) {
             scene.Scroll->ScrollTo({0, 0.5f});
             Advance(scene, 0.4f);
         }},
    };
    for (const auto& c : signals) {
        SCOPED_TRACE(c.name);
        // Every case builds and destroys a page of its own, which leaves the fixture's page
        // untouched.
        GameObject* page =
            GameObject::Create("Page", Scene.Harness.host().GetRootGameObjects().front()->transform());
        auto* content = page->AddComponent<BoardScrollButtonsContent>();
        content->ButtonUp = MakeButton("Up", page->transform(), {-100, 350});
        content->ButtonDown = MakeButton("Down", page->transform(), {100, 350});
        BoardScrollButtonsController controller(Params, *Scene.Scroll, Scene.Signals, Scene.Events, content);
        ASSERT_TRUE(controller.IsSubscribed());
        // The controller outlives its page from here on. It has to notice this when a signal
        // comes, before it uses the buttons.
        Engine::Object::DestroyImmediate(page);
        // Destroying the page alone changes nothing until a signal arrives.
        EXPECT_TRUE(controller.IsSubscribed());
        c.signal(Scene);
        EXPECT_FALSE(controller.IsSubscribed());
        // Its own unload later is harmless.
        controller.Unload();
        EXPECT_FALSE(controller.IsSubscribed());
    }
}

// Counts the profile's field scrolls.
class CountingProfile final : public Data::IGameProfileManager {
public:
    void PrepareGame(Gameplay::GameType, const std::string&) override {}
    void SetCurrentGameData(std::shared_ptr<Gameplay::IGameData>) override {}
    std::shared_ptr<Gameplay::IGameData> CurrentGameData() const override { return nullptr; }
    bool Exists() const override { return true; }
    void DeleteData(bool) override {}
    std::shared_ptr<const Tallyrun::GameSettings> GameSettings() const override { return nullptr; }
    const Data::GameProfileData& Data() const override { return _data; }
    // Applies the change at once to the data held here and counts the call, so Saves shows how
    // often the detector wrote, even if a write changed nothing.
    void Change(const std::function<void(Data::GameProfileData&)>& change) override {
        change(_data);
        ++Saves;
    }
    Base::Subscription SubscribeAddsLeftChanged(std::function<void()>) override { return {}; }
    int Saves = 0;

private:
    Data::GameProfileData _data;
};

// The tap and the sideways drag are the cases that must not count: one is no drag, and the other
// moves nothing on a board that scrolls vertically.
TEST(BoardScrollDetector, ADragThatMovedTheBoardCountsOnceWhenItEnds) {
    Testing::BoardInputScene scene({});
    // The drags reach the scroll view as the game's binder hands them on.
    auto begin = scene.Listener->BeginDrag().Subscribe(
        [&scene](Engine::PointerEventData& e) { scene.Views.ScrollRect->OnBeginDrag(e); });
    auto drag = scene.Listener->Drag().Subscribe(
        [&scene](Engine::PointerEventData& e) { scene.Views.ScrollRect->OnDrag(e); });
    auto end = scene.Listener->EndDrag().Subscribe(
        [&scene](Engine::PointerEventData& e) { scene.Views.ScrollRect->OnEndDrag(e); });
    auto profile = std::make_shared<CountingProfile>();
    BoardScrollDetector detector(*scene.Views.ScrollRect, profile);

    scene.Harness.Tap(scene.CellPoint(3, 3));
    // Sideways: the board does not move.
    scene.Harness.Drag(scene.CellPoint(3, 1), scene.CellPoint(3, 6), 4);
    EXPECT_EQ(profile->Data().FieldScrollsCount, 0);
    // From row 5 up to row 2, which pulls the board along with the finger.
    scene.Harness.Drag(scene.CellPoint(5, 3), scene.CellPoint(2, 3), 4);
    EXPECT_EQ(profile->Data().FieldScrollsCount, 1);
    // Both marks must be cleared when the drag ends, or a later touch could count the same scroll
    // again.
    EXPECT_FALSE(detector.HasPendingManualScroll());
    EXPECT_FALSE(detector.IsDragged());
    // A scroll by the game, not by a drag, is not counted.
    scene.Views.ScrollRect->SetNormalizedPosition({0, 0.5f});
    // A touch after the game's own scroll gives the detector an occasion to count it wrongly.
    scene.Harness.Tap(scene.CellPoint(3, 3));
    EXPECT_EQ(profile->Data().FieldScrollsCount, 1);
    EXPECT_EQ(profile->Saves, 1);

    // The drag below is the one that counted earlier, so an unchanged count shows that the
    // detector has stopped listening.
    detector.Dispose();
    scene.Harness.Drag(scene.CellPoint(5, 3), scene.CellPoint(2, 3), 4);
    EXPECT_EQ(profile->Data().FieldScrollsCount, 1);
}

TEST(BoardScrollDetector, AScrollViewWithoutAListenerIsRefused) {
    Testing::BoardInputScene scene({});
    // Destroyed immediately, because the detector looks for the listener in its constructor.
    Engine::Object::DestroyImmediate(scene.Listener);
    EXPECT_THROW(BoardScrollDetector(*scene.Views.ScrollRect, std::make_shared<CountingProfile>()),
                 Base::InvalidOperationException);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
