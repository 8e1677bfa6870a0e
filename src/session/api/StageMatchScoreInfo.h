#pragma once

#include "base/Format.h"
#include "session/api/MatchScoreInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The score of one match in the running game: the raw score, the stage
// multiplier and the game's score before the match. Scores never pass
// MaxScore; the products and sums are taken in 64 bits, so no multiplier
// can wrap a score around to a negative one.
struct StageMatchScoreInfo {
    static constexpr std::int32_t MaxScore = 10'000'000;

    Gameplay::MatchScoreInfo MatchScoreInfo;
    std::int32_t StageMultiplier = 0;
    std::int32_t ScoreBefore = 0;

    // min(MatchScore x StageMultiplier, MaxScore).
    std::int32_t Total() const {
        return Capped(static_cast<std::int64_t>(MatchScoreInfo.MatchScore) * StageMultiplier);
    }
    // min(ScoreBefore + Total, MaxScore).
    std::int32_t ScoreAfter() const { return AddCapped(ScoreBefore, Total()); }

    // `score` + `points`, capped at MaxScore, as every score addition is.
    static std::int32_t AddCapped(std::int32_t score, std::int32_t points) {
        return Capped(static_cast<std::int64_t>(score) + points);
    }

    // Equality and hash use the three stored members only.
    std::size_t Hash() const {
        std::size_t seed = MatchScoreInfo.Hash();
        seed = Combine(seed, std::hash<std::int32_t>{}(StageMultiplier));
        return Combine(seed, std::hash<std::int32_t>{}(ScoreBefore));
    }
    std::string ToString() const {
        return Base::Format(
            "StageMatchScoreInfo {{ MatchScoreInfo = {0}, StageMultiplier = {1}, ScoreBefore = {2}, "
            "Total = {3}, ScoreAfter = {4} }}",
            MatchScoreInfo.ToString(), StageMultiplier, ScoreBefore, Total(), ScoreAfter());
    }
    friend bool operator==(const StageMatchScoreInfo&, const StageMatchScoreInfo&) = default;

private:
    static std::int32_t Capped(std::int64_t value) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(value, MaxScore));
    }
    static std::size_t Combine(std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    }
};

} // namespace Corvane::Tallyrun::Gameplay
