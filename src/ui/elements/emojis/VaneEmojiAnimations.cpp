/*
 * Builds the timelines of the eleven faces. Each PlayAnimation takes a tagged sequence from the
 * base class, reads the rest values of its parts, inserts tweens at absolute times and pads the
 * end with EndAt. Targets are offsets from the values just read, or fixed scales and angles, so
 * the parts have to be at rest when a face is played. Some faces end away from their start pose;
 * unless RestoreInitialState runs before the next play, their offsets add up.
 */
#include "ui/elements/emojis/VaneEmojiAnimations.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/Constants.h"

// Times are seconds from the start of each face's sequence; "start" values
// are read here, when the sequence is built.
namespace Corvane::UiElements {

namespace {
using Engine::RotateMode;
using Engine::Vector2;
using Engine::Vector3;
// Used where the turn must run through the whole given angle instead of taking the shortest way to
// it.
constexpr auto MultiTurn = RotateMode::MultiTurn;

// Scales the face plane only and keeps depth at 1.
Vector3 Flat(float s) {
    return {s, s, 1};
}
} // namespace

// A blink with the brows dipping, then raised brows, then a wink of the right eye with its brow
// pulled down.
Engine::Sequence VaneEmojiAnimation1::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const float lb = At(LeftBrow).y, rb = At(RightBrow).y;
    const float d = 0.2f;
    s.Insert(0, ScaleY(LeftEye, 0, d)).Join(ScaleY(RightEye, 0, d));
    s.Insert(0, MoveY(LeftBrow, lb - 2, d)).Join(MoveY(RightBrow, rb - 2, d));
    // Eyes open to a fixed height scale of 1, not to a value read at the start, so they are
    // expected to rest at 1.
    s.Insert(0.2f, ScaleY(LeftEye, 1, d)).Join(ScaleY(RightEye, 1, d));
    s.Insert(0.2f, MoveY(LeftBrow, lb, d)).Join(MoveY(RightBrow, rb, d));
    s.Insert(0.4f, MoveY(LeftBrow, lb + 3, d)).Join(MoveY(RightBrow, rb + 3, d));
    s.Insert(0.4f, Turn(LeftBrow, -6, d, MultiTurn)).Join(Turn(RightBrow, 6, d, MultiTurn));
    s.Insert(0.6f, MoveY(LeftBrow, lb - 1, d)).Join(MoveY(RightBrow, rb - 5, d));
    // The right eye is shut by 0.8 s and has no tween until 1.0, which holds the wink for 0.2 s
    // while the left brow already settles.
    s.Insert(0.6f, ScaleY(RightEye, 0, d)).Join(Turn(RightBrow, -15, d, MultiTurn));
    s.Insert(0.8f, MoveY(LeftBrow, lb, d));
    s.Insert(1.0f, MoveY(RightBrow, rb, d)).Join(ScaleY(RightEye, 1, d));
    s.Insert(1.0f, Turn(LeftBrow, 0, d)).Join(Turn(RightBrow, 0, d));
    EndAt(s, 1.2f);
    return s;
}

// The whole face tilts through its root while the hat hops twice and the horn swells twice;
// everything is back at rest by 1.05 s.
Engine::Sequence VaneEmojiAnimation2::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 hat = At(Hat);
    const Vector2 hatUp = hat + Vector2{-2, 2};
    s.Insert(0, Turn(EmojiRoot, 15, 0.25f))
        .Join(Move(Hat, hatUp, 0.25f))
        .Join(Scale(Horn, Flat(2.333f), 0.25f));
    // Hat and horn are children of the skin in the catalogue, so this shrink multiplies with their
    // own scale: at 0.5 s the hat shows at 0.863 * 0.964, about 0.83.
    s.Insert(0.25f, Scale(Horn, Flat(1.466f), 0.25f)).Join(Scale(Face, Flat(0.863f), 0.25f));
    s.Insert(0.3f, Move(Hat, hat, 0.2f)).Join(Scale(Hat, Flat(0.964f), 0.2f));
    s.Insert(0.5f, Scale(Horn, Flat(2.333f), 0.25f)).Join(Scale(Face, Flat(1), 0.25f));
    s.Insert(0.55f, Move(Hat, hatUp, 0.2f)).Join(Scale(Hat, Flat(1.035f), 0.2f));
    s.Insert(0.75f, Turn(EmojiRoot, 0, 0.3f)).Join(Move(Hat, hat, 0.3f));
    s.Insert(0.75f, Scale(Hat, Flat(1), 0.3f))
        .Join(Scale(Face, Flat(1), 0.3f))
        .Join(Scale(Horn, Flat(1), 0.3f));
    EndAt(s, 1.05f);
    return s;
}

