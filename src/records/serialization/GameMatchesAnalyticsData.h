/*
 * Stores seven counters under indexes 1 to 7. The same type and class id serve a stage and a whole
 * game, so the file suffix alone tells the two apart; the record carries no mark of which one it
 * is.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::MatchesAnalytics {

// Match counts of one stage or one whole game, saved under the game's key
// followed by "_tdg_stage.bin" or "_tdg_game.bin".
struct GameMatchesAnalyticsData {
    // This counter and those below start at 0 and are stored separately; none is derived from
    // another, so counting code updates each one that a match affects.
    std::int32_t ClearRowsCount{};
    std::int32_t HorizontalMatchCount{};
    std::int32_t VerticalMatchCount{};
    std::int32_t DiagonalMatchCount{};
    std::int32_t NextRowMatchCount{};
    std::int32_t EqualPairsCount{};
    std::int32_t DifferentPairsCount{};

    friend bool operator==(const GameMatchesAnalyticsData&, const GameMatchesAnalyticsData&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::MatchesAnalytics

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Gameplay::MatchesAnalytics::GameMatchesAnalyticsData> {
    using Record = Corvane::Tallyrun::Gameplay::MatchesAnalytics::GameMatchesAnalyticsData;
    static constexpr std::string_view Name = "GameMatchesAnalyticsData";
    static constexpr std::uint8_t ClassId = 9;
    // All members are std::int32_t, so exchanging two indexes would still compile and would swap
    // the counts read from older files.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::ClearRowsCount), Field(2, &Record::HorizontalMatchCount),
                  Field(3, &Record::VerticalMatchCount), Field(4, &Record::DiagonalMatchCount),
                  Field(5, &Record::NextRowMatchCount), Field(6, &Record::EqualPairsCount),
                  Field(7, &Record::DifferentPairsCount));
};

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Gameplay::MatchesAnalytics::GameMatchesAnalyticsData> : Container<9> {};
