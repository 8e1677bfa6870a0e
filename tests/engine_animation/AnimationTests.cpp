/*
 * Plays short clips on a hand with one finger and reads the pose back from the finger's transform
 * and image. The fixture adds two clips, in an order that the setup pose depends on. Tests then
 * start a clip on a numbered track and move time by Advance or by host frames.
 */
#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Engine {
namespace {

// A hand with a finger, animated by a two-key press.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        hand = GameObject::Create("Hand");
        finger = GameObject::Create("Finger", hand->transform())->rectTransform();
        finger->gameObject()->AddComponent<Image>();
        animator = hand->AddComponent<KeyframeAnimator>();
        auto press = std::make_shared<AnimationClip>("press");
        // The lists hold position, rotation, scale, alpha and sprite keys in that order, each key
        // a time in seconds and a value.
        press->AddTrack({"Finger",
                         {{0, {0, 0}}, {1, {10, -20}}},
                         {{0, 0}, {1, 90}},
                         {{0, {1, 1}}, {1, {0.5f, 0.5f}}},
                         {{0, 1}, {1, 0}},
                         {{0, spriteA}, {0.6f, spriteB}}});
        animator->AddClip(press);
        auto wave = std::make_shared<AnimationClip>("wave");
        wave->AddTrack({"Finger", {}, {{0, -30}, {2, 30}}, {}, {}, {}});
        // This path matches no child, and the clip must play all the same: the loop test below
        // runs it.
        wave->AddTrack({"Missing/Part", {{0, {5, 5}}}, {}, {}, {}, {}});
        animator->AddClip(wave);
    }
    // The body runs before the members are destroyed, so the hand goes while the host still
    // exists.
    ~AnimationTest() override { Object::DestroyImmediate(hand); }
    float Alpha() const { return finger->GetComponent<Graphic>()->color().a; }

    // Declared before the texture and sprites, so it is made before them and outlives them.
    Gamehost host;
    std::shared_ptr<Texture2D> texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, 1, false);
    std::shared_ptr<Sprite> spriteA = Sprite::Create(texture, {0, 0, 1, 1});
    std::shared_ptr<Sprite> spriteB = Sprite::Create(texture, {1, 1, 1, 1});
    GameObject* hand;
    RectTransform* finger;
    KeyframeAnimator* animator;
};

TEST_F(AnimationTest, ATwoKeyClipAtItsMidpointGivesTheInterpolatedPose) {
    ASSERT_TRUE(animator->SetAnimation(0, "press", false));
    animator->Advance(0.5f);
    EXPECT_EQ(finger->anchoredPosition(), (Vector2{5, -10}));
    EXPECT_NEAR(finger->localEulerAngles().z, 45, 1e-3f);
    EXPECT_EQ(finger->localScale(), (Vector3{0.75f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    EXPECT_EQ(finger->GetComponent<Image>()->sharedSprite(), spriteA) << "sprites switch at their keys";
    // 0.5 + 0.2 = 0.7 s, past the sprite key at 0.6.
    animator->Advance(0.2f);
    EXPECT_EQ(finger->GetComponent<Image>()->sharedSprite(), spriteB);
}

TEST_F(AnimationTest, TheSetupPoseRestoresTheFirstKeys) {
    animator->SetAnimation(0, "press", false);
    animator->Advance(0.8f);
    animator->SetToSetupPose();
    EXPECT_EQ(finger->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_NEAR(finger->localEulerAngles().z, 0, 1e-3f)
        << "the first clip's first key, not the second clip's -30";
    EXPECT_EQ(finger->localScale(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(finger->GetComponent<Image>()->sharedSprite(), spriteA);
}

TEST_F(AnimationTest, OnceHoldsTheEndAndCompletesOnceLoopsWrapFreezeStops) {
    std::vector<int> completed;
    auto sub = animator->complete().Subscribe([&completed](int track) { completed.push_back(track); });
    animator->SetAnimation(0, "press", false);
    // 1.5 s of frames for a clip of 1 s: the last half second must neither move the pose nor
    // complete again.
    host.StepFrames(90, 1.0f / 60.0f);
    EXPECT_EQ(finger->anchoredPosition(), (Vector2{10, -20}));
    EXPECT_EQ(completed, (std::vector<int>{0}));

    animator->SetAnimation(1, "wave", true);
    // 2.5 s wraps to 0.5 s of 2, a quarter of the way from -30 to 30: -15, read back as 345. Track
    // 0 still holds its end at 90 degrees, so the higher track has the last word.
    animator->Advance(2.5f);
    EXPECT_NEAR(finger->localEulerAngles().z, 360 - 15, 1e-2f) << "0.5 s into the second turn: -15 degrees";
    animator->SetFreeze(true);
    animator->Advance(0.7f);
    EXPECT_NEAR(finger->localEulerAngles().z, 360 - 15, 1e-2f);
    animator->SetFreeze(false);
    animator->SetTimeScale(2);
    animator->Advance(0.25f);
    // 2.5 + 0.25 x 2 = 3. The frozen 0.7 s is not counted, and the track time itself is not
    // wrapped at the clip's 2 s.
    EXPECT_NEAR(animator->TrackTime(1), 3.0f, 1e-4f);
    EXPECT_EQ(completed, (std::vector<int>{0})) << "a loop never completes";
}

TEST_F(AnimationTest, UnknownClipsAndUnorderedKeysAreRefused) {
    EXPECT_FALSE(animator->SetAnimation(0, "nope", false));
    EXPECT_FALSE(animator->SetAnimation(-1, "press", false));
    // A refused start leaves the track empty.
    EXPECT_EQ(animator->Current(0), nullptr);
    AnimationClip bad("bad");
    EXPECT_THROW(bad.AddTrack({"", {{1, {0, 0}}, {0, {1, 1}}}, {}, {}, {}, {}}), Base::ArgumentException);
}

} // namespace
} // namespace Corvane::Engine
