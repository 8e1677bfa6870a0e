// The screen's data-driven tween animations, the rays, the module's curve
// builder and the pouring effects, on a headless host whose frames the test
// steps.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/ui/components/CrocoAnimationUtils.h"
#include "events/water_sort/ui/effects/WaterSortFlaskSplashBehaviour.h"
#include "events/water_sort/ui/effects/WaterSortFlaskStreamBehaviour.h"
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"
#include "events/water_sort/ui/tween/WaterSortRaysRotation.h"
#include "events/water_sort/ui/tween/WaterSortTweenSequence.h"
#include "ui/elements/AnimationUtils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort::Tests {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Test times are whole hundredths of a second, so each one is a whole number of steps.
constexpr float Frame = 1.0f / 100;

// A clip of `seconds` that keys only its object's alpha.
std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    Engine::PartTrack track;
    // The time of the second key sets the clip's length. Both keys hold the same value, so playing
    // it changes nothing on screen.
    track.alpha = {{0, 1}, {seconds, 1}};
    clip->AddTrack(track);
    return clip;
}

class EffectsTest : public ::testing::Test {
protected:
    // Rounds to the nearest step, because a quotient such as 0.26 / 0.01 may fall just below 26 in
    // floats and a plain cast would lose a step.
    void Run(float seconds) { harness.Step(static_cast<int>(std::lround(seconds / Frame)), Frame); }
    GameObject* Point(const char* name, Vector3 at) {
        GameObject* point = GameObject::Create(name);
        point->transform()->SetPosition(at);
        return point;
    }

    // Held in the base class, so the host exists before the constructors of the derived fixtures
    // create their nodes.
    Engine::HeadlessHarness harness;
};

// A watering can moved by its animations between points A (0, 0),
// B (100, 0) and above them C (50, 60), its character with an "Idle" clip.
class TweenSequenceTest : public EffectsTest {
protected:
    TweenSequenceTest() {
        GameObject* can = GameObject::Create("Can");
        // None of the three points lies at (7, 7), so a can that is still there was not touched by
        // any animation.
        can->transform()->SetPosition({7, 7, 0});
        sequence = can->AddComponent<WaterSortTweenSequence>();
        character = can->AddComponent<Engine::KeyframeAnimator>();
        character->AddClip(Clip("Idle", 1));
        character->AddClip(Clip("Other", 1));
        sequence->SkeletalGraphic = character;
        a = Point("A", {0, 0, 0})->transform();
        b = Point("B", {100, 0, 0})->transform();
        c = Point("C", {50, 60, 0})->transform();
        toggled = GameObject::Create("Drops");
    }
    // A straight step from A to B. The duration is in seconds by default and in frames once the
    // sequence is switched to frame mode.
    WaterSortTweenStep Move(float duration) const {
        WaterSortTweenStep step;
        step.startPoint = a;
        step.endPoint = b;
        step.duration = duration;
        return step;
    }
    Vector3 At() const { return sequence->transform()->position(); }

    WaterSortTweenSequence* sequence = nullptr;
    Engine::KeyframeAnimator* character = nullptr;
    Engine::Transform* a = nullptr;
    Engine::Transform* b = nullptr;
    Engine::Transform* c = nullptr;
    GameObject* toggled = nullptr;
};

TEST_F(TweenSequenceTest, InFrameModeAFifteenFrameMoveLastsHalfASecondAndAToggleAtFrame45FiresAtOneAndAHalf) {
    sequence->globalTimeMode = WaterSortTweenSequence::TimeMode::Frames;
    sequence->globalFrameRate = 30;
    sequence->animations = {{"Idle", true, {Move(15)}}};
    toggled->SetActive(false);
    sequence->toggleEvents = {{toggled, {{true, 45, 0}}}};
    const Engine::Sequence played = sequence->PlaySequenceByName("Idle");
    // The move takes 15 / 30 = 0.5 s, but the toggle at 45 / 30 = 1.5 s lies beyond it and
    // stretches the whole sequence to 1.5 s.
    EXPECT_NEAR(played.Duration(), 1.5f, 1e-4);
    Run(0.25f);
    EXPECT_NEAR(At().x, 50, 2) << "half way after a quarter second";
    EXPECT_EQ(sequence->CurrentAnimationName(), "Idle");
    ASSERT_TRUE(character->Current(0));
    EXPECT_EQ(character->Current(0)->name(), "Idle") << "the character plays the animation of the same name";
    Run(0.26f);
    EXPECT_NEAR(At().x, 100, 1e-3);
    // The steps so far add up to 0.25 + 0.26 + 0.95 = 1.46 s, and the next Run takes them to 1.52
    // s, so the two checks stand on either side of the toggle.
    Run(0.95f);
    EXPECT_FALSE(toggled->activeSelf()) << "still hidden at 1.46 s";
    Run(0.06f);
    EXPECT_TRUE(toggled->activeSelf()) << "shown from 1.5 s";
}

