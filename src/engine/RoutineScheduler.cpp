/*
 * Drives routines from their first step to their end. Start runs a routine at once up to its first
 * lasting wait; Resume steps it, and Schedule turns what it yielded into a frame or time that
 * RunDue later compares with the host's clocks. A routine that waits for another is left out of
 * RunDue and is resumed by Resume when the child ends. The `running` flag in the shared state
 * decides throughout whether a routine still counts, and ended entries stay listed until RunDue
 * sweeps them.
 */
#include "engine/RoutineScheduler.h"

#include "core/log/Logging.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RoutineState.h"

#include <algorithm>
#include <cstdio>

namespace Corvane::Engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : _routines) {
        // Coroutine handles may outlive the scheduler; through the shared state they now answer
        // that the routine has ended.
        r->running = false;
    }
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine) {
        return {};
    }
    if (owner &&
        (!owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->IsDestroyed())) {
        Log::Write(Log::LogType::Warning, "[engine] a routine cannot start on an inactive object (" +
                                              (owner->gameObject() ? owner->name() : std::string("?")) + ")");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    state->owner = owner;
    state->ownerKey = owner;
    // Listed before its first step, so a body that calls StopAllOf for its own owner finds itself.
    // That step runs inside Start, and the routine may have ended by the time the handle is
    // returned.
    _routines.push_back(state);
    Resume(state);
    return Coroutine(state);
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    const auto& state = routine.State();
    if (!state || !state->running) {
        return;
    }
    state->running = false;
    // A coroutine must not be destroyed while its body is executing. When a routine stops itself,
    // only the flag is cleared here, and Resume destroys it once Step has returned.
    if (!state->executing) {
        state->routine = Routine();
    }
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    // A copy, because destroying a routine runs the destructors of its locals, which could change
    // the list.
    auto snapshot = _routines;
    for (auto& s : snapshot) {
        if (s->running && s->ownerKey == owner) {
            Stop(Coroutine(s));
        }
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    while (state->running) {
        bool alive = false;
        state->executing = true;
        try {
            alive = state->routine.Step();
        } catch (...) {
            // An exception ends only this routine; it is reported, and those waiting for the
            // routine go on as after a normal end.
            _host.ReportException(std::current_exception(), "routine");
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
                    // Start runs the nested routine to its first lasting wait, so it may have
                    // ended already. It gives an empty handle when the owner is inactive. In both
                    // cases the parent continues in this same call.
                    child = Start(state->owner.Get(), std::move(*nested)).State();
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
    // Destroys the coroutine and its locals before any waiting parent continues.
    state->routine = Routine();
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters) {
        // A parent may have been stopped or freed during the wait, so it is resumed only if it
        // still exists, runs and waits.
        if (auto parent = w.lock(); parent && parent->running && parent->waitingOnChild) {
            parent->waitingOnChild = false;
            Resume(parent);
        }
    }
}

void RoutineScheduler::Schedule(const std::shared_ptr<RoutineState>& s) {
    // RunDue compares against this frame so that next-frame, timed and predicate waits cannot end
    // in the frame that yielded them, even a wait of 0 seconds.
    s->yieldFrame = _host.frameCount();
    switch (s->wait.kind) {
    case YieldInstruction::Kind::EndOfFrame:
        // Outside a frame, or already at its end: the end of the next one.
        s->resumeFrame = (_host.phase() == FramePhase::Idle || _host.phase() == FramePhase::EndOfFrame)
                             ? _host.frameCount() + 1
                             : _host.frameCount();
        break;
    case YieldInstruction::Kind::Seconds:
        s->resumeTime = _host.time() + s->wait.seconds;
        break;
    case YieldInstruction::Kind::SecondsRealtime:
        s->resumeRealtime = _host.realtimeSinceStartup() + s->wait.seconds;
        break;
    case YieldInstruction::Kind::Frames:
        // Yielded in frame 10, a wait of 3 frames resumes in frame 13; 0 or a negative count
        // resumes in frame 11.
        s->resumeFrame = _host.frameCount() + std::max(1, s->wait.frames);
        break;
    default:
        break;
    }
}

// Real seconds until the earliest timed wait. Empty means no running routine has a time to wait
// for, such as when all of them wait on children or on game time that stands still.
std::optional<double> RoutineScheduler::SecondsUntilDue() const {
    std::optional<double> due;
    const auto consider = [&due](double seconds) {
        due = std::min(due.value_or(seconds), std::max(0.0, seconds));
    };
    for (const auto& s : _routines) {
        if (!s->running || s->waitingOnChild) {
            continue;
        }
        switch (s->wait.kind) {
        case YieldInstruction::Kind::Seconds:
            // Game time stands still at a time scale of 0.
            if (_host.timeScale() > 0) {
                // Converts game time to real time: 2 seconds left at a time scale of 0.5 take 4
                // real ones.
                consider((s->resumeTime - _host.time()) / _host.timeScale());
            }
            break;
        case YieldInstruction::Kind::SecondsRealtime:
            consider(s->resumeRealtime - _host.realtimeSinceStartup());
            break;
        case YieldInstruction::Kind::Routine:
            break;
        default:
            // Waits counted in frames or tested by a predicate need the coming frames themselves,
            // so no later time can matter.
            return 0.0;
        }
    }
    return due;
}

bool RoutineScheduler::RunDue(bool endOfFrame) {
    bool resumed = false;
    // Resumed routines may start others, which would invalidate iterators into the list. Routines
    // added during this pass are first looked at in the next one.
    auto snapshot = _routines;
    for (auto& s : snapshot) {
        // Checked at each routine's turn, as one resumed earlier in the pass may have stopped it.
        if (!s->running || s->waitingOnChild || s->executing) {
            continue;
        }
        const auto kind = s->wait.kind;
        // Splits the work into two passes: end-of-frame waits run only when `endOfFrame` is true,
        // and the other kinds only when it is false.
        if ((kind == YieldInstruction::Kind::EndOfFrame) != endOfFrame) {
            continue;
        }
        const bool later = _host.frameCount() > s->yieldFrame;
        bool ready = false;
        switch (kind) {
        case YieldInstruction::Kind::NextFrame:
            ready = later;
            break;
        case YieldInstruction::Kind::EndOfFrame:
            ready = _host.frameCount() >= s->resumeFrame;
            break;
        case YieldInstruction::Kind::Seconds:
            ready = later && _host.time() >= s->resumeTime;
            break;
        case YieldInstruction::Kind::SecondsRealtime:
            ready = later && _host.realtimeSinceStartup() >= s->resumeRealtime;
            break;
        case YieldInstruction::Kind::Frames:
            ready = _host.frameCount() >= s->resumeFrame;
            break;
        case YieldInstruction::Kind::Until:
        case YieldInstruction::Kind::While:
            if (later) {
                bool value = false;
                try {
                    value = s->wait.predicate ? s->wait.predicate() : true;
                } catch (...) {
                    // A throwing predicate stops its own routine, and the pass goes on with the
                    // rest.
                    _host.ReportException(std::current_exception(), "routine wait");
                    Stop(Coroutine(s));
                    continue;
                }
                ready = kind == YieldInstruction::Kind::Until ? value : !value;
            }
            break;
        case YieldInstruction::Kind::Routine:
            break;
        }
        if (ready) {
            resumed = true;
            Resume(s);
        }
    }
    // Removed only here, after the loop, so a routine stopped between passes stays in the list
    // until the next one.
    std::erase_if(_routines, [](const auto& s) { return !s->running; });
    return resumed;
}

} // namespace Corvane::Engine
