#pragma once

#include "board/model/MatchInfo.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Gameplay {

// Points to show flying to the score counter.
struct AddScoreData {
    struct Point {
        float X = 0;
        float Y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };

    std::int32_t Amount = 0;
    std::int32_t UserScoreAfter = 0;
    Gameplay::MatchInfo MatchInfo = Gameplay::MatchInfo::None();
    // Where the points start in the world; none lets the view choose.
    std::optional<Point> WorldPosFrom;

    friend bool operator==(const AddScoreData&, const AddScoreData&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
