/*
 * Feeds scripted mouse, touch and key input into a headless 200 by 200 window and compares the
 * resulting UI events with exact ordered lists. The fixture owns the harness, a canvas and two
 * logs: probes append the pointer events they receive to `log`, and buttons append their names to
 * `clicks`. Input is queued on the host and takes effect when the harness steps, so a test builds
 * its objects, steps once to settle them, sends input and then reads the logs. Later tests queue
 * raw SDL events instead, which also covers the translation into touches, mouse buttons and keys.
 */
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/RectMask2D.h"
#include "engine/ui/Button.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Engine {
namespace {

// Logs "name:event" for every pointer event it receives.
class Probe : public Graphic,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IInitializePotentialDragHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // Null until MakeProbe sets it. Write dereferences it without a check, so a probe built in
    // another way needs its log before the first event reaches it.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // The click count becomes part of the entry, so a second quick click reads "click2" and a test
    // can tell it from two separate first clicks.
    void OnPointerClick(PointerEventData& e) override { Write("click" + std::to_string(e.clickCount)); }
    void OnInitializePotentialDrag(PointerEventData&) override { Write("init"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const std::string& what) { log->push_back(name() + ":" + what); }
};

class PointerTest : public ::testing::Test {
protected:
    // The harness is built in the initializer list, so it exists before the body creates the
    // canvas. The window size fixes the arithmetic of the tests: a target placed at {0, 0} is
    // centred on the point (100, 100).
    PointerTest() : h(DeviceProfile::ForWindow(200, 200, 160)) { canvas = MakeCanvas("Canvas"); }
    GameObject* MakeCanvas(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>();
        return go;
    }
    // The position is the offset of the target's centre from its parent's centre. A width of 100
    // at x -30 under the canvas therefore covers 100 - 30 - 50 = 20 up to 120.
    static RectTransform* Place(GameObject* go, Vector2 size, Vector2 position) {
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(position);
        return go->rectTransform();
    }
    Probe* MakeProbe(const char* name, Transform* parent, Vector2 size, Vector2 position) {
        GameObject* go = GameObject::Create(name, parent);
        Place(go, size, position);
        auto* p = go->AddComponent<Probe>();
        p->log = &log;
        return p;
    }
    // Buttons count their clicks in `clicks`.
    Button* MakeButton(const char* name, Transform* parent, Vector2 size, Vector2 position) {
        GameObject* go = GameObject::Create(name, parent);
        Place(go, size, position);
        go->AddComponent<Graphic>();
        auto* b = go->AddComponent<Button>();
        // The lambda keeps the bare `name` pointer and builds a string from it at click time, so
        // the characters must outlive the button; the tests pass string literals. Detach leaves no
        // subscription object to hold, and the clicks still arrive.
        b->onClick().Subscribe([this, name] { clicks.push_back(name); }).Detach();
        return b;
    }
    // Sends one event and runs one frame, so consecutive calls land in separate frames. Tests that
    // need several events in the same frame queue them on the host and step afterwards.
    void Pointer(PointerInput::Phase phase, Vector2 at, int id = 0) {
        h.host().QueuePointer({phase, id, at});
        h.Step();
    }
    HeadlessHarness h;
    GameObject* canvas;
    std::vector<std::string> log;
    std::vector<std::string> clicks;
};

using Phase = PointerInput::Phase;

TEST_F(PointerTest, AGroupThatBlocksNoRaycastsTakesNoClickAndTheOneBelowDoes) {
    MakeButton("under", canvas->transform(), {200, 200}, {0, 0});
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeButton("over", panel->transform(), {60, 60}, {0, 0});
    // "over" covers 70..130 and is drawn above "under", yet with the flag off the tap at (100,
    // 100) passes through it. The group sits on the parent, so this also shows that the flag
    // reaches the children.
    group->SetBlocksRaycasts(false);
    h.Step();
    h.Tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
    // No extra Step follows, so the next tap itself has to pick up the changed flag.
    group->SetBlocksRaycasts(true);
    h.Tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "over"}));
}

TEST_F(PointerTest, EnterAndExitFollowTheMouseOverTwoOverlappingTargets) {
    // Left spans x 20..120, right (drawn on top) 80..180, both at y 100.
    MakeProbe("left", canvas->transform(), {100, 40}, {-30, 0});
    MakeProbe("right", canvas->transform(), {100, 40}, {30, 0});
    h.Step();
    // The points visit neither target, left only, the overlap, right only, the overlap again, and
    // neither. Going from 100 to 150 and back logs nothing because right stays the topmost hit
    // throughout.
    for (float x : {5.0f, 50.0f, 100.0f, 150.0f, 100.0f, 195.0f}) {
        Pointer(Phase::Move, {x, 100});
        // The marker is added after the frame has run, so the events caused by a move stand before
        // its "at" entry.
        log.push_back("at " + std::to_string(static_cast<int>(x)));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"at 5", "left:enter", "at 50", "left:exit", "right:enter",
                                             "at 100", "at 150", "at 100", "right:exit", "at 195"}));
}

TEST_F(PointerTest, EnterGoesUpToTheCommonParentAndATouchExitsWhenItLifts) {
    Probe* outer = MakeProbe("outer", canvas->transform(), {160, 160}, {0, 0});
    MakeProbe("inner", outer->transform(), {40, 40}, {0, 0});
    h.Step();
    Pointer(Phase::Move, {100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"inner:enter", "outer:enter"}));
    log.clear();
    // (30, 30) lies inside outer's 20..180 but outside inner's 80..120, so inner alone is left.
    Pointer(Phase::Move, {30, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"inner:exit"})) << "still inside the outer one";
    log.clear();
    // Takes the pointer to (199, 199), beyond outer's edge at 180. The clear that follows drops
    // the exit this causes, which leaves the final list to the touch alone.
    h.host().QueuePointer({Phase::Move, 0, {199, 199}});
    h.Step();
    log.clear();
    // The 77 is a platform finger number. A touch has no hover before it lands, so the enters come
    // in the same frame as the press, and lifting it adds the exits after the click.
    h.host().input().QueueTouch(77, TouchPhase::Began, {100, 100});
    h.Step();
    h.host().input().QueueTouch(77, TouchPhase::Ended, {100, 100});
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"inner:enter", "outer:enter", "inner:down", "inner:init",
                                             "inner:up", "inner:click1", "inner:exit", "outer:exit"}));
}

TEST_F(PointerTest, DragEventsComeInOrderAndAPressThatLeavesAndComesBackClicks) {
    Probe* p = MakeProbe("p", canvas->transform(), {100, 100}, {0, 0});
    h.Step();
    // Two move steps give two "drag" entries. The release at (100, 140) is still inside the
    // probe's 50..150, yet no click is logged: once a drag has begun, the press no longer counts
    // as a click.
    h.Drag({100, 100}, {100, 140}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"p:enter", "p:down", "p:init", "p:begin", "p:drag", "p:drag",
                                             "p:up", "p:end"}));

    // Without a drag handler a press may wander off and back.
    GameObject* go = GameObject::Create("b", canvas->transform());
    Place(go, {60, 60}, {0, 0});
    go->AddComponent<Graphic>();
    go->AddComponent<Button>()->onClick().Subscribe([this] { clicks.push_back("b"); }).Detach();
    Object::Destroy(p->gameObject());
    h.Step();
    Pointer(Phase::Down, {100, 100});
    // (190, 190) is outside the button's 70..130. The click depends on where the press is
    // released, not on the path between, so coming back gives a click and the second press,
    // released out there, gives none.
    Pointer(Phase::Move, {190, 190});
    Pointer(Phase::Move, {100, 100});
    Pointer(Phase::Up, {100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
    Pointer(Phase::Down, {100, 100});
    Pointer(Phase::Move, {190, 190});
    Pointer(Phase::Up, {190, 190});
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"})) << "released outside: no click";
}

TEST_F(PointerTest, APressNamesTheCameraOfItsCanvasAndHandlesOutliveTheObjects) {
    class Keeper : public Graphic, public IPointerDownHandler {
    public:
        PointerEventData seen;
        // Copies the whole event, because the test inspects it after the handler has returned.
        void OnPointerDown(PointerEventData& e) override { seen = e; }
    };
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* go = GameObject::Create("k", canvas->transform());
    Place(go, {100, 100}, {0, 0});
    auto* keeper = go->AddComponent<Keeper>();
    h.Step();
    h.Tap({100, 100});
    EXPECT_EQ(keeper->seen.pressEventCamera.Get(), nullptr) << "an overlay canvas";
    EXPECT_EQ(keeper->seen.pointerPressRaycast.gameObject.Get(), go);
    canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    h.Step();
    h.Tap({100, 100});
    EXPECT_EQ(keeper->seen.pressEventCamera.Get(), camera);
    // The copy has to be taken before the Destroy, since `keeper` is a component of `go` and goes
    // away with it. Its handles must then read as null instead of pointing at the dead object.
    const PointerEventData kept = keeper->seen;
    Object::Destroy(go);
    h.Step();
    EXPECT_FALSE(kept.pointerPressRaycast.isValid()) << "the hit is gone, and says so";
    EXPECT_EQ(kept.pointerPress.Get(), nullptr);
}

TEST_F(PointerTest, QuickPressesOnOneTargetCountUp) {
    MakeProbe("p", canvas->transform(), {100, 100}, {0, 0});
    h.Step();
    h.Tap({100, 100});
    h.Tap({100, 100});
    // Thirty frames are about half a second at 60 frames a second, long enough for the count to
    // start again at 1.
    h.Step(30);
    h.Tap({100, 100});
    std::vector<std::string> clicksSeen;
    for (const auto& l : log) {
        if (l.find("click") != std::string::npos) {
            clicksSeen.push_back(l);
        }
    }
    EXPECT_EQ(clicksSeen, (std::vector<std::string>{"p:click1", "p:click2", "p:click1"}));
}

TEST_F(PointerTest, AButtonDestroyedInItsOwnClickIsSafe) {
    Button* b = MakeButton("b", canvas->transform(), {100, 100}, {0, 0});
    GameObject* go = b->gameObject();
    // After the click `go` is a stale pointer that must not be dereferenced, while the handle can
    // still be asked and then yields null.
    Handle<GameObject> handle(go);
    int later = 0;
    // Runs second of three listeners: the one from MakeButton has already logged "b", and the one
    // that raises `later` must still be called.
    b->onClick().Subscribe([go] { Object::Destroy(go); }).Detach();
    b->onClick().Subscribe([&later] { ++later; }).Detach();
    h.Step();
    h.Tap({100, 100});
    EXPECT_EQ(later, 1) << "listeners after the destroying one still run";
    EXPECT_FALSE(handle.Get());
    h.Tap({100, 100});
    // Moves the pointer after the object it last pressed is gone, so any leftover hover or press
    // state has to cope with that. The exception count below would reveal a failure.
    h.host().QueuePointer({Phase::Move, 0, {10, 10}});
    h.Step(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
    EXPECT_EQ(h.host().reportedExceptions(), 0);
}

TEST_F(PointerTest, ASwitchedOffRaycasterMakesItsCanvasUntouchableWhileAnotherStillTakesTouches) {
    GameObject* top = MakeCanvas("Top");
    // Both buttons cover the whole window, so the order of the canvases decides who gets the tap:
    // "above" wins while its raycaster is on, and "below" gets it when that one is off.
    top->GetComponent<Canvas>()->SetSortingOrder(5);
    auto* raycaster = top->AddComponent<GraphicRaycaster>();
    canvas->AddComponent<GraphicRaycaster>();
    MakeButton("below", canvas->transform(), {200, 200}, {0, 0});
    MakeButton("above", top->transform(), {200, 200}, {0, 0});
    h.Step();
    h.Tap({100, 100});
    raycaster->SetEnabled(false);
    h.Tap({100, 100});
    raycaster->SetEnabled(true);
    h.Tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below", "above"}));
}

TEST_F(PointerTest, APointOutsideARectMaskDoesNotHitTheMaskedChild) {
    MakeButton("below", canvas->transform(), {200, 200}, {0, 0});
    GameObject* viewport = GameObject::Create("Viewport", canvas->transform());
    Place(viewport, {100, 100}, {0, 0}); // x and y 50..150
    viewport->AddComponent<RectMask2D>();
    MakeButton("masked", viewport->transform(), {180, 40}, {0, 0}); // x 10..190
    h.Step();
    h.Tap({100, 100});
    // x 170 and x 30 are inside the child's own 10..190 but outside the viewport's 50..150, so
    // both taps fall through to "below".
    h.Tap({170, 100});
    h.Tap({30, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"masked", "below", "below"}));
}

TEST_F(PointerTest, TheBackKeyReachesItsListenerOncePerPress) {
    class BackListener : public Behaviour {
    public:
        int presses = 0;

    protected:
        // Adds at most one per frame. The expected 2 after the script therefore also requires its
        // two keys, back and escape, to go down in different frames.
        void Update() override { presses += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0; }
    };
    auto* listener = GameObject::Create("Back")->AddComponent<BackListener>();
    std::istringstream script("key back\nkey escape\nstep 3\n");
    ASSERT_TRUE(h.RunScript(script));
    EXPECT_EQ(listener->presses, 2);
    // Held over many frames (and SDL's key repeats) it is still one press.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    SdlInput::Queue(e, h.host());
    h.Step();
    // SDL marks the key-downs it generates for a held key with a nonzero repeat, and these must
    // not raise the count.
    e.key.repeat = 1;
    SdlInput::Queue(e, h.host());
    h.Step(5);
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    SdlInput::Queue(e, h.host());
    h.Step();
    EXPECT_EQ(listener->presses, 3);
}

// SDL gives finger positions as fractions of the window, with y growing downwards. The event is
// zeroed first, so unset fields have a fixed value.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(PointerTest, TwoFingersAreTwoTouchesWithTheirPhases) {
    MakeButton("b", canvas->transform(), {200, 200}, {0, 0});
    h.Step();
    SdlInput::Queue(Finger(SDL_FINGERDOWN, 901, 0.25f, 0.5f), h.host());
    SdlInput::Queue(Finger(SDL_FINGERDOWN, 55, 0.75f, 0.5f), h.host());
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The SDL numbers 901 and 55 are replaced by small ids in order of arrival, 0 and 1. The
    // position is 0.25 * 200 = 50 and 0.5 * 200 = 100.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 100}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    SdlInput::Queue(Finger(SDL_FINGERMOTION, 55, 0.75f, 0.25f), h.host());
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // Touch positions grow upwards, the opposite of SDL: going from 0.5 to 0.25 raises y from 100
    // to 150, hence +50.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{0, 50}));
    SdlInput::Queue(Finger(SDL_FINGERUP, 901, 0.25f, 0.5f), h.host());
    h.Step();
    // A lifted finger is still listed for the frame in which it ends and drops out in the next
    // one.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"})) << "the first finger tapped the button";
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The remaining finger moves to index 0 but keeps id 1, so index and id are not
    // interchangeable. That is also why switching multi-touch off leaves no touch at all.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    h.host().SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 0) << "with multi-touch off only the first finger counts";
    EXPECT_THROW(Input::GetTouch(0), Base::ArgumentOutOfRangeException);
}

TEST_F(PointerTest, TheMouseIsNoTouchButStillClicks) {
    MakeButton("b", canvas->transform(), {200, 200}, {0, 0});
    h.Step();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 100;
    SdlInput::Queue(e, h.host());
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
    e.type = SDL_MOUSEBUTTONUP;
    SdlInput::Queue(e, h.host());
    // What SDL makes up from a finger is not a second pointer.
    SDL_Event made = e;
    made.type = SDL_MOUSEBUTTONDOWN;
    // SDL puts this id on mouse events it derives from touches. If this press were taken as real,
    // the button would stay held and the final GetMouseButton check would fail.
    made.button.which = SDL_TOUCH_MOUSEID;
    SdlInput::Queue(made, h.host());
    h.Step(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

} // namespace
} // namespace Corvane::Engine
