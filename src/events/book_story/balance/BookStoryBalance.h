#pragma once

#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/SegmentBalance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// The checks of the balance records and the numbering of a segment's levels.
// A valid book is made of chapters of exactly five piece levels and at least
// six levels, each closed by the level that opens its fifth piece; its last
// level closes the last chapter.
//
// A failed check gives its error: tokens joined by ",", in the order they
// were found ("level_3_level_id_null,wrong_levels_number_in_chapter_1").
namespace Corvane::Tallyrun::Events::BookStory::BookStoryBalance {

// "levels_mode_wrong_value" for a mode above AnyLevel.
std::optional<std::string> IsDataValid(const EventBalance& balance);
// "reward_amount_zero".
std::optional<std::string> IsDataValid(const EventBalanceReward& reward);
// "level_id_null" when ids are required and the id is empty.
std::optional<std::string> IsDataValid(const LevelBalance& level, bool canLevelIdBeNullOrEmpty);
// Rewards, then levels. `chapters` is compared only when `checkChaptersCount`.
// Null entries are reported by their own tokens and otherwise passed over.
std::optional<std::string> IsDataValid(const SegmentBalance& segment, bool checkChaptersCount,
                                       std::int32_t chapters, bool canLevelIdBeNullOrEmpty);

// Numbers the non-null levels (index from 0, chapter, number in chapter and
// stage from 1) and fills LevelsByChapter. Nothing without levels.
void Prepare(SegmentBalance& segment);

// (chapter from 0, position in it from 0) of the level with that index;
// (-1, -1) when there is none or the segment was never prepared.
std::pair<std::int32_t, std::int32_t> GetLevelInChapterInfo(const SegmentBalance& segment,
                                                            std::uint32_t levelIndex);

// "wrong_length" or "wrong_structure" when the two differ in their levels'
// number or piece and chapter marks.
std::optional<std::string> HasEqualStructure(const SegmentBalance& segment, const SegmentBalance& other);

} // namespace Corvane::Tallyrun::Events::BookStory::BookStoryBalance
