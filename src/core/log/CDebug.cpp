#include "core/log/CDebug.h"

#include "core/log/EngineConsole.h"

namespace Corvane::Log {

void CDebug::Write(int level, const std::string& message) {
    static constexpr ConsoleLevel Levels[] = {ConsoleLevel::Log, ConsoleLevel::Warning, ConsoleLevel::Error,
                                              ConsoleLevel::Exception};
    EngineConsole::Write(Levels[level], message);
}

} // namespace Corvane::Log
