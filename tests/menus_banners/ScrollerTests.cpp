// The strip on a driven clock: deferred scrolls and warps in the frame of an
// insertion, drag and snap, and the sizes per screen.
#include "StripFixture.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutRebuilder.h"

#include <gtest/gtest.h>

namespace Corvane::BannerScrolling::Testing {
namespace {

// Five slots on a phone: 160 wide, padding 21, the strip 890 wide in a
// 375-wide viewport.
class BannerStrip : public ::testing::Test {
protected:
    // Drives a strip of five banners frame by frame and checks which banner the scroller ends on,
    // where the content stands and which slots have focus. Slots are added through the fixture,
    // then the scroller gets scroll, warp or drag calls, and stepping the harness lets layout and
    // animation run. Two banners fill a screen, so the last visible index runs from 1 to 4. The
    // size controller tests at the end build their own scenes and check the banner width and
    // padding that the strip's geometry rests on.
    explicit BannerStrip(bool rtl = false) : F(rtl) {}

    void AddFive() {
        for (std::uint32_t order : {10u, 20u, 30u, 40u, 50u}) {
            Slots.push_back(F.AddSlot(order));
        }
    }
    // Five slots laid out, the strip at its start with banner 1 at the edge.
    void Settled() {
        AddFive();
        // The slots need a laid-out frame first, since the strip has no width before it. The warp
        // then has real positions to use, and the second step lets it settle.
        F.Harness.Step();
        F.Strip.Scroller->WarpToLastBanner();
        F.Harness.Step();
    }
    Engine::PointerEventData At(float x) {
        Engine::PointerEventData e;
        e.position = {x, 60};
        e.pressPosition = {x, 60};
        return e;
    }
    // A drag of the finger from x `from` over `via` to `to`, in one frame each.
    void DragFinger(float from, std::vector<float> via, float to) {
        auto begin = At(from);
        F.Strip.Scroller->OnInitializePotentialDrag(begin);
        F.Strip.Scroller->OnBeginDrag(begin);
        // `via` is taken by value so that `to` can be added as the last move; the finger is then
        // released exactly where it was last dragged.
        via.push_back(to);
        for (float x : via) {
            auto step = At(x);
            // At() sets the press position to the current point, so it is put back to where the
            // finger went down.
            step.pressPosition = {from, 60};
            F.Strip.Scroller->OnDrag(step);
            F.Harness.Step();
        }
        auto end = At(to);
        end.pressPosition = {from, 60};
        // No frame is stepped after the release, so a caller can check at once whether letting go
        // started a scroll.
        F.Strip.Scroller->OnEndDrag(end);
    }
    std::vector<bool> Focus() const {
        std::vector<bool> focus;
        // The flags come in the order the slots were added, which matches their place on the strip
        // only because AddFive() adds them in ascending order.
        for (const TestSlot* slot : Slots) {
            focus.push_back(slot->Focused);
        }
        return focus;
    }
    int Last() const { return F.Strip.Scroller->GetLastBannerIndex(); }

