#pragma once

#include <string_view>

// The game session's log line. It writes nothing: the texts name the
// session's decisions for a developer stepping through it, and nothing
// depends on them.
namespace Corvane::Tallyrun::Gameplay::GameLog {

inline void Log(std::string_view) {}

} // namespace Corvane::Tallyrun::Gameplay::GameLog
