/*
 * Checks the balance records and turns a segment's flat level list into numbered chapters. The
 * segment check collects a token for each problem it meets, so one run can report several. Prepare
 * gives the levels their index and fills the chapter map that GetLevelInChapterInfo searches, so
 * it has to run before that lookup. HasEqualStructure works on the raw level lists and needs no
 * preparation.
 */
#include "events/book_story/balance/BookStoryBalance.h"

#include <set>

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

// A chapter must open exactly this many pieces and have more levels than this, so at least one of
// its levels opens none.
constexpr std::uint32_t PiecesInChapter = 5;

// Tokens each end with ","; the last one is dropped at the end.
std::optional<std::string> Finish(std::string tokens) {
    if (tokens.empty()) {
        return std::nullopt;
    }
    tokens.pop_back();
    return tokens;
}

void CheckRewards(const SegmentBalance& segment, std::string& tokens) {
    if (segment.Rewards.empty()) {
        return;
    }
    std::set<std::uint8_t> types;
    std::size_t present = 0;
    for (std::size_t i = 0; i < segment.Rewards.size(); ++i) {
        const auto& reward = segment.Rewards[i];
        if (!reward) {
            tokens += "reward_" + std::to_string(i) + "_null,";
            continue;
        }
        ++present;
        types.insert(reward->RewardType);
        if (auto error = BookStoryBalance::IsDataValid(*reward)) {
            tokens += "reward_" + std::to_string(i) + "_" + *error + ",";
        }
    }
    // Nulls are not counted in `present`, so only a repeated type makes the set smaller: types 1,
    // 1 and 2 give a set of two against three present. It is one token however many repeat.
    if (types.size() != present) {
        tokens += "rewards_have_duplicate_type,";
    }
}

void CheckLevels(const SegmentBalance& segment, bool checkChaptersCount, std::int32_t chapters,
                 bool canLevelIdBeNullOrEmpty, std::string& tokens) {
    if (segment.Levels.empty()) {
        // The record's array is never null: a missing one reads as empty.
        tokens += "levels_empty,";
        return;
    }
    std::uint32_t levels = 0;
    std::uint32_t pieces = 0;
    std::int32_t closed = 0;
    for (std::size_t k = 0; k < segment.Levels.size(); ++k) {
        const auto& level = segment.Levels[k];
        const std::string at = "level_" + std::to_string(k) + "_";
        if (!level) {
            tokens += at + "null,";
            continue;
        }
        if (auto error = BookStoryBalance::IsDataValid(*level, canLevelIdBeNullOrEmpty)) {
            tokens += at + *error + ",";
            // A level that fails is left out of both counts and can't close a chapter. In a
            // six-level chapter with five pieces, a missing id on the level without a piece leaves
            // `levels` at 5, so the wrong levels number is reported too.
            continue;
        }
        ++levels;
        pieces += level->OpenPiece ? 1 : 0;
        if (!level->OpenChapter) {
            continue;
        }
        if (!level->OpenPiece) {
            tokens += at + "open_piece_false,";
        }
        ++closed;
        if (pieces != PiecesInChapter) {
            tokens += "wrong_pieces_number_in_chapter_" + std::to_string(closed) + ",";
        }
        // Five levels that all open a piece pass the count of pieces but are caught here.
        if (levels <= PiecesInChapter) {
            tokens += "wrong_levels_number_in_chapter_" + std::to_string(closed) + ",";
        }
        levels = 0;
        pieces = 0;
    }
    if (checkChaptersCount && closed != chapters) {
        tokens += "wrong_chapters_number,";
    }
    // Tested on the entry's own mark, even if the loop passed over it. The early return above
    // keeps back() off an empty list.
    if (!segment.Levels.back() || !segment.Levels.back()->OpenChapter) {
        tokens += "last_level_open_chapter_false,";
    }
}

} // namespace

std::optional<std::string> BookStoryBalance::IsDataValid(const EventBalance& balance) {
    if (static_cast<std::uint8_t>(balance.LevelsMode) > static_cast<std::uint8_t>(LevelsMode::AnyLevel)) {
        return Finish("levels_mode_wrong_value,");
    }
    return std::nullopt;
}

std::optional<std::string> BookStoryBalance::IsDataValid(const EventBalanceReward& reward) {
    return reward.Amount == 0 ? std::optional<std::string>("reward_amount_zero") : std::nullopt;
}

std::optional<std::string> BookStoryBalance::IsDataValid(const LevelBalance& level,
                                                         bool canLevelIdBeNullOrEmpty) {
    return !canLevelIdBeNullOrEmpty && level.LevelId.empty() ? std::optional<std::string>("level_id_null")
                                                             : std::nullopt;
}

std::optional<std::string> BookStoryBalance::IsDataValid(const SegmentBalance& segment,
                                                         bool checkChaptersCount, std::int32_t chapters,
                                                         bool canLevelIdBeNullOrEmpty) {
    std::string tokens;
    CheckRewards(segment, tokens);
    CheckLevels(segment, checkChaptersCount, chapters, canLevelIdBeNullOrEmpty, tokens);
    return Finish(std::move(tokens));
}

void BookStoryBalance::Prepare(SegmentBalance& segment) {
    if (segment.Levels.empty()) {
        return;
    }
    // Emptied first, so that preparing a segment again doesn't list its levels twice.
    segment.LevelsByChapter.clear();
    std::uint8_t chapter = 1;
    std::uint32_t numberInChapter = 1;
    std::uint32_t stage = 1;
    std::uint32_t index = 0;
    for (const auto& level : segment.Levels) {
        if (!level) {
            continue;
        }
        // The level takes the counters before they move, so one that opens a piece still belongs
        // to the stage it ends. Within a chapter, piece marks no, yes, yes give stages 1, 1, 2,
        // and the next level gets 3.
        level->Prepare(index, chapter, numberInChapter, stage);
        segment.LevelsByChapter[chapter].push_back(level);
        if (level->OpenChapter) {
            ++chapter;
            numberInChapter = 1;
            stage = 1;
        } else {
            ++numberInChapter;
            stage += level->OpenPiece ? 1 : 0;
        }
        // A null uses up no index: with a null in second place the third entry gets index 1, so
        // Index can differ from the place in Levels.
        ++index;
    }
}

std::pair<std::int32_t, std::int32_t> BookStoryBalance::GetLevelInChapterInfo(const SegmentBalance& segment,
                                                                              std::uint32_t levelIndex) {
    for (const auto& [chapter, levels] : segment.LevelsByChapter) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Prepare stores no nulls in the map. With two chapters of six levels, index 7 is
            // found at (1, 1).
            if (levels[i]->Index == levelIndex) {
                return {static_cast<std::int32_t>(chapter) - 1, static_cast<std::int32_t>(i)};
            }
        }
    }
    return {-1, -1};
}

std::optional<std::string> BookStoryBalance::HasEqualStructure(const SegmentBalance& segment,
                                                               const SegmentBalance& other) {
    if (segment.Levels.size() != other.Levels.size()) {
        return "wrong_length";
    }
    for (std::size_t i = 0; i < segment.Levels.size(); ++i) {
        const auto& a = segment.Levels[i];
        const auto& b = other.Levels[i];
        if (!a || !b) {
            // True when just one of the two is null; nulls in the same place on both sides match.
            if (a != b) {
                return "wrong_structure";
            }
            continue;
        }
        if (a->OpenPiece != b->OpenPiece || a->OpenChapter != b->OpenChapter) {
            return "wrong_structure";
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::BookStory
