/*
 * Checks a holiday balance and turns a segment into the data that a running event looks up. The
 * checks collect tokens that end in commas and put the index of the level or step before a nested
 * error, so one call can report several errors. Prepare derives the reward stages and starting
 * items from the raw levels or steps, depending on the mode. GetRewardInfo and GetRewardsInfo read
 * only the prepared stages, so Prepare has to run before them, while GetLevelIndexById works on
 * the raw levels.
 */
#include "events/holiday/module/HolidayBalance.h"

#include "base/Format.h"
#include "events/shared/StringBuilderHelper.h"

#include <algorithm>
#include <ranges>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Shared::StringBuilderHelper::CreateAndAppend;
using Shared::StringBuilderHelper::Finish;
using Tokens = std::optional<std::string>;

bool IsEmpty(const ItemIds& ids) {
    return ids.empty();
}

// Null entries match no id. With lightings null, only the items can make an id known.
bool IsKnownId(std::uint32_t id, const ItemsList& items, const LightingList* lightings) {
    const auto matches = [id](const auto& entry) { return entry && entry->id == id; };
    return std::ranges::any_of(items, matches) ||
           (lightings != nullptr && std::ranges::any_of(*lightings, matches));
}

void CheckIds(Tokens& tokens, const ItemIds& ids, std::string_view name, const ItemsList& items,
              const LightingList* lightings) {
    for (std::size_t k = 0; k < ids.size(); ++k) {
        // The token names the position in the list, not the id: an unknown second entry of
        // showItemIds gives show_item_1_id_invalid.
        if (!IsKnownId(ids[k], items, lightings)) {
            CreateAndAppend(tokens, Base::Format("{0}_item_{1}_id_invalid,", name, k));
        }
    }
}

template <class Entry>
std::optional<std::string> CheckItemIds(const Entry& entry, const ItemsList& items,
                                        const LightingList* lightings) {
    Tokens tokens;
    CheckIds(tokens, entry.hideItemIds, "hide", items, lightings);
    CheckIds(tokens, entry.showItemIds, "show", items, lightings);
    CheckIds(tokens, entry.finalHideItemIds, "final_hide", items, lightings);
    return Finish(std::move(tokens));
}

void CheckLevels(Tokens& tokens, const SegmentBalance& segment, bool idsRequired) {
    if (segment.levels.empty()) {
        CreateAndAppend(tokens, "levels_null,");
        return;
    }
    const std::size_t count = segment.levels.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& level = segment.levels[i];
        if (!level) {
            CreateAndAppend(tokens, Base::Format("levels_{0}_null,", i));
            continue;
        }
        // The prefix stands once before the whole nested result: a last level at index 2 with
        // neither id nor items gives levels_2_level_id_null,last_level_no_items.
        if (auto error = HolidayBalance::IsDataValid(*level, !idsRequired, i + 1 == count)) {
            CreateAndAppend(tokens, Base::Format("levels_{0}_{1},", i, *error));
        }
        // Unless Default is among the modes, levels may lack an id, and their empty ids would
        // match one another below.
        if (!idsRequired) {
            continue;
        }
        // A null later level is reported by its own token, not as a twin.
        for (std::size_t j = i + 1; j < count; ++j) {
            // A pair is reported once, at its earlier member: the same id at 0, 1 and 2 gives the
            // pairs 0_1, 0_2 and 1_2.
            if (segment.levels[j] && segment.levels[j]->levelId == level->levelId) {
                CreateAndAppend(tokens, Base::Format("levels_same_id_{0}_{1},", i, j));
            }
        }
    }
}

void CheckSteps(Tokens& tokens, const SegmentBalance& segment) {
    if (segment.steps.empty()) {
        CreateAndAppend(tokens, "steps_null,");
        return;
    }
    const std::size_t count = segment.steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& step = segment.steps[i];
        if (!step) {
            CreateAndAppend(tokens, Base::Format("steps_{0}_null,", i));
            continue;
        }
        if (auto error = HolidayBalance::IsDataValid(*step)) {
            CreateAndAppend(tokens, Base::Format("steps_{0}_{1},", i, *error));
        }
        // The later steps' sum wraps as the stored 32-bit value does.
        std::uint32_t later = 0;
        for (std::size_t j = i + 1; j < count; ++j) {
            if (segment.steps[j]) {
                later += segment.steps[j]->points;
            }
        }
        // The cast turns negative when the sum reaches 2147483648. With points 1, 2000000000 and
        // 2000000000, the sum after step 0 is 4000000000, which casts to -294967296 and adds the
        // token. The token has no index, so it can appear more than once.
        if (static_cast<std::int32_t>(later) < 0) {
            CreateAndAppend(tokens, "steps_points_sum_too_big,");
        }
    }
}

// Default and AnyLevel build the same stages from levels; here they differ only in whether the
// checks demand level ids.
bool UsesLevels(LevelsMode mode) {
    return mode == LevelsMode::Default || mode == LevelsMode::AnyLevel;
}

// Builds the stages in the order of the levels or steps, with both ends of a progress range
// inclusive. Progress is a level index in the level modes and a points total in ScorePoints;
// another mode leaves the list empty.
void PrepareRewardsInfo(SegmentBalance& segment, LevelsMode mode) {
    std::vector<RewardInfo> stages;
    if (UsesLevels(mode)) {
        std::int32_t from = 0;
        for (std::size_t t = 0; t < segment.levels.size(); ++t) {
            const auto& level = segment.levels[t];
            // A level without a reward is folded into the next stage: with five levels and rewards
            // at indexes 1 and 4, the stages cover 0 to 1 and 2 to 4. Levels after the last reward
            // belong to no stage.
            if (!level || !level->HasReward()) {
                continue;
            }
            const auto to = static_cast<std::int32_t>(t);
            stages.push_back({static_cast<std::int32_t>(stages.size()), from, to, level->hideItemIds,
                              level->showItemIds, level->finalHideItemIds});
            from = to + 1;
        }
    } else if (mode == LevelsMode::ScorePoints) {
        std::uint32_t sum = 0;
        for (std::size_t s = 0; s < segment.steps.size(); ++s) {
            const auto& step = segment.steps[s];
            // A null step adds no points but still gets a stage, which keeps stage indexes equal
            // to step indexes.
            const std::uint32_t points = step ? step->points : 0;
            // Points of 10 and 20 give the ranges 0 to 9 and 10 to 29. A step of zero points ends
            // one below its start, so as the first step it gets 0 to -1.
            RewardInfo stage{static_cast<std::int32_t>(s),
                             static_cast<std::int32_t>(sum),
                             static_cast<std::int32_t>(sum + points - 1U),
                             {},
                             {},
                             {}};
            if (step) {
                stage.HideItemIds = step->hideItemIds;
                stage.ShowItemIds = step->showItemIds;
                stage.FinalHideItemIds = step->finalHideItemIds;
            }
            stages.push_back(std::move(stage));
            sum += points;
        }
    }
    segment.RewardsInfo = std::move(stages);
}

// An item a stage hides is on the field from the start unless the start
// list or an earlier stage showed it.
template <class Entry>
void AddHiddenBeforeShown(const Entry& entry, std::vector<std::uint32_t>& start,
                          std::vector<std::uint32_t>& shown) {
    for (const ItemIds* ids : {&entry.hideItemIds, &entry.finalHideItemIds}) {
        for (const std::uint32_t id : *ids) {
            if (std::ranges::find(shown, id) == shown.end()) {
                start.push_back(id);
            }
        }
    }
    // Added after the hide lists are tested, so an item that one entry both hides and shows still
    // counts as on the field before that entry.
    shown.insert(shown.end(), entry.showItemIds.begin(), entry.showItemIds.end());
}

// Works back from what the stages hide. With start item 1, a first level that hides 2 and shows 3,
// and a second that hides 3, the result is 1 and 2: item 3 is left out because the first level
// brings it in. Levels count here whether or not they have a reward.
void PrepareStartItemIds(SegmentBalance& segment, LevelsMode mode) {
    std::vector<std::uint32_t> start(segment.startItemIds.begin(), segment.startItemIds.end());
    std::vector<std::uint32_t> shown = start;
    if (UsesLevels(mode)) {
        for (const auto& level : segment.levels) {
            if (level) {
                AddHiddenBeforeShown(*level, start, shown);
            }
        }
    } else if (mode == LevelsMode::ScorePoints) {
        for (const auto& step : segment.steps) {
            if (step) {
                AddHiddenBeforeShown(*step, start, shown);
            }
        }
    }
    segment.StartItemIds = std::move(start);
}

} // namespace

std::optional<std::string> HolidayBalance::IsDataValid(const EventBalance& balance) {
    Tokens tokens;
    // The enumerations may hold numbers that match no enumerator, hence the range test on the raw
    // value. The limits are plain numbers and have to follow if an enumerator is added.
    if (static_cast<std::uint8_t>(balance.levelsMode) > 2) {
        CreateAndAppend(tokens, "wrong_levels_mode,");
    }
    if (static_cast<std::uint8_t>(balance.finishEventMode) > 1) {
        CreateAndAppend(tokens, "wrong_finish_event_mode,");
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> HolidayBalance::IsDataValid(const SegmentBalance& segment,
                                                       std::span<const LevelsMode> levelsModes) {
    Tokens tokens;
    if (segment.levels.empty() && segment.steps.empty()) {
        CreateAndAppend(tokens, "levels_and_steps_null,");
    }
    bool needLevels = false;
    bool needSteps = false;
    bool idsRequired = false;
    // The needs of all modes are merged first, so each check runs at most once, and a single
    // Default makes ids compulsory for every level.
    for (const LevelsMode mode : levelsModes) {
        needSteps |= mode == LevelsMode::ScorePoints;
        needLevels |= UsesLevels(mode);
        idsRequired |= mode == LevelsMode::Default;
    }
    if (needLevels) {
        CheckLevels(tokens, segment, idsRequired);
    }
    if (needSteps) {
        CheckSteps(tokens, segment);
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> HolidayBalance::IsDataValid(const LevelBalance& level,
                                                       bool canLevelIdBeNullOrEmpty, bool isLastLevel) {
    Tokens tokens;
    if (!canLevelIdBeNullOrEmpty && level.levelId.empty()) {
        CreateAndAppend(tokens, "level_id_null,");
    }
    // Only hideItemIds and showItemIds count; a last level that has just finalHideItemIds still
    // gets the token.
    if (isLastLevel && IsEmpty(level.hideItemIds) && IsEmpty(level.showItemIds)) {
        CreateAndAppend(tokens, "last_level_no_items,");
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> HolidayBalance::IsDataValid(const StepBalance& step) {
    Tokens tokens;
    if (IsEmpty(step.hideItemIds) && IsEmpty(step.showItemIds)) {
        CreateAndAppend(tokens, "step_no_items,");
    }
    if (step.points == 0) {
        CreateAndAppend(tokens, "step_points_zero,");
    }
    return Finish(std::move(tokens));
}

// Checks levels and steps alike, whatever the mode. Null entries are passed over because the
// structure check has tokens for them. An unknown second shown item of step 0 gives
// steps_0_show_item_1_id_invalid.
std::optional<std::string> HolidayBalance::IsDataValid(const SegmentBalance& segment, const ItemsList& items,
                                                       const LightingList* lightings) {
    Tokens tokens;
    for (std::size_t i = 0; i < segment.levels.size(); ++i) {
        if (segment.levels[i]) {
            if (auto error = IsDataValid(*segment.levels[i], items, lightings)) {
                CreateAndAppend(tokens, Base::Format("levels_{0}_{1},", i, *error));
            }
        }
    }
    for (std::size_t i = 0; i < segment.steps.size(); ++i) {
        if (segment.steps[i]) {
            if (auto error = IsDataValid(*segment.steps[i], items, lightings)) {
                CreateAndAppend(tokens, Base::Format("steps_{0}_{1},", i, *error));
            }
        }
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> HolidayBalance::IsDataValid(const LevelBalance& level, const ItemsList& items,
                                                       const LightingList* lightings) {
    return CheckItemIds(level, items, lightings);
}

std::optional<std::string> HolidayBalance::IsDataValid(const StepBalance& step, const ItemsList& items,
                                                       const LightingList* lightings) {
    return CheckItemIds(step, items, lightings);
}

// Both builders read only the raw lists, so neither depends on the other's result. The flag is set
// last: if a builder throws, the next call builds both again. Changes to levels or steps after
// that are not picked up.
void HolidayBalance::Prepare(SegmentBalance& segment, LevelsMode levelsMode) {
    if (segment.IsPrepared) {
        return;
    }
    PrepareRewardsInfo(segment, levelsMode);
    PrepareStartItemIds(segment, levelsMode);
    segment.IsPrepared = true;
}

std::int32_t HolidayBalance::GetLevelIndexById(const SegmentBalance& segment, std::string_view levelId) {
    // Without this test an empty id would match the first level that has no id.
    if (levelId.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < segment.levels.size(); ++i) {
        if (segment.levels[i] && segment.levels[i]->levelId == levelId) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::pair<const RewardInfo*, bool> HolidayBalance::GetRewardInfo(const SegmentBalance& segment,
                                                                 std::int32_t eventProgress) {
    const auto& stages = segment.RewardsInfo;
    if (stages.empty()) {
        return {nullptr, false};
    }
    // The first stage whose end reaches the progress wins, which relies on the ends ascending.
    // With ends 9 and 29, progress 9 gives the first stage, and 10 gives the second, marked as
    // last.
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].EventProgressTo >= eventProgress) {
            return {&stages[i], i + 1 == stages.size()};
        }
    }
    return {&stages.back(), true};
}

std::vector<RewardInfo> HolidayBalance::GetRewardsInfo(const SegmentBalance& segment, std::int32_t from,
                                                       std::int32_t to) {
    std::vector<RewardInfo> found;
    for (const RewardInfo& stage : segment.RewardsInfo) {
        // The half-open range lets adjoining calls return a stage once: with ends 9 and 29, the
        // range 0 to 10 finds the first and 10 to 30 the second.
        if (from <= stage.EventProgressTo && stage.EventProgressTo < to) {
            found.push_back(stage);
        }
    }
    return found;
}

} // namespace Corvane::Tallyrun::Events::Preparation
