/*
 * Checks the animations of a single reward badge: appearing, flying to the chip and doubling its
 * amount. The fixture puts one initialized badge on the host canvas; a test starts a sequence,
 * steps the time and reads scale, alpha, text or position. The flight is compared with a curve
 * built from the same points the badge computes, and the tests that kill a sequence check that it
 * lands in its end state.
 */
#include "WalletFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/image/Image.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Wallet::Testing {
namespace {

using Engine::Vector3;

// A badge laid out Small on the host canvas, and the card's chip it flies to.
struct BadgeFixture : WalletFixture {
    // The card is started first because the badge takes its wallet data and formatter from the
    // same data. The badge is then initialized before its layout is chosen, and placed last,
    // before one frame is stepped.
    explicit BadgeFixture(int amount = 7, bool doublable = true) {
        data = Data({{100, amount, doublable}});
        Start(data);
        Engine::GameObject* copy =
            Engine::Object::Instantiate(badgeTemplate->gameObject(), host->transform());
        copy->SetActive(true);
        badge = copy->GetComponent<VaneRewardBadgeBehaviour>();
        badge->Initialize(data->WalletsData[0].Data, nullptr, data->AmountFormatter, 0, true);
        badge->UpdateLayout(VaneWalletLayoutType::Small);
        badge->RootRect.Get()->SetAnchoredPosition({140, -200});
        harness.Step(1);
    }
    std::string Plate() const { return badge->AmountText.Get()->text(); }
    float Scale() const { return badge->RootRect.Get()->localScale().x; }

