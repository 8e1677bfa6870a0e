/*
 * Declares the awards reports and their enumerations, with a constexpr table of texts for each
 * enumeration. The EnumNames overloads are told apart by parameter type alone, and each table
 * pairs the enumerators with the texts to send. Callers use the functions at the end, which take
 * enumerations where the set of values is fixed, so a misspelt action or reason fails to compile.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The awards module's reports. Every value of these enumerations is sent as
// its member name. Every event but the handled-exception report ends with
// "module_ver" "2.2.0".
namespace Corvane::Awards::Analytics {

// The event names themselves. Renaming a member without its text in EnumNames, or the reverse,
// breaks the rule that the two are equal, and the compiler won't notice.
enum class AwardsAnalyticsEvents {
    g_awards_open = 0,
    g_awards_action = 1,
    awards_download_success = 2,
    awards_download_error = 3,
    awards_toast_show = 4,
    game_handled_exception = 5,
};
enum class AwardsActions { back = 0, dc_calendar = 1, retry = 2 };
enum class ToastType { offline = 0, error = 1 };
// Starts at 1, so a value-initialised reason (0) is no member and has no row in the table below.
enum class AwardsLoadFailReason { server = 1, disk_space = 2, config_error = 3, content = 4 };
// Passed as "reason" by SendGameHandledException. The data manager uses parse_error for a save
// file whose content is rejected, read_exception for other damage and write_exception for a failed
// write.
enum class GameHandledException {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    serialize_error = 3,
    no_file = 4,
    read_exception = 5,
    write_exception = 6,
    download_error = 7,
};
enum class MigrationExceptionMessage {
    no_awards = 0,
    missing_awards = 1,
    excess_awards = 2,
    unknown_award = 3
};

// The parameter is unnamed because only its type matters: it selects the overload. A new
// enumerator needs a row here by hand.
constexpr auto EnumNames(AwardsAnalyticsEvents) {
    using enum AwardsAnalyticsEvents;
    // to_array takes the length from the list, so a new row needs no size changed.
    return std::to_array<Base::EnumName<AwardsAnalyticsEvents>>(
        {{g_awards_open, "g_awards_open"},
         {g_awards_action, "g_awards_action"},
         {awards_download_success, "awards_download_success"},
         {awards_download_error, "awards_download_error"},
         {awards_toast_show, "awards_toast_show"},
         {game_handled_exception, "game_handled_exception"}});
}
constexpr auto EnumNames(AwardsActions) {
    using enum AwardsActions;
    return std::to_array<Base::EnumName<AwardsActions>>(
        {{back, "back"}, {dc_calendar, "dc_calendar"}, {retry, "retry"}});
}
constexpr auto EnumNames(ToastType) {
    return std::to_array<Base::EnumName<ToastType>>(
        {{ToastType::offline, "offline"}, {ToastType::error, "error"}});
}
// Find rows by value, not by position: disk_space is 2 but sits at index 1, because the
// enumeration starts at 1.
constexpr auto EnumNames(AwardsLoadFailReason) {
    using enum AwardsLoadFailReason;
    return std::to_array<Base::EnumName<AwardsLoadFailReason>>({{server, "server"},
                                                                {disk_space, "disk_space"},
                                                                {config_error, "config_error"},
                                                                {content, "content"}});
}
constexpr auto EnumNames(GameHandledException) {
    using enum GameHandledException;
    return std::to_array<Base::EnumName<GameHandledException>>({{no_data, "no_data"},
                                                                {invalid_value, "invalid_value"},
                                                                {parse_error, "parse_error"},
                                                                {serialize_error, "serialize_error"},
                                                                {no_file, "no_file"},
                                                                {read_exception, "read_exception"},
                                                                {write_exception, "write_exception"},
                                                                {download_error, "download_error"}});
}
constexpr auto EnumNames(MigrationExceptionMessage) {
    using enum MigrationExceptionMessage;
    return std::to_array<Base::EnumName<MigrationExceptionMessage>>({{no_awards, "no_awards"},
                                                                     {missing_awards, "missing_awards"},
                                                                     {excess_awards, "excess_awards"},
                                                                     {unknown_award, "unknown_award"}});
}

// Carries no parameter of its own, only the module version.
void Open();
void Action(AwardsActions action);
void ToastShow(ToastType type);
// "disk_space" is sent in whole mebibytes.
void DownloadSuccess(std::int32_t uid, std::int32_t time1s, std::int64_t diskSpaceBytes);
// `reason` is one of the fixed texts, while `message` is free text. The module version is added
// after both.
void DownloadError(std::int32_t uid, AwardsLoadFailReason reason, std::string_view message,
                   std::int32_t time1s);
// "module" "awards", "version" "2.2.0", "source", "reason", then "object"
// and "message" only when given.
void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object = std::nullopt,
                              std::optional<std::string_view> message = std::nullopt);

} // namespace Corvane::Awards::Analytics
