#pragma once

#include <exception>
#include <functional>
#include <string>

// The SDK's print facade. Its calls do something only in builds that define
// DEV_LOG (all of them) or ERROR_LOG (the error forms); otherwise every body
// is empty and the compiler drops the call.
namespace Corvane::Log {

class CDebug {
public:
    static constexpr const char* DevLog = "DEV_LOG";
    static constexpr const char* ErrorLog = "ERROR_LOG";
    static constexpr const char* EditorBuild = "TALLYRUN_EDITOR";

    using VaneLogDelegate = std::function<void(const std::string&)>;
    using VaneLogExceptionDelegate = std::function<void(const std::exception&)>;

    static void Log([[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
        Write(0, message);
#endif
    }
    static void LogWarning([[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
        Write(1, message);
#endif
    }
    static void LogError([[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG) || defined(ERROR_LOG)
        Write(2, message);
#endif
    }
    static void LogException([[maybe_unused]] const std::exception& e) {
#if defined(DEV_LOG) || defined(ERROR_LOG)
        Write(3, e.what());
#endif
    }
    static void LogD([[maybe_unused]] const std::string& tag, [[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
        Write(0, tag + " " + message);
#endif
    }
    static void LogW([[maybe_unused]] const std::string& tag, [[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG)
        Write(1, tag + " " + message);
#endif
    }
    static void LogE([[maybe_unused]] const std::string& tag, [[maybe_unused]] const std::string& message) {
#if defined(DEV_LOG) || defined(ERROR_LOG)
        Write(2, tag + " " + message);
#endif
    }

private:
    // 0 log, 1 warning, 2 error, 3 exception; to the engine's console.
    static void Write(int level, const std::string& message);
};

} // namespace Corvane::Log
