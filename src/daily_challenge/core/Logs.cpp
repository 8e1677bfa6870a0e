/*
 * Builds the module's log lines and wraps text in rich-text tags. The three level functions differ
 * only in the level they pass to Write, which holds both conditions for output. The tag helpers
 * just return strings and do not depend on the log switch.
 */
#include "daily_challenge/core/Logs.h"

#include "core/log/CLog.h"
#include "core/log/Logging.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// With NDEBUG defined the body is empty, hence the maybe_unused marks. Otherwise sub tag "Sync"
// and message "done" give "[dailychallenge][Sync] done".
void Write([[maybe_unused]] Log::LogType level, [[maybe_unused]] std::string_view subTag,
           [[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
    // Tested before the line is joined, so a switched-off log skips that work.
    if (Logs::IsLog()) {
        Log::Write(level, std::string(Logs::Tag) + "[" + std::string(subTag) + "] " + std::string(message));
    }
#endif
}

// The text goes in unescaped, so calls nest: Bold(Red("x")) gives <b><color=red>x</color></b>.
std::string Tagged(std::string_view open, std::string_view close, std::string_view text) {
    std::string out(open);
    out.append(text).append(close);
    return out;
}

std::string Colored(std::string_view color, std::string_view text) {
    // The temporary opening tag lives until the full expression ends, by which time Tagged has
    // copied it.
    return Tagged("<color=" + std::string(color) + ">", "</color>", text);
}

} // namespace

bool Logs::IsLog() {
    return Log::CLog::IsLog(std::string(Tag));
}
void Logs::LogD(std::string_view subTag, std::string_view message) {
    Write(Log::LogType::Log, subTag, message);
}
void Logs::LogW(std::string_view subTag, std::string_view message) {
    Write(Log::LogType::Warning, subTag, message);
}
void Logs::LogE(std::string_view subTag, std::string_view message) {
    Write(Log::LogType::Error, subTag, message);
}

std::string DebugStringExtension::Red(std::string_view text) {
    return Colored("red", text);
}
std::string DebugStringExtension::Green(std::string_view text) {
    return Colored("green", text);
}
std::string DebugStringExtension::Yellow(std::string_view text) {
    return Colored("yellow", text);
}
std::string DebugStringExtension::Blue(std::string_view text) {
    return Colored("blue", text);
}
std::string DebugStringExtension::Pink(std::string_view text) {
    return Colored("magenta", text);
}
std::string DebugStringExtension::Orange(std::string_view text) {
    return Colored("orange", text);
}
std::string DebugStringExtension::Bold(std::string_view text) {
    return Tagged("<b>", "</b>", text);
}

} // namespace Corvane::Tallyrun::DailyChallenge