TEST_F(TweenSequenceTest, AMoveWithoutAnEndPointIsSkippedWithItsPause) {
    WaterSortTweenStep broken = Move(10);
    broken.endPoint = {};
    // This pause belongs to the broken move and must go with it.
    broken.pauseTime = 5;
    WaterSortTweenStep pause;
    pause.isPauseStep = true;
    pause.duration = 10; // no start point: skipped too
    sequence->animations = {{"Idle", false, {broken, pause, Move(1)}}};
    // Counting the skipped steps would give 10 + 5 + 10 + 1 = 26 s; only the valid move's 1 s is
    // left.
    EXPECT_NEAR(sequence->PlaySequenceByName("Idle").Duration(), 1, 1e-4);
}

TEST_F(TweenSequenceTest, AnUnknownNameGivesAnEmptySequenceThatTouchesNothing) {
    sequence->animations = {{"Idle", false, {Move(1)}}};
    // Another clip is already playing, so the check below can tell that an unknown name does not
    // replace it.
    character->SetAnimation(0, "Other", true);
    const Engine::Sequence played = sequence->PlaySequenceByName("Watering2");
    EXPECT_EQ(played.Duration(), 0);
    Run(0.1f);
    EXPECT_FALSE(played.IsActive()) << "completed at once";
    EXPECT_EQ(character->Current(0)->name(), "Other");
    EXPECT_NEAR(At().x, 7, 1e-4);
    EXPECT_NEAR(At().y, 7, 1e-4);
    EXPECT_EQ(sequence->CurrentAnimationName(), "");
}

TEST_F(TweenSequenceTest, ACurvedStepPassesAboveTheLineAndOnlyUnsetControlPointsMoveStraight) {
    struct Case {
        bool WithPoint;
        bool Bends;
    };
    for (const Case k : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(k.WithPoint);
        WaterSortTweenStep step = Move(1);
        step.useCurve = true;
        // In the second case the list is not empty but holds an unset handle. The step must ignore
        // it and move straight, not follow a missing point.
        step.controlPoints = {k.WithPoint ? Engine::Handle<Engine::Transform>(c)
                                          : Engine::Handle<Engine::Transform>()};
        sequence->animations = {{"Idle", false, {step}}};
        sequence->PlaySequenceByName("Idle");
        Run(0.5f);
        // A and B both lie at height 0 and C at 60, so a straight move stays at 0 and the height
        // at half time tells the two cases apart.
        EXPECT_EQ(At().y > 30, k.Bends) << At().y;
        Run(0.55f);
        // At 1.05 s the step is over. Curved or straight, it has to land exactly on B.
        EXPECT_NEAR(At().x, 100, 1e-2);
        EXPECT_NEAR(At().y, 0, 1e-2);
    }
}

TEST_F(TweenSequenceTest, APauseStepScalesItsTargetFromItsStartScale) {
    WaterSortTweenStep grow;
    grow.isPauseStep = true;
    // For a pause step the start point is where the can is held. It has to jump from (7, 7) to C,
    // hence the height of 60 right after the start.
    grow.startPoint = c;
    grow.useScale = true;
    grow.startScale = {0.5f, 0.5f, 1};
    grow.endScale = {1.5f, 1.5f, 1};
    grow.duration = 1;
    sequence->animations = {{"Idle", false, {grow}}};
    sequence->PlaySequenceByName("Idle");
    Run(0.02f);
    EXPECT_NEAR(At().y, 60, 1e-3) << "at the step's start point";
    Run(1.0f);
    EXPECT_NEAR(sequence->transform()->localScale().x, 1.5f, 1e-3);
}

