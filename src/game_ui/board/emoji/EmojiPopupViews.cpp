/*
 * Runs the popups' animation as one tween sequence per play. EmojiPopupViewBase::Play ends a play
 * still running, has the view store its rest pose on the first play, resets it, sets the text and
 * then builds the course: a shared appear, the subclass's OnAppearAnimation and AddMainAnimation,
 * a shared hide. Completion, a kill and destruction lead to Finish, which takes the stored
 * callback out before calling it. Subclasses move their own parts, mostly by relative tweens, so
 * the pose a play starts from matters. The digit views keep digits set during a play in pending
 * fields until OnSequenceEnd writes them.
 */
#include "game_ui/board/emoji/EmojiPopupViews.h"

#include "core/runtime/Runtime.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/kit/RestrictedContentSizeFitter.h"
#include "menus/kit/TextAdditionForRestrictedSizeFitter.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/helpers/TextComponentExt.h"

#include <algorithm>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

using Engine::Ease;
using Engine::RectTransform;
using Engine::Sequence;
using Engine::Vector2;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

namespace {

// What SetIsArabic installs, one per runtime.
struct ArabicSource {
    std::function<bool()> IsArabic;
};

std::function<bool()>& IsArabicSource() {
    // Returns a reference into the runtime's own slot, so SetIsArabic can assign through it and
    // IsArabic reads the same function; another runtime has its own.
    return Core::Runtime::Current().GetOrCreate<ArabicSource>().IsArabic;
}

bool IsArabic() {
    const auto& source = IsArabicSource();
    // Calling an empty std::function throws, so an unset source is tested first and counts as not
    // Arabic.
    return source && source();
}

// A cubic Bézier timing curve through (0, 0), the two points and (1, 1);
// the x values are kept inside the range a timing curve allows.
std::shared_ptr<const Engine::EaseCurve> Curve(Vector2 a, Vector2 b) {
    // Only x is clamped: in the single cube's first move the second point's x of -0.9 becomes 0.
    // The y values pass through unchanged, and those below 0 or above 1 are what make a part pull
    // back first or overshoot its target before settling.
    return std::make_shared<Engine::EaseCurve>(UiElements::AnimationUtils::CreateCurve(
        std::clamp(a.x, 0.0001f, 1.0f), a.y, std::clamp(b.x, 0.0f, 0.99999f), b.y));
}

float Y(const RectTransform* part) {
    return part->anchoredPosition().y;
}

// Out and back: the tween forward, then backward, each taking its time.
Engine::Tween OutAndBack(Engine::Tween tween) {
    // Two yoyo loops double the length and end on the starting value: a 0.2 s blink takes 0.4 s in
    // the sequence, and a relative move leaves no offset behind once it has run through.
    return tween.SetLoops(2, Engine::LoopType::Yoyo);
}

void SetScaleY(RectTransform* part, float y) {
    Vector3 scale = part->localScale();
    scale.y = y;
    part->SetLocalScale(scale);
}

void SetRotationZ(RectTransform* part, float z) {
    // Sets all three angles, so a turn about x or y would be lost.
    part->SetLocalEulerAngles({0, 0, z});
}

// A move or turn by the given amount from where the part is, in-out cubic.
Engine::Tween Move(RectTransform* part, Vector2 by, float time) {
    // Being relative, moves in a row add up, and only the negated amount or a tween to a stored
    // position brings the part back.
    return Tweens::AnchoredPosition(part, by, time).SetRelative().SetEase(Ease::InOutCubic);
}

Engine::Tween Turn(RectTransform* part, float by, float time) {
    return Tweens::LocalRotationZ(part, by, time).SetRelative().SetEase(Ease::InOutCubic);
}

Engine::Routine FixArabicLinesNextFrame(Engine::TextComponent* field) {
    // Gives up the rest of this frame; the lines are put in order when the coroutine resumes. The
    // field is held by plain pointer, so it has to live until then.
    co_yield nullptr;
    UI::TextComponentExt::FixArabicLines(*field, false);
}

} // namespace

