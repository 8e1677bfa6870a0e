/*
 * Plays the pour puzzle directly on the level's flasks, where the back of a flask's colour list is
 * its top layer. PrepareForPlay comes first, because the win test, the stuck test and the shuffle
 * read the stored IsCompleted instead of comparing layers again. CanMakeMove then guards each
 * MakeMove, which refreshes that flag on the target. Shuffle changes one flask at a time and asks
 * CheckMovesPossibility after each change; reordering cannot make a mixed flask uniform, so it
 * leaves the flags alone.
 */
#include "events/water_sort/game/WaterSortPourRules.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortPourRules {

namespace {

// Layers of the top colour, counted down from the top.
std::size_t TopRun(const WaterSortLevelFlaskDataModel& flask) {
    const auto& colors = flask.Colors;
    if (colors.empty()) {
        return 0;
    }
    const auto top = colors.back();
    // The search runs from the top down, so the distance covered is the run: {1, 2, 2} gives 2,
    // and a flask of one colour reaches rend() and gives its full size.
    const auto below =
        std::find_if(colors.rbegin(), colors.rend(), [top](std::uint32_t c) { return c != top; });
    return static_cast<std::size_t>(below - colors.rbegin());
}

// Callers use the result as an index, so they rely on n itself not being drawn, and they call only
// while their list holds something.
std::int32_t DrawBelow(Base::Random& random, std::size_t n) {
    return random.Next(0, static_cast<std::int32_t>(n));
}

} // namespace

void PrepareForPlay(WaterSortEventLevelProgressDataModel& level) {
    std::set<std::uint32_t> colors;
    for (std::size_t i = 0; i < level.Flasks.size(); ++i) {
        auto& flask = level.Flasks[i];
        flask.Id = static_cast<std::int32_t>(i);
        flask.IsCompleted = CheckOnComplete(flask, level.FlasksCapacity);
        colors.insert(flask.Colors.begin(), flask.Colors.end());
    }
    level.ColorsCount = static_cast<std::uint32_t>(colors.size());
}

bool CheckOnComplete(const WaterSortLevelFlaskDataModel& flask, std::uint32_t capacity) {
    const auto& colors = flask.Colors;
    // The empty test matters at a capacity of 0, where an empty flask would otherwise pass both
    // checks and count as completed.
    if (colors.empty() || colors.size() < capacity) {
        return false;
    }
    return std::all_of(colors.begin(), colors.end(), [&](std::uint32_t c) { return c == colors.front(); });
}

bool CheckLevelToComplete(const WaterSortEventLevelProgressDataModel& level) {
    return std::all_of(
        level.Flasks.begin(), level.Flasks.end(),
        [](const WaterSortLevelFlaskDataModel& flask) { return flask.IsCompleted || flask.Colors.empty(); });
}

bool CanMakeMove(const WaterSortLevelFlaskDataModel& from, const WaterSortLevelFlaskDataModel& to,
                 std::uint32_t capacity) {
    if (from.Colors.empty()) {
        return false;
    }
    if (to.Colors.empty()) {
        return true;
    }
    if (to.Colors.size() == capacity) {
        return false;
    }
    return from.Colors.back() == to.Colors.back();
}

PourResult MakeMove(WaterSortLevelFlaskDataModel& from, WaterSortLevelFlaskDataModel& to,
                    std::uint32_t capacity) {
    PourResult result;
    result.Color = from.Colors.back();
    // The subtraction is unsigned and would wrap to a huge number for a target above capacity,
    // hence the fallback to 0. With capacity 4, pouring {1, 2, 2, 2} into {3, 2, 2} has a run of 3
    // but 1 free place, so one layer moves.
    const std::size_t free = capacity > to.Colors.size() ? capacity - to.Colors.size() : 0;
    const auto count = std::min(TopRun(from), free);
    for (std::size_t i = 0; i < count; ++i) {
        from.Colors.pop_back();
        to.Colors.push_back(result.Color);
    }
    result.Count = static_cast<std::uint32_t>(count);
    to.IsCompleted = CheckOnComplete(to, capacity);
    result.TargetCompleted = to.IsCompleted;
    return result;
}

