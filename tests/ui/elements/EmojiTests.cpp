/*
 * Plays the eleven emoji reactions in a simulated scene and checks what they look like at chosen
 * moments. One fixture builds a bare face and drives its save, play and restore calls directly.
 * The other builds the element that hosts a face, where Initialize comes before PlayAnimation
 * because it settles the face, the texts and the particles. Time moves only through Step, so a
 * check placed right after PlayAnimation sees the state before another frame has run.
 */
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/emojis/EmojiCatalogue.h"
#include "ui/elements/emojis/VaneEmojiAnimations.h"
#include "ui/elements/emojis/VaneEmojiElementBase.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Testing::KitScene;
using Testing::ZAngle;

// Frames of 1/100 s, so the listed times fall on frames.
void Step(KitScene& scene, float seconds) {
    // The cast cuts off the fraction, so the added half rounds to the nearest frame: 1.17 s
    // becomes 117.5 and then 117 frames, even when the float product falls slightly short of 117.
    scene.harness.Step(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f);
}

class EmojiFaces : public ::testing::Test {
protected:
    VaneEmojiAnimationBase* Face(int id) {
        VaneEmojiAnimationBase* face =
            EmojiCatalogue::BuildFace(id, scene.Root("Holder", {200, 200})->transform());
        // Saved before the first play, while the parts still stand where they were built; the
        // tests that call RestoreInitialState return to this state.
        face->SaveInitialState();
        return face;
    }
    KitScene scene;
};

