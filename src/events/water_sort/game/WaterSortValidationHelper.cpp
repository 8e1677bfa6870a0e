/*
 * Checks a level or a sequence before it is used and answers with the first reason it fails, or
 * None. The order of the checks matters: null comes before any access, and a level's layers are
 * counted and compared with the capacity before IsDeadBoard looks at the board as a whole.
 */
#include "events/water_sort/game/WaterSortValidationHelper.h"

#include "events/water_sort/game/WaterSortPourRules.h"

#include <algorithm>
#include <map>
#include <set>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortValidationHelper {

namespace {

// A board that cannot be played although its colours add up: won before the
// first pour, or every flask full so that no pour is allowed and no shuffle
// can change that.
bool IsDeadBoard(const WaterSortLevelDataModel& level) {
    bool allFull = true;
    bool allDone = true;
    for (const auto& flask : level.Flasks) {
        const bool completed = WaterSortPourRules::CheckOnComplete(flask, level.FlasksCapacity);
        // A single flask with room clears this. Shuffles reorder layers within a flask and never
        // change its size, so a board of full flasks stays blocked.
        allFull = allFull && flask.Colors.size() == level.FlasksCapacity;
        allDone = allDone && (completed || flask.Colors.empty());
    }
    return allDone || allFull;
}

} // namespace

ValidationFailReason ValidateLevel(const WaterSortLevelDataModel* level,
                                   const WaterSortFlaskColorsData* palette) {
    if (level == nullptr) {
        return ValidationFailReason::LevelIsNull;
    }
    if (level->Flasks.size() < MinFlasksCount) {
        return ValidationFailReason::FlasksCountError;
    }
    std::map<std::uint32_t, std::uint64_t> totals;
    for (const auto& flask : level->Flasks) {
        if (flask.IsEmpty) {
            // The IsEmpty mark and the colour list have to agree: a marked flask holds no layer,
            // and an unmarked one holds at least one.
            if (!flask.Colors.empty()) {
                return ValidationFailReason::FlasksError;
            }
            continue;
        }
        if (flask.Colors.empty() || flask.Colors.size() > level->FlasksCapacity) {
            return ValidationFailReason::FlasksError;
        }
        for (const std::uint32_t color : flask.Colors) {
            ++totals[color];
        }
    }
    // Reached when every flask is marked empty; the loop below would accept such a level because
    // it has no colour to check.
    if (totals.empty()) {
        return ValidationFailReason::FlasksError;
    }
    for (const auto& [color, total] : totals) {
        // Each colour has to fill exactly one flask: with capacity 4, both 3 and 8 layers of a
        // colour fail. Colours are palette indices, so a palette of 6 allows 0 to 5; without a
        // palette that part is skipped.
        if (total != level->FlasksCapacity || (palette != nullptr && color >= palette->ColorsCount())) {
            return ValidationFailReason::ColorsError;
        }
    }
    if (IsDeadBoard(*level)) {
        return ValidationFailReason::FlasksError;
    }
    return ValidationFailReason::None;
}

ValidationFailReason ValidateSequence(const WaterSortSequenceDataModel* sequence) {
    if (sequence == nullptr) {
        return ValidationFailReason::SequenceIsNull;
    }
    if (sequence->Sequence.empty()) {
        return ValidationFailReason::SequenceIsEmpty;
    }
    // NaN and negative counts fail here too: each win's moves are cast from it.
    if (!(sequence->MovesPerFinish > 0.0f) || sequence->MovesPerFinish > static_cast<float>(MaxMovesCount)) {
        return ValidationFailReason::MovesPerFinish;
    }
    if (sequence->InitialMoves > MaxMovesCount) {
        return ValidationFailReason::InitialMoves;
    }
    if (sequence->MovesForRewarded > MaxMovesCount) {
        return ValidationFailReason::MovesForRewarded;
    }
    std::set<std::uint32_t> stages;
    std::set<std::uint32_t> ids;
    std::uint32_t highest = 0;
    for (const auto& entry : sequence->Sequence) {
        stages.insert(entry.Stage);
        highest = std::max(highest, entry.Stage);
        // Ids must be unique across the whole sequence, not just within a stage.
        if (!ids.insert(entry.Id).second) {
            return ValidationFailReason::IdDuplication;
        }
        if (entry.Stage > SequenceStageCount) {
            return ValidationFailReason::StageError;
        }
    }
    // The set counts distinct stages, so entries at 1, 1 and 2 count as two, with 2 as the
    // highest. LastStage must equal the highest stage that really occurs.
    if (stages.size() != SequenceStageCount || highest != sequence->LastStage) {
        return ValidationFailReason::StageError;
    }
    return ValidationFailReason::None;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortValidationHelper
