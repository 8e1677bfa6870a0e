#pragma once

#include <optional>
#include <string_view>

// The module's handled-exception reports ("game_handled_exception", module
// "Tournaments", version "2.4.0").
namespace Corvane::Tallyrun::Tournaments::TournamentsReports {

void SendGameHandledException(std::string_view source, std::string_view reason,
                              std::optional<std::string_view> message = std::nullopt);
// The same with the "object" the failure concerns, before the message.
void SendGameHandledException(std::string_view source, std::string_view reason, std::string_view object,
                              std::string_view message);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsReports
