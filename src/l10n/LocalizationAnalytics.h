#pragma once

#include "core/api/CorvaneAnalytics.h"

#include <string_view>

namespace Corvane::Localization {

inline constexpr std::string_view ModuleName = "localization";
inline constexpr std::string_view ModuleVersion = "2.4.1";

// The localisation module's handled failures: "game_handled_exception" with
// "module", "version", "source", "reason", "subject" and, when not empty,
// "message"; sent without the consent parameters.
namespace LocalizationAnalytics {

using ExceptionReason = Platform::HandledExceptionReason;

void SendHandledException(std::string_view source, ExceptionReason reason, std::string_view subject,
                          std::string_view message = {});

} // namespace LocalizationAnalytics

} // namespace Corvane::Localization
