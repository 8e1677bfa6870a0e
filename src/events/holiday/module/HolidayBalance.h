#pragma once

#include "events/holiday/module/EventPreparationItemsSettings.h"
#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/SegmentBalance.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a holiday balance means: the checks of its two records (each gives
// none when valid, else the error tokens less the last comma) and the
// preparation that turns a segment into reward stages and the items on the
// field at the start.
namespace Corvane::Tallyrun::Events::Preparation::HolidayBalance {

std::optional<std::string> IsDataValid(const EventBalance& balance);

// Structure, against the levels modes the event may run in: ScorePoints
// asks for steps, AnyLevel for levels, Default for levels with ids.
std::optional<std::string> IsDataValid(const SegmentBalance& segment,
                                       std::span<const LevelsMode> levelsModes);
std::optional<std::string> IsDataValid(const LevelBalance& level, bool canLevelIdBeNullOrEmpty,
                                       bool isLastLevel);
std::optional<std::string> IsDataValid(const StepBalance& step);

// Every item id against the field's items and, when given, lightings.
std::optional<std::string> IsDataValid(const SegmentBalance& segment, const ItemsList& items,
                                       const LightingList* lightings);
std::optional<std::string> IsDataValid(const LevelBalance& level, const ItemsList& items,
                                       const LightingList* lightings);
std::optional<std::string> IsDataValid(const StepBalance& step, const ItemsList& items,
                                       const LightingList* lightings);

// Builds RewardsInfo and StartItemIds once; later calls change nothing,
// whatever their mode.
void Prepare(SegmentBalance& segment, LevelsMode levelsMode);

// The first level with that id; -1 for an empty id or none.
std::int32_t GetLevelIndexById(const SegmentBalance& segment, std::string_view levelId);

// The stage of a progress value and whether it is the last one; past the
// end, the last stage. None before preparation or without stages.
std::pair<const RewardInfo*, bool> GetRewardInfo(const SegmentBalance& segment, std::int32_t eventProgress);

// The stages whose EventProgressTo lies in [from, to).
std::vector<RewardInfo> GetRewardsInfo(const SegmentBalance& segment, std::int32_t from, std::int32_t to);

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayBalance
