#pragma once

#include "engine/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {

class Behaviour;
class Gamehost;
struct RoutineState;

// The host's running routines: starts them (the first step runs at once),
// resumes each when what it waits for has come, and stops them with their
// owner. What a routine throws is reported through the host and ends it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Gamehost& host) : _host(host) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // An owner that is inactive or destroyed starts nothing (an empty handle).
    Coroutine Start(Behaviour* owner, Routine routine);
    void Stop(const Coroutine& routine);
    void StopAllOf(const Behaviour* owner);
    // Resumes the routines that are due: those waiting for the end of the
    // frame when `endOfFrame`, the others otherwise. Answers whether one was.
    bool RunDue(bool endOfFrame);
    // Real seconds until a routine is due: 0 when one waits for a frame (the
    // next one, a count of them, the end of one, or a condition it checks
    // every frame), the time left of the earliest wait for seconds
    // otherwise; none when no routine waits for anything but other routines.
    std::optional<double> SecondsUntilDue() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Schedule(const std::shared_ptr<RoutineState>& state);

    Gamehost& _host;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace Corvane::Engine
