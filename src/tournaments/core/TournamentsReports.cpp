/*
 * Sends the module's handled-exception events. Both public overloads end in Send(), which adds the
 * module name and version and leaves out an absent object or message.
 */
#include "tournaments/core/TournamentsReports.h"

#include "core/api/CorvaneAnalytics.h"
#include "tournaments/core/Constants.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsReports {

namespace {
// The optional values decide whether a parameter appears at all: nullopt omits it.
void Send(std::string_view source, std::string_view reason, std::optional<std::string_view> object,
          std::optional<std::string_view> message) {
    Platform::CorvaneAnalytics::Create("game_handled_exception")
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParam("module", Constants::ModuleName)
        .AddParam("version", Constants::Version)
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .Send(false, "TournamentsReports.SendGameHandledException");
}
} // namespace

void SendGameHandledException(std::string_view source, std::string_view reason,
                              std::optional<std::string_view> message) {
    Send(source, reason, std::nullopt, message);
}

// An empty message counts as absent here and is omitted. The overload without an object passes its
// optional on unchanged, so an empty text given there is still a present value.
void SendGameHandledException(std::string_view source, std::string_view reason, std::string_view object,
                              std::string_view message) {
    Send(source, reason, object, message.empty() ? std::nullopt : std::optional(message));
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsReports
