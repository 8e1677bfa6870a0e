#pragma once

#include "base/Event.h"
#include "engine/ApplicationHooks.h"
#include "engine/BehaviourRegistry.h"
#include "engine/DeviceProfile.h"
#include "engine/DeviceScreen.h"
#include "engine/FrameClock.h"
#include "engine/FramePhase.h"
#include "engine/InputQueue.h"
#include "engine/KeyCode.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneRegistry.h"
#include "engine/ScreenOrientation.h"
#include "engine/Vector2.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Engine {

class Behaviour;
class GameObject;
class RenderTarget;
class CanvasSystem;
class EventSystem;
class TweenRunner;

// The engine itself, as the composition root of its parts: the frame clock,
// the device screen, the input queue, the scene registry, the enabled
// behaviours, the routines, the canvas passes and the pointer event system, run by the frame
// loop in fixed phases. One host of the current runtime is current at a time
// (the most recently made one that is still alive), on the thread that made
// it; the facades (Time, Screen, Input, Application, SceneManager) and
// GameObject::Create use it. Everything here runs on that thread.
class Gamehost {
public:
    Gamehost();
    explicit Gamehost(const DeviceProfile& profile);
    ~Gamehost();
    Gamehost(const Gamehost&) = delete;
    Gamehost& operator=(const Gamehost&) = delete;

    // The current host; throws InvalidOperationException when there is none.
    static Gamehost& Current();
    static Gamehost* CurrentOrNull();

    // Runs one frame that took `realDeltaSeconds` of real time, phase by
    // phase: Early (input, scene load, main-thread actions, Start, pointer
    // events), Update, Routines (then the tweens), Late (LateUpdate,
    // destroys), Render (layout, drawing), EndOfFrame (end-of-frame
    // routines, destroys, quitting).
    void Step(float realDeltaSeconds);
    void StepFrames(int frames, float realDeltaSeconds);
    bool InFrame() const { return _inFrame; }
    FramePhase phase() const { return _phase; }
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    // The parts.
    FrameClock& clock() { return _clock; }
    const FrameClock& clock() const { return _clock; }
    DeviceScreen& screen() { return _screen; }
    const DeviceScreen& screen() const { return _screen; }
    InputQueue& input() { return _input; }
    const InputQueue& input() const { return _input; }
    SceneRegistry& scenes() { return _scenes; }
    const SceneRegistry& scenes() const { return _scenes; }
    EventSystem& eventSystem() { return *_eventSystem; }
    // The tweens, advanced in every frame after the routines, before LateUpdate.
    TweenRunner& tweens() { return *_tweens; }

    // Shorthands for the parts' most used members.
    float deltaTime() const { return _clock.deltaTime(); }
    float unscaledDeltaTime() const { return _clock.unscaledDeltaTime(); }
    float timeScale() const { return _clock.timeScale(); }
    void SetTimeScale(float value) { _clock.SetTimeScale(value); }
    float time() const { return _clock.time(); }
    float unscaledTime() const { return _clock.unscaledTime(); }
    double realtimeSinceStartup() const { return _clock.realtimeSinceStartup(); }
    int frameCount() const { return _clock.frameCount(); }
    float maximumDeltaTime() const { return _clock.maximumDeltaTime(); }
    void SetMaximumDeltaTime(float value) { _clock.SetMaximumDeltaTime(value); }

    int screenWidth() const { return _screen.width(); }
    int screenHeight() const { return _screen.height(); }
    float dpi() const { return _screen.dpi(); }
    Rect safeArea() const { return _screen.safeArea(); }
    const DeviceProfile& deviceProfile() const { return _screen.profile(); }
    ScreenOrientation orientation() const { return _screen.orientation(); }
    void SetOrientation(ScreenOrientation value) { _screen.SetRequestedOrientation(value); }
    ScreenOrientation requestedOrientation() const { return _screen.requestedOrientation(); }
    DeviceScreen::AutoRotation& autorotate() { return _screen.autorotate(); }
    // Replaces the screen with a device profile (a rotation, a resize).
    void ApplyDeviceProfile(const DeviceProfile& profile);
    Base::Event<int>& orientationReported() { return _screen.orientationReported(); }

    void QueueKey(KeyCode key, bool down) { _input.QueueKey(key, down); }
    void QueuePointer(PointerInput input) { _input.QueuePointer(input); }
    void QueueScroll(Vector2 delta) { _input.QueueScroll(delta); }
    bool GetKey(KeyCode key) const { return _input.GetKey(key); }
    bool GetKeyDown(KeyCode key) const { return _input.GetKeyDown(key); }
    bool GetKeyUp(KeyCode key) const { return _input.GetKeyUp(key); }
    bool GetMouseButton(int button) const { return _input.GetMouseButton(button); }
    bool GetMouseButtonDown(int button) const { return _input.GetMouseButtonDown(button); }
    bool GetMouseButtonUp(int button) const { return _input.GetMouseButtonUp(button); }
    Vector2 mousePosition() const { return _input.mousePosition(); }
    Vector2 mouseScrollDelta() const { return _input.mouseScrollDelta(); }
    const std::vector<PointerInput>& framePointers() const { return _input.framePointers(); }

    // Scenes by build index (see SceneRegistry).
    void RegisterScene(int buildIndex, std::string name, std::function<void()> builder) {
        _scenes.Register(buildIndex, std::move(name), std::move(builder));
    }
    void LoadScene(int buildIndex) { _scenes.RequestLoad(buildIndex); }
    void LoadScene(const std::string& name) { _scenes.RequestLoad(name); }
    // Unloads the active scene (except the kept objects) and builds the new
    // one now. Unknown scenes throw ArgumentOutOfRangeException.
    void LoadSceneNow(int buildIndex);
    Scene activeScene() const { return _scenes.activeScene(); }
    std::vector<GameObject*> GetRootGameObjects() const { return _scenes.ActiveRoots(); }
    std::vector<GameObject*> GetKeptRootGameObjects() const { return _scenes.KeptRoots(); }
    Base::Event<Scene, LoadSceneMode>& sceneLoaded() { return _scenes.sceneLoaded(); }
    Base::Event<Scene>& sceneUnloaded() { return _scenes.sceneUnloaded(); }

    // Application
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int value) { _targetFrameRate = value; }
    bool isFocused() const { return _focused; }
    // Tells every active behaviour, then raises focusChanged.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    Base::Event<bool>& focusChanged() { return _focusChanged; }
    // Asks to quit at the end of the frame: quitting is raised, every active
    // behaviour hears OnApplicationQuit, then QuitRequested() answers true.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitDone; }
    Base::Event<>& quitting() { return _quitting; }
    // What the platform helpers (quit, background, web links, network state)
    // do here; see ApplicationHooks.
    ApplicationHooks& applicationHooks() { return _applicationHooks; }
    bool multiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool value) { _multiTouch = value; }

    // Idle. A frame in which nothing can change is not run: a window loop
    // asks before each frame and waits for events instead, at most this
    // long. Real seconds until the next frame has something to do: 0 when
    // it has (input, a press held, a scene to load, main-thread work, a
    // Start, a routine or tween that runs every frame, a frame asked for, a
    // tree changed since the last frame, or a last frame that changed or
    // drew something, which the next one may carry on); the time left of
    // the earliest timer otherwise (a routine's or tween's wait, a
    // game-time delay); none when only something from outside (input,
    // another thread's task) can bring work. A per-frame callback that only
    // watches the clock is not work: it runs again with the next frame that
    // runs.
    std::optional<double> SecondsUntilNextFrame() const;
    // Real seconds in which no frame ran because none had work: the clocks,
    // the game-time delays and the tweens' delays move on as empty frames
    // would have moved them, and the next frame's delta is its own. At most
    // the time until the earliest timer passes this way (none while
    // something runs every frame), so no timer is skipped; input that came
    // meanwhile does not shorten it. Answers how much passed; between
    // frames only (InvalidOperationException inside one).
    double Idle(double realSeconds);
    // Asks for the next frame even if nothing else would run it: a
    // component that animates on its own each frame (particles, a keyframe
    // animation, a blinking caret) calls it while it does.
    void RequestFrame() { _frameRequested = true; }

    // Drawing: the target each frame is drawn into, or none (no drawing).
    void SetRenderTarget(RenderTarget* target) { _target = target; }
    RenderTarget* renderTarget() const { return _target; }
    // Clear colour behind every canvas.
    void SetClearColor(float r, float g, float b) { _clear[0] = r, _clear[1] = g, _clear[2] = b; }
    // Lays out and draws every canvas into the target now (the frame does it too).
    void Render();
    // Draws the last frame again, every pixel, into another target (render
    // textures as they are): a second picture of the same frame. What the
    // host's own target shows and remembers is left alone.
    void RenderFrameInto(RenderTarget& target);
    // Runs layout on every canvas tree now, whether dirty or not.
    void LayoutAll();
    // Graphics drawn by the last frame; the others were off the screen,
    // invisible (alpha 0) or there was no target.
    int drawnGraphics() const;

    // Errors thrown by callbacks, routines and main-thread actions: reported
    // here (and written to the log) instead of ending the frame.
    Base::Event<const std::exception_ptr&>& exceptionReported() { return _exceptionReported; }
    void ReportException(const std::exception_ptr& error, const char* where);
    int reportedExceptions() const { return _reportedExceptions; }
    // Calls a callback, reporting what it throws under `where`; destroys
    // asked for inside wait until the outermost callback (or the frame) ends.
    void Guard(const char* where, const std::function<void()>& call);

private:
    friend class Behaviour;
    friend class BehaviourRegistry;
    friend class CanvasSystem;
    friend class Component;
    friend class EventSystem;
    friend class GameObject;
    friend class Object;
    friend class RoutineScheduler;
    friend class Transform;

    // Hooks of the engine's own classes.
    SceneData* activeSceneData() { return &_scenes.active(); }
    SceneData* keptSceneData() { return &_scenes.kept(); }
    BehaviourRegistry& behaviours() { return _behaviours; }
    RoutineScheduler& routines() { return _routines; }
    CanvasSystem& canvases() { return *_canvases; }
    // Held weakly from the request on: an object whose last owner lets go
    // before the queue is flushed is simply gone by then.
    void QueueDestroy(Object* obj) { _destroyQueue.push_back(obj->weak_from_this()); }
    int NextInstanceId() { return ++_lastInstanceId; }
    void NotifyRectChanged(Behaviour* b);
    // True while a callback runs or a frame is under way: destroys wait then.
    bool DeferDestroys() const { return _inFrame || _callbackDepth > 0; }

    // The phases of Step, in order.
    void RunEarlyPhase();
    void RunUpdatePhase();
    void RunRoutinePhase();
    void RunLatePhase();
    void RunRenderPhase();
    void RunEndOfFramePhase();

    void FlushDestroys();
    // Kills the live tweens and lets what waits on them go on, until none is left.
    void EndTweensForTeardown();
    void UnloadActiveScene();
    // Work that the next frame has whatever the last one did.
    bool HasWork() const;
    // Real seconds until the earliest timer (0: something runs every frame).
    std::optional<double> NextTimer() const;

    std::thread::id _mainThread;
    Gamehost* _previous = nullptr;
    int _lastInstanceId = 0;
    bool _inFrame = false;
    FramePhase _phase = FramePhase::Idle;

    FrameClock _clock;
    DeviceScreen _screen;
    InputQueue _input;
    SceneRegistry _scenes;
    BehaviourRegistry _behaviours;
    RoutineScheduler _routines;
    std::unique_ptr<CanvasSystem> _canvases;
    std::unique_ptr<EventSystem> _eventSystem;
    std::shared_ptr<TweenRunner> _tweens;

    int _targetFrameRate = -1;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitDone = false;
    bool _multiTouch = true;
    Base::Event<bool> _focusChanged;
    Base::Event<> _quitting;
    ApplicationHooks _applicationHooks;

    RenderTarget* _target = nullptr;
    float _clear[3] = {0, 0, 0};

    // Idle: a frame asked for, and what the last frame did (its tree
    // changes counted from its start to its end; whether it ran work that
    // may show in the next one).
    bool _frameRequested = true;
    std::uint64_t _changesAtFrameStart = 0;
    std::uint64_t _changesAtFrameEnd = 0;
    bool _lastFrameActed = true;

    std::vector<std::weak_ptr<Object>> _destroyQueue;
    Base::Event<const std::exception_ptr&> _exceptionReported;
    int _reportedExceptions = 0;
    int _callbackDepth = 0;
};

} // namespace Corvane::Engine
