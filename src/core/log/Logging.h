#pragma once

#include <functional>
#include <string>

#include "core/log/LogType.h"

// The one path every log line of the program takes. The named loggers
// (EngineConsole, CDebug, GamehostLog, the tools' loggers) are fronts on it.
// Lines go to standard error as "[level] text" until a sink is installed;
// the sink is called on the writing thread, outside any lock.
namespace Corvane::Log {

using Sink = std::function<void(LogType, const std::string&)>;

void Write(LogType level, const std::string& text);

// Returns the previous sink; an empty one restores standard error. The sink
// belongs to the current runtime and ends with it.
Sink SetSink(Sink sink);

} // namespace Corvane::Log
