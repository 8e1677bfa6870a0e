/*
 * Runs the forward and back swipe transitions on two full-screen windows and checks positions and
 * the completion callback over time. The host's clock is stepped by hand at 60 frames a second, so
 * each test can look at the windows midway and again after the end. Halfway positions are checked
 * as ranges, which leaves the easing curve free.
 */
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "ui/windows/WindowSwipeTransitionBack.h"
#include "ui/windows/WindowSwipeTransitionForward.h"

#include <gtest/gtest.h>
#include <optional>

namespace Corvane::VaneUI {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// Two full-screen windows 1080 x 2400 under one canvas node.
class SwipeTest : public ::testing::Test {
protected:
    SwipeTest() : host(Engine::DeviceProfile::ForWindow(1080, 2400, 160)) {
        canvas = GameObject::Create("Canvas");
        canvas->rectTransform()->SetSizeDelta({1080, 2400});
        // Made in this order, Old is child 0 and New child 1 of the canvas.
        oldWindow = Window("Old");
        newWindow = Window("New");
    }
    ~SwipeTest() override { Engine::Object::DestroyImmediate(canvas); }

    GameObject* Window(const char* name) {
        GameObject* go = GameObject::Create(name, canvas->transform());
        go->rectTransform()->SetAnchorMin({0, 0});
        go->rectTransform()->SetAnchorMax({1, 1});
        go->rectTransform()->SetSizeDelta({0, 0});
        return go;
    }
    Vector2 At(GameObject* go) const { return go->rectTransform()->anchoredPosition(); }
    // Rounds to whole frames, since a product such as 17.999 would otherwise lose one: 0.25 s are
    // 15 frames.
    void Seconds(float s) { host.StepFrames(static_cast<int>(s * 60.0f + 0.5f), 1.0f / 60.0f); }

    Engine::Gamehost host;
    GameObject* canvas;
    GameObject* oldWindow;
    GameObject* newWindow;
    int completions = 0;
};

TEST_F(SwipeTest, ForwardFromRightToLeftBringsTheNewWindowFromItsWidthToZero) {
    // A leftover offset that the transition must overwrite at its start, vertical part included.
    newWindow->rectTransform()->SetAnchoredPosition({5, 7});
    WindowSwipeTransitionForward swipe(CSwipeAnimationType::FromRightToLeft, 0.5f);
    swipe.Transition(oldWindow, newWindow, [&] { ++completions; });
    EXPECT_EQ(At(newWindow), Vector2(1080, 0));
    Seconds(0.25f);
    EXPECT_GT(At(newWindow).x, 0.0f);
    EXPECT_LT(At(newWindow).x, 1080.0f);
    EXPECT_EQ(completions, 0);
    Seconds(0.5f);
    EXPECT_EQ(At(newWindow), Vector2(0, 0));
    EXPECT_EQ(At(oldWindow), Vector2(0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(SwipeTest, BackDownUpMovesTheOldWindowDownThenPutsItBack) {
    WindowSwipeTransitionBack swipe(CSwipeAnimationType::DownUp, 0.4f);
    // Filled inside the callback, the one moment that shows the old window a full height down, at
    // -2400. It is put back to zero right after, which a check following the frames could not tell
    // apart.
    std::optional<Vector2> atCompletion;
    // Puts the old window first, so finding it at index 1 after the call proves that the
    // transition raised it above the new one.
    oldWindow->transform()->SetAsFirstSibling();
    swipe.Transition(oldWindow, newWindow, [&] {
        ++completions;
        atCompletion = At(oldWindow);
    });
    EXPECT_EQ(canvas->transform()->GetChild(1), oldWindow->transform());
    Seconds(0.2f);
    EXPECT_LT(At(oldWindow).y, 0.0f);
    Seconds(0.3f);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(atCompletion);
    EXPECT_EQ(*atCompletion, Vector2(0, -2400));
    EXPECT_EQ(At(oldWindow), Vector2(0, 0));
    EXPECT_EQ(At(newWindow), Vector2(0, 0));
}

TEST_F(SwipeTest, AnUnknownTypeMovesNothingButStillCompletes) {
    // A value outside the known types still waits its 0.3 s: nothing has completed after 0.1 s.
    // Whoever waits for the callback is thus not left hanging.
    WindowSwipeTransitionForward swipe(static_cast<CSwipeAnimationType>(9), 0.3f);
    swipe.Transition(oldWindow, newWindow, [&] { ++completions; });
    Seconds(0.1f);
    EXPECT_EQ(At(newWindow), Vector2(0, 0));
    EXPECT_EQ(completions, 0);
    Seconds(0.3f);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Corvane::VaneUI
