/*
 * Plays the animated faces frame by frame and compares the pose of their parts with the stage
 * times, offsets and angles of the views. A test stores the resting positions, starts a view with
 * Play and moves the clock with To, whose times count from the start of that play. The container
 * only supplies the views here: they are played directly, without its queue, which also lets three
 * faces run at once for the picture test. Since the clock only runs forward, the checkpoints in a
 * test must be in rising order.
 */
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Canvas.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "game_ui/board/emoji/EmojiPopupContainerView.h"
#include "game_ui/board/emoji/EmojiPopupTemplate.h"
#include "game_ui/board/emoji/EmojiPopupViews.h"
#include "support/GoldenImage.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::GameUi;
using Engine::RectTransform;
using Engine::Vector2;

// Short enough to land on the ends of the animation stages.
constexpr float Frame = 0.01f;

float Angle(const RectTransform* part) {
    // Signed, so -15 reads as -15 and not 345.
    float z = std::fmod(part->localEulerAngles().z, 360.0f);
    // fmod keeps the sign and leaves a value between -360 and 360, so 345 becomes -15 and -345
    // becomes 15.
    return z > 180 ? z - 360 : (z < -180 ? z + 360 : z);
}

// The popup views from their template on a small window, on a clock the
// test steps in 0.01 s frames.
class EmojiFaces : public testing::Test {
protected:
    EmojiFaces() : h(Engine::DeviceProfile::ForWindow(260, 160, 160)) {
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        container = EmojiPopupTemplate::Build(canvas->transform());
        // Runs one frame before any test reads a resting position.
        h.Step(1, Frame);
    }
    ~EmojiFaces() override {
        // The canvas has to go while the harness member is still alive; members are destroyed only
        // after this body.
        Engine::Object::DestroyImmediate(canvas);
        // Work queued by the destroyed views is run here and not in the next test. The loop
        // repeats because a callback may queue another.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }

    // Plays `view`; `played` counts its callbacks.
    void Play(EmojiPopupViewBase* view) {
        view->Play("", "", [this] { ++played; });
        // Makes the next To count from this play, even when an earlier one was cut short.
        elapsed = 0;
    }
    // Steps to `seconds` after the play began.
    void To(float seconds) {
        // Rounded, not truncated: a quotient that comes out as 34.9999 must still give 35 frames.
        // The requested time is what gets stored, so times off the 0.01 s grid can leave the clock
        // up to half a frame away per call.
        const int frames = static_cast<int>(std::lround((seconds - elapsed) / Frame));
        h.Step(frames, Frame);
        elapsed = seconds;
    }
    void ExpectAt(const RectTransform* part, Vector2 at, const char* what) {
        EXPECT_NEAR(part->anchoredPosition().x, at.x, 0.05f) << what;
        EXPECT_NEAR(part->anchoredPosition().y, at.y, 0.05f) << what;
    }

    Engine::HeadlessHarness h;
    Engine::GameObject* canvas = nullptr;
    EmojiPopupContainerView* container = nullptr;
    int played = 0;
    float elapsed = 0;
};

// The face only starts moving after the popup has scaled in, so each checkpoint begins with this
// time.
constexpr float Appear = EmojiPopupViewBase::AppearScaleTime;
constexpr float Hide = EmojiPopupViewBase::ScaleOutTime;

TEST_F(EmojiFaces, ThinkingPropsItsChinAndComesBack) {
    auto* view = dynamic_cast<ThinkingEmojiPopupView*>(container->_noPairsHintPopup);
    ASSERT_NE(view, nullptr);
    // Read before the play, since the moves are offsets from the resting pose.
    const Vector2 hand = view->_hand->anchoredPosition();
    const Vector2 browLeft = view->eyeBrowLeft->anchoredPosition();
    const Vector2 browRight = view->eyeBrowRight->anchoredPosition();
    Play(view);
    // The middle of the pause, when the parts have arrived and hold still, so a frame of rounding
    // cannot matter.
    To(Appear + view->_TimeIn + view->_TimePause / 2);
    ExpectAt(view->_hand, hand + view->_HandMove, "hand in");
    EXPECT_NEAR(Angle(view->_hand), -15, 0.1f);
    EXPECT_NEAR(Angle(view->mouth), -5, 0.1f);
    ExpectAt(view->eyeBrowLeft, browLeft + view->_EyebrowLeftMove, "left brow in");
    ExpectAt(view->eyeBrowRight, browRight + view->_EyebrowRightMove, "right brow in");
    EXPECT_NEAR(Angle(view->eyeBrowLeft), 10, 0.1f);
    EXPECT_NEAR(Angle(view->eyeBrowRight), -10, 0.1f);
    // One frame past the mouth's return. The hand starts back at the same time but takes longer,
    // so it must still be tilted.
    To(Appear + view->_TimeIn + view->_TimePause + view->_TimeOutMouth + 0.01f);
    EXPECT_NEAR(Angle(view->mouth), 0, 0.1f) << "the mouth is back first";
    EXPECT_LT(Angle(view->_hand), -1) << "the hand still on its way";
    To(Appear + view->_TimeIn + view->_TimePause + view->_TimeOut + 0.01f);
    ExpectAt(view->_hand, hand, "hand back");
    ExpectAt(view->eyeBrowLeft, browLeft, "left brow back");
    EXPECT_NEAR(Angle(view->_hand), 0, 0.1f);
    EXPECT_NEAR(Angle(view->eyeBrowRight), 0, 0.1f);
    // The caller is not released when the face is back at rest, only after the popup has scaled
    // out.
    EXPECT_EQ(played, 0);
    To(elapsed + Hide + 0.02f);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(EmojiFaces, SunglassesGoUpAndEveryPlayStartsFromTheStoredPose) {
    auto* view = dynamic_cast<SunglassesEmojiPopupView*>(container->_highscorePopup);
    ASSERT_NE(view, nullptr);
    // Stored once, outside the loop. If the second play started from the pose left by the first,
    // its offsets would add up and miss these positions.
    const Vector2 hand = view->_hand->anchoredPosition();
    const Vector2 glasses = view->_glasses->anchoredPosition();
    const Vector2 mouth = view->mouth->anchoredPosition();
    const float stage2End = Appear + view->Stage1Time + view->Stage2Time;
    for (int round = 0; round < 2; ++round) {
        Play(view);
        // Starting a play releases the caller of the one it interrupts: 0 callbacks after the
        // first start, 1 after the second.
        EXPECT_EQ(played, round) << "a play cut short releases its caller";
        To(Appear + view->Stage1Time);
        ExpectAt(view->_hand, hand + view->Stage1HandDelta, "hand swings back");
        EXPECT_NEAR(Angle(view->_hand), -10, 0.1f);
        // Within stage 2 the glasses first rotate in place and then move, so the angle is final
        // while the position is unchanged.
        To(Appear + view->Stage1Time + view->Stage2GlassesTime);
        EXPECT_NEAR(Angle(view->_glasses), 15, 0.1f) << "the glasses turn first";
        ExpectAt(view->_glasses, glasses, "and have not moved yet");
        To(stage2End);
        // The two hand offsets add up, because stage 2 continues from where stage 1 ended.
        ExpectAt(view->_hand, hand + view->Stage1HandDelta + view->Stage2HandDelta, "hand up");
        EXPECT_NEAR(Angle(view->_hand), 55, 0.1f);
        ExpectAt(view->_glasses, glasses + view->Stage2GlassesDelta, "glasses on the forehead");
        To(stage2End + view->Stage2SmileTime);
        // A vertical scale of 0 closes the eye; it is open again after a second Stage2SmileTime.
        EXPECT_NEAR(view->eyeRight->localScale().y, 0, 0.01f) << "the wink";
        ExpectAt(view->mouth, mouth + view->Stage2SmileDelta, "crooked smile");
        EXPECT_NEAR(Angle(view->mouth), 20, 0.1f);
        if (round == 0) {
            // Cut short: the next play puts everything back.
            continue;
        }
        To(stage2End + 2 * view->Stage2SmileTime);
        EXPECT_NEAR(view->eyeRight->localScale().y, 1, 0.01f);
        ExpectAt(view->mouth, mouth, "smile back");
        To(stage2End + 2 * view->Stage2SmileTime + view->Stage3Time);
        ExpectAt(view->_hand, hand, "hand home");
        ExpectAt(view->_glasses, glasses, "glasses home");
        EXPECT_NEAR(Angle(view->_glasses), 0, 0.1f);
        To(elapsed + Hide + 0.02f);
        // One callback from the interrupted play and one from the completed play.
        EXPECT_EQ(played, 2);
    }
}

TEST_F(EmojiFaces, PartyPlaysItsBlockOutAndBack) {
    auto* view = dynamic_cast<PartyEmojiPopupView*>(container->_stageClearPopup);
    ASSERT_NE(view, nullptr);
    const Vector2 cone = view->_cone->anchoredPosition();
    Play(view);
    To(Appear + view->Stage1Time);
    EXPECT_NEAR(Angle(view->_face), 15, 0.1f);
    ExpectAt(view->_cone, cone + view->Stage1ConeDelta, "cone lifts");
    EXPECT_NEAR(view->_cone->localScale().x, 1.1f, 0.01f);
    // The horn's scale goes 1, 3, 1.5 on the way out, then 3 and 1 on the way back.
    EXPECT_NEAR(view->_horn->localScale().x, 3, 0.01f);
    To(Appear + view->Stage1Time + view->Stage2Time);
    EXPECT_NEAR(view->_faceElement->localScale().x, 0.93f, 0.01f);
    ExpectAt(view->_cone, cone + view->Stage1ConeDelta + view->Stage2ConeDelta, "cone settles");
    EXPECT_NEAR(view->_cone->localScale().x, 1, 0.01f);
    EXPECT_NEAR(view->_horn->localScale().x, 1.5f, 0.01f);
    // The return runs the stages in reverse, so after one more Stage2Time the pose equals the end
    // of stage 1.
    To(Appear + view->Stage1Time + 2 * view->Stage2Time);
    EXPECT_NEAR(view->_horn->localScale().x, 3, 0.01f) << "backward: stage 2 undone first";
    EXPECT_NEAR(view->_faceElement->localScale().x, 1, 0.01f);
    // Out and back take the same time, hence twice the sum of both stages.
    To(Appear + 2 * (view->Stage1Time + view->Stage2Time));
    ExpectAt(view->_cone, cone, "cone back");
    EXPECT_NEAR(Angle(view->_face), 0, 0.1f);
    EXPECT_NEAR(view->_horn->localScale().x, 1, 0.01f);
    To(elapsed + Hide + 0.02f);
    EXPECT_EQ(played, 1);
}

// The three faces caught at the height of their main animation.
TEST_F(EmojiFaces, TheNewFacesMatchTheirReviewedPicture) {
    auto* thinking = container->_noPairsHintPopup;
    auto* sunglasses = dynamic_cast<SunglassesEmojiPopupView*>(container->_highscorePopup);
    auto* party = container->_stageClearPopup;
    // At 64 wide, positions 85 apart leave a gap of 21 between the faces.
    const std::pair<EmojiPopupViewBase*, float> faces[] = {{thinking, -85}, {sunglasses, 0}, {party, 85}};
    for (const auto& [view, x] : faces) {
        auto* rect = view->gameObject()->rectTransform();
        // Both anchors at the centre make the position an offset from the middle and the size
        // delta the actual size.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({x, -24});
        rect->SetSizeDelta({64, 100});
        view->Play("", "", {});
    }
    // The sunglasses set the moment for all three, as every face shares one clock. Play of the
    // fixture is not used, so elapsed is still 0.
    To(Appear + sunglasses->Stage1Time + sunglasses->Stage2Time);
    Testing::ExpectMatchesGolden(h.target(), "emoji_new_faces.png", 4, 30);
}

} // namespace
