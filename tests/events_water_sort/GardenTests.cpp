// The garden above the field: its arithmetic, the ruler, the flower and the
// watering can as the screen's template builds them, on a headless host
// whose frames the test steps.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortGardenRules.h"
#include "events/water_sort/ui/garden/WaterSortGardenTemplates.h"
#include "events/water_sort/ui/garden/WaterSortRulerBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"
#include "events/water_sort/ui/tween/WaterSortTweenSequence.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tests {
namespace {

namespace Rules = WaterSortGardenRules;
// One simulated frame in seconds, so Run(0.1f) steps ten frames.
constexpr float Frame = 1.0f / 100;

// Stages in the progress count from 1 and those in clip names from 0: stage 3 in progress gives 2,
// and the finished fifth gives 5. A grow clip names both ends, so growing from 4 is
// "flow04grow05".
TEST(WaterSortGardenRules, TheFlowersNamesFollowItsStage) {
    EXPECT_EQ(Rules::FlowerStage(1, false), 0u);
    EXPECT_EQ(Rules::FlowerStage(3, false), 2u);
    EXPECT_EQ(Rules::FlowerStage(5, true), 5u) << "one more once complete";
    EXPECT_EQ(Rules::GetAnimationName(0, Rules::FlowerAnimationType::Idle), "flow00idle");
    EXPECT_EQ(Rules::GetAnimationName(4, Rules::FlowerAnimationType::Grow), "flow04grow05");
    EXPECT_THROW(Rules::GetAnimationName(0, static_cast<Rules::FlowerAnimationType>(7)),
                 Base::ArgumentOutOfRangeException);
}

// Count is the wins inside the stage, while Required and Start are its bounds. One win between 10
// and 20 is a tenth of the 100 high frame, so 10. Results are held between 6 and 100: -1 gives 6
// and 12 gives 100. An empty range would divide by zero, and is expected to be full instead.
TEST(WaterSortGardenRules, TheGaugeShowsTheStagesShareHeldToItsFrameAndAZeroRangeFull) {
    struct Case {
        std::int64_t Count;
        std::uint32_t Required;
        std::uint32_t Start;
        float Height;
    };
    for (const Case c : {Case{1, 20, 10, 10}, Case{0, 20, 10, 6}, Case{-1, 20, 10, 6}, Case{10, 20, 10, 100},
                         Case{12, 20, 10, 100}, Case{0, 0, 0, 100}}) {
        SCOPED_TRACE(c.Count);
        EXPECT_NEAR(Rules::GaugeFillHeight(c.Count, c.Required, c.Start, 100, 6), c.Height, 1e-4);
    }
}

// With stages ending at 3, 5 and 6, index 3 rests in the window 3 to 5, but the win that reached
// it is drawn in 0 to 3, so the gauge can be seen filling up. At 6 nothing is left to rest in, and
// at 7 neither window exists; both are then 0 to 0, the range the gauge draws full.
TEST(WaterSortGardenRules, AWinsWindowIncludesTheBoundaryItReachesWhileTheRestingOneIsPastIt) {
    const std::vector<std::uint32_t> stages{3, 5, 6};
    struct Case {
        std::uint32_t Index;
        Rules::StageWindow Rest;
        Rules::StageWindow Win;
    };
    for (const Case c : {Case{0, {0, 3}, {0, 3}}, Case{3, {3, 5}, {0, 3}}, Case{4, {3, 5}, {3, 5}},
                         Case{6, {0, 0}, {5, 6}}, Case{7, {0, 0}, {0, 0}}}) {
        SCOPED_TRACE(c.Index);
        const auto rest = Rules::RestWindow(stages, c.Index);
        const auto win = Rules::WinWindow(stages, c.Index);
        EXPECT_EQ(std::pair(rest.Start, rest.Required), std::pair(c.Rest.Start, c.Rest.Required));
        EXPECT_EQ(std::pair(win.Start, win.Required), std::pair(c.Win.Start, c.Win.Required));
    }
}

// The steps are counted in thirtieths of a second, so 30 frames make one second. The way out must
// end at scale 1, or the gauge would stay enlarged after the win.
TEST(WaterSortGardenRules, TheSquashesLastASecondInThirtieths) {
    const auto frames = [](const auto& steps) {
        return std::accumulate(steps.begin(), steps.end(), 0,
                               [](int sum, const Rules::SquashStep& s) { return sum + s.Frames; });
    };
    EXPECT_EQ(Rules::FillingUpIn.size(), 7u);
    EXPECT_EQ(Rules::FillingUpOut.size(), 5u);
    EXPECT_EQ(frames(Rules::FillingUpIn), 30);
    EXPECT_EQ(frames(Rules::FillingUpOut), 30);
    EXPECT_EQ(Rules::FillingUpIn.back().X, 1.5f) << "the fill-in leaves the gauge enlarged";
    EXPECT_EQ(Rules::FillingUpOut.back().X, 1);
}

// The garden of a five-stage event on a phone screen, its flower the game's
// drawings, its sounds recorded.
class GardenTest : public ::testing::Test {
protected:
    GardenTest() {
        const auto drawing = [](const char* name) {
            return Core::LoadEventPicture(std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets", name);
        };
        flower = {drawing("flower_stem"), drawing("flower_leaves"), drawing("flower_bloom")};
        // The flower is registered before Initialize is given settings that refer to it by its
        // template name.
        WaterSortGardenTemplates::RegisterFlower(flower);
        Engine::GameObject* screen = Engine::GameObject::Create("Screen");
        screen->rectTransform()->SetSizeDelta({375, 667});
        views = WaterSortGardenTemplates::Build(screen->transform(), screen->transform(), 96, 200, 5);
        WaterSortEventScreenFlowerSettings settings;
        settings.FlowerTemplates = WaterSortGardenTemplates::FlowerTemplateName;
        // The flower reads the fixture's progress through this callback, so a test changes the
        // field first and then asks for an animation.
        views.Flower->Initialize([this] { return progress; }, settings);
        WaterSortGardenServices services;
        services.Texts.Number = [](std::uint32_t n) { return std::to_string(n); };
        services.Texts.Stage = [](std::uint32_t a, std::uint32_t b) {
            return std::to_string(a) + "/" + std::to_string(b);
        };
        services.Texts.Levels = services.Texts.Stage;
        // A sound ends the moment it starts: whatever waits for its end runs inside this call, and
        // takes no simulated time.
        services.PlaySound = [this](Sounds s, std::function<void()> done) {
            sounds.push_back(s);
            if (done) {
                done();
            }
        };
        views.Can->Initialize(views.Flower, services);
        // Five boundaries for the five stages the garden was built with. The ruler starts at stage
        // 1, a fifth full.
        views.Ruler->Initialize({3, 6, 9, 12, 15}, 1, services.Texts);
        harness.Step(2, Frame);
    }
    // Rounded rather than cut off, since a float quotient such as 1.2 / 0.01 may fall just under
    // 120 and lose a frame.
    void Run(float seconds) { harness.Step(static_cast<int>(std::lround(seconds / Frame)), Frame); }
    // Gives an empty name when there is no animator or nothing plays on track 0, so a comparison
    // fails instead of crashing.
    std::string FlowerClip() const {
        const auto* animator = views.Flower->Animator();
        return animator && animator->Current(0) ? animator->Current(0)->name() : "";
    }
    bool Heard(Sounds s) const { return std::find(sounds.begin(), sounds.end(), s) != sounds.end(); }
    std::string CanAnimation() const { return views.Can->_wateringCan.Get()->CurrentAnimationName(); }

    // Declared first, so it exists before the other members and is destroyed after them.
    Engine::HeadlessHarness harness;
    WaterSortFlowerPictures flower;
    WaterSortGardenViews views;
    WaterSortFlowerProgress progress{1, false};
    std::vector<Sounds> sounds;
};

// The flower is the game's drawing of its parts, not blocks, and its leaves
// grow evenly however tall the stem they are on.
TEST_F(GardenTest, TheFlowerIdlesAtItsStageAndGrowsAfterItsPauseIntoTheNextIdle) {
    views.Flower->AnimateIdleFlower();
    EXPECT_EQ(FlowerClip(), "flow00idle");
    Engine::Transform* stem = views.Flower->Animator()->transform()->Find("Stem");
    ASSERT_NE(stem, nullptr);
    for (const auto& [part, drawing] : {std::pair{stem, flower.Stem},
                                        {stem->Find("Leaves"), flower.Leaves},
                                        {stem->Find("Bloom"), flower.Bloom}}) {
        ASSERT_NE(part, nullptr);
        ASSERT_NE(drawing, nullptr) << "the game ships the flower";
        SCOPED_TRACE(part->gameObject()->name());
        // Compares identity: the image must show the very picture the fixture loaded and
        // registered.
        EXPECT_EQ(part->GetComponent<Engine::Image>()->sprite(), drawing.get());
        EXPECT_EQ(part->GetComponent<Engine::Image>()->color(), Engine::Color::white()) << "its own colours";
    }
    EXPECT_EQ(stem->Find("Bloom")->Find("Heart"), nullptr) << "the drawn bloom has its heart";
    const auto even = [stem] {
        const Engine::Vector3 leaves = stem->Find("Leaves")->localScale();
        // The leaves are children of the stem and inherit its height scale. On a stem scaled to
        // 0.5 in height, their own y must be twice their x to look undistorted.
        return std::abs(leaves.x - leaves.y * stem->localScale().y) < 1e-3f;
    };
    Run(0.5f);
    EXPECT_TRUE(even()) << "on the short stem of the first stage";
    progress = {2, false};
    views.Flower->AnimateFlowerGrow();
    // The checks fall at 1.2, 1.3 and 2.2 seconds after the request: just before the 1.25 second
    // pause ends, just after it, and once the grow clip has given way to the next idle.
    Run(1.2f);
    EXPECT_EQ(FlowerClip(), "flow00idle") << "the stage's pause of 1.25 s first";
    Run(0.1f);
    EXPECT_EQ(FlowerClip(), "flow00grow01");
    Run(0.9f);
    EXPECT_EQ(FlowerClip(), "flow01idle") << "queued after the grow";
    Run(0.5f);
    EXPECT_TRUE(even()) << "on the taller stem of the next";
}

// The stage number stays 5 and only the completed flag changes, which moves the flower from clip
// stage 4 to 5.
TEST_F(GardenTest, TheLastStageGrowsTheFinalFlowerWithRaysAndGlow) {
    progress = {5, false};
    views.Flower->AnimateIdleFlower();
    EXPECT_EQ(FlowerClip(), "flow04idle");
    progress = {5, true};
    views.Flower->AnimateFlowerGrow();
    Run(1.3f);
    EXPECT_EQ(FlowerClip(), "flow04grow05");
    Run(1);
    EXPECT_EQ(FlowerClip(), "flow05idle");
    Engine::CanvasGroup* rays = views.Flower->_raysParent.Get();
    Engine::CanvasGroup* glow = views.Flower->_glowParent.Get();
    EXPECT_TRUE(rays->gameObject()->activeSelf());
    EXPECT_NEAR(rays->alpha(), 1, 1e-4);
    EXPECT_NEAR(glow->alpha(), 1, 1e-4);
    EXPECT_NEAR(glow->transform()->localScale().x, 1, 1e-4) << "the glow swells to 1.5 and settles";
}

// Initializing again with default settings leaves the flower without a template. There is then no
// animator, and the grow comes back as a sequence of zero length rather than an error.
TEST_F(GardenTest, AFlowerWithoutATemplateSkipsItsGrow) {
    views.Flower->Initialize([this] { return progress; }, {});
    views.Flower->AnimateIdleFlower();
    EXPECT_EQ(views.Flower->Animator(), nullptr);
    EXPECT_EQ(views.Flower->AnimateFlowerGrow().Duration(), 0);
}

TEST_F(GardenTest, TheGaugeFillsItsFrameByTheStagesShare) {
    const float frame = views.Can->_progressBarParent.Get()->rect().height;
    // UpdateProgress takes the overall index, unlike GaugeFillHeight: 11 in the window 10 to 20 is
    // one win of ten, a tenth of the frame.
    views.Can->UpdateProgress(11, 20, 10);
    EXPECT_NEAR(views.Can->FillHeight(), frame / 10, 1e-3);
    EXPECT_TRUE(views.Can->_progressBarParent.Get()->gameObject()->activeSelf());
    // The height is still set to full, but the bar itself is switched off.
    views.Can->UpdateProgress(0, 0, 0);
    EXPECT_NEAR(views.Can->FillHeight(), frame, 1e-3) << "a zero range draws the full gauge";
    EXPECT_FALSE(views.Can->_progressBarParent.Get()->gameObject()->activeSelf()) << "nothing won in it yet";
}

TEST_F(GardenTest, TheRulerMovesFromThePreviousStagesMarkOrFromEmpty) {
    WaterSortRulerBehaviour* ruler = views.Ruler;
    struct Case {
        std::uint32_t Stage;
        float From;
        float To;
    };
    // Marks at a fifth, two fifths, ... of the ruler.
    for (const Case c : {Case{3, 0.4f, 0.6f}, Case{1, 0, 0.2f}}) {
        // Both cases use one ruler. The second begins with it at 0.6 and must still start from 0,
        // so the starting point comes from the stage asked for and not from the current fill.
        SCOPED_TRACE(c.Stage);
        ruler->UpdateValueAnimated(c.Stage, false);
        EXPECT_NEAR(ruler->Fill(), c.From, 1e-4);
        // Halfway the fill has only to have left its start; after 0.75 seconds in all it must be
        // on the mark.
        Run(0.35f);
        EXPECT_GT(ruler->Fill(), c.From);
        Run(0.4f);
        EXPECT_NEAR(ruler->Fill(), c.To, 1e-4);
        EXPECT_EQ(ruler->_stageText.Get()->text(), std::to_string(c.Stage) + "/5");
    }
}

TEST_F(GardenTest, ARulerWhoseStagesDoNotMatchItsMarksHidesItsScaleAndIgnoresUpdates) {
    WaterSortRulerBehaviour* ruler = views.Ruler;
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    // This ruler gets the scale object but no marks, so its two stages cannot match. It shares the
    // scale with the fixture's ruler, which is why the hiding can be seen there.
    auto* bare = other->AddComponent<WaterSortRulerBehaviour>();
    bare->_rulerScaleParent = views.Ruler->_rulerScaleParent;
    bare->Initialize({3, 6}, 1, {});
    EXPECT_FALSE(ruler->_rulerScaleParent.Get()->activeSelf());
    EXPECT_FALSE(bare->IsInitialized());
    // An ignored update still returns a sequence, one of zero length.
    EXPECT_EQ(bare->UpdateValueAnimated(2, false).Duration(), 0);
}

TEST_F(GardenTest, APlainWinFillsTheGaugeAndEmptiesItAgainWithoutWatering) {
    int interstitials = 0;
    int restUpdates = 0;
    // A first win in a stage that needs three. The counters are captured by reference, so the
    // frames that run the callbacks must be stepped before this test returns.
    views.Can->GetProgressBarAnimationSequence(
        1, 3, 0, [&] { ++restUpdates; }, [&] { ++interstitials; }, false, false, 1);
    Run(1.2f);
    EXPECT_TRUE(Heard(Sounds::WaterSortWateringCanBar));
    Run(3);
    EXPECT_EQ(CanAnimation(), "FillingUpOut");
    const Engine::Vector3 can = views.Can->_rect.Get()->position();
    // The resting place is a separate object two levels above the can, so the check holds wherever
    // the layout puts it.
    const Engine::Vector3 home = views.Can->_rect.Get()->parent()->parent()->Find("CanHome")->position();
    EXPECT_NEAR(can.y, home.y, 0.5f) << "back in its place";
    EXPECT_FALSE(Heard(Sounds::WaterSortPouringFlower));
    EXPECT_EQ(interstitials, 0) << "the screen shows it for a win inside a stage";
    // Still stage 1's mark, where the fixture left the ruler.
    EXPECT_NEAR(views.Ruler->Fill(), 0.2f, 1e-4) << "the ruler stays";
    EXPECT_FALSE(views.Can->_fade.Get()->_image.Get()->gameObject()->activeSelf()) << "the overlay is gone";
}

TEST_F(GardenTest, AStageWinWatersTheFlowerGrowsItAndMovesTheRuler) {
    views.Flower->AnimateIdleFlower();
    // The new stage is set after the idle has started and before the sequence is asked for, so the
    // flower still shows its old stage and has one to grow into.
    progress = {2, false};
    int interstitials = 0;
    int restUpdates = 0;
    // The win reaches the stage's end, 3 of 3, and the last argument is the stage the ruler moves
    // to.
    views.Can->GetProgressBarAnimationSequence(
        3, 3, 0, [&] { ++restUpdates; }, [&] { ++interstitials; }, true, false, 2);
    // The fill (1.0 + 0.3 + 1.1 s) and the overlay's fade (0.3 s), then the
    // drops' 0.3 s and the can's flight over the pot.
    Run(3.8f);
    const Engine::Vector3 can = views.Can->_rect.Get()->position();
    const Engine::Vector3 pour = views.Can->_rect.Get()->parent()->parent()->Find("CanPour")->position();
    EXPECT_NEAR(can.x, pour.x, 0.5f) << "the can waters the flower";
    EXPECT_NEAR(can.y, pour.y, 0.5f);
    EXPECT_TRUE(Heard(Sounds::WaterSortPouringFlower));
    EXPECT_EQ(restUpdates, 1);
    // At 8.8 seconds the whole sequence is over: the flower has grown into its next idle, the
    // ruler stands at two fifths, and the progress bars are fully visible again.
    Run(5);
    EXPECT_TRUE(Heard(Sounds::WaterSortFlowerGrow));
    // The progress is not marked complete, so the ordinary grow sound plays and not the final
    // flower's.
    EXPECT_FALSE(Heard(Sounds::WaterSortFinalFlowerGrow));
    EXPECT_EQ(interstitials, 1) << "from the grow sound's end, once";
    EXPECT_EQ(FlowerClip(), "flow01idle");
    EXPECT_NEAR(views.Ruler->Fill(), 0.4f, 1e-4) << "to stage 2's mark";
    EXPECT_NEAR(views.Can->_progressBarsCanvasGroup.Get()->alpha(), 1, 1e-4);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Tests