TEST_F(EmojiFaces, EveryFaceEndsAtItsListedTime) {
    const std::pair<int, float> ends[] = {{1, 1.2f}, {2, 1.05f}, {3, 1.3f}, {4, 1.4f},  {5, 1.5f},  {6, 1.4f},
                                          {7, 1.2f}, {8, 1.5f},  {9, 1.2f}, {10, 1.8f}, {11, 1.75f}};
    for (auto [id, end] : ends) {
        SCOPED_TRACE(id);
        VaneEmojiAnimationBase* face = Face(id);
        // Counted anew for each face. Face 1, listed at 1.2 s, must still be running at 1.17 s and
        // have reported exactly once at 1.22 s.
        int completed = 0;
        face->PlayAnimation([&] { ++completed; });
        // With a tolerance of 0 this is an equality check: one saved state for each element.
        EXPECT_NEAR(face->ElementStates.size(), face->Elements.size(), 0);
        Step(scene, end - 0.03f);
        EXPECT_EQ(completed, 0);
        Step(scene, 0.05f);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(EmojiFaces, FaceSevenTurnsEachStarTwoFullTurnsByNinetyHundredths) {
    auto* face = dynamic_cast<VaneEmojiAnimation7*>(Face(7));
    ASSERT_NE(face, nullptr);
    face->PlayAnimation(nullptr);
    Step(scene, 0.45f); // a quarter of the turn: in-out sine gives 14.6 % of 720 degrees
    // 720 * (1 - 0.7071) / 2 is about 105.4 degrees; the right star turns the same amount the
    // other way.
    const float expected = 720 * (1 - std::cos(std::numbers::pi_v<float> * 0.25f)) / 2;
    EXPECT_NEAR(ZAngle(face->LeftStar), expected, 1);
    EXPECT_NEAR(ZAngle(face->RightStar), -expected, 1);
    Step(scene, 0.45f);
    // Whole turns read as 0, just like no turn, so it is the check at 0.45 s that shows the stars
    // moving.
    EXPECT_NEAR(ZAngle(face->LeftStar), 0, 0.5f);
    EXPECT_NEAR(ZAngle(face->RightStar), 0, 0.5f);
    // Brings the total to 1.3 s, past this face's listed end of 1.2 s, so the restore follows a
    // finished play.
    Step(scene, 0.4f);
    face->RestoreInitialState();
    face->PlayAnimation(nullptr);
    Step(scene, 0.45f);
    EXPECT_NEAR(ZAngle(face->LeftStar), expected, 1) << "the next play turns again";
}

TEST_F(EmojiFaces, FaceFiveEndsOnTheOkHandAndItsNextPlaySwapsThemBack) {
    auto* face = dynamic_cast<VaneEmojiAnimation5*>(Face(5));
    ASSERT_NE(face, nullptr);
    face->PlayAnimation(nullptr);
    // Its whole timeline is eased: 0.5 s of time is 0.375 s of the timeline.
    Step(scene, 0.5f);
    EXPECT_TRUE(face->Hand->gameObject()->activeSelf());
    // 1.51 s in all, just past the listed end of 1.5 s.
    Step(scene, 1.01f);
    EXPECT_TRUE(face->OkHand->gameObject()->activeSelf());
    EXPECT_FALSE(face->Hand->gameObject()->activeSelf());
    face->RestoreInitialState();
    face->PlayAnimation(nullptr);
    // No frame is stepped after the second play, so the hands must already be swapped back when
    // PlayAnimation returns.
    EXPECT_TRUE(face->Hand->gameObject()->activeSelf());
    EXPECT_FALSE(face->OkHand->gameObject()->activeSelf());
}

class EmojiElement : public ::testing::Test {
protected:
    EmojiElement() { element = EmojiCatalogue::BuildElement(scene.Root("Host", {375, 667})->transform()); }
    VaneEmojiData Data(int id, std::string sub = {}, bool particles = false) {
        return VaneEmojiData(id, "Well done", std::move(sub), Engine::Rect{0, 0, 54, 54}, particles, true);
    }
    float RootScale() const { return element->Root->localScale().x; }

    KitScene scene;
    // Points to the element built under the scene's Host; the fixture itself never deletes it.
    VaneEmojiElementBase* element = nullptr;
};

TEST_F(EmojiElement, FitsTheReferenceHeightAndSizesTheSecondLinesPlate) {
    element->Initialize(Data(3), EmojiCatalogue::Default());
    EXPECT_EQ(element->Rect->rect().height, 108);
    // The data asks for a height of 54 and the element is 108 high, hence 54 / 108 = 0.5.
    EXPECT_FLOAT_EQ(element->Rect->localScale().x, 0.5f);
    EXPECT_FALSE(element->SubTextParent->gameObject()->activeSelf());
    ASSERT_NE(element->EmojiInstance(), nullptr);
    EXPECT_EQ(element->EmojiInstance()->EmojiId, 3);

    // The same element is initialised again, so the plate hidden by the first call has to come
    // back.
    element->Initialize(Data(3, "three in a row"), EmojiCatalogue::Default());
    EXPECT_EQ(element->Rect->rect().height, 150);
    EXPECT_TRUE(element->SubTextParent->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(element->SubTextParent->rect().width, element->SubText->preferredWidth() + 24);
    EXPECT_FLOAT_EQ(element->TextParent->rect().width, element->Text->preferredWidth() + 40);
}

TEST_F(EmojiElement, PopsInOverTheOvershootingCurveAndStartsParticlesOnlyWhenAsked) {
    for (bool particles : {true, false}) {
        SCOPED_TRACE(particles);
        element->Initialize(Data(1, {}, particles), EmojiCatalogue::Default());
        element->PlayAnimation(nullptr);
        EXPECT_FLOAT_EQ(RootScale(), 0.5f);
        EXPECT_EQ(element->Group->alpha(), 0);
        // The curve ends at 1, so an overshoot shows only in the largest value met on the way.
        float largest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Step(scene, 0.01f);
            largest = std::max(largest, RootScale());
            // Frame 13 is the fourteenth step, so 0.14 s have passed here.
            if (frame == 13) {
                EXPECT_FALSE(element->Particles->isPlaying()) << "not before 0.15 s";
            }
        }
        EXPECT_GT(largest, 1.05f) << "it overshoots";
        EXPECT_NEAR(RootScale(), 1, 1e-4) << "at 0.3 s";
        EXPECT_EQ(element->Particles->isPlaying(), particles);
        // The next round reuses this element and expects no particles, so none may be left playing
        // from this one.
        element->Particles->Stop();
        Step(scene, 2);
        EXPECT_FALSE(element->gameObject()->activeSelf()) << "hidden after the pop-out";
    }
}

TEST_F(EmojiElement, PlayingAgainCompletesTheEarlierFaceAndPopsFromTheStart) {
    element->Initialize(Data(9), EmojiCatalogue::Default());
    auto* face = dynamic_cast<VaneEmojiAnimation9*>(element->EmojiInstance());
    ASSERT_NE(face, nullptr);
    // Taken before the first play, as the position that an interrupted face has to return to.
    const Engine::Vector2 hand = face->Hand->anchoredPosition();
    int first = 0, second = 0;
    element->PlayAnimation([&] { ++first; });
    Step(scene, 0.5f);
    EXPECT_NE(face->Hand->anchoredPosition(), hand) << "mid-reaction";
    element->PlayAnimation([&] { ++second; });
    EXPECT_EQ(first, 1) << "the earlier face was completed";
    EXPECT_EQ(face->Hand->anchoredPosition(), hand) << "its parts restored";
    EXPECT_FLOAT_EQ(RootScale(), 0.5f);
    EXPECT_EQ(element->Group->alpha(), 0);
    EXPECT_TRUE(element->gameObject()->activeSelf());
    // Leaves time for the pop-in of 0.3 s and the 1.2 s listed for face 9, with 0.05 s to spare.
    Step(scene, 0.3f + 1.25f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(EmojiElement, BadInputPlaysNoFaceAndWithoutAKitControllerStaysUninitialised) {
    // Faces are numbered 1 to 11, so 42 matches none of them.
    element->Initialize(Data(42));
    EXPECT_FALSE(element->IsInitialized()) << "no kit controller in the project context";
    element->Initialize(Data(42), EmojiCatalogue::Default());
    EXPECT_TRUE(element->IsInitialized());
    EXPECT_EQ(element->EmojiInstance(), nullptr);
    int completed = 0;
    element->PlayAnimation([&] { ++completed; });
    EXPECT_EQ(completed, 1) << "no face: at once";
    Step(scene, 0.7f);
    EXPECT_FALSE(element->gameObject()->activeSelf());

    // The id 2 is a valid one, so here it is the null catalogue that leaves the element without a
    // face.
    element->Initialize(Data(2), nullptr);
    EXPECT_EQ(element->EmojiInstance(), nullptr) << "no catalogue";
}

} // namespace
} // namespace Corvane::UiElements
