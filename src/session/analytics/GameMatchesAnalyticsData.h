#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay {

// What kinds of matches the player made, for analytics.
struct GameMatchesAnalyticsData {
    // Matches that removed rows (one per match, however many rows).
    std::int32_t ClearRowsCount = 0;
    std::int32_t HorizontalMatchCount = 0;
    std::int32_t VerticalMatchCount = 0;
    std::int32_t DiagonalMatchCount = 0;
    // End of one row to the start of the next.
    std::int32_t NextRowMatchCount = 0;
    std::int32_t EqualPairsCount = 0;
    // Digits summing to ten.
    std::int32_t DifferentPairsCount = 0;

    void Clear() { *this = GameMatchesAnalyticsData(); }
    friend bool operator==(const GameMatchesAnalyticsData&, const GameMatchesAnalyticsData&) = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameMatchesAnalyticsData, ClearRowsCount,
                                                HorizontalMatchCount, VerticalMatchCount, DiagonalMatchCount,
                                                NextRowMatchCount, EqualPairsCount, DifferentPairsCount)

} // namespace Corvane::Tallyrun::Gameplay

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::GameMatchesAnalyticsData> {
    using T = Corvane::Tallyrun::Gameplay::GameMatchesAnalyticsData;
    static constexpr std::string_view Name = "GameMatchesAnalyticsData";
    static constexpr std::uint8_t ClassId = 9;
    static constexpr auto Fields = FieldList(
        Field(1, &T::ClearRowsCount), Field(2, &T::HorizontalMatchCount), Field(3, &T::VerticalMatchCount),
        Field(4, &T::DiagonalMatchCount), Field(5, &T::NextRowMatchCount), Field(6, &T::EqualPairsCount),
        Field(7, &T::DifferentPairsCount));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Gameplay::GameMatchesAnalyticsData>
    : Container<9> {};
