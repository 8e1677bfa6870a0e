#include "tournaments/core/ClockDelay.h"

#include "core/runtime/CTime.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments::ClockDelay {

Engine::Routine After(float seconds, std::shared_ptr<bool> alive, std::function<void()> action) {
    const Core::DateTime due = Core::CTime::UtcNow() + Core::TimeSpan::FromSeconds(seconds);
    // Real time in steps of at most a second, the clock looked at after each:
    // a waiting host still sleeps between steps.
    float left = seconds;
    do {
        const float step = std::min(left, 1.0f);
        co_yield Engine::WaitForSecondsRealtime{step};
        left -= step;
    } while (left > 0 && Core::CTime::UtcNow() < due);
    if (*alive) {
        *alive = false;
        action();
    }
}

} // namespace Corvane::Tallyrun::Tournaments::ClockDelay
