/*
 * Builds a board from random draws and retries whole attempts. GeneratePreset works out the rows
 * and calls Attempt until one passes or the limit is met; Attempt resets the shared buffers, has
 * SetPairPoint place the pairs, then fills the remaining cells in reading order against the
 * neighbours that GetNearby lists. Rows count upwards from the bottom: y = height - 1 is read
 * first and y = 0 is the last, possibly partial, row. The digits in field become the result, while
 * neighbour checks read the points in _pointAt, so a placed digit has to reach both.
 */
#include "board/generators/legacy/Generator.h"

#include "base/Exceptions.h"
#include "board/generators/DigitMask.h"
#include "board/generators/legacy/RandomExtensions.h"

#include <algorithm>

namespace Corvane::Tallyrun::Generators::Legacy {
namespace {

constexpr int MaxAttempts = 20;

} // namespace

int Generator::Draw(int count) {
    return RandomExtensions::NextIndex(*_random, count);
}

int Generator::CoinFlip() {
    return _random->Next(0, 2);
}

// The position must lie inside the grid that Attempt sized for this same width.
const PointPtr& Generator::RecordedAt(int x, int y, int width) const {
    return _pointAt[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
}

void Generator::Record(const PointPtr& point, int width) {
    points.push_back(point);
    PointPtr& slot = _pointAt[static_cast<std::size_t>(point->Y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(point->X)];
    if (!slot) {
        slot = point;
    }
}

// SetPairPoint turns a drawn index into a position through this order, so moving an add changes
// the board that a replayed source gives. On very narrow boards a position can be listed twice,
// which doubles its chance of being drawn.
int Generator::GetNearby(const Point& point, int width, int height, int cells, Nearby& nearby) const {
    const int x = point.X;
    const int y = point.Y;
    // Positions of the partial last row (y 0) from this column on do not exist.
    const int lastRowCells = cells - width * (height - 1);
    int count = 0;
    const auto add = [&](int px, int py) {
        // With 35 cells nine wide, height is 4 and lastRowCells is 35 - 27 = 8, so (8, 0) is
        // skipped.
        if (cells < width * height && py == 0 && px >= lastRowCells) {
            return;
        }
        nearby[static_cast<std::size_t>(count++)] = {px, py};
    };
    if (x >= 1) {
        add(x - 1, y);
    }
    if (x + 1 < width) {
        add(x + 1, y);
    }
    if (y >= 1) {
        add(x, y - 1);
    }
    if (y + 1 < height) {
        add(x, y + 1);
    }
    // Reading order runs on from the end of a row to the start of the next, so those two cells are
    // neighbours: (8, 2) and (0, 1) when nine wide.
    if (x == width - 1 && y >= 1) {
        add(0, y - 1);
    }
    if (x == 0 && y + 1 < height) {
        add(width - 1, y + 1);
    }
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height) {
                add(x + dx, y + dy);
            }
        }
    }
    add(x, y);
    return count;
}

std::optional<Pair> Generator::SetPairPoint(const PointPtr& pairPoint, int width, int height, int cells) {
    const int first = DigitMask::Nth(DigitMask::AllDigits, Draw(DigitMask::Count(DigitMask::AllDigits)));
    numbersToUse = DigitMask::Without(numbersToUse, first);
    pairPoint->Number = first;
    pairPoint->Paired = false;

    // The pair point itself is not recorded yet, so its own position is
    // free: the partner may fall on it (and the pair then keeps one digit).
    Nearby nearby{};
    const int count = GetNearby(*pairPoint, width, height, cells, nearby);
    std::array<Position, 11> free{};
    int freeCount = 0;
    for (int k = 0; k < count; ++k) {
        const Position at = nearby[static_cast<std::size_t>(k)];
        const PointPtr& recorded = RecordedAt(at.X, at.Y, width);
        if (!recorded || (recorded->Number == 0 && !recorded->Paired)) {
            free[static_cast<std::size_t>(freeCount++)] = at;
        }
    }
    if (freeCount == 0) {
        return std::nullopt;
    }
    const Position at = free[static_cast<std::size_t>(Draw(freeCount))];
    PointPtr partner = RecordedAt(at.X, at.Y, width);
    if (!partner) {
        partner = std::make_shared<Point>();
        partner->X = at.X;
        partner->Y = at.Y;
    }
    int second = 10 - first;
    // The digit that completes ten is preferred while it is unused, which helps to get every digit
    // onto the board. For first = 3 that is 7; once 7 is used, a coin picks 3 or 7. A first of 5
    // was struck off above, so it takes the coin too, and both sides give 5.
    if (!DigitMask::Contains(numbersToUse, 10 - first)) {
        second = CoinFlip() == 1 ? first : 10 - first;
    }
    numbersToUse = DigitMask::Without(numbersToUse, second);
    partner->Number = second;
    // The partner is recorded first, but its digit is written to field first as well. On a shared
    // position the slot therefore keeps the partner and field keeps `first`. The two digits are
    // equal or add up to ten, so the fill rules out the same digits either way.
    Record(partner, width);
    Record(pairPoint, width);
    field[static_cast<std::size_t>(partner->Y * width + partner->X)] = second;
    field[static_cast<std::size_t>(pairPoint->Y * width + pairPoint->X)] = first;
    return Pair{pairPoint, partner};
}

