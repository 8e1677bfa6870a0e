#include "storage/serialization/Analytics.h"

#include "platform/api/CorvaneAnalytics.h"

namespace Corvane::Serialization {

std::string_view Analytics::NameOf(Parameters parameter) {
    switch (parameter) {
    case Parameters::module:
        return "module";
    case Parameters::version:
        return "version";
    case Parameters::source:
        return "source";
    case Parameters::reason:
        return "reason";
    case Parameters::message:
        return "message";
    }
    return {};
}

std::string_view Analytics::NameOf(Events event) {
    switch (event) {
    case Events::game_handled_exception:
        return "game_handled_exception";
    }
    return {};
}

std::string_view Analytics::NameOf(GameHandledException reason) {
    switch (reason) {
    case GameHandledException::parse_error:
        return "parse_error";
    case GameHandledException::serialize_error:
        return "serialize_error";
    }
    return {};
}

void Analytics::SendGameHandledException(std::string_view source, GameHandledException reason,
                                         std::optional<std::string_view> object,
                                         std::optional<std::string_view> message) {
    Platform::CorvaneAnalytics& event = Platform::CorvaneAnalytics::Create(NameOf(Events::game_handled_exception));
    event.AddParam(NameOf(Parameters::module), Module)
        .AddParam(NameOf(Parameters::version), Version)
        .AddParam(NameOf(Parameters::source), source)
        .AddParam(NameOf(Parameters::reason), NameOf(reason));
    if (object) {
        event.AddParam("object", *object);
    }
    if (message) {
        event.AddParam(NameOf(Parameters::message), *message);
    }
    event.Send(false, "SendGameHandledException");
}

} // namespace Corvane::Serialization
