#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Events::Tools {

// A module tallyrun-events installs: the type id a fixture's "EventType"
// names it by, the prefix of its analytics ids and package urls, and its
// name in messages. Each module's folder here declares its own.
struct ToolModule {
    std::uint32_t Type;
    const char* Prefix;
    const char* Name;
};

} // namespace Corvane::Tallyrun::Events::Tools
