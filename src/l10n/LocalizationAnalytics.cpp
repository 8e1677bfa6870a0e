/*
 * Builds one handled-exception event for the localisation module by chaining parameters onto the
 * event that Create returns, then sends it.
 */
#include "l10n/LocalizationAnalytics.h"

namespace Corvane::Localization {

void LocalizationAnalytics::SendHandledException(std::string_view source, ExceptionReason reason,
                                                 std::string_view subject, std::string_view message) {
    Platform::CorvaneAnalytics& event =
        Platform::CorvaneAnalytics::Create(Platform::CorvaneAnalytics::HandledExceptionEvent);
    event.AddParam("module", ModuleName)
        .AddParam("version", ModuleVersion)
        .AddParam("source", source)
        .AddParam("reason", Platform::NameOf(reason))
        .AddParam("subject", subject);
    // Leaving the parameter out, rather than sending it blank, lets a reader of the event tell
    // that no detail was given.
    if (!message.empty()) {
        event.AddParam("message", message);
    }
    event.Send(false, "SendHandledException");
}

} // namespace Corvane::Localization
