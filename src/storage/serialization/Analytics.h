#pragma once

#include <optional>
#include <string_view>

// The record format's failure reports: one "game_handled_exception" event
// per report, through the analytics event builder.
namespace Corvane::Serialization {

class Analytics {
public:
    Analytics() = delete;

    // Parameter and event names are sent as the members' names.
    enum class Parameters { module, version, source, reason, message };
    enum class Events { game_handled_exception };
    enum class GameHandledException { parse_error = 0, serialize_error = 1 };

    static constexpr std::string_view Module = "serializer";
    static constexpr std::string_view Version = "1.4.0";

    static std::string_view NameOf(Parameters parameter);
    static std::string_view NameOf(Events event);
    static std::string_view NameOf(GameHandledException reason);

    // Sends module, version, source, reason, then object and message only
    // when given.
    static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                         std::optional<std::string_view> object,
                                         std::optional<std::string_view> message);
};

} // namespace Corvane::Serialization
