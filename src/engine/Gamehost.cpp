#include "engine/Gamehost.h"

#include <algorithm>
#include <cstdio>

#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"
#include "engine/RoutineState.h"

namespace Corvane::Engine {

namespace {
thread_local Gamehost* g_current = nullptr;
} // namespace

Gamehost::Gamehost() : Gamehost(DeviceProfile::PhonePortrait()) {}

Gamehost::Gamehost(const DeviceProfile& profile) : _profile(profile) { Init(); }

void Gamehost::Init() {
    _mainThread = std::this_thread::get_id();
    _previous = g_current;
    g_current = this;
    _active = std::make_unique<SceneData>();
    _active->name = "Untitled";
    _kept = std::make_unique<SceneData>();
    _kept->name = "DontDestroyOnLoad";
    _eventSystem = std::make_unique<EventSystem>(*this);
    ApplicationHooks::Install();
}

Gamehost::~Gamehost() {
    // Every object goes with its callbacks, as at the end of a run.
    try {
        for (SceneData* scene : {_active.get(), _kept.get()}) {
            auto roots = scene->roots;
            for (auto& r : roots) {
                Object::DestroyImmediate(r.get());
            }
            scene->roots.clear();
        }
    } catch (...) {
        std::fprintf(stderr, "error while closing the engine host\n");
    }
    for (auto& r : _routines) {
        r->running = false;
    }
    _routines.clear();
    g_current = _previous;
}

Gamehost& Gamehost::Current() {
    if (!g_current) {
        throw Base::InvalidOperationException("No engine host is running.");
    }
    return *g_current;
}

Gamehost* Gamehost::CurrentOrNull() { return g_current; }

void Gamehost::SetTimeScale(float value) {
    if (value < 0 || !(value == value)) {
        throw Base::ArgumentException("Time scale can't be negative.", "value");
    }
    _timeScale = value;
}

void Gamehost::ReportException(const std::exception_ptr& error, const char* where) {
    ++_reportedExceptions;
    std::fprintf(stderr, "[engine] %s: %s\n", where, Base::ExceptionMessage(error, "unknown error").c_str());
    _exceptionReported.Invoke(error);
}

void Gamehost::Guard(const char* where, const std::function<void()>& call) {
    ++_callbackDepth;
    try {
        call();
    } catch (...) {
        ReportException(std::current_exception(), where);
    }
    --_callbackDepth;
    if (_callbackDepth == 0 && !_inFrame) {
        FlushDestroys();
    }
}

// ---- behaviours ----

void Gamehost::RegisterActive(Behaviour* b) {
    if (b->_enableApplied) {
        return;
    }
    b->_enableApplied = true;
    b->_activeSlot = static_cast<int>(_activeBehaviours.size());
    _activeBehaviours.push_back(b);
    if (!b->_started) {
        _pendingStarts.emplace_back(b);
    }
    Guard("OnEnable", [b] { b->OnEnable(); });
}

void Gamehost::UnregisterActive(Behaviour* b) {
    if (!b->_enableApplied) {
        return;
    }
    b->_enableApplied = false;
    if (b->_activeSlot >= 0 && b->_activeSlot < static_cast<int>(_activeBehaviours.size()) &&
        _activeBehaviours[static_cast<std::size_t>(b->_activeSlot)] == b) {
        _activeBehaviours[static_cast<std::size_t>(b->_activeSlot)] = nullptr;
    }
    b->_activeSlot = -1;
    Guard("OnDisable", [b] { b->OnDisable(); });
}

void Gamehost::NotifyRectChanged(Behaviour* b) {
    Guard("OnRectTransformDimensionsChange", [b] { b->OnRectTransformDimensionsChange(); });
}

void Gamehost::QueueStart(Behaviour* b) { _pendingStarts.emplace_back(b); }

void Gamehost::RunStarts() {
    while (!_pendingStarts.empty()) {
        auto batch = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto& h : batch) {
            Behaviour* b = h.Get();
            if (b && !b->_started && b->_enableApplied) {
                b->_started = true;
                Guard("Start", [b] { b->Start(); });
            }
        }
    }
}

void Gamehost::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) {
    std::vector<Handle<Behaviour>> snapshot;
    snapshot.reserve(_activeBehaviours.size());
    for (Behaviour* b : _activeBehaviours) {
        if (b) {
            snapshot.emplace_back(b);
        }
    }
    for (auto& h : snapshot) {
        if (Behaviour* b = h.Get(); b && b->_enableApplied) {
            fn(*b);
        }
    }
}

void Gamehost::QueueDestroy(Object* obj) { _destroyQueue.push_back(obj); }

