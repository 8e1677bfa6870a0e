/*
 * Holds the arithmetic, hashing and log text of the two score structs. Total, ScoreAfter and
 * AddCapped all go through Capped, so they share one upper limit.
 */
#include "base/Format.h"
#include "session/scoring/MatchScoreInfo.h"
#include "session/scoring/StageMatchScoreInfo.h"

#include <algorithm>
#include <functional>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// Depends on order, so swapping the values of StageMultiplier and ScoreBefore normally gives
// another hash.
std::size_t Combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Limits the top only; a negative value passes through unchanged.
std::int32_t Capped(std::int64_t value) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, StageMatchScoreInfo::MaxScore));
}

} // namespace

std::size_t MatchScoreInfo::Hash() const {
    return std::hash<std::int32_t>{}(MatchScore);
}

std::string MatchScoreInfo::ToString() const {
    return Base::Format("MatchScoreInfo {{ MatchScore = {0} }}", MatchScore);
}

std::int32_t StageMatchScoreInfo::Total() const {
    // The cast comes before the multiplication, so 3,000 x 1,000,000 is computed as 3,000,000,000
    // and then capped to 10,000,000, where a 32-bit product would overflow.
    return Capped(static_cast<std::int64_t>(MatchScoreInfo.MatchScore) * StageMultiplier);
}

std::int32_t StageMatchScoreInfo::ScoreAfter() const {
    // Adds the already capped total: 9,999,998 before and 5 points give 10,000,000.
    return AddCapped(ScoreBefore, Total());
}

std::int32_t StageMatchScoreInfo::AddCapped(std::int32_t score, std::int32_t points) {
    return Capped(static_cast<std::int64_t>(score) + points);
}

std::size_t StageMatchScoreInfo::Hash() const {
    std::size_t seed = MatchScoreInfo.Hash();
    seed = Combine(seed, std::hash<std::int32_t>{}(StageMultiplier));
    return Combine(seed, std::hash<std::int32_t>{}(ScoreBefore));
}

std::string StageMatchScoreInfo::ToString() const {
    return Base::Format(
        "StageMatchScoreInfo {{ MatchScoreInfo = {0}, StageMultiplier = {1}, ScoreBefore = {2}, "
        "Total = {3}, ScoreAfter = {4} }}",
        MatchScoreInfo.ToString(), StageMultiplier, ScoreBefore, Total(), ScoreAfter());
}

} // namespace Corvane::Tallyrun::Gameplay
