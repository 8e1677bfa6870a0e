#include "engine/Gamehost.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "core/tasks/TaskClock.h"
#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RenderTarget.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Corvane::Engine {

namespace {
// The runtime's current host: the newest one alive.
struct CurrentHost {
    std::atomic<Gamehost*> Host{nullptr};
};
std::atomic<Gamehost*>& CurrentSlot() {
    return Core::Runtime::Current().GetOrCreate<CurrentHost>().Host;
}
} // namespace

Gamehost::Gamehost() : Gamehost(DeviceProfile::PhonePortrait()) {}

Gamehost::Gamehost(const DeviceProfile& profile)
    : _mainThread(std::this_thread::get_id()), _screen(profile), _behaviours(*this), _routines(*this) {
    _previous = CurrentSlot().exchange(this);
    _canvases = std::make_unique<CanvasSystem>(*this);
    _eventSystem = std::make_unique<EventSystem>(*this);
    _tweens = std::make_shared<TweenRunner>(
        [this](const std::exception_ptr& error, const char* where) { ReportException(error, where); });
    ApplicationHooks::Install();
}

Gamehost::~Gamehost() {
    EndTweensForTeardown();
    // Every object goes with its callbacks, as at the end of a run.
    try {
        for (SceneData* scene : {&_scenes.active(), &_scenes.kept()}) {
            auto roots = scene->roots;
            for (auto& r : roots) {
                Object::DestroyImmediate(r.get());
            }
            scene->roots.clear();
        }
    } catch (...) {
        Log::Write(Log::LogType::Error, "error while closing the engine host");
    }
    // Those that the objects' ends made. Their waiters resume in the
    // runtime's last drains, or are freed there unrun.
    _tweens->KillAll(false);
    // A runtime ended before its host has no slot to put the previous back in.
    if (Core::Runtime* runtime = Core::Runtime::TryCurrent()) {
        if (auto* slot = runtime->Find<CurrentHost>()) {
            Gamehost* self = this;
            slot->Host.compare_exchange_strong(self, _previous);
        }
    }
}

void Gamehost::EndTweensForTeardown() {
    // A killed tween calls OnKill, never OnComplete. A coroutine awaiting
    // the tween through OnKill is resumed by the drain that follows, while
    // the objects it works on still live; one left waiting would stay
    // suspended for good (its frame holds the completion source that would
    // cancel it), and so would everything its frame holds. What the resumed
    // code starts is ended in the next round.
    constexpr int MaxRounds = 16;
    for (int round = 0; round < MaxRounds && _tweens->ActiveCount() > 0; ++round) {
        try {
            _tweens->KillAll(false);
            Core::GamehostMainThreadDispatcher::Drain();
        } catch (...) {
            ReportException(std::current_exception(), "closing the engine host");
        }
    }
}

Gamehost& Gamehost::Current() {
    Gamehost* host = CurrentOrNull();
    if (!host) {
        throw Base::InvalidOperationException("No engine host is running.");
    }
    return *host;
}

Gamehost* Gamehost::CurrentOrNull() {
    Core::Runtime* runtime = Core::Runtime::TryCurrent();
    auto* slot = runtime != nullptr ? runtime->Find<CurrentHost>() : nullptr;
    Gamehost* host = slot != nullptr ? slot->Host.load() : nullptr;
    // The host is its own thread's: other threads see none.
    return host != nullptr && host->IsMainThread() ? host : nullptr;
}

void Gamehost::ReportException(const std::exception_ptr& error, const char* where) {
    ++_reportedExceptions;
    Log::Write(Log::LogType::Exception,
               std::string("[engine] ") + where + ": " + Base::ExceptionMessage(error, "unknown error"));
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

void Gamehost::NotifyRectChanged(Behaviour* b) {
    Guard("OnRectTransformDimensionsChange", [b] { b->OnRectTransformDimensionsChange(); });
}

void Gamehost::FlushDestroys() {
    while (!_destroyQueue.empty()) {
        // An earlier destroy may take a later one with it (a parent before
        // its child): each is locked only at its turn.
        auto weak = std::move(_destroyQueue);
        _destroyQueue.clear();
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

// ---- frame ----

void Gamehost::Step(float realDeltaSeconds) {
    if (_inFrame) {
        throw Base::InvalidOperationException("A frame is already running.");
    }
    _inFrame = true;
    // What this frame does beyond the tree's changes, for the idle check of
    // the next: input taken, a press held, a tween that moves, a Start, a
    // scene built; the phases add main-thread work and resumed routines.
    _lastFrameActed = _input.HasQueued() || _input.AnyHeld() || _behaviours.HasPendingStarts() ||
                      _scenes.HasRequestedLoad() || _tweens->SecondsUntilDue(_clock.timeScale()) == 0.0;
    _frameRequested = false;
    _changesAtFrameStart = _canvases->changes();
    _clock.BeginFrame(realDeltaSeconds);
    RunEarlyPhase();
    RunUpdatePhase();
    RunRoutinePhase();
    _tweens->Advance(_clock.deltaTime(), _clock.unscaledDeltaTime());
    RunLatePhase();
    RunRenderPhase();
    RunEndOfFramePhase();
    _changesAtFrameEnd = _canvases->changes();
    _lastFrameActed =
        _lastFrameActed || _canvases->paintedPixelsLastFrame() > 0 || _canvases->animatingLastFrame();
    _phase = FramePhase::Idle;
    _inFrame = false;
}

bool Gamehost::HasWork() const {
    return _frameRequested || _canvases->changes() != _changesAtFrameEnd || _input.HasQueued() ||
           _input.AnyHeld() || _scenes.HasRequestedLoad() ||
           Core::GamehostMainThreadDispatcher::PendingCount() > 0 || _behaviours.HasPendingStarts() ||
           (_quitRequested && !_quitDone);
}

std::optional<double> Gamehost::SecondsUntilNextFrame() const {
    if (HasWork() || _lastFrameActed || _changesAtFrameEnd != _changesAtFrameStart) {
        return 0.0;
    }
    return NextTimer();
}

std::optional<double> Gamehost::NextTimer() const {
    std::optional<double> due;
    const auto consider = [&due](std::optional<double> seconds) {
        if (seconds) {
            due = std::min(due.value_or(*seconds), std::max(0.0, *seconds));
        }
    };
    consider(_routines.SecondsUntilDue());
    consider(_tweens->SecondsUntilDue(_clock.timeScale()));
    if (const auto delay = Core::Tasks::TaskClock::Game().UntilNextEnd(); delay && _clock.timeScale() > 0) {
        consider(*delay / _clock.timeScale());
    }
    return due;
}

double Gamehost::Idle(double realSeconds) {
    if (_inFrame) {
        throw Base::InvalidOperationException(
            "A frame is running: only the time between frames can be idle.");
    }
    // Input that came meanwhile does not end the stretch before it came.
    const std::optional<double> due = NextTimer();
    const double seconds = std::min(realSeconds, due.value_or(realSeconds));
    if (!(seconds > 0)) {
        return 0;
    }
    _clock.AdvanceIdle(seconds);
    const double scaled = seconds * _clock.timeScale();
    Core::Tasks::TaskClock::Game().Advance(scaled);
    _tweens->AdvanceIdle(static_cast<float>(scaled), static_cast<float>(seconds));
    return seconds;
}

void Gamehost::StepFrames(int frames, float realDeltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(realDeltaSeconds);
    }
}

void Gamehost::RunEarlyPhase() {
    _phase = FramePhase::Early;
    _input.BeginFrame();
    if (const auto index = _scenes.TakeRequestedLoad()) {
        LoadSceneNow(*index);
    }
    // Work handed over by other threads, and the game-time delays.
    try {
        if (Core::GamehostMainThreadDispatcher::Drain() > 0) {
            _lastFrameActed = true;
        }
    } catch (...) {
        _lastFrameActed = true;
        ReportException(std::current_exception(), "main-thread action");
    }
    Core::Tasks::TaskClock::Game().Advance(_clock.deltaTime());
    _behaviours.Compact();
    _behaviours.RunStarts();
    _eventSystem->Process(_input.framePointers(), _input.mouseScrollDelta());
}

void Gamehost::RunUpdatePhase() {
    _phase = FramePhase::Update;
    _behaviours.RunUpdates();
}

void Gamehost::RunRoutinePhase() {
    _phase = FramePhase::Routines;
    if (_routines.RunDue(false)) {
        _lastFrameActed = true;
    }
}

void Gamehost::RunLatePhase() {
    _phase = FramePhase::Late;
    _behaviours.RunLateUpdates();
    FlushDestroys();
    // What the frame built after its start phase starts before it is drawn,
    // so that its first drawn frame is already set up (a label's language).
    _behaviours.RunStarts();
}

void Gamehost::RunRenderPhase() {
    _phase = FramePhase::Render;
    try {
        _canvases->Frame(_target, _clear);
    } catch (...) {
        ReportException(std::current_exception(), "render");
    }
}

void Gamehost::RunEndOfFramePhase() {
    _phase = FramePhase::EndOfFrame;
    if (_routines.RunDue(true)) {
        _lastFrameActed = true;
    }
    FlushDestroys();
    if (_quitRequested && !_quitDone) {
        _quitting.Invoke();
        _behaviours.ForEachEnabled(
            [this](Behaviour& b) { Guard("OnApplicationQuit", [&b] { b.OnApplicationQuit(); }); });
        _quitDone = true;
    }
}

void Gamehost::Render() {
    _canvases->Frame(_target, _clear);
}

void Gamehost::RenderFrameInto(RenderTarget& target) {
    _canvases->RenderFrame(target, _clear);
}

void Gamehost::LayoutAll() {
    _canvases->LayoutAll();
}

int Gamehost::drawnGraphics() const {
    return _canvases->drawnLastFrame();
}

// ---- screen and application ----

void Gamehost::ApplyDeviceProfile(const DeviceProfile& profile) {
    _screen.Apply(profile);
}

void Gamehost::SetFocus(bool focused) {
    if (_focused == focused) {
        return;
    }
    _focused = focused;
    _behaviours.ForEachEnabled([this, focused](Behaviour& b) {
        Guard("OnApplicationFocus", [&b, focused] { b.OnApplicationFocus(focused); });
    });
    _focusChanged.Invoke(focused);
}

void Gamehost::SetPaused(bool paused) {
    _behaviours.ForEachEnabled([this, paused](Behaviour& b) {
        Guard("OnApplicationPause", [&b, paused] { b.OnApplicationPause(paused); });
    });
}

// ---- scenes ----

void Gamehost::UnloadActiveScene() {
    SceneData& active = _scenes.active();
    const Scene old{active.buildIndex, active.name};
    auto roots = active.roots;
    for (auto& r : roots) {
        Object::DestroyImmediate(r.get());
    }
    active.roots.clear();
    if (old.IsValid()) {
        _scenes.sceneUnloaded().Invoke(old);
    }
}

void Gamehost::LoadSceneNow(int buildIndex) {
    const SceneRegistry::Entry entry = _scenes.Find(buildIndex);
    ++_callbackDepth;
    UnloadActiveScene();
    _scenes.active().buildIndex = entry.buildIndex;
    _scenes.active().name = entry.name;
    try {
        if (entry.builder) {
            entry.builder();
        }
    } catch (...) {
        ReportException(std::current_exception(), "scene build");
    }
    --_callbackDepth;
    _scenes.sceneLoaded().Invoke(Scene{entry.buildIndex, entry.name}, LoadSceneMode::Single);
    if (_callbackDepth == 0 && !_inFrame) {
        FlushDestroys();
    }
}

} // namespace Corvane::Engine