TEST_F(EffectsTest, RaysTurnNineDegreesASecondClockwiseAndResumeWhereTheyWerePaused) {
    GameObject* rays = GameObject::Create("Rays");
    rays->AddComponent<WaterSortRaysRotation>();
    // Euler angles may be read back as 342 instead of -18. The remainder folds them into -180 to
    // 180, so a clockwise turn reads as negative.
    const auto angle = [rays] { return std::remainder(rays->transform()->localEulerAngles().z, 360.0f); };
    Run(2);
    EXPECT_NEAR(angle(), -18, 0.2);
    // The second that passes while the rays are off must not count: 2 s give -18 degrees, and one
    // more active second gives -27, not -36.
    rays->SetActive(false);
    Run(1);
    rays->SetActive(true);
    EXPECT_NEAR(angle(), -18, 0.2) << "paused while disabled";
    Run(1);
    EXPECT_NEAR(angle(), -27, 0.2);
    Run(40);
    // 40 s at 9 degrees a second are exactly 360, so the rays are back at -27.
    EXPECT_NEAR(angle(), std::remainder(-27.0f - 360, 360.0f), 0.5) << "past a full turn";
}

TEST(WaterSortCurves, AHandleOnItsOwnEndLeavesThatKeyPlain) {
    using Engine::Keyframe;
    // The four numbers are the two handles of a Bezier curve from (0, 0) to (1, 1). The first
    // handle lies on the start point and so has no direction to take a slope from; that key is
    // left without weights and with flat tangents.
    const Engine::EaseCurve easeOut = CrocoAnimationUtils::CreateCurve(0, 0, 0.58f, 1);
    ASSERT_EQ(easeOut.keys().size(), 2u);
    const Keyframe& first = easeOut.keys()[0];
    EXPECT_EQ(first.weightedMode, Keyframe::Weighted::None);
    EXPECT_EQ(first.inTangent, 0);
    EXPECT_EQ(first.outTangent, 0);
    EXPECT_EQ(first.inWeight, 0);
    EXPECT_EQ(first.outWeight, 0);
    const Keyframe& last = easeOut.keys()[1];
    EXPECT_EQ(last.weightedMode, Keyframe::Weighted::In);
    EXPECT_NEAR(last.inTangent, 0, 1e-6);
    // The second handle is at (0.58, 1), so it reaches 1 - 0.58 = 0.42 back from the end, and its
    // slope is (1 - 1) / 0.42 = 0.
    EXPECT_NEAR(last.inWeight, 0.42f, 1e-6);

    // The mirrored case: the first handle reaches 0.42 out of the start, and the second lies on
    // the end point and leaves that key plain.
    const Engine::EaseCurve easeIn = CrocoAnimationUtils::CreateCurve(0.42f, 0, 1, 1);
    EXPECT_EQ(easeIn.keys()[0].weightedMode, Keyframe::Weighted::Out);
    EXPECT_NEAR(easeIn.keys()[0].outWeight, 0.42f, 1e-6);
    EXPECT_EQ(easeIn.keys()[1].weightedMode, Keyframe::Weighted::None);

    // Both handles lie on their ends. Two plain keys with flat tangents would ease, giving 3t² -
    // 2t³ = 0.028 at t = 0.1, so this case has to come out as the straight line instead.
    const Engine::EaseCurve linear = CrocoAnimationUtils::CreateCurve(0, 0, 1, 1);
    for (const float t : {0.1f, 0.3f, 0.8f}) {
        EXPECT_NEAR(linear.Evaluate(t), t, 1e-5);
    }
    EXPECT_EQ(CrocoAnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1).keys(),
              UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1).keys())
        << "otherwise the UI kit's";
}

