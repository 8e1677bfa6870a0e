#pragma once

#include "platform/crash/IVaneExceptionLogger.h"
#include "platform/crash/StackTraceParser.h"

#include <span>
#include <string>
#include <string_view>

namespace Corvane::Platform {

// One report is one static call "LogGamehostException" of the crash-report
// class with two texts: "<name> : <reason>. <stack text>" and the frames
// read from the stack text as a JSON array of {"class", "method", "file",
// "line"} (an empty array when none can be read).
class VaneExceptionLoggerAndroid final : public IVaneExceptionLogger {
public:
    static constexpr std::string_view Method = "LogGamehostException";

    struct NameAndReason {
        std::string Name;
        std::string Reason;
    };
    // Split at the first ":" and trimmed; without one the name is
    // "Exception" and the reason the whole (trimmed) message.
    static NameAndReason SplitMessage(std::string_view message);
    static std::string FramesJson(std::span<const StackFrame> frames);

    void LogException(std::string_view message, std::string_view stackTrace) override;
};

} // namespace Corvane::Platform
