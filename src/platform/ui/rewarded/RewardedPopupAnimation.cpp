/*
 * Builds the rewarded popup's show and hide as tween sequences, and keeps a second component
 * turning while it is enabled. PlayShow and PlayHide both stop the stored sequence, join tweens
 * for whichever targets still resolve, and pass the result to Run, which stores it for the next
 * call to stop. The bottom flag picks the branch when a play starts, so it has to be set before
 * that. RotationObject follows the same stop, build and store pattern, driven by enabling and
 * disabling.
 */
#include "platform/ui/rewarded/RewardedPopupAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/UiTweenUtils.h"

namespace Corvane::Platform {

using namespace Corvane::Engine;

namespace {

constexpr float BackgroundFade = 0.3f;
constexpr float CentredShow = 0.4f;
constexpr float Overshoot = 2;
constexpr float Hide = 0.2f;
constexpr float BottomPanelFade = 0.2f;
constexpr float BottomRise = 0.35f;
constexpr float BottomFall = 0.4f;

// Built on the first call and shared afterwards by the bottom layout's fades and its fall.
const EaseCurve& CurveA() {
    static const EaseCurve curve = UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    return curve;
}
const EaseCurve& CurveB() {
    static const EaseCurve curve = UiElements::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}

} // namespace

// The stored sequence is not described here: it belongs to one running instance and its targets.
void RewardedPopupAnimation::DescribeCopy(CopyDescription<RewardedPopupAnimation>& d) {
    d.Base<Behaviour>()
        .Reference(&RewardedPopupAnimation::_background)
        .Reference(&RewardedPopupAnimation::_content)
        .Reference(&RewardedPopupAnimation::_contentRt)
        .Reference(&RewardedPopupAnimation::_fullRt)
        .Field(&RewardedPopupAnimation::_bottomOffsetForBottomContent)
        .Field(&RewardedPopupAnimation::_isBottomPopup);
}

// Takes the finished sequence last, so that both play methods get the same time, link and
// completion handling. An empty onComplete is allowed.
void RewardedPopupAnimation::Run(Sequence sequence, std::function<void()> onComplete) {
    sequence.SetIgnoreTimeScale().SetLink(gameObject());
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
    _sequence = sequence;
}

// The two branches call showLogic at different points. Centred, the panel is already transparent
// and small when it runs; at the bottom it runs first, because the panel's height is measured
// further down.
void RewardedPopupAnimation::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    UiElements::UiTweenUtils::SafeKill(_sequence);
    CanvasGroup* background = _background.Get();
    CanvasGroup* content = _content.Get();
    RectTransform* panel = _contentRt.Get();
    Sequence sequence = Tweens::NewSequence();
    if (!_isBottomPopup) {
        if (background)
            background->SetAlpha(0);
        if (content)
            content->SetAlpha(0);
        if (panel)
            panel->SetLocalScale({StartScale, StartScale, 1});
        if (showLogic)
            showLogic();
        // A bottom show leaves the panel anchored to the lower edge, so the centred one sets
        // anchors, pivot and position afresh.
        if (panel) {
            panel->SetAnchorMin({0.5f, 0.5f});
            panel->SetAnchorMax({0.5f, 0.5f});
            panel->SetPivot({0.5f, 0.5f});
            panel->SetAnchoredPosition({0, 0});
        }
        if (background)
            sequence.Join(Tweens::Alpha(background, 1, BackgroundFade).SetEase(Ease::InOutCirc));
        if (content)
            sequence.Join(Tweens::Alpha(content, 1, CentredShow).SetEase(Ease::OutBack, Overshoot));
        // OutBack carries the scale from 0.785 past 1 before it settles there.
        if (panel)
            sequence.Join(
                Tweens::LocalScale(panel, Vector3{1, 1, 1}, CentredShow).SetEase(Ease::OutBack, Overshoot));
    } else {
        if (showLogic)
            showLogic();
        if (background)
            background->SetAlpha(0);
        if (content)
            content->SetAlpha(0);
        if (background)
            sequence.Join(Tweens::Alpha(background, 1, BackgroundFade).SetEase(CurveA()));
        if (content)
            sequence.Join(Tweens::Alpha(content, 1, BottomPanelFade).SetEase(CurveA()));
        if (panel) {
            // Undoes a small scale that an interrupted centred animation may have left.
            panel->SetLocalScale({1, 1, 1});
            panel->SetAnchorMin({0.5f, 0});
            panel->SetAnchorMax({0.5f, 0});
            panel->SetPivot({0.5f, 0});
            const float height = panel->rect().height;
            // With the pivot on the lower edge, a panel 300 high starts at -150, half of it below
            // the parent's bottom.
            panel->SetAnchoredPosition({0, -height / 2});
            // The sheet rests above the safe area's lower edge: an inset of 34 and the default
            // offset of 4 end at 38. Without _fullRt the inset counts as 0.
            float bottom = 0;
            if (RectTransform* full = _fullRt.Get())
                bottom = Utils::ScreenUtils::ScaledSafeArea(*full).yMin();
            sequence.Join(
                Tweens::AnchoredPosition(panel, {0, bottom + _bottomOffsetForBottomContent}, BottomRise)
                    .SetEase(CurveB()));
        }
    }
    Run(sequence, std::move(onComplete));
}

