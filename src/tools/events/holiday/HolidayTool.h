/*
 * Defines the holiday module's ToolModule as a compile-time constant that including units share.
 */
#pragma once

#include "tools/events/ToolModule.h"

namespace Corvane::Tallyrun::Events::Tools {

inline constexpr ToolModule HolidayTool{101, "holiday", "holiday"};

} // namespace Corvane::Tallyrun::Events::Tools