// Names the template part pointers for the engine's copying. The play state (_sequence, _callback,
// _isStored, _destroying) is not listed.
void EmojiPopupViewBase::DescribeCopy(Engine::CopyDescription<EmojiPopupViewBase>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EmojiPopupViewBase::_canvasGroup)
        .Reference(&EmojiPopupViewBase::text)
        .Reference(&EmojiPopupViewBase::textLocalized)
        .Reference(&EmojiPopupViewBase::_bubble)
        .Reference(&EmojiPopupViewBase::_sizeFitter)
        .Reference(&EmojiPopupViewBase::_textAdditionForRestricted);
}

void EmojiPopupViewBase::SetIsArabic(std::function<bool()> isArabic) {
    IsArabicSource() = std::move(isArabic);
}

void EmojiPopupViewBase::Play(const std::string& message, const std::string& messageKey,
                              std::function<void()> callback) {
    // The old play has to end before anything else is touched. Its callback is still in _callback
    // here, so the caller of the old play is released with its own callback and not the new one.
    // Finish after the kill covers a callback that the kill did not release; when it did, Finish
    // finds nothing to do.
    _sequence.Kill(false);
    Finish();
    // Rest poses are read once, before the first play has moved anything. Reading them again after
    // a play that was cut short would take a half-moved pose for the rest pose.
    if (!_isStored) {
        _isStored = true;
        OnStoreInitial();
    }
    PrepareAnimation();
    SetText(message, messageKey);
    _callback = std::move(callback);

    Engine::GameObject* object = gameObject();
    Engine::Transform* root = object->transform();
    _sequence = Tweens::NewSequence();
    _sequence.SetLink(object);
    // Fitting is the sequence's first step, after the object was switched on and the text set. A
    // bubble that SetText switched off is skipped by FitBubble.
    _sequence.AppendCallback([this] { FitBubble(); });
    _sequence.Append(Tweens::LocalScale(root, 1.0f, AppearScaleTime).SetEase(Ease::OutBack));
    if (_canvasGroup) {
        _sequence.Join(Tweens::Alpha(_canvasGroup, 1.0f, AppearFadeInTime).SetEase(Ease::OutCubic));
    }
    // Here the last appended tween is the scale-in, so a Join in OnAppearAnimation runs alongside
    // it from the start, while an Append in AddMainAnimation follows the appear. The hide is
    // appended after both. For the blink view that makes 0.3 s appear, 1.0 s main part and 0.3 s
    // hide, 1.6 s in all.
    OnAppearAnimation(_sequence);
    AddMainAnimation(_sequence);
    _sequence.Append(Tweens::LocalScale(root, 0.0f, ScaleOutTime).SetEase(Ease::InOutCubic));
    if (_canvasGroup) {
        _sequence.Join(Tweens::Alpha(_canvasGroup, 0.0f, FadeOutTime).SetEase(Ease::InOutCubic));
    }
    _sequence.OnComplete([this] {
        // Switched off before Finish, so the callback already finds the popup hidden.
        gameObject()->SetActive(false);
        Finish();
    });
    // Killed before its end: the waiting caller and the container's playing
    // mark are released all the same.
    _sequence.OnKill([this] { Finish(); });
}

void EmojiPopupViewBase::Finish() {
    // The callback is moved out of the member before it is called. Completion, kill and OnDestroy
    // may each call Finish for the same play; the first call takes the callback and later ones see
    // an empty one.
    if (auto callback = std::exchange(_callback, nullptr)) {
        // Parts of a view being destroyed may be gone already.
        if (!_destroying) {
            OnSequenceEnd();
        }
        callback();
    }
}

void EmojiPopupViewBase::OnDestroy() {
    // Has to be set before the kill: the kill runs Finish through OnKill, and the flag is what
    // keeps Finish from calling OnSequenceEnd on the view's parts. The callback itself still runs.
    _destroying = true;
    _sequence.Kill(false);
    Finish();
}

void EmojiPopupViewBase::PrepareAnimation() {
    gameObject()->SetActive(true);
    // The appear tweens name only their end value of 1, so their starting values are set here.
    // Overrides call this first and then reset their own parts.
    gameObject()->transform()->SetLocalScale({0, 0, 0});
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
}

