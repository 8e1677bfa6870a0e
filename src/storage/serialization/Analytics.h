#pragma once

#include "base/EnumNames.h"

#include <array>
#include <optional>
#include <string_view>

// The record format's failure reports: one "game_handled_exception" event
// per report, through the analytics event builder.
namespace Corvane::Serialization::Analytics {

// Parameter and event names are sent as the members' names.
enum class Parameters { module, version, source, reason, message };
enum class Events { game_handled_exception };
enum class GameHandledException { parse_error = 0, serialize_error = 1 };

constexpr auto EnumNames(Parameters) {
    using enum Parameters;
    return std::to_array<Base::EnumName<Parameters>>({{module, "module"},
                                                      {version, "version"},
                                                      {source, "source"},
                                                      {reason, "reason"},
                                                      {message, "message"}});
}
constexpr auto EnumNames(Events) {
    return std::to_array<Base::EnumName<Events>>(
        {{Events::game_handled_exception, "game_handled_exception"}});
}
constexpr auto EnumNames(GameHandledException) {
    using enum GameHandledException;
    return std::to_array<Base::EnumName<GameHandledException>>(
        {{parse_error, "parse_error"}, {serialize_error, "serialize_error"}});
}

inline constexpr std::string_view Module = "serializer";
inline constexpr std::string_view Version = "1.4.0";

// Sends module, version, source, reason, then object and message only
// when given.
void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object,
                              std::optional<std::string_view> message);

} // namespace Corvane::Serialization::Analytics
