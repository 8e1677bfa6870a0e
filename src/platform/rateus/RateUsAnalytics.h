/*
 * Defines the vocabulary of the rate-us events and declares the functions that send them. Each
 * enum has an `EnumNames` overload beside it that pairs its values with the texts to send, and the
 * sending code reaches those tables through `Base::NameOf`. An enum and its table must therefore
 * be changed together.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The module's analytics: what the prompt showed, why it did not, and what
// the player chose. Values are sent by name.
namespace Corvane::Platform::RateUsAnalytics {

inline constexpr std::string_view ModuleName = "com.corvane.rateus";
// Goes out with all four events: as "module_ver" in the three prompt events and as "version" in
// the localization failure.
inline constexpr std::string_view ModuleVersion = "1.9.0";

// The names are the ones the analytics dashboards know, spelling included.
enum class Type : std::int32_t { custom = 0, standart = 1, filtred = 2 };
enum class Placement : std::int32_t {
    core = 0,
    dc = 1,
    liveops = 2,
    todaysgoals = 3,
    custom_2 = 4,
    custom_3 = 5
};
// The numbers also set the order of the list in "rate_us_failed", because the reasons are sorted
// by value before sending. Renumbering them would change the text sent for the same set of
// reasons.
enum class RateFailedReason : std::int32_t {
    level_failed = 0,
    previous_level_failed = 1,
    days_after_rate = 2,
    crash = 3,
    anr = 4,
    no_internet = 5,
    other = 6,
};
enum class PopupAction : std::int32_t { yes = 0, no = 1, close = 2, stars1 = 3, stars5 = 4 };
// `RateUsController` sends `planned` for a prompt that passed the regular evaluation and
// `extended` for a forced one.
enum class Reason : std::int32_t { planned = 0, extended = 1 };
enum class LocalizationFailedReason : std::int32_t { read_exception = 0, download_error = 1 };

// The unnamed parameter is never read. Its type alone selects the overload, which lets generic
// code ask for the table of any of these enums.
constexpr auto EnumNames(Type) {
    return std::to_array<Base::EnumName<Type>>(
        {{Type::custom, "custom"}, {Type::standart, "standart"}, {Type::filtred, "filtred"}});
}
// A new placement needs a row here too, since this table is where its text comes from.
constexpr auto EnumNames(Placement) {
    return std::to_array<Base::EnumName<Placement>>({{Placement::core, "core"},
                                                     {Placement::dc, "dc"},
                                                     {Placement::liveops, "liveops"},
                                                     {Placement::todaysgoals, "todaysgoals"},
                                                     {Placement::custom_2, "custom_2"},
                                                     {Placement::custom_3, "custom_3"}});
}
// These texts are joined with commas inside brackets when sent, so a name containing a comma would
// make the list ambiguous.
constexpr auto EnumNames(RateFailedReason) {
    return std::to_array<Base::EnumName<RateFailedReason>>(
        {{RateFailedReason::level_failed, "level_failed"},
         {RateFailedReason::previous_level_failed, "previous_level_failed"},
         {RateFailedReason::days_after_rate, "days_after_rate"},
         {RateFailedReason::crash, "crash"},
         {RateFailedReason::anr, "anr"},
         {RateFailedReason::no_internet, "no_internet"},
         {RateFailedReason::other, "other"}});
}
// The two star entries are sent under texts that differ from their identifiers: `stars1` goes out
// as "1-4 stars" and `stars5` as "5 stars". Do not derive the sent text from the enumerator's
// name.
constexpr auto EnumNames(PopupAction) {
    return std::to_array<Base::EnumName<PopupAction>>({{PopupAction::yes, "yes"},
                                                       {PopupAction::no, "no"},
                                                       {PopupAction::close, "close"},
                                                       {PopupAction::stars1, "1-4 stars"},
                                                       {PopupAction::stars5, "5 stars"}});
}
constexpr auto EnumNames(Reason) {
    return std::to_array<Base::EnumName<Reason>>(
        {{Reason::planned, "planned"}, {Reason::extended, "extended"}});
}
// Only the names are listed here; which event each reason is sent under is decided in
// `SendLocalizationFailure`.
constexpr auto EnumNames(LocalizationFailedReason) {
    return std::to_array<Base::EnumName<LocalizationFailedReason>>(
        {{LocalizationFailedReason::read_exception, "read_exception"},
         {LocalizationFailedReason::download_error, "download_error"}});
}

// "rate_us_display".
void SendDisplayEvent(std::int32_t successCounter, Type type, Placement placement, Reason reason);
// "rate_us_failed": `reasons` is sorted in place and sent as "[a,b]".
void SendFailedEvent(std::int32_t successCounter, Type type, Placement placement,
                     std::vector<RateFailedReason>& reasons);
// "rate_us_action".
void SendActionEvent(std::int32_t successCounter, Type type, Placement placement, PopupAction action);
// A failure of the module's texts or fonts: "game_handled_exception" for an
// unreadable file, "download_error" for one that did not arrive.
void SendLocalizationFailure(LocalizationFailedReason reason, std::string_view source,
                             std::string_view message);

} // namespace Corvane::Platform::RateUsAnalytics
