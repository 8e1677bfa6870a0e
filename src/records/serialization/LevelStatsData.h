/*
 * Describes level statistics as two nested records: an outer one that holds a dictionary, and the
 * per-entry counts that are the dictionary's values. Each has its own traits and class id.
 */
#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Quillet::Scripts::LevelsStats {

// The counts of one dictionary entry; all start at 0, so a new entry adds nothing to a sum.
struct LevelStatsDay {
    std::int32_t SessionsCount{};
    std::int32_t GamesCount{};
    std::int32_t Activity{};

    friend bool operator==(const LevelStatsDay&, const LevelStatsDay&) = default;
};

struct LevelStatsData {
    // A key has one entry, so further activity under the same key has to be added to the counts
    // already there.
    Serialization::Dictionary<std::int64_t, LevelStatsDay> SerializedStats;

    friend bool operator==(const LevelStatsData&, const LevelStatsData&) = default;
};

} // namespace Corvane::Quillet::Scripts::LevelsStats

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Quillet::Scripts::LevelsStats::LevelStatsDay> {
    using Record = Corvane::Quillet::Scripts::LevelsStats::LevelStatsDay;
    static constexpr std::string_view Name = "LevelStatsDay";
    static constexpr std::uint8_t ClassId = 43;
    static constexpr auto Fields = FieldList(Field(1, &Record::SessionsCount), Field(2, &Record::GamesCount),
                                             Field(3, &Record::Activity));
};

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Quillet::Scripts::LevelsStats::LevelStatsData> {
    using Record = Corvane::Quillet::Scripts::LevelsStats::LevelStatsData;
    static constexpr std::string_view Name = "LevelStatsData";
    static constexpr std::uint8_t ClassId = 41;
    // Only the dictionary is listed; the counts inside it are described by the traits of
    // LevelStatsDay.
    static constexpr auto Fields = FieldList(Field(1, &Record::SerializedStats));
};
