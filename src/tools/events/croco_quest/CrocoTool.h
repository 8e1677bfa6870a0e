/*
 * Defines one shared constant that identifies the croco quest module as type 106.
 */
#pragma once

#include "tools/events/ToolModule.h"

namespace Corvane::Tallyrun::Events::Tools {

inline constexpr ToolModule CrocoTool{106, "croco", "croco quest"};

} // namespace Corvane::Tallyrun::Events::Tools