    std::shared_ptr<VaneWalletsWidgetData> data;
    VaneRewardBadgeBehaviour* badge = nullptr;
};

TEST(RewardBadge, AppearsInAThirdOfASecondOrNinetyHundredthsWithItsAdvertBadge) {
    struct Case {
        bool ShowAdBadge;
        float Duration;
        float AdAlpha;
    };
    for (const Case c : {Case{false, 0.3f, 0}, Case{true, 0.9f, 1}}) {
        BadgeFixture f;
        Engine::Sequence show = f.badge->ShowItemSequence(c.ShowAdBadge);
        // Read before any step, so the half scale and zero alpha must be set by the call itself
        // and not by the first frame. The advert badge adds 0.6 s.
        EXPECT_NEAR(show.Duration(), c.Duration, 1e-4f);
        EXPECT_FLOAT_EQ(f.Scale(), 0.5f);
        EXPECT_FLOAT_EQ(f.badge->CanvasGroup.Get()->alpha(), 0);
        f.Seconds(c.Duration + 0.05f);
        EXPECT_FALSE(show.IsActive());
        EXPECT_FLOAT_EQ(f.Scale(), 1);
        EXPECT_FLOAT_EQ(f.badge->CanvasGroup.Get()->alpha(), 1);
        EXPECT_FLOAT_EQ(f.badge->AdBadgeCanvasGroup.Get()->alpha(), c.AdAlpha) << c.ShowAdBadge;
    }
}

TEST(RewardBadge, KilledAppearanceWithoutTheAdvertBadgeKeepsItHidden) {
    BadgeFixture f;
    Engine::Sequence show = f.badge->ShowItemSequence(false);
    f.Seconds(0.1f);
    // Killed after 0.1 of 0.3 s. The scale must jump to its end value, but the advert badge must
    // not, as this sequence never meant to show it.
    show.Kill();
    EXPECT_FLOAT_EQ(f.Scale(), 1);
    EXPECT_FLOAT_EQ(f.badge->AdBadgeCanvasGroup.Get()->alpha(), 0);
}

TEST(RewardBadge, CreatePointsIsTheClosedForm) {
    // The result comes in two groups of three. Each opens with the point where a segment ends, the
    // corner at index 0 and the target at index 3, followed by the two points that bend that
    // segment.
    const auto points = VaneRewardBadgeBehaviour::CreatePoints({0, 0, 0}, {10, 20, 0}, {30, -40, 0});
    const std::array<Vector3, 6> expected{Vector3{10, 20, 0},  Vector3{0, 5, 0},   Vector3{0, 20, 0},
                                          Vector3{30, -40, 0}, Vector3{20, 20, 0}, Vector3{40, -10, 0}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(points[i], expected[i]) << "point " << i + 1;
    }
}

// The flight from the badge's place through the tile's top corner into the
// chip's icon, sampled each frame.
std::vector<Vector3> Fly(BadgeFixture& f, Vector3& corner, Vector3& other, Vector3& start, Vector3& end) {
    VaneWalletChipsBehaviour* chip = f.card->Chips()[0];
    // All reference points are read before the flight starts, because the badge's own corners move
    // along with it.
    start = f.badge->RootRect.Get()->position();
    end = chip->Icon.Get()->transform()->position();
    const auto corners = f.badge->ContentRect.Get()->GetWorldCorners();
    // In Arabic the layout is mirrored and the path goes through the top left corner, index 1,
    // instead of the top right, index 2.
    const bool rtl = Localization::ILocalizationController::Instance()->IsArabic();
    corner = rtl ? corners[1] : corners[2];
    other = rtl ? corners[2] : corners[1];
    Engine::Sequence flight = f.badge->MoveToTargetSequence(*chip);
    std::vector<Vector3> samples;
    // 140 steps of 0.005 s make 0.7 s, which must cover the whole flight, since the last sample is
    // expected at the target.
    for (int i = 0; i < 140; ++i) {
        f.harness.Step(1, 0.005f);
        samples.push_back(f.badge->RootRect.Get()->position());
    }
    return samples;
}

float Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

TEST(RewardBadge, FlightFollowsTheTwoSegmentPathThroughTheTilesTopCornerIntoTheChip) {
    for (const bool arabic : {false, true}) {
        BadgeFixture f;
        // The language has to be set before Fly, which reads it to choose the corner.
        f.localization->SetLanguage(arabic ? "ar" : "en");
        ASSERT_EQ(Localization::ILocalizationController::Instance()->IsArabic(), arabic);
        Vector3 corner, other, start, end;
        const std::vector<Vector3> samples = Fly(f, corner, other, start, end);
        const auto points = VaneRewardBadgeBehaviour::CreatePoints(start, corner, end);
        const Engine::BezierPath path(start, {points.begin(), points.end()}, 10);
        float nearestCorner = 1e9f;
        float nearestOther = 1e9f;
        for (const Vector3& p : samples) {
            float nearest = 1e9f;
            // The nearest point on the curve is found by trying 2001 evenly spaced parameters, so
            // the check does not depend on the flight's easing or speed.
            for (int k = 0; k <= 2000; ++k) {
                nearest = std::min(nearest, Distance(p, path.PointAt(static_cast<float>(k) / 2000)));
            }
            EXPECT_LT(nearest, 1.5f) << "off the path at " << p.x << "," << p.y;
            nearestCorner = std::min(nearestCorner, Distance(p, corner));
            nearestOther = std::min(nearestOther, Distance(p, other));
        }
        EXPECT_LT(nearestCorner, 6.0f) << (arabic ? "top-left" : "top-right") << " corner";
        // Together with the bound above this tells the right corner from its mirror image; staying
        // on the curve alone would not say which one was passed.
        EXPECT_GT(nearestOther, 20.0f) << "not through the other corner";
        EXPECT_LT(Distance(samples.back(), end), 0.01f);
        EXPECT_FLOAT_EQ(f.badge->CanvasGroup.Get()->alpha(), 0) << "gone when it has arrived";
        EXPECT_FLOAT_EQ(f.badge->BackgroundCanvasGroup.Get()->alpha(), 0) << "only the icon arrives";
    }
}

TEST(RewardBadge, DoublingOfOneShowsPlusTwoAtSeventyHundredths) {
    BadgeFixture f(1);
    int completions = 0;
    f.badge->DoubleAmountSequence([&] { ++completions; });
    EXPECT_EQ(f.Plate(), "+1");
    // The plate is read at 0.69 s and again at 0.72 s, on either side of the change at 0.70 s.
    f.Seconds(0.69f);
    EXPECT_EQ(f.Plate(), "+1");
    f.Seconds(0.03f);
    EXPECT_EQ(f.Plate(), "+2");
    f.Seconds(0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(f.Scale(), 1);
}

TEST(RewardBadge, DoublingOfAHundredCountsInNineSteps) {
    BadgeFixture f(100);
    f.badge->DoubleAmountSequence([] {});
    std::vector<std::string> shown;
    for (int i = 0; i < 150; ++i) {
        f.harness.Step(1, 0.01f);
        // Only changes are recorded, so the many frames between two values collapse into one
        // entry.
        if (shown.empty() || shown.back() != f.Plate()) {
            shown.push_back(f.Plate());
        }
    }
    // A ninth of 100 is 11.1, shown without the fraction: eight steps of 11 lead to 188 and the
    // last adds 12 to land exactly on 200.
    EXPECT_EQ(shown, (std::vector<std::string>{"+100", "+111", "+122", "+133", "+144", "+155", "+166", "+177",
                                               "+188", "+200"}));
}

TEST(RewardBadge, KillingTheDoublingAtAnyMomentLeavesItsEndAndCompletesOnce) {
    // The times run from before the first frame to 2.0 s, when the doubling is over; a kill that
    // late must not complete it a second time.
    for (const float at : {0.0f, 0.1f, 0.5f, 1.0f, 1.3f, 2.0f}) {
        BadgeFixture f(100);
        int completions = 0;
        Engine::Sequence doubling = f.badge->DoubleAmountSequence([&] { ++completions; });
        f.Seconds(at);
        // The plate's width before the kill. The end text "+200" must not leave it narrower than
        // it was.
        const Engine::Vector2 plate = f.badge->AmountRect.Get()->sizeDelta();
        doubling.Kill();
        // Steps after the kill give a stray second completion the chance to appear.
        f.harness.Step(2);
        EXPECT_EQ(completions, 1) << at;
        EXPECT_FLOAT_EQ(f.Scale(), 1) << at;
        EXPECT_FLOAT_EQ(f.badge->ContentRect.Get()->localScale().x, 1) << at;
        EXPECT_EQ(f.Plate(), "+200") << at;
        EXPECT_GE(f.badge->AmountRect.Get()->sizeDelta().x, plate.x) << at;
    }
}

} // namespace
} // namespace Corvane::VaneUI::Wallet::Testing
