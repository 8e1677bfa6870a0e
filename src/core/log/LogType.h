#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::Log {

// The one level of a log line, for every logger of the program.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The level's name as a line written to standard error shows it ("[warning] ...").
constexpr auto EnumNames(LogType) {
    using enum LogType;
    return std::to_array<Base::EnumName<LogType>>(
        {{Error, "error"}, {Assert, "assert"}, {Warning, "warning"}, {Log, "log"}, {Exception, "exception"}});
}

} // namespace Corvane::Log