void EmojiPopupViewBase::SetText(const std::string& message, const std::string& messageKey) {
    // The message wins over the key. With a message but no text part the method returns early and
    // leaves the bubble as it was; with neither message nor key, the text already in the template
    // decides below whether the bubble shows.
    if (!message.empty()) {
        if (!text) {
            return;
        }
        text->SetText(message);
        if (IsArabic()) {
            // Shaped Arabic lays out last line first: once the first layout
            // is done (next frame) the lines go back into reading order.
            text->ForceMeshUpdate();
            StartCoroutine(FixArabicLinesNextFrame(text));
        }
    } else if (!messageKey.empty() && textLocalized) {
        textLocalized->SetKeyProperty(messageKey);
    }
    // No text at all: no empty bubble under the face.
    if (_bubble && text) {
        _bubble->gameObject()->SetActive(!text->text().empty());
    }
}

void EmojiPopupViewBase::SetMaxWidth(float value) {
    if (_sizeFitter) {
        _sizeFitter->SetHorizontalRestrictions(-1, value);
    }
    FitBubble();
}

void EmojiPopupViewBase::FitBubble() {
    // A hidden bubble is not laid out. A width given to SetMaxWidth while the popup is off is kept
    // by the size fitter, and the bubble is fitted by the first step of the next play.
    if (!_bubble || !_bubble->gameObject()->activeInHierarchy()) {
        return;
    }
    // Laid out wrapping, the text takes more than one line exactly when it is
    // wider than the bubble may grow; only then does it keep wrapping.
    if (text) {
        text->SetEnableWordWrapping(true);
    }
    // The order matters: wrapping on, then the layout, then Apply, which works on the layout just
    // made.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_bubble);
    if (_textAdditionForRestricted) {
        _textAdditionForRestricted->Apply();
    }
}

void FaceEmojiPopupViewBase::DescribeCopy(Engine::CopyDescription<FaceEmojiPopupViewBase>& d) {
    d.Base<EmojiPopupViewBase>()
        .Reference(&FaceEmojiPopupViewBase::eyeRight)
        .Reference(&FaceEmojiPopupViewBase::eyeLeft)
        .Reference(&FaceEmojiPopupViewBase::eyeBrowRight)
        .Reference(&FaceEmojiPopupViewBase::eyeBrowLeft)
        .Reference(&FaceEmojiPopupViewBase::mouth);
}

void BlinkEmojiPopupView::DescribeCopy(Engine::CopyDescription<BlinkEmojiPopupView>& d) {
    d.Base<FaceEmojiPopupViewBase>();
}

void BlinkEmojiPopupView::AddMainAnimation(Sequence& s) {
    for (RectTransform* eye : {eyeLeft, eyeRight}) {
        SetScaleY(eye, 1);
    }
    SetRotationZ(eyeBrowLeft, 0);
    SetRotationZ(eyeBrowRight, 0);
    // Read while the sequence is being built, before its tweens run, so it is the height the brow
    // has at the start of this play; step (4) returns to it.
    const float rightBrowY = Y(eyeBrowRight);
    // (1) both eyes close and the brows drop, out and back.
    s.Append(OutAndBack(Tweens::Value(1, 0, FirstBlinkTime, [this](float v) {
        SetScaleY(eyeLeft, v);
        SetScaleY(eyeRight, v);
    })));
    s.Join(OutAndBack(
        Tweens::AnchoredPositionY(eyeBrowLeft, FirstBlinkBrowDeltaY, FirstBlinkTime).SetRelative()));
    s.Join(OutAndBack(
        Tweens::AnchoredPositionY(eyeBrowRight, FirstBlinkBrowDeltaY, FirstBlinkTime).SetRelative()));
    // (2) both brows rise while the left one tilts.
    s.Append(Tweens::AnchoredPositionY(eyeBrowLeft, SecondBlinkPrepareLeftBrowDeltaY, SecondBlinkPrepareTime)
                 .SetRelative());
    s.Join(Tweens::AnchoredPositionY(eyeBrowRight, SecondBlinkPrepareLeftBrowDeltaY, SecondBlinkPrepareTime)
               .SetRelative());
    s.Join(Tweens::LocalRotationZ(eyeBrowLeft, SecondBlinkPrepareLeftBrowDeltaRot, SecondBlinkPrepareTime));
    // (3) the wink.
    s.Append(Tweens::AnchoredPositionY(eyeBrowLeft, -SecondBlinkPrepareLeftBrowDeltaY, SecondBlinkTime)
                 .SetRelative());
    // The left brow is finished after this step: its rise of 4 is undone by -4 and its tilt of 5
    // goes back to 0. Step (4) therefore handles only the right eye and brow.
    s.Join(Tweens::LocalRotationZ(eyeBrowLeft, 0, SecondBlinkTime));
    s.Join(
        Tweens::AnchoredPositionY(eyeBrowRight, SecondBlinkRightBrowDeltaY, SecondBlinkTime).SetRelative());
    s.Join(Tweens::LocalRotationZ(eyeBrowRight, SecondBlinkRightBrowRot, SecondBlinkTime));
    s.Join(Tweens::Value(1, 0, SecondBlinkTime, [this](float v) { SetScaleY(eyeRight, v); }));
    // (4) back.
    s.Append(Tweens::Value(0, 1, SecondBlinkTime, [this](float v) { SetScaleY(eyeRight, v); }));
    // An absolute target, because the right brow's relative moves do not cancel: from a rest
    // height of 10 it rises by 4 to 14, drops by 7.25 to 6.75 and comes back to 10 here.
    s.Join(Tweens::AnchoredPositionY(eyeBrowRight, rightBrowY, SecondBlinkTime));
    s.Join(Tweens::LocalRotationZ(eyeBrowRight, 0, SecondBlinkTime));
}

