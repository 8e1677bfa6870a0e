#include "core/log/GamehostLog.h"

#include "core/log/EngineConsole.h"

namespace Corvane::Log {

void GamehostLog::Log(const std::string& message) { EngineConsole::Write(ConsoleLevel::Log, message); }
void GamehostLog::LogWarning(const std::string& message) { EngineConsole::Write(ConsoleLevel::Warning, message); }
void GamehostLog::LogError(const std::string& message) { EngineConsole::Write(ConsoleLevel::Error, message); }
void GamehostLog::LogException(const std::exception& e) { EngineConsole::Write(ConsoleLevel::Exception, e.what()); }

} // namespace Corvane::Log