Engine::Sequence VaneEmojiAnimation3::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 hand = At(Hand), mouth = At(Mouth);
    const float glassesY = At(Glasses).y, glassesZ = AngleZ(Glasses);
    // The hand first draws back a little before its big swing. The ease set here replaces the one
    // the helper gave the tween.
    s.Insert(0, Turn(Hand, 8, 0.2f).SetEase(Constants::SmoothIn))
        .Join(Move(Hand, hand + Vector2{-5, -0.88f}, 0.2f).SetEase(Constants::SmoothIn));
    s.Insert(0.2f, Turn(Hand, 50, 0.3f, MultiTurn)).Join(Move(Hand, hand + Vector2{16, 8}, 0.3f));
    // Starts halfway through the hand's swing, which runs from 0.2 to 0.5 s, so the hand seems to
    // push the glasses up.
    s.Insert(0.35f, MoveY(Glasses, glassesY + 15, 0.2f).SetEase(Constants::SmoothOut))
        .Join(Turn(Glasses, glassesZ + 15, 0.2f, MultiTurn).SetEase(Constants::SmoothOut));
    s.Insert(0.5f, Move(Mouth, mouth + Vector2{5, -4}, 0.2f)).Join(Turn(Mouth, 20, 0.2f, MultiTurn));
    // Stops at 0.05 rather than 0, so a thin line of the eye stays visible: 0.5 of its 10 units.
    s.Insert(0.7f, ScaleY(Eye, 0.05f, 0.2f));
    s.Insert(0.9f, ScaleY(Eye, 1, 0.2f)).Join(Move(Mouth, mouth, 0.2f)).Join(Turn(Mouth, 0, 0.2f));
    s.Insert(1.1f, Turn(Hand, 0, 0.2f)).Join(Move(Hand, hand, 0.2f));
    s.Insert(1.1f, MoveY(Glasses, glassesY, 0.2f)).Join(Turn(Glasses, 0, 0.2f, MultiTurn));
    EndAt(s, 1.3f);
    return s;
}

Engine::Sequence VaneEmojiAnimation4::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const float lz = AngleZ(LeftHand), rz = AngleZ(RightHand);
    const float ly = At(LeftHand).y, ry = At(RightHand).y, ley = At(LeftEye).y, rey = At(RightEye).y;
    // The raised pose, used twice. It captures the sequence by reference, which works because it
    // is only called before this method returns. The eyes straighten in a fixed 0.3 s whatever the
    // length of the raise.
    auto raise = [&](float at, float d) {
        s.Insert(at, Turn(LeftHand, lz - 40, d)).Join(Turn(RightHand, rz - 40, d));
        s.Insert(at, MoveY(LeftHand, ly + 3, d)).Join(MoveY(RightHand, ry + 5, d));
        s.Insert(at, MoveY(LeftEye, ley + 7, d)).Join(MoveY(RightEye, rey + 7, d));
        s.Insert(at, Turn(LeftEye, 0, 0.3f)).Join(Turn(RightEye, 0, 0.3f));
        s.Insert(at, Scale(Mouth, Flat(1.4f), d));
    };
    raise(0, 0.3f);
    // Goes to the scale the mouth already has, which holds it open until the drop at 0.4 s.
    s.Insert(0.3f, Engine::Tweens::LocalScale(Mouth, Flat(1.4f), 0.1f));
    s.Insert(0.4f, Turn(LeftHand, lz, 0.5f)).Join(Turn(RightHand, rz, 0.5f));
    s.Insert(0.4f, MoveY(LeftHand, ly, 0.5f)).Join(MoveY(RightHand, ry, 0.5f));
    s.Insert(0.4f, MoveY(LeftEye, ley, 0.5f)).Join(MoveY(RightEye, rey, 0.5f));
    s.Insert(0.4f, Scale(Mouth, Flat(1), 0.5f));
    s.Insert(0.4f, Turn(LeftEye, 5, 0.3f)).Join(Turn(RightEye, 5, 0.3f));
    // The face finishes with hands, eyes and mouth raised; nothing in this timeline lowers them
    // again.
    raise(0.9f, 0.5f);
    EndAt(s, 1.4f);
    return s;
}

Engine::Sequence VaneEmojiAnimation5::PlayAnimation(std::function<void()> onComplete, float delay) {
    // Saved states hold position, scale and rotation but not whether an object is active, so the
    // swap made by the previous play is undone here.
    OkHand->gameObject()->SetActive(false);
    Hand->gameObject()->SetActive(true);
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 hand = At(Hand);
    const float handZ = AngleZ(Hand), hatZ = AngleZ(Hat);
    // One brow height and one eye height serve both sides, so left and right have to rest level,
    // as they do in the catalogue (16 and 6).
    const float brow = At(LeftBrow).y, eye = At(LeftEye).y, mouth = At(Mouth).y;
    s.AppendInterval(0.3f);
    s.Insert(0.3f, Turn(Hand, handZ + 75, 0.4f)).Join(Move(Hand, hand + Vector2{12, 12}, 0.4f));
    // The hat has no tween back and stays tilted by 25 degrees at the end.
    s.Insert(0.2f, Turn(Hat, hatZ - 25, 0.2f));
    s.Insert(0.2f, MoveY(LeftBrow, brow - 5, 0.4f)).Join(MoveY(RightBrow, brow - 5, 0.4f));
    s.Insert(0.2f, MoveY(LeftEye, eye - 5, 0.4f)).Join(MoveY(RightEye, eye - 5, 0.4f));
    s.Insert(0.2f, Engine::Tweens::AnchoredPositionY(Mouth, mouth - 5, 0.4f));
    // The only face whose whole timeline runs eased.
    s.SetEase(Constants::SmoothBoth);
    s.Insert(0.7f, Turn(Hand, handZ - 4, 0.3f)).Join(Move(Hand, hand, 0.3f));
    s.Insert(0.7f, MoveY(LeftBrow, brow, 0.3f)).Join(MoveY(RightBrow, brow, 0.3f));
    s.Insert(0.7f, MoveY(LeftEye, eye, 0.3f))
        .Join(MoveY(RightEye, eye, 0.3f))
        .Join(MoveY(Mouth, mouth, 0.3f));
    const Vector2 ok = At(OkHand);
    // The ease on the whole sequence bends its clock: on an in-out sine, the 1.0 s mark of this
    // 1.5 s timeline is reached after about 0.91 s. The hands are captured as pointer copies,
    // because the callback runs after this method has returned.
    s.InsertCallback(1.0f, [hand = Hand, okHand = OkHand] {
        hand->gameObject()->SetActive(false);
        okHand->gameObject()->SetActive(true);
    });
    // Begins at the same mark as the swap, so the new hand is seen from the start of its move. It
    // overshoots, settles by 1.3 and is held until 1.5.
    s.Insert(1.0f, Turn(OkHand, 15, 0.3f).SetEase(Engine::Ease::OutBack))
        .Join(Move(OkHand, ok + Vector2{-12, -6}, 0.3f).SetEase(Engine::Ease::OutBack));
    EndAt(s, 1.5f);
    return s;
}

Engine::Sequence VaneEmojiAnimation6::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 mouth = At(Mouth), glasses = At(Glasses);
    // The right brow's height serves both brows, so they have to rest level.
    const float brow = At(RightBrow).y;
    // Nothing moves for the first 0.3 s. The pose is reached at 0.6, held until 0.8, undone by 1.1
    // and followed by rest until 1.4.
    s.Insert(0.3f, Scale(Mouth, Flat(2), 0.3f)).Join(Move(Mouth, mouth + Vector2{0, 1}, 0.3f));
    s.Insert(0.3f, Move(Glasses, glasses + Vector2{0, 5}, 0.3f));
    s.Insert(0.3f, MoveY(LeftBrow, brow + 3, 0.3f)).Join(MoveY(RightBrow, brow + 3, 0.3f));
    s.Insert(0.8f, Scale(Mouth, Flat(1), 0.3f))
        .Join(Move(Mouth, mouth, 0.3f))
        .Join(Move(Glasses, glasses, 0.3f));
    s.Insert(0.8f, MoveY(LeftBrow, brow, 0.3f)).Join(MoveY(RightBrow, brow, 0.3f));
    EndAt(s, 1.4f);
    return s;
}

