#pragma once

#include "core/runtime/TimeSpan.h"

#include <optional>
#include <string>

namespace Corvane::VaneUI::Widgets {

// A countdown's text for the time left.
class ITimerFormatter {
public:
    virtual ~ITimerFormatter() = default;
    // The new text, or none when the text shown already is right (the caller
    // keeps it).
    virtual std::optional<std::string> Format(Core::TimeSpan span) = 0;
    // Re-reads the language's texts; the next Format gives a text.
    virtual void Reset() = 0;
};

} // namespace Corvane::VaneUI::Widgets