void StarsEmojiPopupView::DescribeCopy(Engine::CopyDescription<StarsEmojiPopupView>& d) {
    d.Base<FaceEmojiPopupViewBase>();
}

void StarsEmojiPopupView::AddMainAnimation(Sequence& s) {
    SetRotationZ(eyeLeft, 0);
    SetRotationZ(eyeRight, 0);
    // One eased value drives both eyes, so they stay mirrored: halfway, at 0.5, the left is at 360
    // and the right at -360 degrees. The full 720 degrees is two whole turns, so the eyes end
    // looking as they began.
    s.Append(Tweens::Value(0, 1, EyeRotateTime, [this](float t) {
                 SetRotationZ(eyeLeft, EyeRotateDeg * t);
                 SetRotationZ(eyeRight, -EyeRotateDeg * t);
             }).SetEase(Ease::InOutCubic));
}

void SurprisedEmojiPopupView::DescribeCopy(Engine::CopyDescription<SurprisedEmojiPopupView>& d) {
    d.Base<FaceEmojiPopupViewBase>().Reference(&SurprisedEmojiPopupView::_glasses);
}

void SurprisedEmojiPopupView::AddMainAnimation(Sequence& s) {
    s.AppendInterval(Delay);
    // Mouth, brows and glasses all go out and back together in 0.6 s, so with the delay the main
    // part lasts 0.7 s and each part ends where it started.
    s.Append(OutAndBack(Tweens::LocalScale(mouth, MouthScale, Time).SetEase(Ease::InOutCubic)));
    s.Join(OutAndBack(
        Tweens::AnchoredPositionY(mouth, MouthDeltaY, Time).SetRelative().SetEase(Ease::InOutCubic)));
    for (RectTransform* brow : {eyeBrowLeft, eyeBrowRight}) {
        s.Join(OutAndBack(
            Tweens::AnchoredPositionY(brow, BrowsDeltaY, Time).SetRelative().SetEase(Ease::InOutCubic)));
    }
    // The glasses are optional; the other face parts are used without a check and must be set.
    if (_glasses) {
        s.Join(OutAndBack(Tweens::AnchoredPositionY(_glasses, GlassesDeltaY, Time)
                              .SetRelative()
                              .SetEase(Ease::InOutCubic)));
    }
}

void ThinkingEmojiPopupView::DescribeCopy(Engine::CopyDescription<ThinkingEmojiPopupView>& d) {
    d.Base<FaceEmojiPopupViewBase>().Reference(&ThinkingEmojiPopupView::_hand);
}

void ThinkingEmojiPopupView::AddMainAnimation(Sequence& s) {
    SetRotationZ(_hand, 0);
    SetRotationZ(mouth, 0);
    // The hand comes up to the chin while the brows knit and the mouth tilts.
    s.Append(Tweens::AnchoredPosition(_hand, _HandMove, _TimeIn).SetRelative().SetEase(Ease::OutQuart));
    s.Join(Tweens::LocalRotationZ(_hand, _HandRotZ, _TimeIn).SetEase(Ease::OutQuart));
    s.Join(Move(eyeBrowLeft, _EyebrowLeftMove, _TimeIn));
    s.Join(Move(eyeBrowRight, _EyebrowRightMove, _TimeIn));
    // The brows turn in opposite directions: with _EyebrowRotZ at -10 the left one turns by +10
    // and the right one by -10.
    s.Join(Turn(eyeBrowLeft, -_EyebrowRotZ, _TimeIn));
    s.Join(Turn(eyeBrowRight, _EyebrowRotZ, _TimeIn));
    s.Join(Tweens::LocalRotationZ(mouth, _MouthRotZ, _TimeIn).SetEase(Ease::InOutCubic));
    s.AppendInterval(_TimePause);
    // And back.
    s.Append(Move(_hand, -_HandMove, _TimeOut));
    s.Join(Tweens::LocalRotationZ(_hand, 0, _TimeOut).SetEase(Ease::InOutCubic));
    s.Join(Move(eyeBrowLeft, -_EyebrowLeftMove, _TimeOut));
    s.Join(Move(eyeBrowRight, -_EyebrowRightMove, _TimeOut));
    s.Join(Turn(eyeBrowLeft, _EyebrowRotZ, _TimeOut));
    s.Join(Turn(eyeBrowRight, -_EyebrowRotZ, _TimeOut));
    s.Join(Tweens::LocalRotationZ(mouth, 0, _TimeOutMouth).SetEase(Ease::InOutCubic));
}

void SunglassesEmojiPopupView::DescribeCopy(Engine::CopyDescription<SunglassesEmojiPopupView>& d) {
    d.Base<FaceEmojiPopupViewBase>()
        .Reference(&SunglassesEmojiPopupView::_hand)
        .Reference(&SunglassesEmojiPopupView::_glasses);
}

void SunglassesEmojiPopupView::OnStoreInitial() {
    // These positions serve twice: PrepareAnimation puts the parts back on them, and the last step
    // of the main animation steers hand and glasses to them.
    _handPosInitial = _hand->anchoredPosition();
    _glassesPosInitial = _glasses->anchoredPosition();
    _mouthPosInitial = mouth->anchoredPosition();
}

void SunglassesEmojiPopupView::PrepareAnimation() {
    FaceEmojiPopupViewBase::PrepareAnimation();
    _hand->SetAnchoredPosition(_handPosInitial);
    SetRotationZ(_hand, 0);
    _glasses->SetAnchoredPosition(_glassesPosInitial);
    SetRotationZ(_glasses, 0);
    // A play cut short leaves the wink midway; its moves are relative.
    mouth->SetAnchoredPosition(_mouthPosInitial);
    SetRotationZ(mouth, 0);
    SetScaleY(eyeRight, 1);
}

void SunglassesEmojiPopupView::AddMainAnimation(Sequence& s) {
    // (1) the hand takes a swing back.
    s.Append(Move(_hand, Stage1HandDelta, Stage1Time));
    s.Join(Turn(_hand, Stage1HandRot, Stage1Time));
    // (2) it sweeps up and pushes the glasses onto the forehead.
    const float stage2 = s.Duration();
    // The start of this step was read just before, since this Append lengthens the sequence.
    // Counted from it, the glasses turn from 0 to 0.15 s and move from 0.15 to 0.3 s, arriving
    // together with the hand.
    s.Append(Move(_hand, Stage2HandDelta, Stage2Time));
    s.Join(Turn(_hand, Stage2HandRot, Stage2Time));
    s.Insert(stage2, Turn(_glasses, Stage2GlassesRot, Stage2GlassesTime));
    s.Insert(stage2 + Stage2GlassesDelay,
             Tweens::AnchoredPosition(_glasses, Stage2GlassesDelta, Stage2GlassesTime)
                 .SetRelative()
                 .SetEase(Ease::OutCubic));
    // (3) a wink with a crooked smile, out and back.
    s.Append(OutAndBack(Move(mouth, Stage2SmileDelta, Stage2SmileTime)));
    s.Join(OutAndBack(Turn(mouth, Stage2SmileRot, Stage2SmileTime)));
    s.Join(OutAndBack(Tweens::Value(1, 0, Stage2SmileTime, [this](float v) {
                          SetScaleY(eyeRight, v);
                      }).SetEase(Ease::InOutCubic)));
    // (4) hand and glasses back where they started.
    s.Append(Tweens::AnchoredPosition(_hand, _handPosInitial, Stage3Time).SetEase(Ease::InOutCubic));
    // Fixed targets take back the sum of the relative steps: the hand has moved by (5.6, 20) in
    // all and turned by -10 + 65 = 55 degrees.
    s.Join(Tweens::LocalRotationZ(_hand, 0, Stage3Time).SetEase(Ease::InOutCubic));
    s.Join(Tweens::AnchoredPosition(_glasses, _glassesPosInitial, Stage3Time).SetEase(Ease::InOutCubic));
    s.Join(Tweens::LocalRotationZ(_glasses, 0, Stage3Time).SetEase(Ease::InOutCubic));
}

