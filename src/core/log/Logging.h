#pragma once

#include "base/Event.h"
#include "core/log/LogType.h"

#include <functional>
#include <string>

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

// Raised with every line after it reached the sink (or standard error):
// level, text and stack text (empty: the program's lines carry none). Runs
// on the writing thread, outside any lock. A line that a listener writes
// while it runs is not raised again, so a listener that logs cannot loop;
// what a listener throws is dropped, never reaches the writer. Belongs to
// the current runtime, like the sink.
using LineListener = Base::Event<LogType, const std::string&, const std::string&>;
LineListener& LineWritten();

} // namespace Corvane::Log