Engine::Sequence VaneEmojiAnimation7::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    // Two full turns in opposite directions. The shortest way to 720 degrees would be no turn at
    // all, hence the multi-turn mode; the stars end looking as they began.
    s.Insert(0.3f, Turn(LeftStar, 720, 0.6f, MultiTurn)).Join(Turn(RightStar, -720, 0.6f, MultiTurn));
    EndAt(s, 1.2f);
    return s;
}

Engine::Sequence VaneEmojiAnimation8::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 hand = At(Hand);
    const float handZ = AngleZ(Hand), lb = At(LeftEyebrow).y, rb = At(RightEyebrow).y, mouth = At(Mouth).y;
    Engine::Color c = HandImage->color();
    // Set at once rather than by a tween, so the picture is already hidden during the start delay
    // and does not flash before its fade at 0.3 s.
    c.a = 0;
    HandImage->SetColor(c);
    s.AppendInterval(0.3f).AppendInterval(0.3f);
    s.Insert(0.3f, Move(Hand, hand + Vector2{11, 0}, 0.3f)).Join(Turn(Hand, handZ + 30, 0.3f));
    s.Insert(0.3f, Engine::Tweens::Alpha(HandImage, 1, 0.1f).SetEase(Constants::SmoothBoth));
    // Both steps start at 0.3 s and run on the same parts at once.
    auto step = [&](float d, float brow, float scale, float mouthBy) {
        s.Insert(0.3f, MoveY(LeftEyebrow, lb + brow, d)).Join(MoveY(RightEyebrow, rb + brow, d));
        s.Insert(0.3f, ScaleY(LeftEye, scale, d)).Join(ScaleY(RightEye, scale, d));
        s.Insert(0.3f, MoveY(Mouth, mouth + mouthBy, d)).Join(ScaleY(Mouth, scale, d));
    };
    // This step ends at 0.5 s and the next at 0.6, so the longer one has the last word: brows 4
    // up, eyes and mouth at height 1.4, mouth 3 down. That pose is kept until 1.5 s and is not
    // undone here.
    step(0.2f, 7, 1.6f, -1.5f);
    step(0.3f, 4, 1.4f, -3);
    EndAt(s, 1.5f);
    return s;
}

Engine::Sequence VaneEmojiAnimation9::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 hand = At(Hand);
    const float handZ = AngleZ(Hand), browZ = AngleZ(RightEyebrow);
    const float mouth = At(Mouth).y, eyes = At(Eyes).y, lb = At(LeftEyebrow).y, rb = At(RightEyebrow).y;
    const auto& curve = Constants::DefaultCurve();
    // Puts the shared curve on every tween of this face in place of the helper's ease.
    auto at = [&](float time, Engine::Tween t) { s.Insert(time, t.SetEase(curve)); };
    // The parts lean out until 0.4 s, wait 0.1 s, return by 0.9 and rest until 1.2.
    at(0, Move(Hand, hand + Vector2{-7, 1}, 0.4f));
    at(0, Turn(Hand, handZ - 10, 0.4f));
    at(0, MoveY(Mouth, mouth + 1, 0.4f));
    at(0, MoveY(Eyes, eyes + 1, 0.4f));
    at(0, MoveY(LeftEyebrow, lb + 3, 0.4f));
    at(0, MoveY(RightEyebrow, rb + 3, 0.4f));
    at(0, Turn(RightEyebrow, browZ - 8, 0.4f, MultiTurn));
    at(0.5f, Move(Hand, hand, 0.4f));
    at(0.5f, Turn(Hand, handZ, 0.4f));
    at(0.5f, MoveY(Mouth, mouth, 0.4f));
    at(0.5f, MoveY(Eyes, eyes, 0.4f));
    at(0.5f, MoveY(LeftEyebrow, lb, 0.4f));
    at(0.5f, MoveY(RightEyebrow, rb, 0.4f));
    at(0.5f, Turn(RightEyebrow, browZ, 0.4f));
    EndAt(s, 1.2f);
    return s;
}

