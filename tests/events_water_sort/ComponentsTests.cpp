// The screen's small animation parts on a headless host whose frames the
// test steps.
#include "ModuleFixtures.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "events/water_sort/ui/components/FragmentsSlicer.h"
#include "events/water_sort/ui/components/WaterSortAnimationRunner.h"
#include "events/water_sort/ui/components/WaterSortAnimationSpriteSequence.h"
#include "events/water_sort/ui/components/WaterSortGamehostEventsInvoker.h"
#include "events/water_sort/ui/components/WaterSortRectTransformSetter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tests {
namespace {

using namespace Testing;

// Four steps to each sprite at 30 a second, so the tests can stop well inside a sprite's time.
constexpr float Frame = 1.0f / 120;

// Six sprites at 30 a second on one image, a call on frame 2.
class FlipBookTest : public ModuleFiles {
protected:
    FlipBookTest() {
        Engine::GameObject* node = Engine::GameObject::Create("Splash");
        image = node->AddComponent<Engine::Image>();
        book = node->AddComponent<WaterSortAnimationSpriteSequence>();
        // The six sprites share one texture and one rectangle but are separate objects, which is
        // enough for Shown to tell them apart by address.
        const std::shared_ptr<Engine::Texture2D> sheet = Engine::Sprite::Placeholder()->sharedTexture();
        for (int i = 0; i < 6; ++i) {
            sprites.push_back(Engine::Sprite::Create(sheet, {0, 0, 16, 16}));
        }
        EXPECT_TRUE(book->Setup(image, sprites, {{2, [this] { ++frameCalls; }}}, [this] { ++done; }));
    }
    // Adding a half before the cast rounds to the nearest step. Without it 0.05 s, which is 6
    // steps, could be cut to 5 by float error.
    void Run(float seconds) { harness.Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }
    // Gives the index of the sprite on the image, or -1 when it shows none of the six.
    int Shown() const {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (image->sprite() == sprites[i].get()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A member, so the headless host is up before the constructor body creates its first node.
    Engine::HeadlessHarness harness;
    Engine::Image* image = nullptr;
    WaterSortAnimationSpriteSequence* book = nullptr;
    // Keeps the sprites alive here as well, so the addresses that Shown compares stay valid.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    int frameCalls = 0;
    int done = 0;
};

TEST_F(FlipBookTest, SixSpritesAtThirtyASecondRunAFifthOfASecondWithTheirFramesCall) {
    // Six sprites at 30 a second make 6 / 30 = 0.2 s. After 0.05 s the run is 1.5 sprites in, so
    // sprite 1 shows.
    EXPECT_FLOAT_EQ(book->Duration(), 0.2f);
    book->PlaySequence();
    Run(0.05f);
    EXPECT_EQ(Shown(), 1) << "sprite k from k / 30 s";
    EXPECT_EQ(frameCalls, 0);
    Run(0.05f);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(frameCalls, 1) << "frame 2's call comes with its sprite";
    // Now 23 steps, about 0.192 s, have passed and the last sprite shows. The 4 steps of the next
    // Run take it to 0.225 s, past the end, and only then does the closing call come.
    Run(0.09f);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(done, 0);
    Run(0.03f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(book->IsPlaying());
}

TEST_F(FlipBookTest, APlayDuringARunStartsOverWithoutFinishingTheInterruptedOne) {
    book->PlaySequence();
    Run(0.15f);
    // At 0.15 s the first run has already made frame 2's call. The restart makes it once more,
    // which gives the 2 at the end.
    book->PlaySequence();
    Run(0.02f);
    EXPECT_EQ(Shown(), 0) << "from the first sprite again";
    // By now about 0.27 s have passed since the first play, so the interrupted run would have
    // closed at 0.2 s had it gone on. The new run is only about 0.12 s in, hence still no closing
    // call.
    Run(0.1f);
    EXPECT_EQ(done, 0) << "the cut run ends without its close";
    Run(0.12f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(frameCalls, 2);
}

TEST_F(FlipBookTest, CallsNamingAFrameTwiceAreRefusedWithOneReportAndTheSetupBeforeStays) {
    int other = 0;
    // The refusal comes before anything is replaced. A half-applied setup would show as a duration
    // of 1 / 30 s for its single sprite, or as a call that changes other.
    EXPECT_FALSE(
        book->Setup(image, {sprites[0]}, {{1, [&other] { ++other; }}, {1, [&other] { ++other; }}}, {}));
    const auto reports = Named("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("message"), "a flip-book lists frame 1 twice among its calls");
    EXPECT_FLOAT_EQ(book->Duration(), 0.2f) << "the six sprites are kept";
    book->PlaySequence();
    Run(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(other, 0);
}

TEST(WaterSortFragmentsSlicer, AnAmountFliesInAtMostTheLimitsPiecesTheLastTakingTheRest) {
    using Pieces = std::vector<std::uint32_t>;
    struct Case {
        std::uint32_t Total;
        std::uint32_t Limit;
        Pieces Wanted;
    };
    // The number of pieces is the smaller of amount and limit, each piece is the whole part of the
    // division, and the last takes the remainder: 10 by 3 gives 3, 3 and 10 - 6 = 4. A limit of 0
    // means one piece with the whole amount, and an amount of 0 gives no pieces.
    for (const Case& c : {Case{10, 3, {3, 3, 4}}, Case{3, 5, {1, 1, 1}}, Case{5, 5, {1, 1, 1, 1, 1}},
                          Case{0, 4, {}}, Case{7, 0, {7}}, Case{0, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << c.Total << " by " << c.Limit);
        EXPECT_EQ(FragmentsSlicer::GetFragments(c.Total, c.Limit), c.Wanted);
    }
}

TEST(WaterSortRectTransformSetter, APresetChangesOnlyWhatItSetsAndAnUnknownKeyNothing) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* node = Engine::GameObject::Create("Panel");
    Engine::RectTransform* rect = node->rectTransform();
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({10, 20});
    auto* setter = node->AddComponent<WaterSortRectTransformSetter>();
    WaterSortRectTransformPair scaled;
    scaled.Key = "small";
    scaled.SetScale = true;
    scaled.Scale = {0.5f, 0.5f, 1};
    // Filled in on purpose without SetSize: the preset must go by its flags and not by which
    // values are present.
    scaled.SizeDelta = {1, 1};
    WaterSortRectTransformPair moved;
    moved.Key = "wide";
    moved.SetSize = true;
    moved.SizeDelta = {300, 50};
    moved.SetPosition = true;
    moved.AnchoredPosition = {0, 0};
    setter->SetVariants({scaled, moved});
    setter->SetVariant("small");
    EXPECT_EQ(rect->localScale(), (Engine::Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{100, 50})) << "a size not set is left";
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{10, 20}));
    setter->SetVariant("Wide");
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{100, 50})) << "keys match exactly";
    setter->SetVariant("wide");
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{300, 50}));
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{0, 0}));
    // The scale still comes from "small", since "wide" does not set one. Presets build on each
    // other and do not reset the rectangle first.
    EXPECT_EQ(rect->localScale(), (Engine::Vector3{0.5f, 0.5f, 1}));
}