void Gamehost::FlushDestroys() {
    while (!_destroyQueue.empty()) {
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        // Keep each alive until its turn: an earlier destroy may take a later
        // one with it (a parent before its child).
        std::vector<std::weak_ptr<Object>> weak;
        for (Object* o : batch) {
            weak.push_back(o->weak_from_this());
        }
        for (auto& w : weak) {
            if (auto o = w.lock(); o && !o->IsDestroyed() && !o->_destroyStarted) {
                ++_callbackDepth;
                try {
                    o->DestroyNow();
                } catch (...) {
                    ReportException(std::current_exception(), "Destroy");
                }
                --_callbackDepth;
            }
        }
    }
}

// ---- routines ----

Coroutine Gamehost::StartRoutine(Behaviour* owner, Routine routine) {
    if (!routine) {
        return {};
    }
    if (owner && (!owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->IsDestroyed())) {
        std::fprintf(stderr, "[engine] a routine cannot start on an inactive object (%s)\n",
                     owner->gameObject() ? owner->name().c_str() : "?");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    state->owner = owner;
    state->ownerKey = owner;
    _routines.push_back(state);
    ResumeRoutine(state);
    return Coroutine(state);
}

void Gamehost::StopRoutine(const Coroutine& routine) {
    const auto& state = routine.State();
    if (!state || !state->running) {
        return;
    }
    state->running = false;
    if (!state->executing) {
        state->routine = Routine();
    }
}

void Gamehost::StopRoutinesOf(const Behaviour* owner) {
    auto snapshot = _routines;
    for (auto& s : snapshot) {
        if (s->running && s->ownerKey == owner) {
            StopRoutine(Coroutine(s));
        }
    }
}

void Gamehost::ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    while (state->running) {
        bool alive = false;
        state->executing = true;
        try {
            alive = state->routine.Step();
        } catch (...) {
            ReportException(std::current_exception(), "routine");
            alive = false;
        }
        state->executing = false;
        if (!alive || !state->running) {
            break;
        }
        YieldInstruction y = state->routine.Current();
        if (y.kind == YieldInstruction::Kind::Routine) {
            std::shared_ptr<RoutineState> child = y.routine;
            if (!child) {
                if (auto nested = state->routine.TakeNested()) {
                    child = StartRoutine(state->owner.Get(), std::move(*nested)).State();
                }
            }
            if (!child || !child->running) {
                continue; // nothing to wait for: go on at once
            }
            state->waitingOnChild = true;
            child->waiters.push_back(state);
            return;
        }
        state->wait = std::move(y);
        Schedule(state);
        return;
    }
    // Ended or stopped.
    state->running = false;
    state->routine = Routine();
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters) {
        if (auto parent = w.lock(); parent && parent->running && parent->waitingOnChild) {
            parent->waitingOnChild = false;
            ResumeRoutine(parent);
        }
    }
}

void Gamehost::Schedule(const std::shared_ptr<RoutineState>& s) {
    s->yieldFrame = _frameCount;
    switch (s->wait.kind) {
    case YieldInstruction::Kind::EndOfFrame:
        // Outside a frame, or already at its end: the end of the next one.
        s->resumeFrame = (_phase == Phase::Idle || _phase == Phase::EndOfFrame) ? _frameCount + 1 : _frameCount;
        break;
    case YieldInstruction::Kind::Seconds:
        s->resumeTime = _time + s->wait.seconds;
        break;
    case YieldInstruction::Kind::SecondsRealtime:
        s->resumeRealtime = _realtime + s->wait.seconds;
        break;
    case YieldInstruction::Kind::Frames:
        s->resumeFrame = _frameCount + std::max(1, s->wait.frames);
        break;
    default:
        break;
    }
}

void Gamehost::RunRoutines(bool endOfFrame) {
    auto snapshot = _routines;
    for (auto& s : snapshot) {
        if (!s->running || s->waitingOnChild || s->executing) {
            continue;
        }
        const auto kind = s->wait.kind;
        if ((kind == YieldInstruction::Kind::EndOfFrame) != endOfFrame) {
            continue;
        }
        const bool later = _frameCount > s->yieldFrame;
        bool ready = false;
        switch (kind) {
        case YieldInstruction::Kind::NextFrame:
            ready = later;
            break;
        case YieldInstruction::Kind::EndOfFrame:
            ready = _frameCount >= s->resumeFrame;
            break;
        case YieldInstruction::Kind::Seconds:
            ready = later && _time >= s->resumeTime;
            break;
        case YieldInstruction::Kind::SecondsRealtime:
            ready = later && _realtime >= s->resumeRealtime;
            break;
        case YieldInstruction::Kind::Frames:
            ready = _frameCount >= s->resumeFrame;
            break;
        case YieldInstruction::Kind::Until:
        case YieldInstruction::Kind::While:
            if (later) {
                bool value = false;
                try {
                    value = s->wait.predicate ? s->wait.predicate() : true;
                } catch (...) {
                    ReportException(std::current_exception(), "routine wait");
                    StopRoutine(Coroutine(s));
                    continue;
                }
                ready = kind == YieldInstruction::Kind::Until ? value : !value;
            }
            break;
        case YieldInstruction::Kind::Routine:
            break;
        }
        if (ready) {
            ResumeRoutine(s);
        }
    }
    std::erase_if(_routines, [](const auto& s) { return !s->running; });
}

// ---- frame ----

void Gamehost::Step(float realDeltaSeconds) {
    if (_inFrame) {
        throw Base::InvalidOperationException("A frame is already running.");
    }
    _inFrame = true;
    _phase = Phase::Early;
    ++_frameCount;
    const float dt = std::clamp(realDeltaSeconds, 0.0f, _maximumDeltaTime);
    _unscaledDeltaTime = dt;
    _deltaTime = dt * _timeScale;
    _time += _deltaTime;
    _unscaledTime += dt;
    _realtime += std::max(0.0f, realDeltaSeconds);

    // Input of this frame.
    _down.clear();
    _up.clear();
    _mouseDown = _mouseUp = false;
    for (auto& [key, isDown] : _queuedKeys) {
        const bool held = std::find(_held.begin(), _held.end(), key) != _held.end();
        if (isDown && !held) {
            _held.push_back(key);
            _down.push_back(key);
        } else if (!isDown && held) {
            std::erase(_held, key);
            _up.push_back(key);
        }
    }
    _queuedKeys.clear();
    _framePointers = std::move(_queuedPointers);
    _queuedPointers.clear();
    for (const auto& p : _framePointers) {
        _mousePosition = p.position;
        if (p.phase == PointerInput::Phase::Down) {
            _mouseDown = _mouseHeld = true;
        } else if (p.phase == PointerInput::Phase::Up) {
            _mouseUp = true;
            _mouseHeld = false;
        }
    }
    _scrollDelta = _queuedScroll;
    _queuedScroll = {};

    if (_pendingScene >= 0) {
        const int index = std::exchange(_pendingScene, -1);
        LoadSceneNow(index);
    }

    // Work handed over by other threads, and the game-time delays.
    try {
        Core::GamehostMainThreadDispatcher::Drain();
    } catch (...) {
        ReportException(std::current_exception(), "main-thread action");
    }
    Core::Tasks::TaskClock::Game().Advance(_deltaTime);

    std::erase(_activeBehaviours, nullptr);
    for (std::size_t i = 0; i < _activeBehaviours.size(); ++i) {
        _activeBehaviours[i]->_activeSlot = static_cast<int>(i);
    }

    RunStarts();
    _eventSystem->Process(_framePointers, _scrollDelta);

    _phase = Phase::Update;
    ForEachActiveBehaviour([this](Behaviour& b) {
        if (b._started) {
            Guard("Update", [&b] { b.Update(); });
        }
    });
    _phase = Phase::Routines;
    RunRoutines(false);
    _phase = Phase::Late;
    ForEachActiveBehaviour([this](Behaviour& b) {
        if (b._started) {
            Guard("LateUpdate", [&b] { b.LateUpdate(); });
        }
    });
    FlushDestroys();

    _phase = Phase::Render;
    try {
        CanvasSystem::Frame(*this, _target, _clear);
    } catch (...) {
        ReportException(std::current_exception(), "render");
    }
    _phase = Phase::EndOfFrame;
    RunRoutines(true);
    FlushDestroys();

    if (_quitRequested && !_quitDone) {
        _quitting.Invoke();
        ForEachActiveBehaviour([this](Behaviour& b) { Guard("OnApplicationQuit", [&b] { b.OnApplicationQuit(); }); });
        _quitDone = true;
    }
    _phase = Phase::Idle;
    _inFrame = false;
}

void Gamehost::StepFrames(int frames, float realDeltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(realDeltaSeconds);
    }
}

void Gamehost::Render() { CanvasSystem::Frame(*this, _target, _clear); }

void Gamehost::LayoutAll() { CanvasSystem::Layout(*this); }

// ---- screen and application ----

void Gamehost::ApplyDeviceProfile(const DeviceProfile& profile) {
    const ScreenOrientation before = _profile.orientation;
    _profile = profile;
    if (profile.orientation != before) {
        _orientationReported.Invoke(static_cast<int>(profile.orientation));
    }
}

