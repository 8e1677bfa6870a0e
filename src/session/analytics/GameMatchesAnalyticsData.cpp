#include "session/analytics/GameMatchesAnalyticsData.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay {

void to_json(nlohmann::json& json, const GameMatchesAnalyticsData& value) {
    json["ClearRowsCount"] = value.ClearRowsCount;
    json["HorizontalMatchCount"] = value.HorizontalMatchCount;
    json["VerticalMatchCount"] = value.VerticalMatchCount;
    json["DiagonalMatchCount"] = value.DiagonalMatchCount;
    json["NextRowMatchCount"] = value.NextRowMatchCount;
    json["EqualPairsCount"] = value.EqualPairsCount;
    json["DifferentPairsCount"] = value.DifferentPairsCount;
}

void from_json(const nlohmann::json& json, GameMatchesAnalyticsData& value) {
    const GameMatchesAnalyticsData defaults;
    value.ClearRowsCount = json.value("ClearRowsCount", defaults.ClearRowsCount);
    value.HorizontalMatchCount = json.value("HorizontalMatchCount", defaults.HorizontalMatchCount);
    value.VerticalMatchCount = json.value("VerticalMatchCount", defaults.VerticalMatchCount);
    value.DiagonalMatchCount = json.value("DiagonalMatchCount", defaults.DiagonalMatchCount);
    value.NextRowMatchCount = json.value("NextRowMatchCount", defaults.NextRowMatchCount);
    value.EqualPairsCount = json.value("EqualPairsCount", defaults.EqualPairsCount);
    value.DifferentPairsCount = json.value("DifferentPairsCount", defaults.DifferentPairsCount);
}

} // namespace Corvane::Tallyrun::Gameplay