    StripFixture F;
    std::vector<TestSlot*> Slots;
};

class RightToLeftStrip : public BannerStrip {
protected:
    // The flag reaches the scroller through IsRtl() of the recording show logic, which the fixture
    // creates when it is given no other.
    RightToLeftStrip() : BannerStrip(true) {}
};

TEST_F(BannerStrip, ScrollInTheFrameOfAnInsertionRunsAtItsEndWithTheNewLayout) {
    AddFive();
    F.Strip.Scroller->ScrollToBanner(4);
    EXPECT_FALSE(F.Strip.Scroller->IsScrolling()) << "the strip has no width yet";
    F.Harness.Step();
    EXPECT_TRUE(F.Strip.Scroller->IsScrolling());
    // Half a second is 0.5 * 60 + 1 = 31 frames, enough to finish a scroll of 0.4 s.
    F.Run(0.5f);
    EXPECT_FALSE(F.Strip.Scroller->IsScrolling());
    EXPECT_NEAR(F.Position(), 1, 1e-4);
    EXPECT_EQ(Last(), 4);
    EXPECT_EQ(Focus(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(F.Log.size(), 5u) << "the show logic heard every insertion";
}

TEST_F(BannerStrip, WarpInTheFrameOfAnInsertionWaitsAFrameWithTheScrollViewOff) {
    // The calls have to come from an Update phase, so that the warp happens in the same frame as
    // the insertions and before that frame's layout.
    F.InFrame([this] {
        AddFive();
        F.Strip.Scroller->WarpToBanner(4);
        EXPECT_FALSE(F.Strip.ScrollView->enabled());
        // The right edge of the last slot meets the viewport's: -(890 - 375) / 2.
        EXPECT_FLOAT_EQ(F.Strip.Content->rectTransform()->localPosition().x, -257.5f);
        EXPECT_EQ(Last(), 4);
    });
    EXPECT_FALSE(F.Strip.ScrollView->enabled()) << "off for the rest of the frame";
    F.Harness.Step();
    EXPECT_TRUE(F.Strip.ScrollView->enabled());
    // The position set during the warp has survived the layout and the return of the scroll view.
    EXPECT_FLOAT_EQ(F.Strip.Content->rectTransform()->anchoredPosition().x, -257.5f);
    EXPECT_EQ(Focus(), (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(BannerStrip, DragThatEndsWhereItBeganDoesNothing) {
    Settled();
    // The finger does travel 40 to the left, but the net movement is zero, so no neighbouring
    // banner is chosen on release.
    DragFinger(300, {260}, 300);
    EXPECT_FALSE(F.Strip.Scroller->IsScrolling());
    EXPECT_EQ(Last(), 1);
    EXPECT_EQ(F.Sender.Actions, 1) << "letting go is a user action";
}

TEST_F(BannerStrip, ShortDragMovesOneBannerWithinTheStrip) {
    Settled();
    struct Step {
        const char* Name;
        float To;
        int Last;
    };
    // The rows are one sequence, each starting from where the one before ended. A drag of 10 is
    // far below the 172 between banners (160 + 12), so its direction alone picks the neighbour.
    // Index 4 is the last banner and 1 the lowest that still fills a screen of two.
    const Step steps[] = {
        {"forward", 290, 2}, {"forward", 290, 3}, {"forward", 290, 4}, {"never past the last", 290, 4},
        {"back", 310, 3},    {"back", 310, 2},    {"back", 310, 1},    {"never before n - 1", 310, 1},
    };
    for (const Step& s : steps) {
        DragFinger(300, {}, s.To);
        F.Run(0.5f);
        EXPECT_EQ(Last(), s.Last) << s.Name;
    }
}

TEST_F(RightToLeftStrip, ShortDragMovesTheOtherWay) {
    Settled();
    // Moving the finger right goes forward here, from index 1 to 2, where the same drag in the
    // other strip goes back.
    DragFinger(300, {}, 310);
    F.Run(0.5f);
    EXPECT_EQ(Last(), 2);
    DragFinger(300, {}, 290);
    F.Run(0.5f);
    EXPECT_EQ(Last(), 1);
}

TEST_F(BannerStrip, DragOntoANewNearestBannerScrollsToItInFourTenths) {
    Settled();
    // The strip moves 300 in three steps of 100. That is 300 / 172 = 1.74 banners, nearest to 2,
    // so the last index goes from 1 to 3.
    DragFinger(340, {240, 140}, 40);
    ASSERT_TRUE(F.Strip.Scroller->IsScrolling());
    EXPECT_EQ(Last(), 3) << "the finger took the strip 300 to the left";
    // At 60 frames a second 0.4 s is 24 frames, so 23 and then 26 frames fall on either side of
    // the end.
    F.Harness.Step(23);
    EXPECT_TRUE(F.Strip.Scroller->IsScrolling()) << "0.38 s";
    F.Harness.Step(3);
    EXPECT_FALSE(F.Strip.Scroller->IsScrolling()) << "0.43 s";
    EXPECT_EQ(Last(), 3);
    EXPECT_EQ(Focus(), (std::vector<bool>{false, false, true, true, false}));
}

TEST_F(BannerStrip, BeginDragStopsARunningScroll) {
    Settled();
    F.Strip.Scroller->ScrollToBanner(4);
    // Six frames are 0.1 s, a quarter of the scroll, so it is surely still under way when the drag
    // begins.
    F.Harness.Step(6);
    ASSERT_TRUE(F.Strip.Scroller->IsScrolling());
    auto begin = At(200);
    F.Strip.Scroller->OnBeginDrag(begin);
    EXPECT_FALSE(F.Strip.Scroller->IsScrolling());
    const float stopped = F.Position();
    F.Run(0.5f);
    EXPECT_FLOAT_EQ(F.Position(), stopped);
}

TEST_F(BannerStrip, OrientationChangeWithNoRememberedBannerLeavesTheStripStill) {
    // Settled() is not used here because its warp would leave a banner to remember.
    AddFive();
    F.Harness.Step();
    const float before = F.Position();
    F.Strip.Scroller->OnOrientationChanged();
    F.Harness.Step();
    EXPECT_FALSE(F.Strip.Scroller->IsScrolling());
    EXPECT_FLOAT_EQ(F.Position(), before);
}

TEST_F(BannerStrip, LastBannerOutlivesTheStrip) {
    Settled();
    F.Strip.Scroller->WarpToBanner(3);
    // The memory is kept as priorities and not as an index: index 3 is the slot of order 40, whose
    // focus priority is 40 + 1000.
    EXPECT_EQ(F.Strip.Scroller->LastOrderBannerPriority(), 40u);
    EXPECT_EQ(F.Strip.Scroller->LastFocusBannerPriority(), 1040u);
    Engine::Object::Destroy(F.Strip.Root->gameObject());
    F.Harness.Step();
    // The new strip has no slots and has never scrolled, so the 40 can only come from the strip
    // destroyed above.
    StripFixture other;
    EXPECT_EQ(other.Strip.Scroller->LastOrderBannerPriority(), 40u);
}

TEST(BannerSizeController, SetUpBeforeTheFirstLayoutFollowsTheArea) {
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    const SerializedValue<BannerScrollSettings> settings;
    const BannerStripParts strip = MakeBannerStrip(canvas->transform(), settings, settings);
    const RegularBanners types;
    strip.SizeController->Initialize(types);
    int changed = 0;
    // Subscribed after Initialize(), so the one change counted below comes from the frames that
    // lay the area out.
    auto onChanged = strip.SizeController->SizesChanged().Subscribe([&] { ++changed; });
    harness.Step(2);
    EXPECT_FLOAT_EQ(strip.SizeController->GetBannerSize().x, 160);
    EXPECT_EQ(strip.Content->padding().left, 21);
    EXPECT_EQ(changed, 1);
    harness.Step(2);
    EXPECT_EQ(changed, 1) << "an unchanged area sizes nothing again";
}

TEST(BannerSizeController, SizesFollowTheAreaAndTheSettings) {
    struct Case {
        const char* Name;
        float Width;
        bool Dynamic;
        int Count;
        int Expected;
        float BannerWidth;
        int Padding;
    };
    // On 375, two banners take 2 * 160 + 12 = 332, and half of the remaining 43 gives a padding of
    // 21. On 200, the width is (200 - 2 * 16 - 12) / 2 = 78. On 1024, five would fit but the cap
    // is four: 4 * 160 + 3 * 12 = 676, leaving 174 a side. Dynamic rows give a count of 0 because
    // the area decides.
    const Case cases[] = {
        {"phone: two banners, centred", 375, false, 2, 2, 160, 21},
        {"narrow: half the free width", 200, false, 2, 2, 78, 16},
        {"three do not fit: the least padding", 375, false, 3, 3, 160, 16},
        {"landscape: as many as fit, at most four", 1024, true, 0, 4, 160, 174},
        {"dynamic on a phone: two fit", 375, true, 0, 2, 160, 21},
    };
    for (const Case& c : cases) {
        Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(1024, 768, 160));
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* area = Engine::GameObject::Create("Area", canvas->transform());
        // The width under test is that of the area and not of the window, which stays at 1024 for
        // every case.
        area->rectTransform()->SetSizeDelta({c.Width, 120});
        auto* row = Engine::GameObject::Create("Row", area->transform())
                        ->AddComponent<Engine::HorizontalLayoutGroup>();
        BannerScrollSettings s;
        s.DynamicReferencedBannersCount = c.Dynamic;
        s.ReferencedBannersCount = c.Count;
        const SerializedValue<BannerScrollSettings> everywhere{s, s, s};
        auto* sizes = area->AddComponent<BannerSizeController>();
        sizes->Setup(row, area->rectTransform(), everywhere, everywhere);
        const RegularBanners types;
        sizes->Initialize(types);
        EXPECT_EQ(sizes->GetTargetScreenBannerCount(), c.Expected) << c.Name;
        EXPECT_FLOAT_EQ(sizes->GetBannerSize().x, c.BannerWidth) << c.Name;
        // The height stays 96 even where the width shrinks to 78.
        EXPECT_FLOAT_EQ(sizes->GetBannerSize().y, 96) << c.Name;
        EXPECT_EQ(row->padding().left, c.Padding) << c.Name;
        EXPECT_EQ(row->padding().right, c.Padding) << c.Name;
        EXPECT_FLOAT_EQ(row->spacing(), 12) << c.Name;
    }
}

} // namespace
} // namespace Corvane::BannerScrolling::Testing
