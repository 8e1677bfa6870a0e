/*
 * Converts the counters to and from JSON by forwarding to functions that a library macro generates
 * in a nested namespace.
 */
#include "session/analytics/GameMatchesAnalyticsData.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay {

namespace JsonFields {
// Member names become the JSON keys, so renaming a field makes values stored under its old name
// read as the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameMatchesAnalyticsData, ClearRowsCount,
                                                HorizontalMatchCount, VerticalMatchCount, DiagonalMatchCount,
                                                NextRowMatchCount, EqualPairsCount, DifferentPairsCount)
} // namespace JsonFields

void to_json(nlohmann::json& json, const GameMatchesAnalyticsData& value) {
    JsonFields::to_json(json, value);
}
void from_json(const nlohmann::json& json, GameMatchesAnalyticsData& value) {
    JsonFields::from_json(json, value);
}

} // namespace Corvane::Tallyrun::Gameplay
