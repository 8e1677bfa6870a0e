/*
 * Defines the postcard module's ToolModule as a compile-time constant that including units share.
 */
#pragma once

#include "tools/events/ToolModule.h"

namespace Corvane::Tallyrun::Events::Tools {

inline constexpr ToolModule PostcardTool{107, "postcard", "postcard"};

} // namespace Corvane::Tallyrun::Events::Tools
