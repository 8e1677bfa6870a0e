// Where the main menu's strip goes when banners appear and go: never-seen
// banners are scrolled to, otherwise the strip returns to the last banner.
#include "StripFixture.h"
#include "menus/banners/DefaultBannerShowLogic.h"
#include "menus/banners/history/MemoryBannerHistory.h"
#include "session/api/l10n/NoLocalization.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::UI::Banners::Testing {
namespace {

using BannerScrolling::Testing::StripFixture;

// Tests DefaultBannerShowLogic on a real scroller with a history kept in memory. Banners are
// reported to the scroller, which passes them to the show logic; one the history does not know is
// recorded at once and becomes the target of a scroll when the strip shows. Without such a banner
// the strip warps to the remembered one. Insertions and Show() run inside one Update phase, and
// further frames then let the scroll or warp finish.
class ShowLogic : public ::testing::Test {
protected:
    ShowLogic()
        : F(false, [this](BannerScrolling::BannerScroller& scroller) {
              return std::make_unique<DefaultBannerShowLogic>(scroller, History, Texts);
          }) {}

    BannerScrolling::BannerScroller& Scroller() { return *F.Strip.Scroller; }
    // Seen (anonymous) banners at orders 10, 20, 30, 40.
    void AddSeen() {
        for (std::uint32_t order : {10u, 20u, 30u, 40u}) {
            F.AddSlot(order);
        }
    }

    // History and Texts must stay declared before F: the constructor of F calls the lambda above,
    // which hands both to the show logic.
    MemoryBannerHistory History;
    Localization::NoLocalization Texts;
    StripFixture F;
};

TEST_F(ShowLogic, NeverSeenBannerReportedWhileHiddenIsScrolledToWhenTheStripShows) {
    F.InFrame([this] {
        AddSeen();
        F.AddSlot(50, 77);
        EXPECT_TRUE(History.WasShown(77)) << "recorded when reported";
        Scroller().Show();
    });
    EXPECT_TRUE(Scroller().IsScrolling());
    F.Run(0.5f);
    EXPECT_EQ(Scroller().GetLastBannerIndex(), 4);
    EXPECT_EQ(Scroller().LastOrderBannerPriority(), 50u);
}

TEST_F(ShowLogic, OfTwoFirstShowsTheLaterWins) {
    F.InFrame([this] {
        AddSeen();
        // Order 50 is reported first and 25 second, so ending on 25 shows that the time of the
        // report decides and not the priority. The loser is recorded as shown all the same.
        F.AddSlot(50, 6);
        F.AddSlot(25, 5);
        Scroller().Show();
    });
    F.Run(0.5f);
    EXPECT_EQ(Scroller().LastOrderBannerPriority(), 25u);
    EXPECT_TRUE(History.WasShown(5));
    EXPECT_TRUE(History.WasShown(6));
}

TEST_F(ShowLogic, SeenBannerDuringAPendingFirstShowDoesNothing) {
    F.InFrame([this] {
        AddSeen();
        F.AddSlot(50, 77);
        // This slot has hash 0 and counts as seen, so it must not replace the pending scroll to
        // order 50.
        F.AddSlot(45);
        Scroller().Show();
    });
    EXPECT_TRUE(Scroller().IsScrolling()) << "the scroll, not a warp";
    F.Run(0.5f);
    EXPECT_EQ(Scroller().LastOrderBannerPriority(), 50u);
}

TEST_F(ShowLogic, AllSeenWarpsToTheRememberedBanner) {
    F.InFrame([this] {
        AddSeen();
        F.AddSlot(50);
        Scroller().Show();
    });
    EXPECT_FALSE(Scroller().IsScrolling());
    // A warp in the frame of an insertion is finished only in the next one.
    F.Harness.Step();
    EXPECT_EQ(Scroller().GetLastBannerIndex(), 1) << "the first screenful";
}

TEST_F(ShowLogic, BannerHiddenWhileShownWarpsBackToTheRememberedBanner) {
    std::vector<BannerScrolling::Testing::TestSlot*> slots;
    F.InFrame([&] {
        for (std::uint32_t order : {10u, 20u, 30u, 40u, 50u}) {
            slots.push_back(F.AddSlot(order));
        }
        Scroller().Show();
    });
    F.Harness.Step();
    Scroller().WarpToBanner(3);
    ASSERT_EQ(Scroller().LastOrderBannerPriority(), 40u);
    F.InFrame([&] {
        // The slot is made inactive before the scroller hears of it. Four banners remain, and
        // order 40 moves from index 3 to 2; the strip follows the priority and not the old index.
        slots[0]->gameObject()->SetActive(false);
        Scroller().OnBannerHidden(*slots[0]);
    });
    F.Harness.Step();
    EXPECT_EQ(Scroller().GetLastBannerIndex(), 2) << "order 40, one place to the left now";
    EXPECT_EQ(Scroller().LastOrderBannerPriority(), 40u);
    EXPECT_FALSE(Scroller().IsScrolling());
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Banners::Testing
