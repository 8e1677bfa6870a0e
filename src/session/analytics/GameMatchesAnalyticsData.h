#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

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

// Every field by its name; a missing member keeps its default.
void to_json(nlohmann::json& json, const GameMatchesAnalyticsData& value);
void from_json(const nlohmann::json& json, GameMatchesAnalyticsData& value);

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