void PartyEmojiPopupView::DescribeCopy(Engine::CopyDescription<PartyEmojiPopupView>& d) {
    d.Base<FaceEmojiPopupViewBase>()
        .Reference(&PartyEmojiPopupView::_face)
        .Reference(&PartyEmojiPopupView::_faceElement)
        .Reference(&PartyEmojiPopupView::_cone)
        .Reference(&PartyEmojiPopupView::_horn);
}

void PartyEmojiPopupView::OnStoreInitial() {
    _conePosInitial = _cone->anchoredPosition();
}

void PartyEmojiPopupView::PrepareAnimation() {
    FaceEmojiPopupViewBase::PrepareAnimation();
    // The cone's moves are relative, so its position has to be restored as well as its scale.
    _cone->SetAnchoredPosition(_conePosInitial);
    // The block's steps go to fixed values; a play cut short starts at rest.
    SetRotationZ(_face, 0);
    _faceElement->SetLocalScale({1, 1, 1});
    _cone->SetLocalScale({1, 1, 1});
    _horn->SetLocalScale({1, 1, 1});
}

void PartyEmojiPopupView::AddMainAnimation(Sequence& s) {
    // The two stages form a sequence of their own so that they can be played backward as a whole:
    // 0.5 s forward and 0.5 s back. The horn's scale goes 1, 3, 1.5, 3, 1.
    Sequence block = Tweens::NewSequence();
    // (1) the head tilts, the cone lifts and the horn unrolls.
    block.Append(Tweens::LocalRotationZ(_face, Stage1Rot, Stage1Time).SetEase(Ease::InOutCubic));
    block.Join(
        Tweens::AnchoredPosition(_cone, Stage1ConeDelta, Stage1Time).SetRelative().SetEase(Ease::InOutCubic));
    block.Join(Tweens::LocalScale(_cone, Stage1ConeScale, Stage1Time).SetEase(Ease::InOutCubic));
    block.Join(Tweens::LocalScale(_horn, Stage1HornScale, Stage1Time).SetEase(Ease::InOutCubic));
    // (2) the face puffs, the cone settles and the horn draws back.
    block.Append(Tweens::LocalScale(_faceElement, Stage2FaceScale, Stage2Time).SetEase(Ease::InOutCubic));
    block.Join(Tweens::LocalScale(_cone, Stage2ConeScale, Stage2Time).SetEase(Ease::InOutCubic));
    // The two cone moves do not cancel: -2.5 + 3.2 leaves it 0.7 to the side and 4 - 4.2 leaves it
    // 0.2 low. The backward run of the block removes that offset.
    block.Join(
        Tweens::AnchoredPosition(_cone, Stage2ConeDelta, Stage2Time).SetRelative().SetEase(Ease::InOutCubic));
    block.Join(Tweens::LocalScale(_horn, Stage2HornScale, Stage2Time).SetEase(Ease::InOutCubic));
    s.Append(OutAndBack(block));
}

void HandEmojiPopupView::DescribeCopy(Engine::CopyDescription<HandEmojiPopupView>& d) {
    d.Base<EmojiPopupViewBase>().Reference(&HandEmojiPopupView::_graphic);
}

void HandEmojiPopupView::OnAppearAnimation(Sequence& s) {
    // The wave starts with the appear and lasts its 1.5 s from there.
    const float start = s.Duration() - AppearScaleTime;
    s.InsertCallback(start, [this] {
        SetRotationZ(_graphic, 0);
        _graphic->gameObject()->SetActive(true);
    });
    constexpr float swing = HandTime / 6;
    // Six swings of 0.25 s, each to a fixed angle: 20, -20 and so on. The last one stops at -20
    // degrees, so OnSequenceEnd sets the rotation back to 0.
    for (int i = 0; i < 6; ++i) {
        s.Insert(
            start + i * swing,
            Tweens::LocalRotationZ(_graphic, i % 2 == 0 ? 20.0f : -20.0f, swing).SetEase(Ease::InOutSine));
    }
}

void HandEmojiPopupView::AddMainAnimation(Sequence& s) {
    // Counted from the start of the sequence: 0.3 + 1.5 = 1.8 s. A sequence 1.5 s long at this
    // point would wait another 0.3 s; one already long enough gets no pause.
    const float waveEnd = AppearScaleTime + HandTime;
    if (s.Duration() < waveEnd) {
        s.AppendInterval(waveEnd - s.Duration());
    }
    // Takes the hand off before the shared scale-out begins. Finish may call OnSequenceEnd again,
    // which changes nothing, as it only sets fixed values.
    s.AppendCallback([this] { OnSequenceEnd(); });
}

void HandEmojiPopupView::OnSequenceEnd() {
    SetRotationZ(_graphic, 0);
    _graphic->gameObject()->SetActive(false);
}

void DigitsSinglePopupView::DescribeCopy(Engine::CopyDescription<DigitsSinglePopupView>& d) {
    d.Base<EmojiPopupViewBase>()
        .Reference(&DigitsSinglePopupView::_singeCubeRoot)
        .Reference(&DigitsSinglePopupView::_singleCubeAnimated)
        .Reference(&DigitsSinglePopupView::_digit);
}

void DigitsSinglePopupView::SetDigit(std::uint8_t digit) {
    _pending = digit;
    // During a play the cube keeps its number: with 3 showing, a 5 set midway is stored and
    // written by OnSequenceEnd, so the next play shows it. std::to_string takes the byte as a
    // number, not as a character.
    if (!IsPlaying() && _digit) {
        _digit->SetText(std::to_string(digit));
    }
}

void DigitsSinglePopupView::OnAppearAnimation(Sequence& s) {
    _singeCubeRoot->gameObject()->SetActive(true);
    // The pose is set at once, while the root is still at scale 0. The joined tweens then turn the
    // cube from 35 to 55 degrees during the scale-in, and the main part rolls it back to 0.
    _singleCubeAnimated->SetAnchoredPosition({-21.2f, 6});
    SetRotationZ(_singleCubeAnimated, SingleStartRot);
    s.Join(Tweens::LocalRotationZ(_singleCubeAnimated, SingleStage0Rot, SingleStage0Time));
    s.Join(Tweens::AnchoredPosition(_singleCubeAnimated, {-29.5f, 5.5f}, SingleStage0Time)
               .SetEase(Curve({0.69f, -0.45f}, {-0.9f, 1.71f})));
}

void DigitsSinglePopupView::AddMainAnimation(Sequence& s) {
    s.Append(Tweens::LocalRotationZ(_singleCubeAnimated, 0, SingleStage1Time));
    s.Join(Tweens::AnchoredPosition(_singleCubeAnimated, {0, 0}, SingleStage1Time)
               .SetEase(Curve({0.25f, 0.1f}, {0.25f, 2.0f})));
    s.AppendInterval(SingleEndWait);
}

void DigitsSinglePopupView::OnSequenceEnd() {
    _singeCubeRoot->gameObject()->SetActive(false);
    // Zero, the starting value, means that no digit was set, and the text stays as it is.
    if (_digit && _pending != 0) {
        _digit->SetText(std::to_string(_pending));
    }
}

void DigitsDoublePopupView::DescribeCopy(Engine::CopyDescription<DigitsDoublePopupView>& d) {
    d.Base<EmojiPopupViewBase>()
        .Reference(&DigitsDoublePopupView::_doubleCubesRoot)
        .Reference(&DigitsDoublePopupView::_doubleFirstCubeAnimated)
        .Reference(&DigitsDoublePopupView::_doubleSecondCubeAnimated)
        .Reference(&DigitsDoublePopupView::_digitFirst)
        .Reference(&DigitsDoublePopupView::_digitSecond);
}

