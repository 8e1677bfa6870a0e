#pragma once

#include "base/Random.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "events/water_sort/records/WaterSortLevelFlaskDataModel.h"

#include <cstdint>

// The puzzle itself, on the level record in play: what may be poured, how
// much moves, when a flask is finished and a level won, when a position has
// no useful pour, and the shuffle that rescues one. Everything works in place
// and keeps each colour's total.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortPourRules {

// What one pour did, for the views to animate.
struct PourResult {
    std::uint32_t Color = 0;
    std::uint32_t Count = 0; // layers moved
    bool TargetCompleted = false;
};

// How a shuffle ended.
struct ShuffleOutcome {
    bool Freed = false;   // the move-possible test passes again
    int RandomPasses = 0; // passes of the random phase that ran (0 when a reversal freed it)
};

// Random passes a shuffle runs at most.
constexpr int ShufflePasses = 100;

// Fills what a stored level lacks for play: an empty colour list for a flask
// without one, each flask's Id and IsCompleted, and ColorsCount.
void PrepareForPlay(WaterSortEventLevelProgressDataModel& level);

// At least `capacity` layers, all of the colour of the bottom one.
bool CheckOnComplete(const WaterSortLevelFlaskDataModel& flask, std::uint32_t capacity);
// Every flask completed or holding no layer.
bool CheckLevelToComplete(const WaterSortEventLevelProgressDataModel& level);

// The pour rule: the source holds a layer, and the target is empty, or not
// full with the source's top colour on top. A pour may move only part of the
// source's top run.
bool CanMakeMove(const WaterSortLevelFlaskDataModel& from, const WaterSortLevelFlaskDataModel& to,
                 std::uint32_t capacity);
// Moves the source's top run, cut to the target's free space, and updates
// the target's IsCompleted. The caller has checked CanMakeMove.
PourResult MakeMove(WaterSortLevelFlaskDataModel& from, WaterSortLevelFlaskDataModel& to,
                    std::uint32_t capacity);

// Stricter than the pour rule: true when a flask is empty, or some pour
// between two flasks that are not completed would move the source's whole
// top run. A position offering only partial pours counts as stuck, and so
// does a level without flasks.
bool CheckMovesPossibility(const WaterSortEventLevelProgressDataModel& level);

// Reverses a flask's layers.
void ShuffleFlaskInversion(WaterSortLevelFlaskDataModel& flask);
// Regroups a flask's layers into one run per colour, the runs in random
// order (draws: random.Next(0, n)).
void ShuffleFlaskRandomly(WaterSortLevelFlaskDataModel& flask, Base::Random& random);
// Tries each flask reversed, then up to ShufflePasses passes of random
// regroupings, stopping as soon as a move is possible. Completed flasks are
// never touched; regroupings are not undone.
ShuffleOutcome Shuffle(WaterSortEventLevelProgressDataModel& level, Base::Random& random);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortPourRules
