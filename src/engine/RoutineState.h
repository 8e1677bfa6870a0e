/*
 * One routine's record, held by shared_ptr in the scheduler's list; waiters holds other records
 * only weakly, so listing a routine there does not keep its record alive.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {

// The engine's record of one started routine.
struct RoutineState {
    Routine routine;
    Handle<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;
    bool running = true;
    bool executing = false;
    bool waitingOnChild = false;
    YieldInstruction wait;
    int yieldFrame = 0;
    int resumeFrame = 0;
    float resumeTime = 0;
    double resumeRealtime = 0;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

} // namespace Corvane::Engine