// A runner over an animator that knows "Open" only; "Close" comes with the
// runner's own list.
TEST(WaterSortAnimationRunner, ItPlaysByNameOrIndexAndAddsAClipTheAnimatorLacks) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* node = Engine::GameObject::Create("Chest");
    auto* animator = node->AddComponent<Engine::KeyframeAnimator>();
    const auto clip = [](const char* name) {
        auto c = std::make_shared<Engine::AnimationClip>(name);
        Engine::PartTrack track;
        // Two equal keys give the clip a length of one second without a visible change.
        track.alpha = {{0, 1}, {1, 1}};
        c->AddTrack(track);
        return c;
    };
    animator->AddClip(clip("Open"));
    auto* runner = node->AddComponent<WaterSortAnimationRunner>();
    runner->_animation = animator;
    // "Missing" is in the list of names, but neither the animator nor the runner has such a clip.
    runner->_clipsNames = {"Open", "Missing"};
    runner->_animationClips = {clip("Close")};
    const auto playing = [animator] { return animator->Current(0) ? animator->Current(0)->name() : ""; };
    // PlayByClipName takes an index here and a name further down; the explicit type says which is
    // meant.
    runner->PlayByClipName(std::size_t{0});
    EXPECT_EQ(playing(), "Open");
    runner->PlayByClipName(std::size_t{1});
    runner->PlayByClipName(std::size_t{9});
    EXPECT_EQ(playing(), "Open") << "an unknown name and an index outside the list play nothing";
    // This has to come before Play, which adds the runner's own clip to the animator. Afterwards
    // the same call finds "Close" and plays it, as the last step shows.
    runner->PlayByAnimationClipName(0);
    EXPECT_EQ(playing(), "Open") << "the animator has no \"Close\" yet";
    runner->Play();
    EXPECT_EQ(playing(), "Close") << "the default clip, added first";
    runner->PlayByClipName("Open");
    runner->PlayByAnimationClipName(0);
    EXPECT_EQ(playing(), "Close");
}

TEST(WaterSortGamehostEventsInvoker, ItCallsByIndexOrTheFirstOfAKeyAndIgnoresTheRest) {
    Engine::HeadlessHarness harness;
    auto* invoker = Engine::GameObject::Create("Invoker")->AddComponent<WaterSortGamehostEventsInvoker>();
    std::vector<std::string> calls;
    // The second slot holds an empty std::function. Calling one throws std::bad_function_call, so
    // the invoker has to check before it calls.
    invoker->_events = {[&] { calls.push_back("0"); }, {}};
    invoker->_keyedEvents = {{"shine", [&] { calls.push_back("shine"); }},
                             {"shine", [&] { calls.push_back("second"); }},
                             {"unset", {}}};
    invoker->InvokeEventByIndex(0);
    invoker->InvokeEventByIndex(1);
    invoker->InvokeEventByIndex(5);
    // Two entries carry this key and only the first one runs. The empty entry, the unknown key and
    // the index past the end are passed over without a call.
    invoker->InvokeEventByKey("shine");
    invoker->InvokeEventByKey("unset");
    invoker->InvokeEventByKey("none");
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "shine"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Tests
