#pragma once

#include "session/scoring/MatchScoreInfo.h"

#include <cstddef>
#include <cstdint>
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
    std::int32_t Total() const;
    // min(ScoreBefore + Total, MaxScore).
    std::int32_t ScoreAfter() const;

    // `score` + `points`, capped at MaxScore, as every score addition is.
    static std::int32_t AddCapped(std::int32_t score, std::int32_t points);

    // Equality and hash use the three stored members only.
    std::size_t Hash() const;
    std::string ToString() const;
    friend bool operator==(const StageMatchScoreInfo&, const StageMatchScoreInfo&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
