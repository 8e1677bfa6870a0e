#pragma once

#include "ui/windows/widgets/ITimerFormatter.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// An event countdown's text: the kit's formatter, told first which event's
// texts hold its unit words.
class IEventTimerFormatter : public VaneUI::Widgets::ITimerFormatter {
public:
    virtual void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays,
                            std::string keyHours, std::string keyMinutes, std::string keySeconds) = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
