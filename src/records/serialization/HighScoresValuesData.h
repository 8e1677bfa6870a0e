/*
 * Describes the best-score values kept for analytics as four plain numbers starting at 0, with the
 * traits that give each one its stored index.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::HighScores {

// The best-score values last sent to analytics, saved under
// "save/high_scores_analytics.bin"; all-time first, the reverse of HighScoresData.
struct HighScoresValuesData {
    std::int32_t AllTime{};
    std::int32_t Monthly{};
    std::int32_t Weekly{};
    std::int32_t Daily{};

    friend bool operator==(const HighScoresValuesData&, const HighScoresValuesData&) = default;
};

} // namespace Corvane::Tallyrun::HighScores

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::HighScores::HighScoresValuesData> {
    using Record = Corvane::Tallyrun::HighScores::HighScoresValuesData;
    static constexpr std::string_view Name = "HighScoresValuesData";
    static constexpr std::uint8_t ClassId = 12;
    // The indexes follow this record's own order: 1 is AllTime here, while 1 in HighScoresData is
    // DailyHighScore, so neither the indexes nor a loop over them can be shared between the two.
    static constexpr auto Fields = FieldList(Field(1, &Record::AllTime), Field(2, &Record::Monthly),
                                             Field(3, &Record::Weekly), Field(4, &Record::Daily));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::HighScores::HighScoresValuesData>
    : Container<12> {};
