#pragma once

#include <exception>
#include <string_view>

// A logging front whose calls do nothing: the developer traces the game's
// code keeps cost nothing in the running game.
namespace Corvane::Tallyrun::VaneDebug {

inline void Log(std::string_view) {}
inline void LogC(std::string_view, const void*) {}
inline void LogWarning(std::string_view) {}
inline void LogWarningC(std::string_view, const void*) {}
inline void LogError(std::string_view) {}
inline void LogErrorC(std::string_view, const void*) {}
inline void LogException(const std::exception&) {}
inline void LogExceptionC(const std::exception&, const void*) {}

} // namespace Corvane::Tallyrun::VaneDebug
