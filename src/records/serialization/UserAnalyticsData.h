/*
 * Describes the saved counters of the analytics sender, four integers and two floats that start at
 * 0, with the traits that give each its stored index.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Analytics {

// The game analytics sender's counters, saved under "save/user_analytics.bin".
// The two floats hold whole numbers; older saves store them so.
struct UserAnalyticsData {
    std::int32_t CompletedLevelsCount{};
    std::int32_t SettingsAutolockChangesCount{};
    std::int32_t SettingsVibrationChangesCount{};
    std::int32_t SettingsSoundChangesCount{};
    // A float counts exactly only up to 16777216; adding 1 there leaves the value unchanged.
    float AllGameClearTimes{};
    float StartMessagesCount{};

    friend bool operator==(const UserAnalyticsData&, const UserAnalyticsData&) = default;
};

} // namespace Corvane::Tallyrun::Analytics

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Analytics::UserAnalyticsData> {
    using Record = Corvane::Tallyrun::Analytics::UserAnalyticsData;
    static constexpr std::string_view Name = "UserAnalyticsData";
    static constexpr std::uint8_t ClassId = 15;
    // The indexes skip 5, so the floats sit at 6 and 7. Closing the gap would make
    // AllGameClearTimes look for its value under 5, where existing saves do not hold it.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::CompletedLevelsCount), Field(2, &Record::SettingsAutolockChangesCount),
        Field(3, &Record::SettingsVibrationChangesCount), Field(4, &Record::SettingsSoundChangesCount),
        Field(6, &Record::AllGameClearTimes), Field(7, &Record::StartMessagesCount));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Analytics::UserAnalyticsData>
    : Container<15> {};