void Gamehost::SetFocus(bool focused) {
    if (_focused == focused) {
        return;
    }
    _focused = focused;
    ForEachActiveBehaviour([this, focused](Behaviour& b) { Guard("OnApplicationFocus", [&b, focused] { b.OnApplicationFocus(focused); }); });
    _focusChanged.Invoke(focused);
}

void Gamehost::SetPaused(bool paused) {
    ForEachActiveBehaviour([this, paused](Behaviour& b) { Guard("OnApplicationPause", [&b, paused] { b.OnApplicationPause(paused); }); });
}

void Gamehost::Quit() { _quitRequested = true; }

// ---- scenes ----

void Gamehost::RegisterScene(int buildIndex, std::string name, std::function<void()> builder) {
    if (buildIndex < 0) {
        throw Base::ArgumentOutOfRangeException("buildIndex", "A build index is not negative.");
    }
    std::erase_if(_sceneEntries, [buildIndex](const SceneEntry& e) { return e.buildIndex == buildIndex; });
    _sceneEntries.push_back({buildIndex, std::move(name), std::move(builder)});
}

void Gamehost::LoadScene(int buildIndex) {
    auto it = std::find_if(_sceneEntries.begin(), _sceneEntries.end(), [buildIndex](const SceneEntry& e) { return e.buildIndex == buildIndex; });
    if (it == _sceneEntries.end()) {
        throw Base::ArgumentOutOfRangeException("buildIndex", "No scene has this build index.");
    }
    _pendingScene = buildIndex;
}

void Gamehost::LoadScene(const std::string& name) {
    auto it = std::find_if(_sceneEntries.begin(), _sceneEntries.end(), [&name](const SceneEntry& e) { return e.name == name; });
    if (it == _sceneEntries.end()) {
        throw Base::ArgumentOutOfRangeException("name", "No scene has this name.");
    }
    _pendingScene = it->buildIndex;
}

void Gamehost::UnloadActiveScene() {
    const Scene old{_active->buildIndex, _active->name};
    auto roots = _active->roots;
    for (auto& r : roots) {
        Object::DestroyImmediate(r.get());
    }
    _active->roots.clear();
    if (old.IsValid()) {
        _sceneUnloaded.Invoke(old);
    }
}

void Gamehost::LoadSceneNow(int buildIndex) {
    auto it = std::find_if(_sceneEntries.begin(), _sceneEntries.end(), [buildIndex](const SceneEntry& e) { return e.buildIndex == buildIndex; });
    if (it == _sceneEntries.end()) {
        throw Base::ArgumentOutOfRangeException("buildIndex", "No scene has this build index.");
    }
    const SceneEntry entry = *it;
    ++_callbackDepth;
    UnloadActiveScene();
    _active->buildIndex = entry.buildIndex;
    _active->name = entry.name;
    try {
        if (entry.builder) {
            entry.builder();
        }
    } catch (...) {
        ReportException(std::current_exception(), "scene build");
    }
    --_callbackDepth;
    _sceneLoaded.Invoke(Scene{entry.buildIndex, entry.name}, LoadSceneMode::Single);
    if (_callbackDepth == 0 && !_inFrame) {
        FlushDestroys();
    }
}

Scene Gamehost::activeScene() const { return {_active->buildIndex, _active->name}; }

std::vector<GameObject*> Gamehost::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : _active->roots) {
        out.push_back(r.get());
    }
    return out;
}

std::vector<GameObject*> Gamehost::GetKeptRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : _kept->roots) {
        out.push_back(r.get());
    }
    return out;
}

// ---- input ----

void Gamehost::QueueKey(KeyCode key, bool down) { _queuedKeys.emplace_back(key, down); }
void Gamehost::QueuePointer(PointerInput input) { _queuedPointers.push_back(input); }
void Gamehost::QueueScroll(Vector2 delta) { _queuedScroll += delta; }
bool Gamehost::GetKey(KeyCode key) const { return std::find(_held.begin(), _held.end(), key) != _held.end(); }
bool Gamehost::GetKeyDown(KeyCode key) const { return std::find(_down.begin(), _down.end(), key) != _down.end(); }
bool Gamehost::GetKeyUp(KeyCode key) const { return std::find(_up.begin(), _up.end(), key) != _up.end(); }
bool Gamehost::GetMouseButton(int button) const { return button == 0 && _mouseHeld; }
bool Gamehost::GetMouseButtonDown(int button) const { return button == 0 && _mouseDown; }
bool Gamehost::GetMouseButtonUp(int button) const { return button == 0 && _mouseUp; }

} // namespace Corvane::Engine