bool CheckMovesPossibility(const WaterSortEventLevelProgressDataModel& level) {
    const auto& flasks = level.Flasks;
    // Besides answering early, this guarantees that the loops below meet no empty flask, so their
    // back() calls are valid.
    if (std::any_of(flasks.begin(), flasks.end(),
                    [](const WaterSortLevelFlaskDataModel& flask) { return flask.Colors.empty(); })) {
        return true;
    }
    const std::size_t capacity = level.FlasksCapacity;
    for (const auto& source : flasks) {
        if (source.IsCompleted) {
            continue;
        }
        const std::size_t run = TopRun(source);
        for (const auto& target : flasks) {
            if (&target == &source || target.IsCompleted || target.Colors.size() == capacity ||
                target.Colors.back() != source.Colors.back()) {
                continue;
            }
            // With capacity 4, a run of 2 needs a target of at most 2 layers. The first comparison
            // keeps the unsigned subtraction from wrapping.
            if (capacity >= target.Colors.size() && capacity - target.Colors.size() >= run) {
                return true;
            }
        }
    }
    return false;
}

void ShuffleFlaskInversion(WaterSortLevelFlaskDataModel& flask) {
    std::reverse(flask.Colors.begin(), flask.Colors.end());
}

// Counts each colour, then writes the drawn runs downwards. For {1, 2, 1, 3}, draws of 1, 0 and 0
// place 2 on top, then both 1s, then 3, giving {3, 1, 1, 2}.
void ShuffleFlaskRandomly(WaterSortLevelFlaskDataModel& flask, Base::Random& random) {
    // Colours in the order they first appear from the bottom, with counts.
    std::vector<std::pair<std::uint32_t, std::size_t>> remaining;
    for (const std::uint32_t color : flask.Colors) {
        auto known = std::find_if(remaining.begin(), remaining.end(),
                                  [color](const auto& c) { return c.first == color; });
        if (known == remaining.end()) {
            remaining.emplace_back(color, 1);
        } else {
            ++known->second;
        }
    }
    // Filled from the top down, one drawn colour's run at a time.
    std::size_t position = flask.Colors.size();
    while (!remaining.empty()) {
        const auto drawn = static_cast<std::size_t>(DrawBelow(random, remaining.size()));
        // Copied out, not referenced, since the entry is erased once its run is written.
        const auto [color, count] = remaining[drawn];
        for (std::size_t i = 0; i < count; ++i) {
            flask.Colors[--position] = color;
        }
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

ShuffleOutcome Shuffle(WaterSortEventLevelProgressDataModel& level, Base::Random& random) {
    for (auto& flask : level.Flasks) {
        if (flask.IsCompleted) {
            continue;
        }
        ShuffleFlaskInversion(flask);
        if (CheckMovesPossibility(level)) {
            return {true, 0};
        }
        // Undone before the next flask is tried, so each reversal is tested alone and the random
        // phase starts from the original position.
        ShuffleFlaskInversion(flask);
    }
    std::vector<std::size_t> open;
    for (int pass = 0; pass < ShufflePasses; ++pass) {
        open.clear();
        for (std::size_t i = 0; i < level.Flasks.size(); ++i) {
            if (!level.Flasks[i].IsCompleted) {
                open.push_back(i);
            }
        }
        while (!open.empty()) {
            const auto drawn = static_cast<std::size_t>(DrawBelow(random, open.size()));
            // The draw is a place in `open`, which holds flask indices; erasing it afterwards
            // regroups each open flask at most once per pass.
            ShuffleFlaskRandomly(level.Flasks[open[drawn]], random);
            if (CheckMovesPossibility(level)) {
                // Counted from 1, which keeps a success in the first pass apart from the 0 of a
                // reversal.
                return {true, pass + 1};
            }
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
    }
    return {false, ShufflePasses};
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortPourRules
