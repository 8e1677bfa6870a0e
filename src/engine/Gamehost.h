#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Event.h"
#include "engine/ApplicationHooks.h"
#include "engine/DeviceProfile.h"
#include "engine/KeyCode.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Routine.h"
#include "engine/ScreenOrientation.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

class Behaviour;
class GameObject;
class Object;
class RenderTarget;
class EventSystem;
struct SceneData;

// A scene as callers see it.
struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
    bool operator==(const Scene&) const = default;
};

enum class LoadSceneMode { Single = 0 };

// One pointer or touch as the input script or the window delivers it.
struct PointerInput {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    int pointerId = 0;
    Vector2 position;
};

// The engine itself: the scenes with their objects, the frame loop, time,
// screen, input and the drawing target. One host is current at a time (the
// most recently made one that is still alive); the static facades (Time,
// Screen, Input, Application, SceneManager) and GameObject::Create use it.
// Everything here runs on the thread that made the host.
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

    // Runs one frame that took `realDeltaSeconds` of real time: scene load,
    // main-thread actions, input, Start, Update, routines, LateUpdate,
    // destroys, layout, drawing, end-of-frame routines.
    void Step(float realDeltaSeconds);
    void StepFrames(int frames, float realDeltaSeconds);
    bool InFrame() const { return _inFrame; }
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    // Time
    float deltaTime() const { return _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float timeScale() const { return _timeScale; }
    // Negative values are refused with ArgumentException.
    void SetTimeScale(float value);
    float time() const { return _time; }
    float unscaledTime() const { return _unscaledTime; }
    double realtimeSinceStartup() const { return _realtime; }
    int frameCount() const { return _frameCount; }
    // The longest a frame may count as (in scaled and unscaled deltas).
    float maximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float value) { _maximumDeltaTime = value; }

    // Screen
    int screenWidth() const { return _profile.width; }
    int screenHeight() const { return _profile.height; }
    float dpi() const { return _profile.dpi; }
    Rect safeArea() const { return _profile.safeArea; }
    const DeviceProfile& deviceProfile() const { return _profile; }
    ScreenOrientation orientation() const { return _profile.orientation; }
    // A request from the game: a fixed orientation, or AutoRotation.
    void SetOrientation(ScreenOrientation value) { _requestedOrientation = value; }
    ScreenOrientation requestedOrientation() const { return _requestedOrientation; }
    // Auto-rotation permissions, in the order landscape left, landscape right,
    // portrait, portrait upside down.
    struct AutoRotation {
        bool landscapeLeft = true, landscapeRight = true, portrait = true, portraitUpsideDown = false;
    };
    AutoRotation& autorotate() { return _autorotate; }
    // Replaces the screen with a device profile (a rotation, a resize): the
    // screen changes at once and, when the orientation differs, the device
    // reports the new orientation through OrientationReported.
    void ApplyDeviceProfile(const DeviceProfile& profile);
    // The device's own orientation reports (an integer, 1 for portrait), as a
    // phone's orientation service delivers them.
    Base::Event<int>& OrientationReported() { return _orientationReported; }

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
    void Quit();
    bool QuitRequested() const { return _quitDone; }
    Base::Event<>& quitting() { return _quitting; }
    // What the platform helpers (quit, background, web links, network state)
    // do here; see ApplicationHooks.
    ApplicationHooks& applicationHooks() { return _applicationHooks; }
    bool multiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool value) { _multiTouch = value; }

    // Scenes by build index. A builder makes the scene's objects.
    void RegisterScene(int buildIndex, std::string name, std::function<void()> builder);
    // Loads at the start of the next frame. Unknown scenes throw
    // ArgumentOutOfRangeException.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    // Unloads the active scene (except the kept objects) and builds the new one.
    void LoadSceneNow(int buildIndex);
    Scene activeScene() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    std::vector<GameObject*> GetKeptRootGameObjects() const;
    Base::Event<Scene, LoadSceneMode>& sceneLoaded() { return _sceneLoaded; }
    Base::Event<Scene>& sceneUnloaded() { return _sceneUnloaded; }

    // Input for the coming frame, from the window or a script.
    void QueueKey(KeyCode key, bool down);
    void QueuePointer(PointerInput input);
    void QueueScroll(Vector2 delta);
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseScrollDelta() const { return _scrollDelta; }
    // Pointer events of this frame, in arrival order.
    const std::vector<PointerInput>& framePointers() const { return _framePointers; }

    // Drawing: the target each frame is drawn into, or none (no drawing).
    void SetRenderTarget(RenderTarget* target) { _target = target; }
    RenderTarget* renderTarget() const { return _target; }
    // Clear colour behind every canvas.
    void SetClearColor(float r, float g, float b) { _clear[0] = r, _clear[1] = g, _clear[2] = b; }
    // Lays out and draws every canvas into the target now (the frame does it too).
    void Render();
    // Runs layout on every canvas tree now.
    void LayoutAll();

    EventSystem& eventSystem() { return *_eventSystem; }

    // Errors thrown by callbacks, routines and main-thread actions: reported
    // here (and written to stderr) instead of ending the frame.
    Base::Event<const std::exception_ptr&>& ExceptionReported() { return _exceptionReported; }
    void ReportException(const std::exception_ptr& error, const char* where);
    int reportedExceptions() const { return _reportedExceptions; }

    // --- for the engine's own classes ---
    SceneData* activeSceneData() const { return _active.get(); }
    SceneData* keptSceneData() const { return _kept.get(); }
    void QueueDestroy(Object* obj);
    void QueueStart(Behaviour* b);
    void RegisterActive(Behaviour* b);
    void UnregisterActive(Behaviour* b);
    Coroutine StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(const Coroutine& routine);
    void StopRoutinesOf(const Behaviour* owner);
    int NextInstanceId() { return ++_lastInstanceId; }
    void NotifyRectChanged(Behaviour* b);
    // Calls a behaviour callback, reporting what it throws.
    void Guard(const char* where, const std::function<void()>& call);
    // True while a callback runs or a frame is under way: destroys wait then.
    bool DeferDestroys() const { return _inFrame || _callbackDepth > 0; }

private:
    void Init();
    void RunStarts();
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& state);
    void Schedule(const std::shared_ptr<RoutineState>& state);
    void FlushDestroys();
    void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn);
    void UnloadActiveScene();

    std::thread::id _mainThread;
    Gamehost* _previous = nullptr;
    int _lastInstanceId = 0;

    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1, _time = 0, _unscaledTime = 0;
    double _realtime = 0;
    float _maximumDeltaTime = 1.0f / 3.0f;
    int _frameCount = 0;
    bool _inFrame = false;
    enum class Phase { Idle, Early, Update, Routines, Late, Render, EndOfFrame };
    Phase _phase = Phase::Idle;

    DeviceProfile _profile;
    ScreenOrientation _requestedOrientation = ScreenOrientation::AutoRotation;
    AutoRotation _autorotate;
    Base::Event<int> _orientationReported;

    int _targetFrameRate = -1;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitDone = false;
    bool _multiTouch = true;
    Base::Event<bool> _focusChanged;
    Base::Event<> _quitting;
    ApplicationHooks _applicationHooks;

    struct SceneEntry {
        int buildIndex;
        std::string name;
        std::function<void()> builder;
    };
    std::vector<SceneEntry> _sceneEntries;
    std::unique_ptr<SceneData> _active;
    std::unique_ptr<SceneData> _kept;
    int _pendingScene = -1;
    Base::Event<Scene, LoadSceneMode> _sceneLoaded;
    Base::Event<Scene> _sceneUnloaded;

    std::vector<std::pair<KeyCode, bool>> _queuedKeys;
    std::vector<PointerInput> _queuedPointers;
    std::vector<PointerInput> _framePointers;
    Vector2 _queuedScroll, _scrollDelta;
    std::vector<KeyCode> _held, _down, _up;
    bool _mouseHeld = false, _mouseDown = false, _mouseUp = false;
    Vector2 _mousePosition;

    RenderTarget* _target = nullptr;
    float _clear[3] = {0, 0, 0};
    std::unique_ptr<EventSystem> _eventSystem;

    std::vector<Behaviour*> _activeBehaviours; // null slots are compacted each frame
    std::vector<Handle<Behaviour>> _pendingStarts;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::vector<Object*> _destroyQueue;

    Base::Event<const std::exception_ptr&> _exceptionReported;
    int _reportedExceptions = 0;
    int _callbackDepth = 0;
};

// Internal record of a scene's roots.
struct SceneData {
    int buildIndex = -1;
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
};

} // namespace Corvane::Engine
