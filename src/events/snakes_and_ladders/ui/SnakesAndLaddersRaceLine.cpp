/*
 * Turns the event's data into one row of racers and then into x positions for the win screen card.
 * Order sorts the opponents from the leader down, slots the user in, numbers the places and
 * reverses the row. Layout relies on that reversed order: once it meets a racer on the last cell,
 * those after it are there too.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRaceLine.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRaceLine {

std::vector<SnakesAndLaddersRacer> Order(const SnakesAndLaddersEventData& data, std::uint8_t finishPosition,
                                         const Colors& colors) {
    const std::uint32_t board = data.Board ? data.Board->BoardSize : 0;
    std::vector<SnakesAndLaddersRacer> opponents;
    for (const auto& enemy : data.Enemies) {
        opponents.push_back({enemy.EnemyId, enemy.CellPosition, false, enemy.FinishDate, colors.Opponent});
    }
    // Opponents equal in every key keep their order from `data.Enemies`.
    std::stable_sort(opponents.begin(), opponents.end(), [board](const auto& a, const auto& b) {
        if (a.Points != b.Points) {
            return a.Points > b.Points;
        }
        if (a.Points == board && a.FinishDate != b.FinishDate) {
            return a.FinishDate < b.FinishDate;
        }
        return a.Id < b.Id;
    });

    const std::uint32_t cell = data.Progress ? data.Progress->CellPosition : 0;
    // The user goes before every opponent on its cell or behind; on the last
    // cell, behind the opponents who finished before it.
    auto at =
        std::find_if(opponents.begin(), opponents.end(), [cell](const auto& o) { return o.Points <= cell; });
    if (cell == board && finishPosition > 0) {
        const auto there =
            std::count_if(at, opponents.end(), [board](const auto& o) { return o.Points == board; });
        // The place is capped by the opponents really on the last cell. With finishPosition 3 and
        // two of them there, the user skips min(2, 2) = 2 and comes third; with only one there it
        // skips one and still stands ahead of those racing.
        at += std::min<std::ptrdiff_t>(finishPosition - 1, there);
    }
    std::vector<SnakesAndLaddersRacer> racers(opponents.begin(), at);
    racers.push_back({0, cell, true, 0, colors.Player});
    racers.insert(racers.end(), at, opponents.end());
    // Numbered while the leader is still at the front; after the reverse, four racers read 4, 3,
    // 2, 1 from the left.
    for (std::size_t i = 0; i < racers.size(); ++i) {
        racers[i].Place = static_cast<std::uint32_t>(i + 1);
    }
    std::reverse(racers.begin(), racers.end());
    return racers;
}

Placement Layout(std::vector<SnakesAndLaddersRacer>& racers, std::uint32_t boardSize, std::size_t views,
                 const Spacing& s) {
    Placement placement;
    // The row starts with the last place, so too few views leave out the leaders.
    const std::size_t shown = std::min(views, racers.size());
    const float g = s.BetweenItems;
    float x = s.Padding;
    if (shown > 0) {
        // Solved so that the row ends at the right padding when the marker stands before an item.
        // Width 400, padding 10, finish 40, around 12 and gap 4 with four racers give (400 - 20 -
        // 40 - 24 + 8) / 4 - 4 = 77.
        placement.ItemWidth = (s.Width - 2 * s.Padding - s.FinishWidth - 2 * s.AroundFinish + 2 * g) /
                                  static_cast<float>(shown) -
                              g;
    }
    bool finished = false;
    for (std::size_t i = 0; i < shown; ++i) {
        if (!finished && racers[i].Points == boardSize) {
            finished = true;
            // The step after the previous item already added the gap, so it is taken back to leave
            // exactly AroundFinish before the marker.
            x += s.AroundFinish - g;
            placement.FinishX = x;
            x += s.FinishWidth + s.AroundFinish;
        }
        racers[i].IsFinished = finished;
        placement.ItemX.push_back(x);
        x += placement.ItemWidth + g;
    }
    if (!finished) {
        placement.FinishX = x + s.AroundFinish - g;
    }
    return placement;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRaceLine
