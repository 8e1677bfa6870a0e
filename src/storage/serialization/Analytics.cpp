/*
 * Turns one failure report into an analytics event, with names taken from the enum name tables,
 * and sends it.
 */
#include "storage/serialization/Analytics.h"

#include "core/api/CorvaneAnalytics.h"

namespace Corvane::Serialization::Analytics {

using Base::NameOf;

void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object,
                              std::optional<std::string_view> message) {
    Platform::CorvaneAnalytics& event =
        Platform::CorvaneAnalytics::Create(NameOf(Events::game_handled_exception));
    event.AddParam(NameOf(Parameters::module), Module)
        .AddParam(NameOf(Parameters::version), Version)
        .AddParam(NameOf(Parameters::source), source)
        .AddParam(NameOf(Parameters::reason), NameOf(reason));
    // Only nullopt leaves the parameter out; an empty text that was given is still passed on.
    if (object) {
        // Parameters has no member for this name, so it is spelled out.
        event.AddParam("object", *object);
    }
    if (message) {
        event.AddParam(NameOf(Parameters::message), *message);
    }
    event.Send(false, "SendGameHandledException");
}

} // namespace Corvane::Serialization::Analytics
