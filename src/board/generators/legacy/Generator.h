#pragma once

#include "base/Random.h"
#include "board/generators/legacy/Pair.h"
#include "board/generators/legacy/Point.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Generators::Legacy {

// The start-board generator that games use while the seeded one is
// switched off. It places up to the asked number of neighbouring pairs,
// fills every other cell with a digit that matches none of its neighbours,
// and starts again (20 attempts in all) until no cell is empty and every
// digit 1 to 9 was used. It is not reproducible and ignores seeds and masks.
//
// After the 20th failed attempt the last board is returned as it is, with
// 0 for cells that could not be filled. Even an accepted board may lack a
// digit: a pair's partner can fall on the first cell's own position, which
// keeps one of the two digits. LastResultAccepted tells the first case;
// check the numbers for the second. Not safe for concurrent use.
class Generator {
public:
    // Draws from a source of its own, seeded from the entropy source.
    Generator() : _random(std::make_shared<Base::Random>()) {}
    // Draws every number from `random` instead (the game's shared source;
    // tests replay runs with it). A null source is one of its own.
    explicit Generator(std::shared_ptr<Base::Random> random)
        : _random(random ? std::move(random) : std::make_shared<Base::Random>()) {}

    // `cells` numbers in reading order; minPairs is not used. A width below
    // 1 throws ArgumentOutOfRangeException("width"), a negative cell count
    // ArgumentOutOfRangeException("cells").
    std::vector<std::int32_t> GeneratePreset(int width, int cells, int minPairs, int maxPairs);
    // Whether the last board passed the generator's own test, rather than
    // being returned after the last failed attempt.
    bool LastResultAccepted() const { return _lastResultAccepted; }

private:
    bool Attempt(int width, int height, int fullRows, int cells, int maxPairs,
                 std::vector<std::int32_t>& result);
    struct Position {
        int X;
        int Y;
    };
    // At most 4 straight, 2 row-wrap and 4 diagonal positions and the
    // point's own.
    using Nearby = std::array<Position, 11>;

    std::optional<Pair> SetPairPoint(const PointPtr& pairPoint, int width, int height, int cells);
    // The positions of the neighbourhood in a fixed order, the point's own
    // last; returns their count. An empty position stands for a new empty
    // point, made only when one is picked.
    int GetNearby(const Point& point, int width, int height, int cells, Nearby& nearby) const;
    // The first point recorded at a position, or null.
    const PointPtr& RecordedAt(int x, int y, int width) const;
    void Record(const PointPtr& point, int width);
    int Draw(int count);
    int CoinFlip();

    std::shared_ptr<Base::Random> _random;
    std::vector<PointPtr> points;
    // The first recorded point per position (index y * width + x).
    std::vector<PointPtr> _pointAt;
    // field[y * width + x]: the numbers by column and row.
    std::vector<std::int32_t> field;
    // Bit d set: digit d not used yet.
    std::uint16_t numbersToUse = 0;
    int attemps = 0;
    bool _lastResultAccepted = false;
};

} // namespace Corvane::Tallyrun::Generators::Legacy
