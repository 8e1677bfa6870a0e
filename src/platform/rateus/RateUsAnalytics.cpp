/*
 * Builds the rate-us events and sends each through one `CorvaneAnalytics` chain. Enum values are
 * turned into text by `NameOf`, which relies on the name tables in the header, and the success
 * counter is sent as decimal text. The functions keep no state between calls.
 */
#include "platform/rateus/RateUsAnalytics.h"

#include "core/api/CorvaneAnalytics.h"

#include <algorithm>

namespace Corvane::Platform::RateUsAnalytics {

using Base::NameOf;

namespace {

std::string Decimal(std::int32_t value) {
    return std::to_string(value);
}

} // namespace

void SendDisplayEvent(std::int32_t successCounter, Type type, Placement placement, Reason reason) {
    // Kept in a named local because the parameter is passed as a view, and the text must live
    // until the chain has been sent.
    const std::string count = Decimal(successCounter);
    CorvaneAnalytics::Create("rate_us_display")
        .AddParam("game_number_complete", std::string_view(count))
        .AddParam("type", NameOf(type))
        .AddParam("placement", NameOf(placement))
        .AddParam("module_ver", ModuleVersion)
        .AddParam("reason", NameOf(reason))
        .Send(false, "SendDisplayEvent");
}

void SendFailedEvent(std::int32_t successCounter, Type type, Placement placement,
                     std::vector<RateFailedReason>& reasons) {
    // Sorts by enum value, not by name, so the same set of reasons gives the same text whatever
    // order they were found in. For example, {anr, level_failed} is sent as "[level_failed,anr]".
    // Repeated reasons stay in the list.
    std::ranges::sort(reasons);
    std::string list = "[";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        list += (i == 0 ? "" : ",");
        list += NameOf(reasons[i]);
    }
    list += "]";
    const std::string count = Decimal(successCounter);
    CorvaneAnalytics::Create("rate_us_failed")
        .AddParam("game_number_complete", std::string_view(count))
        .AddParam("reason", std::string_view(list))
        .AddParam("type", NameOf(type))
        .AddParam("placement", NameOf(placement))
        .AddParam("module_ver", ModuleVersion)
        .Send(false, "SendFailedEvent");
}

void SendActionEvent(std::int32_t successCounter, Type type, Placement placement, PopupAction action) {
    const std::string count = Decimal(successCounter);
    CorvaneAnalytics::Create("rate_us_action")
        .AddParam("game_number_complete", std::string_view(count))
        .AddParam("type", NameOf(type))
        .AddParam("action", NameOf(action))
        .AddParam("placement", NameOf(placement))
        .AddParam("module_ver", ModuleVersion)
        .Send(false, "SendActionEvent");
}

void SendLocalizationFailure(LocalizationFailedReason reason, std::string_view source,
                             std::string_view message) {
    // The reason picks the event name as well as being sent as a parameter, so a new reason would
    // go out under "download_error" unless this test is extended.
    const bool unreadable = reason == LocalizationFailedReason::read_exception;
    CorvaneAnalytics::Create(unreadable ? CorvaneAnalytics::HandledExceptionEvent : "download_error")
        .AddParam("module", ModuleName)
        .AddParam("version", ModuleVersion)
        .AddParam("source", source)
        .AddParam("reason", NameOf(reason))
        .AddParam("message", message)
        .Send(false, "SendLocalizationFailure");
}

} // namespace Corvane::Platform::RateUsAnalytics
