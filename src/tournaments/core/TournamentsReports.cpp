#include "tournaments/core/TournamentsReports.h"

#include "platform/api/CorvaneAnalytics.h"
#include "tournaments/core/Constants.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsReports {

void SendGameHandledException(std::string_view source, std::string_view reason,
                              std::optional<std::string_view> message) {
    Platform::CorvaneAnalytics::Create("game_handled_exception")
        .AddParam("module", Constants::ModuleName)
        .AddParam("version", Constants::Version)
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParamIfNotNull("message", message)
        .Send(false, "TournamentsReports.SendGameHandledException");
}

void SendGameHandledException(std::string_view source, std::string_view reason, std::string_view object,
                              std::string_view message) {
    Platform::CorvaneAnalytics::Create("game_handled_exception")
        .AddParam("module", Constants::ModuleName)
        .AddParam("version", Constants::Version)
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParam("object", object)
        .AddParam("message", message)
        .Send(false, "TournamentsReports.SendGameHandledException");
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsReports
