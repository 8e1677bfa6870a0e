#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

enum class EventPreparationStepState : std::int32_t {
    Completed = 0,
    Current = 1,
    Locked = 2,
    CompletedLast = 3,
    CurrentEmpty = 4,
};

// One step of the steps panel. The panel tells changes by identity, so its
// data travels as shared pointers: a new object counts as a change.
struct EventPreparationStepData {
    EventPreparationStepState State = EventPreparationStepState::Locked;
    std::string Text;   // "{0}/{1}" for the current step, else empty
    float Progress = 0; // the ring fill, 0 to 1
    friend bool operator==(const EventPreparationStepData&, const EventPreparationStepData&) = default;
};

} // namespace Corvane::Tallyrun::Events::Preparation
