#pragma once

#include <string_view>

// The avatars module's log switch, tag "[avatars]". Lines go to the one log
// only while the switch is on, and never in a release build.
namespace Corvane::Avatars::AvatarsLogs {

inline constexpr std::string_view Tag = "[avatars]";

bool IsLog();
void LogD(std::string_view subTag, std::string_view message);
void LogW(std::string_view subTag, std::string_view message);
void LogE(std::string_view subTag, std::string_view message);

} // namespace Corvane::Avatars::AvatarsLogs
