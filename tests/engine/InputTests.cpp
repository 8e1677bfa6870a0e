/*
 * Drives the engine's input path from the outside: a harness simulates taps, drags and keys on a
 * small headless screen, and the tests read what reached the components. Pointer events end up as
 * "name:event" strings in one log that the fixture owns and its recorders share, so a whole
 * gesture is checked as one ordered list. Key presses are checked by the frame in which a script
 * sees them, and scrolling by where the content ends up. The tests step a frame after building a
 * scene and before the first gesture. The last test leaves the fixture aside and runs a host
 * through a real window loop.
 */
#include "EngineTestSupport.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"
#include "engine/Window.h"

#include <SDL2/SDL.h>
#include <sstream>

namespace Corvane::Engine::Testing {
namespace {

class Recorder : public Graphic,
                 public IPointerDownHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Not owned, and null until InputTest::Button sets it; the handlers write through it
    // unchecked, so a recorder added in another way needs it set before the first pointer event.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + ":begin"); }
    void OnDrag(PointerEventData&) override { log->push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + ":end"); }
};

class KeyWatcher : public Behaviour {
public:
    std::vector<int> downFrames;

protected:
    // Stores the frame number rather than a flag, so a key reported as down twice, or a frame
    // late, shows up in the list.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) {
            downFrames.push_back(Gamehost::Current().frameCount());
        }
    }
};

class InputTest : public ::testing::Test {
protected:
    // h is declared before the other members and so is built first: its host is up when the body
    // creates the canvas.
    InputTest() : h(DeviceProfile::ForWindow(200, 200, 160)) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // The position is an offset from the parent's centre: on this 200 × 200 screen a 50 × 50
    // button at {0, 0} covers 75 to 125 both ways.
    Recorder* Button(const char* name, Transform* parent, Vector2 size, Vector2 position) {
        GameObject* go = GameObject::Create(name, parent);
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(position);
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    HeadlessHarness h;
    GameObject* canvas;
    std::vector<std::string> log;
};

TEST_F(InputTest, TapClicksTheTopmostTargetAndDragsPassTheThreshold) {
    Recorder* back = Button("back", canvas->transform(), {200, 200}, {0, 0});
    // front is a child of back and lies over its middle. The logs below therefore also show that
    // an event handled by the child is not passed on to its parent.
    Button("front", back->transform(), {50, 50}, {0, 0});
    h.Step();
    h.Tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"front:down", "front:click"}));
    log.clear();
    h.Tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"back:down", "back:click"}));
    log.clear();
    // Moves 60 in three steps of 20, one drag entry each. The pointer ends at 160, past front's
    // edge at 125, yet drag and end still go to front, where the press began.
    h.Drag({100, 100}, {100, 160}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"front:down", "front:begin", "front:drag", "front:drag",
                                             "front:drag", "front:end"}))
        << "a drag is no click";
    log.clear();
    h.Drag({100, 100}, {104, 100}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"front:down", "front:click"})) << "under the drag threshold";
}

TEST_F(InputTest, GroupsThatBlockNoRaycastsLetThePointerThrough) {
    Recorder* back = Button("back", canvas->transform(), {200, 200}, {0, 0});
    Recorder* front = Button("front", back->transform(), {50, 50}, {0, 0});
    front->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    h.Step();
    h.Tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"back:down", "back:click"}));
    // One hit means front is left out of the raycast altogether, not merely ranked behind back.
    EXPECT_EQ(h.host().eventSystem().RaycastAll({100, 100}).size(), 1u);
}