Engine::Sequence VaneEmojiAnimation10::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 left = At(LeftHand), right = At(RightHand);
    const float lz = AngleZ(LeftHand), rz = AngleZ(RightHand);
    // Both pictures are hidden straight away, before any start delay, and fade in as the hands
    // begin to rise.
    for (Engine::Graphic* image : {LeftHandImage, RightHandImage}) {
        Engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        s.Insert(0, Engine::Tweens::Alpha(image, 1, 0.1f).SetEase(Constants::SmoothBoth));
    }
    const Vector2 up{0, 14}, out{3, 0};
    s.Insert(0, Move(LeftHand, left + up, 0.3f)).Join(Turn(LeftHand, lz + 29, 0.3f));
    s.Insert(0, Move(RightHand, right + up, 0.3f)).Join(Turn(RightHand, rz - 29, 0.3f));
    // Targets count from the start position, not from where the last step left the hand, so
    // repeats do not drift. The left hand at (-32, -24) goes to (-35, -10), the right one from
    // (32, -24) to (35, -10).
    auto spread = [&](float at, float d) {
        s.Insert(at, Move(LeftHand, left + up - out, d)).Join(Move(RightHand, right + up + out, d));
    };
    auto gather = [&](float at) {
        s.Insert(at, Move(LeftHand, left + up, 0.2f).SetEase(Engine::Ease::Linear))
            .Join(Move(RightHand, right + up, 0.2f).SetEase(Engine::Ease::Linear));
    };
    spread(0.4f, 0.3f);
    gather(0.7f);
    // The right eye narrows as the hands part for the second time and opens again as they come
    // together.
    s.Insert(1.1f, ScaleY(RightEye, 0.125f, 0.15f));
    spread(1.1f, 0.2f);
    // The last move of the hands: they stay raised by 14 and turned by 29 degrees when the face
    // ends.
    gather(1.3f);
    s.Insert(1.3f, ScaleY(RightEye, 1, 0.2f));
    EndAt(s, 1.8f);
    return s;
}

Engine::Sequence VaneEmojiAnimation11::PlayAnimation(std::function<void()> onComplete, float delay) {
    auto s = NewFaceSequence(std::move(onComplete), delay);
    const Vector2 rb = At(RightEyebrow), lb = At(LeftEyebrow), glass = At(Eyeglass);
    const float rbz = AngleZ(RightEyebrow), gz = AngleZ(Eyeglass);
    // The right brow's turn and the eyeglass's shift and turn are not taken back later; they last
    // to the end of the face.
    s.Insert(0, Move(RightEyebrow, rb + Vector2{0, 3}, 0.2f)).Join(Turn(RightEyebrow, rbz - 10, 0.2f));
    s.Insert(0, Move(Eyeglass, glass + Vector2{0, 1}, 0.2f)).Join(Turn(Eyeglass, gz + 5, 0.2f));
    // Brow numbers are offsets from the start height and eye numbers are height scales, none of
    // them relative to the step before. With the right brow starting at 16, steps of 1, 3 and 4
    // put it at 17, 19 and 20.
    auto step = [&](float at, float d, float right, float left, float rightEye, float leftEye) {
        s.Insert(at, Move(RightEyebrow, rb + Vector2{0, right}, d))
            .Join(Move(LeftEyebrow, lb + Vector2{0, left}, d));
        s.Insert(at, ScaleY(RightEye, rightEye, d)).Join(ScaleY(LeftEye, leftEye, d));
    };
    // Two near-blinks with a wide-eyed moment between them: an eye 10 units high narrows to about
    // 2.2 on the right and 1.7 on the left. The gap from 0.6 to 0.75 s is a short rest with the
    // eyes open.
    step(0.2f, 0.2f, 1, -2, 0.222f, 0.166f);
    step(0.4f, 0.2f, 3, 0, 1, 1);
    step(0.75f, 0.3f, 4, 1, 1.111f, 1.083f);
    step(1.05f, 0.2f, 1, -2, 0.222f, 0.166f);
    // Ends at 1.45 s with the right brow still 3 above its start; EndAt holds that look for
    // another 0.3 s.
    step(1.25f, 0.2f, 3, 0, 1, 1);
    EndAt(s, 1.75f);
    return s;
}

} // namespace Corvane::UiElements