void RewardedPopupAnimation::PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) {
    UiElements::UiTweenUtils::SafeKill(_sequence);
    CanvasGroup* background = _background.Get();
    CanvasGroup* content = _content.Get();
    RectTransform* panel = _contentRt.Get();
    Sequence sequence = Tweens::NewSequence();
    if (!_isBottomPopup) {
        if (background)
            sequence.Join(Tweens::Alpha(background, 0, Hide).SetEase(Ease::OutCubic));
        if (content)
            sequence.Join(Tweens::Alpha(content, 0, Hide).SetEase(Ease::OutCubic));
        if (panel)
            sequence.Join(
                Tweens::LocalScale(panel, Vector3{StartScale, StartScale, 1}, Hide).SetEase(Ease::OutCubic));
        // The next show starts from the panel's own look.
        hideLogic = [content = _content, panel = _contentRt, hideLogic = std::move(hideLogic)] {
            // Runs after the tweens, so the handles are resolved again instead of keeping raw
            // pointers. Alpha and scale return to 1 before the caller's hide logic sees the panel.
            if (CanvasGroup* c = content.Get())
                c->SetAlpha(1);
            if (RectTransform* p = panel.Get())
                p->SetLocalScale({1, 1, 1});
            if (hideLogic)
                hideLogic();
        };
    } else {
        if (background)
            sequence.Join(Tweens::Alpha(background, 0, Hide).SetEase(CurveA()));
        if (content)
            sequence.Join(Tweens::Alpha(content, 0, Hide).SetEase(CurveA()));
        if (panel) {
            // The fall takes 0.4 and the fades 0.2, so the panel is already transparent halfway
            // down, while completion waits for the fall.
            sequence.Join(
                Tweens::AnchoredPositionY(panel, -panel->rect().height / 2, BottomFall).SetEase(CurveA()));
        }
    }
    Run(sequence, [hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        if (hideLogic)
            hideLogic();
        if (onComplete)
            onComplete();
    });
}

void RewardedPopupAnimation::OnDestroy() {
    UiElements::UiTweenUtils::SafeKill(_sequence);
}

void RotationObject::DescribeCopy(CopyDescription<RotationObject>& d) {
    d.Base<Behaviour>().Field(&RotationObject::_cycleTime);
}

// Two linear half turns make one cycle: with _cycleTime 1, each takes 0.5. The end at -360 looks
// the same as the start at 0, so restarting the loop shows no jump.
void RotationObject::OnEnable() {
    UiElements::UiTweenUtils::SafeKill(_sequence);
    transform()->SetLocalEulerAngles({0, 0, 0});
    const float half = _cycleTime / 2;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(
        Tweens::LocalRotationZ(transform(), -180, half, RotateMode::MultiTurn).SetEase(Ease::Linear));
    sequence.Append(
        Tweens::LocalRotationZ(transform(), -360, half, RotateMode::MultiTurn).SetEase(Ease::Linear));
    // A loop count of -1 repeats without end, so the sequence has to be killed from outside, as
    // OnDisable and OnDestroy do.
    sequence.SetLoops(-1, LoopType::Restart).SetIgnoreTimeScale().SetLink(gameObject());
    _sequence = sequence;
}

void RotationObject::OnDisable() {
    UiElements::UiTweenUtils::SafeKill(_sequence);
}
void RotationObject::OnDestroy() {
    UiElements::UiTweenUtils::SafeKill(_sequence);
}

} // namespace Corvane::Platform
