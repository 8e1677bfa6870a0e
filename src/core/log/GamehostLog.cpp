/*
 * Passes logger calls to Log::Write with the matching level; an exception is reduced to its what()
 * text, so its class does not appear in the line.
 */
#include "core/log/GamehostLog.h"

#include "core/log/Logging.h"

namespace Corvane::Log {

void GamehostLog::Log(const std::string& message) {
    Log::Write(LogType::Log, message);
}
void GamehostLog::LogWarning(const std::string& message) {
    Log::Write(LogType::Warning, message);
}
void GamehostLog::LogError(const std::string& message) {
    Log::Write(LogType::Error, message);
}
void GamehostLog::LogException(const std::exception& e) {
    Log::Write(LogType::Exception, e.what());
}

} // namespace Corvane::Log
