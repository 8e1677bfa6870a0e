#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Corvane::Engine {

class Routine;
struct RoutineState;

// A running routine as its starter sees it: stop it or ask whether it ended.
// An empty handle stands for a routine that never started.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(_state); }
    const std::shared_ptr<RoutineState>& State() const { return _state; }
    bool operator==(const Coroutine& o) const { return _state == o._state; }

private:
    std::shared_ptr<RoutineState> _state;
};

// What a routine waits for when it yields. `co_yield nullptr` waits for the
// next frame.
struct YieldInstruction {
    enum class Kind { NextFrame, EndOfFrame, Seconds, SecondsRealtime, Frames, Until, While, Routine };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    int frames = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> routine;

    static YieldInstruction Make(Kind k, float s = 0, int f = 0, std::function<bool()> p = {}) {
        YieldInstruction y;
        y.kind = k;
        y.seconds = s;
        y.frames = f;
        y.predicate = std::move(p);
        return y;
    }
};

struct WaitForEndOfFrame {
    operator YieldInstruction() const {
        return YieldInstruction::Make(YieldInstruction::Kind::EndOfFrame);
    } // NOLINT
};
// Scaled game time: never ends while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    operator YieldInstruction() const {
        return YieldInstruction::Make(YieldInstruction::Kind::Seconds, seconds);
    } // NOLINT
};
struct WaitForSecondsRealtime {
    float seconds;
    operator YieldInstruction() const {
        return YieldInstruction::Make(YieldInstruction::Kind::SecondsRealtime, seconds);
    } // NOLINT
};
// Resumes in the frame `frames` frames later (one frame at least).
struct WaitForFrames {
    int frames;
    operator YieldInstruction() const {
        return YieldInstruction::Make(YieldInstruction::Kind::Frames, 0, frames);
    } // NOLINT
};
// Tested once per frame after the updates.
struct WaitUntil {
    std::function<bool()> predicate;
    operator YieldInstruction() const {
        return YieldInstruction::Make(YieldInstruction::Kind::Until, 0, 0, predicate);
    } // NOLINT
};
struct WaitWhile {
    std::function<bool()> predicate;
    operator YieldInstruction() const {
        return YieldInstruction::Make(YieldInstruction::Kind::While, 0, 0, predicate);
    } // NOLINT
};

// A stepwise procedure the engine resumes on later frames: a coroutine that
// `co_yield`s what it waits for. Yielding another Routine starts it on the
// same host and waits until it ends; yielding a Coroutine waits for it.
class Routine {
public:
    struct promise_type {
        YieldInstruction current;
        Routine* nestedStart = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always yield_value(YieldInstruction y) {
            current = std::move(y);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            current = {};
            return {};
        }
        std::suspend_always yield_value(WaitForEndOfFrame y) { return yield_value(YieldInstruction(y)); }
        std::suspend_always yield_value(WaitForSeconds y) { return yield_value(YieldInstruction(y)); }
        std::suspend_always yield_value(WaitForSecondsRealtime y) { return yield_value(YieldInstruction(y)); }
        std::suspend_always yield_value(WaitForFrames y) { return yield_value(YieldInstruction(y)); }
        std::suspend_always yield_value(WaitUntil y) { return yield_value(YieldInstruction(y)); }
        std::suspend_always yield_value(WaitWhile y) { return yield_value(YieldInstruction(y)); }
        std::suspend_always yield_value(const Coroutine& c) {
            current = YieldInstruction::Make(YieldInstruction::Kind::Routine);
            current.routine = c.State();
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);

    private:
        friend class Routine;
        friend struct RoutineState;
        std::shared_ptr<Routine> _pendingNested;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    // Runs to the next yield; answers false once the routine has ended.
    // Rethrows what the routine threw.
    bool Step();
    const YieldInstruction& Current() const { return _handle.promise().current; }
    // A routine yielded by this one for the engine to start, taken once.
    std::shared_ptr<Routine> TakeNested() { return std::exchange(_handle.promise()._pendingNested, nullptr); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    std::coroutine_handle<promise_type> _handle;
};

} // namespace Corvane::Engine
