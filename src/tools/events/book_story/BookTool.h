/*
 * Defines one shared constant that identifies the book story module as type 103.
 */
#pragma once

#include "tools/events/ToolModule.h"

namespace Corvane::Tallyrun::Events::Tools {

inline constexpr ToolModule BookTool{103, "book", "book story"};

} // namespace Corvane::Tallyrun::Events::Tools
