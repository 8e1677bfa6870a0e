#pragma once

#include <string_view>

namespace Corvane::Tallyrun::StandIns {

// The log switch of the skipped and the done steps; off unless switched on.
inline constexpr const char* SkippedTag = "[startup]";

// A start-up step line without a call: logs "startup: skipped <what>" when
// the switch is on, and does nothing else.
void Skipped(std::string_view what);
// A start-up step that ran: logs "startup: <what> done" when the switch is
// on.
void Done(std::string_view what);

} // namespace Corvane::Tallyrun::StandIns
