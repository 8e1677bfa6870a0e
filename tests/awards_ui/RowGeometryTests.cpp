// Where a row puts its cells, and the empty and retry rows their message.
#include "awards/ui/rows/AwardsRowLayout.h"
#include "awards/ui/rows/MessageBlockLayout.h"

#include <gtest/gtest.h>

namespace Corvane::Awards::UI::Testing {
namespace {

TEST(RowGeometry, ThreeCellsInA360RowWithMargins16AndGap8) {
    // The margins and two gaps leave 360 - 32 - 16 = 312, a third of which is 104. Each next cell
    // starts 104 + 8 = 112 further on, and the last ends at 240 + 104 = 344, one margin short of
    // the edge.
    const float width = AwardsRowLayout::CellWidth(360, 16, 16, 8, 3);
    EXPECT_FLOAT_EQ(width, 104);
    EXPECT_FLOAT_EQ(AwardsRowLayout::CellX(16, 8, width, 0), 16);
    EXPECT_FLOAT_EQ(AwardsRowLayout::CellX(16, 8, width, 1), 128);
    EXPECT_FLOAT_EQ(AwardsRowLayout::CellX(16, 8, width, 2), 240);
    EXPECT_FLOAT_EQ(AwardsRowLayout::CellWidth(768, 24, 24, 8, 4), 174) << "a tablet row of four";
}

TEST(RowGeometry, TheMessageBlockAtAFixedSizeIsAtMost295Wide) {
    struct Case {
        float RowWidth;
        std::optional<float> Fixed;
        float Width;
    };
    // The block is 32 narrower than its row. With a fixed height it is capped too: 400 gives 368,
    // cut to 295, and 327 is the narrowest row to reach the cap. Without one, 368 stays.
    const Case cases[] = {{400, 500.0f, 295},
                          {300, 500.0f, 268},
                          {327, 500.0f, 295},
                          {326, 500.0f, 294},
                          {400, std::nullopt, 368}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PlaceMessageBlock(EmptyRowBlock, c.RowWidth, c.Fixed, 20, 40).Width, c.Width)
            << c.RowWidth;
    }
}

TEST(RowGeometry, TheBlockSitsByItsTextsOrByTheShareOfTheFreeHeight) {
    // Empty: 20 + 109 + 8 + 40 = 177 high.
    const MessageBlockPlace automatic = PlaceMessageBlock(EmptyRowBlock, 375, std::nullopt, 20, 40);
    EXPECT_FLOAT_EQ(automatic.Height, 177);
    EXPECT_FLOAT_EQ(automatic.Top, 72);
    // The 144 is 72 of space above the block and 72 below it.
    EXPECT_FLOAT_EQ(automatic.RowHeight, 177 + 144);
    const MessageBlockPlace fixed = PlaceMessageBlock(EmptyRowBlock, 375, 600.0f, 20, 40);
    // The free height is 600 - 177 = 423, so the top lies at about 177.66.
    EXPECT_FLOAT_EQ(fixed.Top, 0.42f * (600 - 177));
    EXPECT_FLOAT_EQ(fixed.RowHeight, 600);
    // Retry: 20 + 83 + 8 + 40 + 24 + the 44-high button.
    const MessageBlockPlace retry = PlaceMessageBlock(RetryRowBlock, 375, std::nullopt, 20, 40, 44);
    EXPECT_FLOAT_EQ(retry.Height, 219);
    EXPECT_FLOAT_EQ(retry.RowHeight, 219 + 144);
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
