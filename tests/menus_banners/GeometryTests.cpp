// The strip's arithmetic: positions planned from the settings, the last
// banner memory, insertion order and the snapping choice.
#include "menus/banners/kit/BannerGeometry.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Corvane::BannerScrolling::Testing {
namespace {

using namespace BannerGeometry;

// Five slots of 100 with spacing 10 and paddings 20 / 30 in a 250-wide
// viewport meant for two banners: the centring margin is (250 - 210) / 2.
Strip FiveSlots() {
    Strip s;
    s.BannerWidth = 100;
    s.Spacing = 10;
    s.PaddingLeft = 20;
    s.PaddingRight = 30;
    s.Viewport = 250;
    s.ScreenCount = 2;
    s.ActiveChildren = 5;
    s.Slots = 5;
    return s;
}

TEST(BannerGeometry, PositionsFollowTheSettings) {
    struct Case {
        const char* Name;
        Strip S;
        int Index;
        float RightOffset, RightEdge, Normalized, Offset;
    };
    Strip two = FiveSlots();
    two.ActiveChildren = 2;
    two.Slots = 2;
    Strip narrow = FiveSlots();
    narrow.ActiveChildren = 1;
    narrow.Slots = 1;
    // Last right edge: 5 * 100 + 20 + 40 + 30 = 590; E - V = 340.
    const Case cases[] = {
        {"the last active slot takes the right padding", FiveSlots(), 4, 30, 590, 1, -170},
        {"another slot takes the centring margin", FiveSlots(), 0, 20, 140, 0, 170},
        {"a middle slot", FiveSlots(), 2, 20, 360, (360 - 250) / 340.0f, 60},
        {"a strip within the viewport does not scroll", narrow, 0, 30, 150, 0, 0},
        {"two slots that just pass the viewport", two, 1, 30, 260, 1, -5},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RightOffset(c.S, c.Index), c.RightOffset) << c.Name;
        EXPECT_FLOAT_EQ(RightEdge(c.S, c.Index), c.RightEdge) << c.Name;
        EXPECT_FLOAT_EQ(NormalizedPosition(c.S, c.Index), c.Normalized) << c.Name;
        EXPECT_FLOAT_EQ(StripOffset(c.S, c.Index), c.Offset) << c.Name;
    }
}

TEST(BannerGeometry, OnlySlotsWhollyInsideAreFocused) {
    const Strip s = FiveSlots();
    const float width = 590;
    // At anchored x 170 the strip's left edge is at the viewport's left.
    const std::vector<bool> atStart = {true, true, false, false, false};
    const std::vector<bool> atEnd = {false, false, false, true, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(IsFocused(s, i, width, 170), atStart[i]) << i;
        EXPECT_EQ(IsFocused(s, i, width, -170), atEnd[i]) << i;
    }
    // Half a banner off the left edge.
    EXPECT_FALSE(IsFocused(s, 1, width, 170 - 160));
}

TEST(BannerGeometry, LastIndexNeverLiesLeftOfTheFirstScreenful) {
    struct Case {
        const char* Name;
        int Index, ScreenCount, Slots, Stored;
    };
    const Case cases[] = {
        {"n = 3, N = 2: the first screenful's last index", 0, 3, 2, 2},
        {"empty strip, n = 2", 0, 2, 0, 1},
        {"empty strip, n = 1", 0, 1, 0, -1},
        {"inside the strip", 3, 2, 5, 3},
        {"past the last slot", 9, 2, 5, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredLastIndex(c.Index, c.ScreenCount, c.Slots), c.Stored) << c.Name;
    }
}

TEST(BannerGeometry, RememberedBannerIsFoundAgainByItsPriority) {
    const std::vector<std::uint32_t> strip = {0, 10, 20, 30};
    EXPECT_EQ(FindByOrderPriority(strip, 20), 2);
    // The remembered slot went: the next one to its right.
    EXPECT_EQ(FindByOrderPriority(std::vector<std::uint32_t>{0, 10, 30}, 20), 2);
    // Nothing at or after it: the last slot.
    EXPECT_EQ(FindByOrderPriority(strip, 4000000000u), 3);
    EXPECT_EQ(FindByOrderPriority({}, 0), -1);
}

TEST(BannerGeometry, InsertionKeepsTheNewestOfEqualPrioritiesLast) {
    EXPECT_EQ(InsertionIndex(std::vector<std::uint32_t>{5, 5, 9}, 5), 2);
    EXPECT_EQ(InsertionIndex(std::vector<std::uint32_t>{5, 5, 9}, 10), 3);
    EXPECT_EQ(InsertionIndex(std::vector<std::uint32_t>{5, 5, 9}, 0), 0);
    // Unsigned: the largest priority sorts last.
    EXPECT_EQ(InsertionIndex(std::vector<std::uint32_t>{0, 4294967295u}, 4294966295u), 1);
}

TEST(BannerGeometry, NearestSlotPrefersTheSmallerIndexOnATie) {
    EXPECT_EQ(ClosestIndex(std::vector<float>{30, 10, 10, 40}), 1);
    EXPECT_EQ(ClosestIndex(std::vector<float>{}), 0);
}

} // namespace
} // namespace Corvane::BannerScrolling::Testing
