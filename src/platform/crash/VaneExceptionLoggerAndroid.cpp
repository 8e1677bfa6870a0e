/*
 * Turns a report into two texts for the Android side: a readable line and a JSON list of frames.
 * LogException splits the message, parses the stack text and hands both results to AndroidInvoker
 * in one call.
 */
#include "platform/crash/VaneExceptionLoggerAndroid.h"

#include "platform/bridge/AndroidInvoker.h"

#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

constexpr std::string_view CrashTag = "[crashlytics]";

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks only must end here, since substr throws when its start is npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

// Later colons stay in the reason: "IOError: disk: full" gives "IOError" and "disk: full".
VaneExceptionLoggerAndroid::NameAndReason VaneExceptionLoggerAndroid::SplitMessage(std::string_view message) {
    const std::size_t colon = message.find(':');
    if (colon == std::string_view::npos) {
        return {"Exception", std::string(Trim(message))};
    }
    return {std::string(Trim(message.substr(0, colon))), std::string(Trim(message.substr(colon + 1)))};
}

std::string VaneExceptionLoggerAndroid::FramesJson(std::span<const StackFrame> frames) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const StackFrame& frame : frames) {
        list.push_back(
            {{"class", frame.Class}, {"method", frame.Method}, {"file", frame.File}, {"line", frame.Line}});
    }
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw and lose the report.
    return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void VaneExceptionLoggerAndroid::LogException(std::string_view message, std::string_view stackTrace) {
    const NameAndReason parts = SplitMessage(message);
    std::string text = parts.Name + " : " + parts.Reason + ". ";
    text += stackTrace;
    const std::vector<StackFrame> frames = StackTraceParser::ParseStackTraceString(stackTrace);
    AndroidInvoker::CallStatic(AndroidModule::Crashlytics, Method, CrashTag, {text, FramesJson(frames)});
}

} // namespace Corvane::Platform
