#pragma once

#include <string>
#include <string_view>

// The module's log switch, tag "[dailychallenge]", and the colour tags of its
// log lines. Lines go to the one log only while the switch is on, and never
// in a release build.
namespace Corvane::Tallyrun::DailyChallenge::Logs {

inline constexpr std::string_view Tag = "[dailychallenge]";

bool IsLog();
void LogD(std::string_view subTag, std::string_view message);
void LogW(std::string_view subTag, std::string_view message);
void LogE(std::string_view subTag, std::string_view message);

} // namespace Corvane::Tallyrun::DailyChallenge::Logs

// Rich-text colour and bold tags around a log text.
namespace Corvane::Tallyrun::DailyChallenge::DebugStringExtension {

std::string Red(std::string_view text);
std::string Green(std::string_view text);
std::string Yellow(std::string_view text);
std::string Blue(std::string_view text);
// Magenta.
std::string Pink(std::string_view text);
std::string Orange(std::string_view text);
std::string Bold(std::string_view text);

} // namespace Corvane::Tallyrun::DailyChallenge::DebugStringExtension