void DigitsDoublePopupView::SetDigits(std::uint8_t first, std::uint8_t second) {
    _pendingFirst = first;
    _pendingSecond = second;
    if (!IsPlaying()) {
        // Borrows OnSequenceEnd to write both digits. That also switches the cubes off, so the
        // next line shows them again if the popup's own object is on.
        OnSequenceEnd();
        _doubleCubesRoot->gameObject()->SetActive(gameObject()->activeSelf());
    }
}

void DigitsDoublePopupView::OnAppearAnimation(Sequence& s) {
    _doubleCubesRoot->gameObject()->SetActive(true);
    _doubleFirstCubeAnimated->SetAnchoredPosition({-23, 6});
    SetRotationZ(_doubleFirstCubeAnimated, DoubleFirstStartRot);
    _doubleSecondCubeAnimated->SetAnchoredPosition({23, 6});
    SetRotationZ(_doubleSecondCubeAnimated, DoubleSecondStartRot);
    const auto stage0 = Curve({0.25f, 0.1f}, {0.25f, 1});
    s.Join(Tweens::LocalRotationZ(_doubleFirstCubeAnimated, DoubleFirstStage0Rot, DoubleFirstStage0Time));
    s.Join(
        Tweens::AnchoredPosition(_doubleFirstCubeAnimated, {-32, 6}, DoubleFirstStage0Time).SetEase(stage0));
    s.Join(Tweens::LocalRotationZ(_doubleSecondCubeAnimated, DoubleSecondStage0Rot, DoubleSecondStage0Time));
    s.Join(
        Tweens::AnchoredPosition(_doubleSecondCubeAnimated, {33, 6}, DoubleSecondStage1Time).SetEase(stage0));
}

void DigitsDoublePopupView::AddMainAnimation(Sequence& s) {
    const float start = s.Duration();
    s.Insert(start, Tweens::LocalRotationZ(_doubleFirstCubeAnimated, 0, DoubleFirstStage1Time));
    s.Insert(start, Tweens::AnchoredPosition(_doubleFirstCubeAnimated, {0, 0}, DoubleFirstStage1Time)
                        .SetEase(Curve({0.25f, 0.1f}, {0.25f, 1.4f})));
    // The second cube sets off 0.09 s after the first and takes two steps: in 0.2 s it swings past
    // upright to 11 degrees and past its place to (-3, -4), then settles at 0 in 0.3 s. It comes
    // to rest 0.59 s after the start, the first cube after 0.3 s.
    const float second = start + DoubleSecondStage1Delay;
    s.Insert(second, Tweens::LocalRotationZ(_doubleSecondCubeAnimated, DoubleSecondStage1Rot,
                                            DoubleSecondStage1Time));
    s.Insert(second, Tweens::AnchoredPosition(_doubleSecondCubeAnimated, {-3, -4}, DoubleSecondStage1Time)
                         .SetEase(Curve({0.25f, 0.1f}, {0.25f, 1})));
    const float third = second + DoubleSecondStage1Time;
    s.Insert(third, Tweens::LocalRotationZ(_doubleSecondCubeAnimated, 0, DoubleSecondStage2Time));
    s.Insert(third, Tweens::AnchoredPosition(_doubleSecondCubeAnimated, {0, 0}, DoubleSecondStage2Time)
                        .SetEase(Curve({0.0001f, 0.4f}, {0.3f, 2.2f})));
    s.AppendInterval(DoubleEndWait);
}

void DigitsDoublePopupView::OnSequenceEnd() {
    _doubleCubesRoot->gameObject()->SetActive(false);
    // The first digit decides for both: 0 leaves both texts alone, while a second digit of 0 is
    // written, so 1 and 0 show as 10.
    if (_pendingFirst != 0) {
        if (_digitFirst) {
            _digitFirst->SetText(std::to_string(_pendingFirst));
        }
        if (_digitSecond) {
            _digitSecond->SetText(std::to_string(_pendingSecond));
        }
    }
}

} // namespace Corvane::Tallyrun::GameUi