// Two star systems under a holder scaled by the flask's size.
TEST_F(EffectsTest, StarsLastTheirLongestLifetimeAndShowOnlyWhilePlaying) {
    GameObject* node = GameObject::Create("Stars");
    auto* stars = node->AddComponent<WaterSortStarParticleSystemBehaviour>();
    EXPECT_EQ(stars->GetDuration(), 0) << "no system";
    GameObject* holder = GameObject::Create("Holder", node->transform());
    stars->_parent = holder->transform();
    // SetScale multiplies this base and does not replace it: a size of 2 turns (1, 0.5) into (2,
    // 1).
    stars->_defaultScale = {1, 0.5f};
    for (const float lifetime : {0.8f, 1.2f}) {
        auto* system =
            GameObject::Create("System", holder->transform())->AddComponent<Engine::ParticleSystem>();
        system->main().startLifetime = Engine::MinMax::Constant(lifetime);
        // Otherwise a system could start by itself when its node is activated, and the last check
        // would not show that Play started it.
        system->main().playOnAwake = false;
        stars->_particles.push_back(system);
    }
    // The longest lifetime counts, not the sum or the last one added, so that the slowest stars
    // are not cut off.
    EXPECT_FLOAT_EQ(stars->GetDuration(), 1.2f);
    stars->SetScale(2);
    EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(holder->transform()->localScale().y, 1);
    // Stop switches the whole node off, so Play has to switch it on again before its systems can
    // run.
    stars->Stop();
    EXPECT_FALSE(node->activeSelf());
    stars->Play();
    EXPECT_TRUE(node->activeSelf());
    EXPECT_TRUE(stars->_particles[1].Get()->isPlaying());
}

// A 40 x 120 flask at (100, 0) pouring into a target whose top is at
// (40, -50); the stream's sprite 20 x 100, its phases 0.2, 0.5 and 0.15 s.
class StreamTest : public EffectsTest {
protected:
    StreamTest() {
        flask = GameObject::Create("Flask")->rectTransform();
        flask->SetSizeDelta({40, 120});
        flask->SetPosition({100, 0, 0});
        GameObject* holder = GameObject::Create("StreamParent", flask->transform());
        GameObject* node = GameObject::Create("Stream", holder->transform());
        stream = node->AddComponent<WaterSortFlaskStreamBehaviour>();
        node->rectTransform()->SetSizeDelta({20, 100});
        stream->_backgroundSpriteRender = node->rectTransform();
        stream->_stream = node->AddComponent<Engine::Image>();
        animator = node->AddComponent<Engine::KeyframeAnimator>();
        animator->AddClip(Clip("start", 0.2f));
        animator->AddClip(Clip("idle", 0.5f));
        animator->AddClip(Clip("end", 0.15f));
        stream->_animator = animator;
        stream->_startData.Name = "start";
        stream->_idleData.Name = "idle";
        stream->_endData.Name = "end";
        stream->_streamDefaultLayer = 10;
        // Called after the parts, phase names and layer are set. It also hides the holder, which
        // stays hidden until a pour starts.
        stream->Initialize(holder->transform());
        top = GameObject::Create("Top")->rectTransform();
        top->SetSizeDelta({20, 4});
        top->SetPosition({40, -50, 0});
        holderNode = holder;
    }
    // The name of the clip on track 0, or an empty string before anything has played.
    std::string Phase() const { return animator->Current(0) ? animator->Current(0)->name() : ""; }

    Engine::RectTransform* flask = nullptr;
    Engine::RectTransform* top = nullptr;
    GameObject* holderNode = nullptr;
    WaterSortFlaskStreamBehaviour* stream = nullptr;
    Engine::KeyframeAnimator* animator = nullptr;
};

TEST_F(StreamTest, AThreeLayerPourShowsItsStartThenIdlesThenEndsForTheStartAndNineTenths) {
    EXPECT_FALSE(holderNode->activeSelf()) << "hidden from the start";
    // Three layers at 0.3 s each make 0.9 s, which follow the 0.2 s start phase, so the pour lasts
    // 1.1 s. The start length is returned apart from the sequence.
    const auto [sequence, start] = stream->GetStreamSequence(flask, top, 1, 0.3f * 3, {1, 0, 0}, 2);
    EXPECT_FLOAT_EQ(start, 0.2f);
    EXPECT_NEAR(sequence.Duration(), 0.2f + 0.9f, 1e-4);
    // The order passed in is added to the stream's default layer: 10 + 2.
    EXPECT_EQ(stream->SortingOrder(), 12);
    Run(0.05f);
    EXPECT_TRUE(holderNode->activeSelf());
    EXPECT_EQ(Phase(), "start");
    EXPECT_EQ(stream->_stream.Get()->color(), Engine::Color(1, 0, 0));
    Run(0.2f);
    EXPECT_EQ(Phase(), "idle");
    // The end phase takes the last 0.15 s and so begins at 1.1 - 0.15 = 0.95 s. The checks fall at
    // 0.93 s, still idle, and at 0.97 s, already ending; at 1.12 s the stream is gone.
    Run(0.68f);
    EXPECT_EQ(Phase(), "idle") << "idle for 0.75 s";
    Run(0.04f);
    EXPECT_EQ(Phase(), "end");
    Run(0.15f);
    EXPECT_FALSE(holderNode->activeSelf());
}

TEST_F(StreamTest, TheStreamFallsFromTheSpoutOnTheSideOfThePourToTheTargetsTop) {
    struct Case {
        int Direction;
        float SpoutX;
        float ScaleX;
    };
    // Top-left corner 80; top-right 120 moved out by a quarter of 20 wide.
    for (const Case c : {Case{1, 80, -0.25f}, Case{-1, 125, 0.25f}}) {
        SCOPED_TRACE(c.Direction);
        // Place leaves its own scale on the holder, so each direction starts from the same unit
        // scale.
        holderNode->transform()->SetLocalScale({1, 1, 1});
        stream->Place(*flask, *top, c.Direction);
        const Vector3 at = holderNode->transform()->position();
        // The holder sits midway between spout and target: (80 + 40) / 2 = 60 for one direction
        // and (125 + 40) / 2 = 82.5 for the other.
        EXPECT_NEAR(at.x, (c.SpoutX + 40) / 2, 1e-3);
        EXPECT_NEAR(at.y, (60 + -50) / 2.0f, 1e-3) << "between the spout's height and the top's";
        EXPECT_NEAR(holderNode->transform()->localScale().x, c.ScaleX, 1e-6);
        // The flask's top is at 60 and the target's at -50, a fall of 110 for a sprite 100 high,
        // hence 1.1.
        EXPECT_NEAR(holderNode->transform()->localScale().y, 110.0f / 100, 1e-4) << "stretched over the fall";
    }
}

TEST_F(StreamTest, AMissingPhaseLastsOneFrameAndAKilledStreamHidesItsHolder) {
    stream->_startData.Name = "none";
    // A frame of this length has passed before the call, and the phase without a clip then takes
    // one frame's length instead of zero.
    Run(Frame);
    auto [sequence, start] = stream->GetStreamSequence(flask, top, 1, 0.3f, {0, 0, 1}, 0);
    EXPECT_NEAR(start, Frame, 1e-6);
    Run(0.1f);
    EXPECT_TRUE(holderNode->activeSelf());
    // Cut at about a third of the pour. The check follows without another step, so the kill itself
    // has to hide the holder; the closing step of the sequence is never reached.
    sequence.Kill();
    EXPECT_FALSE(holderNode->activeSelf());
}

TEST_F(EffectsTest, ASplashPlaysItsPhaseOnceHalfItsHeightAboveTheLandingPoint) {
    GameObject* node = GameObject::Create("Splash");
    GameObject* root = GameObject::Create("Root", node->transform());
    GameObject* background = GameObject::Create("Background", root->transform());
    background->rectTransform()->SetSizeDelta({30, 16});
    auto* animator = node->AddComponent<Engine::KeyframeAnimator>();
    animator->AddClip(Clip("splash", 0.4f));
    // The node is off while the component is added and its fields are filled, so what it does on
    // activation finds its parts in place.
    node->SetActive(false);
    auto* splash = node->AddComponent<WaterSortFlaskSplashBehaviour>();
    splash->_root = root->transform();
    splash->_background = background->rectTransform();
    splash->_animator = animator;
    splash->_startData.Name = "splash";
    node->SetActive(true);
    EXPECT_FALSE(root->activeSelf()) << "hidden from creation";
    GameObject* landing = Point("Landing", {10, 20, 0});
    auto [sequence, length] = splash->GetSplashSequence(landing->transform(), {1, 1, 1});
    EXPECT_FLOAT_EQ(length, 0.4f);
    Run(0.05f);
    EXPECT_TRUE(root->activeSelf());
    // The landing point moves while the splash plays, as a rising liquid would. The root must end
    // at 30 plus half of the background's height of 16, so 38; a position taken once at the start
    // would give 28.
    landing->transform()->SetPosition({10, 30, 0});
    Run(0.05f);
    EXPECT_NEAR(root->transform()->position().y, 30 + 8, 1e-3) << "it follows a rising top";
    // Brings the time to 0.45 s, past the 0.4 s of the clip, after which the splash hides itself.
    Run(0.35f);
    EXPECT_FALSE(root->activeSelf());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Tests
