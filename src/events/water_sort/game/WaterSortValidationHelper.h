#pragma once

#include "base/EnumNames.h"
#include "events/water_sort/game/WaterSortFlaskColorsData.h"
#include "events/water_sort/records/WaterSortLevelDataModel.h"
#include "events/water_sort/records/WaterSortSequenceDataModel.h"

#include <array>
#include <cstdint>

// The run-time checks of a level and a sequence read from a levels package.
// They never throw: every defect is a reason, whose name analytics reports
// carry.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortValidationHelper {

enum class ValidationFailReason : std::uint8_t {
    None = 0,
    SequenceIsNull = 1,
    SequenceIsEmpty = 2,
    MovesPerFinish = 3,
    LastStage = 4, // never given: a wrong LastStage is a StageError
    IdDuplication = 5,
    StageError = 6,
    LevelIsNull = 7,
    FlasksCountError = 8,
    ColorsError = 9,
    FlasksError = 10,
    InitialMoves = 11,     // past MaxMovesCount
    MovesForRewarded = 12, // past MaxMovesCount
};

constexpr std::uint32_t MinFlasksCount = 3;
constexpr std::uint32_t SequenceStageCount = 5;
// A bound of ours on each count of moves a sequence grants, far above any
// content we ship or test: the player's counter keeps room to be added to.
// MovesPerFinish past it is a MovesPerFinish failure.
constexpr std::uint32_t MaxMovesCount = 1'000'000;

constexpr auto EnumNames(ValidationFailReason) {
    using R = ValidationFailReason;
    return std::to_array<Base::EnumName<R>>({{R::None, "None"},
                                             {R::SequenceIsNull, "SequenceIsNull"},
                                             {R::SequenceIsEmpty, "SequenceIsEmpty"},
                                             {R::MovesPerFinish, "MovesPerFinish"},
                                             {R::LastStage, "LastStage"},
                                             {R::IdDuplication, "IdDuplication"},
                                             {R::StageError, "StageError"},
                                             {R::LevelIsNull, "LevelIsNull"},
                                             {R::FlasksCountError, "FlasksCountError"},
                                             {R::ColorsError, "ColorsError"},
                                             {R::FlasksError, "FlasksError"},
                                             {R::InitialMoves, "InitialMoves"},
                                             {R::MovesForRewarded, "MovesForRewarded"}});
}

// None when the level can be played: more than 2 flasks, each consistent
// with its empty mark and within capacity, every colour exactly capacity
// times (and inside the palette when one is given), and a board that is
// neither won already nor full without a completed position. FlasksCount is
// not compared with the array.
ValidationFailReason ValidateLevel(const WaterSortLevelDataModel* level,
                                   const WaterSortFlaskColorsData* palette);

// None when the sequence has levels, a MovesPerFinish, unique ids, stages of
// at most 5 with exactly 5 distinct ones, and LastStage equal to the highest.
ValidationFailReason ValidateSequence(const WaterSortSequenceDataModel* sequence);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortValidationHelper
