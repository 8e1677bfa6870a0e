#pragma once

#include "engine/Color.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>
#include <optional>
#include <vector>

// The win screen card's race on one line: every racer in place order, the
// last place on the left, and where each item and the finish marker stand.
// No engine object: the card's content applies the result.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// One racer of the card.
struct SnakesAndLaddersRacer {
    std::uint32_t Id = 0;     // the opponent's id; 0 for the user
    std::uint32_t Points = 0; // the racer's cell
    bool IsPlayer = false;
    std::uint32_t FinishDate = 0; // 0 for the user and for opponents still racing
    std::optional<Engine::Color> BackgroundColor;
    std::uint32_t Place = 0; // 1 = first
    bool IsFinished = false; // stands after the finish marker

    bool operator==(const SnakesAndLaddersRacer&) const = default;
};

namespace SnakesAndLaddersRaceLine {

// The theme's item backgrounds of the user and of the opponents, when given.
struct Colors {
    std::optional<Engine::Color> Player;
    std::optional<Engine::Color> Opponent;
};

// The user and every opponent of `data`, from the last place to the first.
// More cells first; at equal cells the user first, two opponents on the
// last cell by finish date, others by id. A user on the last cell stands at
// `finishPosition` (its place when it finished, 0 while racing) among the
// racers there, so that the card agrees with the finish popup.
std::vector<SnakesAndLaddersRacer> Order(const SnakesAndLaddersEventData& data, std::uint8_t finishPosition,
                                         const Colors& colors = {});

// In the content's units.
struct Spacing {
    float Width = 0;   // the content's width
    float Padding = 0; // at both ends
    float BetweenItems = 0;
    float AroundFinish = 0;
    float FinishWidth = 0;
};

struct Placement {
    float ItemWidth = 0;
    std::vector<float> ItemX; // one per racer shown, left to right
    float FinishX = 0;
};

// `views` item views take the first racers of `racers` (extra views stay
// hidden: the width is shared by the racers shown). The finish marker
// stands before the first racer on `boardSize`, else after the last item;
// racers from the marker on are marked finished.
Placement Layout(std::vector<SnakesAndLaddersRacer>& racers, std::uint32_t boardSize, std::size_t views,
                 const Spacing& spacing);

} // namespace SnakesAndLaddersRaceLine

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