bool Generator::Attempt(int width, int height, int fullRows, int cells, int maxPairs,
                        std::vector<std::int32_t>& result) {
    ++attemps;
    numbersToUse = DigitMask::AllDigits;
    points.clear();
    _pointAt.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), nullptr);
    field.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::uint16_t allowed = DigitMask::AllDigits;

    // The partial last row never holds the first cell of a pair.
    std::vector<PointPtr> candidates;
    // The range stops above a partial row: 35 cells nine wide give y = 3 down to 1. When the last
    // row is full, height equals fullRows and y = 0 is included.
    for (int y = height - 1; y >= height - fullRows; --y) {
        for (int x = 0; x < width; ++x) {
            auto point = std::make_shared<Point>();
            point->X = x;
            point->Y = y;
            candidates.push_back(std::move(point));
        }
    }
    for (int turn = 0; turn < maxPairs && !candidates.empty(); ++turn) {
        // A copy of the pointer, since the entry is erased from candidates below while the pair
        // still needs the point.
        const PointPtr pairPoint =
            candidates[static_cast<std::size_t>(Draw(static_cast<int>(candidates.size())))];
        pairPoint->Paired = true;
        const auto pair = SetPairPoint(pairPoint, width, height, cells);
        if (!pair) {
            continue;
        }
        // Compared by position, because the partner is a different object from the candidate for
        // the same cell. Removing both cells keeps later pairs from starting on them; a partner in
        // the partial row has no candidate to remove.
        const auto atPartner = std::find_if(candidates.begin(), candidates.end(), [&](const PointPtr& p) {
            return p->X == pair->SecondPoint->X && p->Y == pair->SecondPoint->Y;
        });
        if (atPartner != candidates.end()) {
            candidates.erase(atPartner);
        }
        std::erase(candidates, pairPoint);
    }

    Nearby nearby{};
    int filled = 0;
    for (int y = height - 1; y >= 0 && filled < cells; --y) {
        for (int x = 0; x < width && filled < cells; ++x, ++filled) {
            PointPtr point = RecordedAt(x, y, width);
            if (!point) {
                point = std::make_shared<Point>();
                point->X = x;
                point->Y = y;
                // The slot shares this point, so the digit set further down is seen when later
                // cells look at their neighbours.
                Record(point, width);
            }
            if (point->Number != 0) {
                continue;
            }
            const int count = GetNearby(*point, width, height, cells, nearby);
            std::uint16_t removed = 0;
            for (int k = 0; k < count; ++k) {
                const PointPtr& neighbour = RecordedAt(nearby[static_cast<std::size_t>(k)].X,
                                                       nearby[static_cast<std::size_t>(k)].Y, width);
                // Cells still without a digit impose nothing. They are checked against this one
                // when their own turn comes, as the neighbour relation works both ways.
                if (neighbour && neighbour->Number != 0) {
                    removed |= static_cast<std::uint16_t>(DigitMask::Bit(neighbour->Number) |
                                                          DigitMask::Bit(10 - neighbour->Number));
                }
            }
            // Keeps only the bits really taken out, so that the final |= restores the full set.
            // Neighbours 3 and 5 remove 3, 5 and 7, leaving 1, 2, 4, 6, 8 and 9.
            removed &= allowed;
            allowed &= static_cast<std::uint16_t>(~removed);
            // With no digit left the cell stays 0 and takes no draw; the fill goes on, and the 0
            // fails the attempt at the end.
            if (allowed != 0) {
                const int digit = DigitMask::Nth(allowed, Draw(DigitMask::Count(allowed)));
                numbersToUse = DigitMask::Without(numbersToUse, digit);
                point->Number = digit;
                field[static_cast<std::size_t>(y * width + x)] = digit;
            }
            allowed |= removed;
        }
    }

    result.clear();
    result.reserve(static_cast<std::size_t>(cells));
    for (int y = height - 1; y >= 0; --y) {
        // The size limit leaves out the missing positions of a partial row, whose 0 in field would
        // otherwise count as an unfilled cell.
        for (int x = 0; x < width && static_cast<int>(result.size()) < cells; ++x) {
            result.push_back(field[static_cast<std::size_t>(y * width + x)]);
        }
    }
    return numbersToUse == 0 && std::find(result.begin(), result.end(), 0) == result.end();
}

std::vector<std::int32_t> Generator::GeneratePreset(int width, int cells, int /*minPairs*/, int maxPairs) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "The width must be at least 1");
    }
    // A count of 0 is let through: no attempt can use up the digits, so the result is empty and
    // not marked as accepted.
    if (cells < 0) {
        throw Base::ArgumentOutOfRangeException("cells", "The cell count must not be negative");
    }
    // Integer rows give what single precision gives for every board below
    // 2^24 cells, without its rounding above.
    const int fullRows = cells / width;
    // A remainder adds one partial row: 35 cells nine wide give 3 full rows and height 4.
    const int height = fullRows + (cells % width != 0 ? 1 : 0);
    std::vector<std::int32_t> result;
    for (;;) {
        _lastResultAccepted = Attempt(width, height, fullRows, cells, maxPairs, result);
        // Attempt does the counting, and the reset gives the next call its full number of tries.
        if (_lastResultAccepted || attemps >= MaxAttempts) {
            attemps = 0;
            return result;
        }
    }
}

} // namespace Corvane::Tallyrun::Generators::Legacy
