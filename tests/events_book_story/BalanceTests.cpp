/*
 * Checks the rules a segment must pass, the numbering that preparation gives its levels, and the
 * comparison of two books' structure. Failed checks come back as comma-joined tokens and a valid
 * balance as nullopt, so the expected texts fix the tokens' order as well as their wording.
 */
#include "BookTestSupport.h"
#include "events/book_story/balance/BookStoryBalance.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
namespace Balance = BookStoryBalance;

struct CheckCase {
    const char* Name;
    SegmentBalance Segment;
    bool AnyLevel;
    std::optional<std::string> Error;
};

// Each mark makes one level: '.' opens nothing, 'p' opens a piece, 'c' opens a piece and closes
// the chapter, 'x' closes the chapter without a piece. ".ppppc" is thus a valid chapter of six
// levels and five pieces.
SegmentBalance WithLevels(const std::string& marks) {
    SegmentBalance segment = Book(0);
    segment.Levels = Levels(marks);
    return segment;
}

std::vector<CheckCase> CheckCases() {
    std::vector<CheckCase> cases;
    cases.push_back({"two valid chapters", Book(2), false, std::nullopt});
    cases.push_back({"five-level chapter", WithLevels("ppppc"), false, "wrong_levels_number_in_chapter_1"});
    // Four pieces and a closing level without one break two rules at once. The next case has five
    // pieces before its closing level, so the token for level 7 stands alone, and its eight levels
    // are not too many.
    cases.push_back({"closing level without piece", WithLevels(".ppppx"), false,
                     "level_5_open_piece_false,wrong_pieces_number_in_chapter_1"});
    cases.push_back({"closing level without piece, five pieces", WithLevels(".ppppp.x"), false,
                     "level_7_open_piece_false"});
    SegmentBalance duplicate = Book(1);
    duplicate.Rewards = {Reward(2, 1), Reward(2, 5)};
    cases.push_back({"two rewards of one type", duplicate, false, "rewards_have_duplicate_type"});
    SegmentBalance zero = Book(1);
    zero.Rewards = {Reward(1, 1), Reward(2, 0)};
    cases.push_back({"amount zero at index 1", zero, false, "reward_1_reward_amount_zero"});
    SegmentBalance nullReward = Book(1);
    nullReward.Rewards = {Reward(1, 1), nullptr};
    cases.push_back({"null reward", nullReward, false, "reward_1_null"});
    // A level without an id also drops out of its chapter's count: five of the six remain, as in
    // the five-level case. In any-level mode the same segment passes.
    SegmentBalance noId = Book(1);
    noId.Levels[0]->LevelId.clear();
    cases.push_back(
        {"default level without id", noId, false, "level_0_level_id_null,wrong_levels_number_in_chapter_1"});
    cases.push_back({"any-level level without id", noId, true, std::nullopt});
    SegmentBalance nullLast = Book(1);
    nullLast.Levels.push_back(nullptr);
    cases.push_back({"null last level", nullLast, false, "level_6_null,last_level_open_chapter_false"});
    cases.push_back(
        {"levels after the last chapter", WithLevels(".ppppc."), false, "last_level_open_chapter_false"});
    cases.push_back({"no levels", WithLevels(""), false, "levels_empty"});
    return cases;
}

TEST(BookBalanceChecks, EveryTokenOfTheSegmentCheck) {
    for (const CheckCase& c : CheckCases()) {
        EXPECT_EQ(Balance::IsDataValid(c.Segment, false, -1, c.AnyLevel), c.Error) << c.Name;
    }
    // The expected number of chapters counts only when the flag before it is true; the table above
    // passes false with -1.
    EXPECT_EQ(Balance::IsDataValid(Book(2), true, 3, false), "wrong_chapters_number");
    EXPECT_EQ(Balance::IsDataValid(Book(2), true, 2, false), std::nullopt);
    EXPECT_EQ(Balance::IsDataValid(EventBalance{static_cast<LevelsMode>(2)}), "levels_mode_wrong_value");
    EXPECT_EQ(Balance::IsDataValid(EventBalance{LevelsMode::AnyLevel}), std::nullopt);
}

TEST(BookBalancePreparation, NumbersLevelsByChapterPositionAndPiece) {
    SegmentBalance segment = Book(2);
    Balance::Prepare(segment);
    ASSERT_EQ(segment.LevelsByChapter.size(), 2U);
    for (const auto& [chapter, levels] : segment.LevelsByChapter) {
        ASSERT_EQ(levels.size(), 6U);
        std::vector<std::uint32_t> stages;
        for (const auto& level : levels) {
            stages.push_back(level->Stage);
            EXPECT_EQ(level->Chapter, chapter);
        }
        EXPECT_EQ(stages, (std::vector<std::uint32_t>{1, 1, 2, 3, 4, 5})) << int(chapter);
    }
    // Index runs through the whole book from 0, while NumberInChapter starts at 1 in each chapter:
    // level 7 is the second of chapter two. GetLevelInChapterInfo counts both from 0, giving {1,
    // 1}, and answers {-1, -1} past the last level, 11, or before Prepare has run.
    EXPECT_EQ(segment.Levels[7]->Index, 7U);
    EXPECT_EQ(segment.Levels[7]->NumberInChapter, 2U);
    EXPECT_EQ(Balance::GetLevelInChapterInfo(segment, 7), (std::pair<std::int32_t, std::int32_t>{1, 1}));
    EXPECT_EQ(Balance::GetLevelInChapterInfo(segment, 12), (std::pair<std::int32_t, std::int32_t>{-1, -1}));
    EXPECT_EQ(Balance::GetLevelInChapterInfo(Book(2), 0), (std::pair<std::int32_t, std::int32_t>{-1, -1}));
}

TEST(BookBalancePreparation, StructureComparison) {
    EXPECT_EQ(Balance::HasEqualStructure(Book(2), Book(2)), std::nullopt);
    EXPECT_EQ(Balance::HasEqualStructure(Book(2), Book(1)), "wrong_length");
    // Both have six levels and five pieces; the level without a piece stands second instead of
    // first, and that alone makes them differ.
    EXPECT_EQ(Balance::HasEqualStructure(Book(1), WithLevels("p.pppc")), "wrong_structure");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
