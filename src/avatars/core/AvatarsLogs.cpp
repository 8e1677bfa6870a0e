/*
 * Puts the module's tag and a sub-tag before each message and passes it to the app's log while the
 * module's log switch is on. With NDEBUG defined the messages go nowhere, but IsLog still answers
 * from the switch.
 */
#include "avatars/core/AvatarsLogs.h"

#include "core/log/CLog.h"
#include "core/log/Logging.h"

#include <string>

namespace Corvane::Avatars::AvatarsLogs {

namespace {

// The parameters are marked because the body is empty when NDEBUG is defined.
void Write([[maybe_unused]] Log::LogType level, [[maybe_unused]] std::string_view subTag,
           [[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
    if (IsLog()) {
        Log::Write(level, std::string(Tag) + "[" + std::string(subTag) + "] " + std::string(message));
    }
#endif
}

} // namespace

bool IsLog() {
    return Log::CLog::IsLog(std::string(Tag));
}
void LogD(std::string_view subTag, std::string_view message) {
    Write(Log::LogType::Log, subTag, message);
}
void LogW(std::string_view subTag, std::string_view message) {
    Write(Log::LogType::Warning, subTag, message);
}
void LogE(std::string_view subTag, std::string_view message) {
    Write(Log::LogType::Error, subTag, message);
}

} // namespace Corvane::Avatars::AvatarsLogs
