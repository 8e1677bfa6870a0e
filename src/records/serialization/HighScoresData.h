#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::HighScores {

// One best score and the 64-bit binary form of its local date.
struct HighScoresRecord {
    std::int64_t DateTimeBinary{};
    std::int32_t Value{};

    friend bool operator==(const HighScoresRecord&, const HighScoresRecord&) = default;
};

// The best scores by period, saved under "save/high_scores_data.bin". The owner
// fills all four records before saving: a null one makes the write fail.
struct HighScoresData {
    std::shared_ptr<HighScoresRecord> DailyHighScore;
    std::shared_ptr<HighScoresRecord> WeeklyHighScore;
    std::shared_ptr<HighScoresRecord> MonthlyHighScore;
    std::shared_ptr<HighScoresRecord> AllTimeHighScore;
};

} // namespace Corvane::Tallyrun::HighScores

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::HighScores::HighScoresRecord> {
    using Record = Corvane::Tallyrun::HighScores::HighScoresRecord;
    static constexpr std::string_view Name = "HighScoresRecord";
    static constexpr std::uint8_t ClassId = 11;
    static constexpr auto Fields = FieldList(Field(1, &Record::DateTimeBinary), Field(2, &Record::Value));
};

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::HighScores::HighScoresData> {
    using Record = Corvane::Tallyrun::HighScores::HighScoresData;
    static constexpr std::string_view Name = "HighScoresData";
    static constexpr std::uint8_t ClassId = 10;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::DailyHighScore), Field(2, &Record::WeeklyHighScore),
                  Field(3, &Record::MonthlyHighScore), Field(4, &Record::AllTimeHighScore));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::HighScores::HighScoresData>
    : Container<10> {};