TEST_F(InputTest, KeysAreDownForExactlyOneFrame) {
    auto* watcher = GameObject::Create("W")->AddComponent<KeyWatcher>();
    h.Step();
    h.PressKey(KeyCode::Escape);
    // The first Step was frame 1, so the press is seen in frame 2. Frame 3 runs as well, to show
    // that it is not reported again.
    h.Step(2);
    EXPECT_EQ(watcher->downFrames, (std::vector<int>{2}));
    EXPECT_FALSE(h.host().GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ScrollRectFollowsTheDragAndStaysWithinItsContent) {
    GameObject* view = GameObject::Create("View", canvas->transform());
    view->rectTransform()->SetSizeDelta({100, 100});
    // The only graphic in this scene; the content has none for the pointer to hit.
    view->AddComponent<Graphic>()->SetColor(Color::black());
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view->transform());
    content->rectTransform()->SetAnchorMin({0, 1});
    content->rectTransform()->SetAnchorMax({1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    // The anchors span the view's top edge, so the width is the view's 100 + 0 while the height is
    // 400 outright. That leaves 400 - 100 = 300 to scroll.
    content->rectTransform()->SetSizeDelta({0, 400});
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    h.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "starts at the top";

    h.Drag({100, 100}, {100, 160}, 4);
    // The full 60 counts, including the part of the way covered before the drag was recognised.
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 60, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 60.0f / 300.0f, 1e-4);
    // The view covers 50 to 150, so a drag from 55 to 145 stays inside it and adds 90: 60 + 90 =
    // 150.
    h.Drag({100, 55}, {100, 145}, 4);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 150, 0.01);
    h.Drag({100, 55}, {100, 145}, 4);
    // Unclamped, these two drags would reach 150 + 90 + 90 = 330, beyond the 300 there is to
    // scroll.
    h.Drag({100, 55}, {100, 145}, 4);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 300, 0.01) << "clamped at the bottom end";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 150, 0.01);
}

TEST_F(InputTest, ScriptsDriveTheHarnessAndReportBadLines) {
    Button("back", canvas->transform(), {200, 200}, {0, 0});
    std::istringstream good("step 2\n# a comment\ntap 100 100\nkey escape\n");
    EXPECT_TRUE(h.RunScript(good));
    EXPECT_EQ(log, (std::vector<std::string>{"back:down", "back:click"}));
    std::istringstream bad("step 1\njump 3\n");
    const auto badRun = h.RunScript(bad);
    // An assertion that ends the test here, because Error() below has a meaning only for a failed
    // run.
    ASSERT_FALSE(badRun);
    EXPECT_EQ(badRun.Error().reason, ScriptFailure::BadLine);
    EXPECT_EQ(badRun.Error().message, "line 2: unknown command 'jump'");
    std::istringstream badKey("key nope\n");
    const auto badKeyRun = h.RunScript(badKey);
    ASSERT_FALSE(badKeyRun);
    EXPECT_EQ(badKeyRun.Error().message, "line 1: unknown key");
}

// The window path on SDL's dummy video driver: no display is needed.
TEST(WindowTest, OpensResizesRunsAndQuits) {
    // SDL reads this hint when its video part starts, so it has to be set before the window is
    // opened.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Gamehost host(DeviceProfile::ForWindow(300, 500, 160));
    auto window = Window::Open("test", 300, 500);
    window->Attach(host);
    EXPECT_EQ(host.screenWidth(), 300);
    EXPECT_EQ(host.deviceProfile().dpi, 160) << "a point is a phone's dp, whatever the monitor's density";
    window->Resize(800, 600);
    // The host's new size is checked only after the loop has run; 800 is wider than 600, hence the
    // landscape orientation.
    window->RunLoop(host, 2);
    EXPECT_EQ(host.frameCount(), 2);
    EXPECT_EQ(window->width(), 800);
    EXPECT_EQ(host.screenWidth(), 800);
    EXPECT_EQ(host.orientation(), ScreenOrientation::LandscapeLeft);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->RunLoop(host, 10);
    EXPECT_TRUE(host.QuitRequested());
    // Two frames from the first loop plus one here: the quit event ends the second loop long
    // before its limit of 10.
    EXPECT_EQ(host.frameCount(), 3);
}

} // namespace
} // namespace Corvane::Engine::Testing
