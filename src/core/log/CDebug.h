#pragma once

#include "core/log/Logging.h"

#include <exception>
#include <functional>
#include <string>

// The SDK's print facade, a named front on the one log path. Its calls do
// something only in builds that define DEV_LOG (all of them) or ERROR_LOG
// (the error forms); otherwise every body is empty and the compiler drops
// the call.
namespace Corvane::Log::CDebug {

inline constexpr const char* DevLog = "DEV_LOG";
inline constexpr const char* ErrorLog = "ERROR_LOG";
inline constexpr const char* EditorBuild = "TALLYRUN_EDITOR";

using VaneLogDelegate = std::function<void(const std::string&)>;
using VaneLogExceptionDelegate = std::function<void(const std::exception&)>;

inline void Log([[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
    Log::Write(LogType::Log, message);
#endif
}
inline void LogWarning([[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
    Log::Write(LogType::Warning, message);
#endif
}
inline void LogError([[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG) || defined(ERROR_LOG)
    Log::Write(LogType::Error, message);
#endif
}
inline void LogException([[maybe_unused]] const std::exception& e) {
#if defined(DEV_LOG) || defined(ERROR_LOG)
    Log::Write(LogType::Exception, e.what());
#endif
}
inline void LogD([[maybe_unused]] const std::string& tag, [[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
    Log::Write(LogType::Log, tag + " " + message);
#endif
}
inline void LogW([[maybe_unused]] const std::string& tag, [[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
    Log::Write(LogType::Warning, tag + " " + message);
#endif
}
inline void LogE([[maybe_unused]] const std::string& tag, [[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG) || defined(ERROR_LOG)
    Log::Write(LogType::Error, tag + " " + message);
#endif
}

} // namespace Corvane::Log::CDebug
