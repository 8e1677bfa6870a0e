/*
 * Switches the nine digits between their number and their check mark, at once or by tweens, and
 * plays their staggered return at the end of a game. The panel maps a digit to its DigitValueView,
 * which hides the number by alpha and the check by scale. Show records the alphas that the later
 * animations start from or return to, so StartDigitsValue resets every digit before it marks the
 * finished ones. The return animation is kept in one sequence, which is killed before a reset or a
 * new return so that two do not drive the same digits.
 */
#include "game_ui/window/digits/DigitsPanelView.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/components/Popover.h"
#include "ui/helpers/Curves.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

namespace Tweens = Engine::Tweens;

namespace {

Engine::Tween Eased(Engine::Tween tween) {
    return tween.SetEase(UI::Curves::Default());
}

} // namespace

void DigitValueView::DescribeCopy(Engine::CopyDescription<DigitValueView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&DigitValueView::Digit)
        .Reference(&DigitValueView::CheckIconTransform)
        .Reference(&DigitValueView::CheckIcon);
}

float DigitValueView::DigitAlpha() const {
    return Digit ? Digit->color().a : 0;
}

float DigitValueView::CheckScale() const {
    return CheckIconTransform ? CheckIconTransform->localScale().x : 0;
}

void DigitValueView::SetDigitAlpha(float alpha) {
    Engine::Color color = Digit->color();
    color.a = alpha;
    Digit->SetColor(color);
}

void DigitValueView::SetCheckAlpha(float alpha) {
    Engine::Color color = CheckIcon->color();
    color.a = alpha;
    CheckIcon->SetColor(color);
}

void DigitValueView::Show() {
    Tweens::KillTarget(this);
    _digitStartAlpha = 1;
    // An alpha of zero is not taken over, because the check would then stay invisible in every
    // later animation; the last usable value is kept instead.
    _checkStartAlpha = CheckIcon->color().a > 0 ? CheckIcon->color().a : _checkStartAlpha;
    SetDigitAlpha(_digitStartAlpha);
    SetCheckAlpha(_checkStartAlpha);
    CheckIconTransform->SetLocalScale({0, 0, 0});
}

void DigitValueView::HideDigitInstantly() {
    SetDigitAlpha(0);
    CheckIconTransform->SetLocalScale({1, 1, 1});
}

// Both start values are set first, so the animation looks the same whatever state the digit was
// in. The fade runs from 0 to 0.3 s and the check grows from 0.04 to 0.34 s, so the two overlap.
void DigitValueView::HideDigit() {
    SetDigitAlpha(_digitStartAlpha);
    CheckIconTransform->SetLocalScale({0, 0, 0});
    Engine::Sequence s = Tweens::NewSequence();
    s.SetLink(gameObject());
    s.Append(Eased(Tweens::Alpha(Digit, 0, HideTextFadeTime)));
    s.Insert(ShowCheckScaleDelay, Eased(Tweens::LocalScale(CheckIconTransform, 1.0f, ShowCheckScaleTime)));
}

Engine::Sequence DigitValueView::ShowDigitFirstStage() {
    Engine::Sequence s = Tweens::NewSequence();
    s.SetLink(gameObject());
    // Set when the sequence reaches this point, not when it is built, since the panel may insert
    // it with a delay.
    s.AppendCallback([this] {
        CheckIconTransform->SetLocalScale({1, 1, 1});
        SetCheckAlpha(_checkStartAlpha);
    });
    // The end value is relative to the recorded alpha: a check at 0.8 dims to 0.4. The fade takes
    // 0.3 s and the shrinking 0.2 s, so the stage lasts 0.3 s.
    s.Append(Eased(
        Tweens::Alpha(CheckIcon, _checkStartAlpha * HideCheckStage1FadeEndValue, HideCheckStage1FadeTime)));
    s.Join(Eased(Tweens::LocalScale(CheckIconTransform, 0.8f, HideCheckStage1Time)));
    return s;
}

Engine::Sequence DigitValueView::ShowDigitSecondStage() {
    Engine::Sequence s = Tweens::NewSequence();
    s.SetLink(gameObject());
    s.AppendCallback([this] { SetDigitAlpha(0); });
    s.Append(Eased(Tweens::Alpha(Digit, _digitStartAlpha, ShowTextFadeTime)));
    // The check regains its full alpha while it shrinks to nothing, so it ends hidden by scale
    // alone and is ready for the next HideDigit, which does not set the alpha.
    s.Join(Eased(Tweens::Alpha(CheckIcon, _checkStartAlpha, HideCheckStage2Time)));
    s.Join(Eased(Tweens::LocalScale(CheckIconTransform, 0.0f, HideCheckStage2Time)));
    return s;
}

void DigitsPanelView::DescribeCopy(Engine::CopyDescription<DigitsPanelView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&DigitsPanelView::Digits)
        .Reference(&DigitsPanelView::popOver)
        .Reference(&DigitsPanelView::popOverStartPos);
}

// Gives null for 0, for a digit beyond the row and for a view that is gone; callers skip the digit
// then.
DigitValueView* DigitsPanelView::ViewOf(std::uint8_t digit) const {
    if (digit < 1 || digit > Digits.size()) {
        return nullptr;
    }
    return Digits[digit - 1].Get();
}

void DigitsPanelView::Show() {
    SetShown(true);
}

void DigitsPanelView::Hide() {
    SetShown(false);
}

void DigitsPanelView::SetShown(bool shown) {
    // Without a real change there is no callback, so repeated Show or Hide calls do not make the
    // listener redo its work.
    if (gameObject()->activeSelf() == shown) {
        return;
    }
    gameObject()->SetActive(shown);
    if (ShownChanged) {
        ShownChanged();
    }
}

void DigitsPanelView::ShowPopover() {
    if (!popOver) {
        return;
    }
    popOver->gameObject()->SetActive(true);
    Popover::Params par;
    // Held by handle and looked up at each call, so the popover gets null and not a dangling
    // pointer if the point is destroyed.
    par.Target = [at = Engine::Handle<Engine::RectTransform>(popOverStartPos)] { return at.Get(); };
    par.AllowedPositions = Popover::ArrowPositionType::TopMiddle;
    par.FramesToIgnoreTouches = 2;
    par.AnimationKind = PopOverAnimation::AnimationKind::FadeAndMove;
    par.AnimationKindHide = PopOverAnimation::AnimationKind::FadeAndMove;
    par.PopoverStyle = Popover::Style::Dark;
    par.Resizing = Popover::ResizingType::FixedWidth;
    popOver->Show(std::move(par));
}

void DigitsPanelView::SetDefaultValuesForDigits() {
    // A return still running would go on writing alphas and scales over the values set below.
    _returning.Kill(false);
    for (const auto& handle : Digits) {
        if (DigitValueView* view = handle.Get()) {
            view->Show();
        }
    }
}

void DigitsPanelView::StartDigitsValue(const std::vector<std::uint8_t>& finished) {
    // The reset comes first; done afterwards, it would bring the finished digits back. With {3,
    // 7}, all nine show their number, then 3 and 7 turn to checks.
    SetDefaultValuesForDigits();
    for (const std::uint8_t digit : finished) {
        if (DigitValueView* view = ViewOf(digit)) {
            view->HideDigitInstantly();
        }
    }
}

void DigitsPanelView::DigitRemoved(std::uint8_t digit) {
    if (DigitValueView* view = ViewOf(digit)) {
        view->HideDigit();
    }
}

void DigitsPanelView::DigitsRemoved(std::uint8_t first, std::uint8_t second) {
    DigitRemoved(first);
    DigitRemoved(second);
}

void DigitsPanelView::PlayEndGameAnimation(const std::vector<std::uint8_t>& removed) {
    _returning.Kill(false);
    Engine::Sequence stage1 = Tweens::NewSequence();
    Engine::Sequence stage2 = Tweens::NewSequence();
    for (std::uint8_t digit = 1; digit <= Digits.size(); ++digit) {
        DigitValueView* view = ViewOf(digit);
        if (!view || std::find(removed.begin(), removed.end(), digit) != removed.end()) {
            continue;
        }
        // The delay follows the digit and not its place among those returning, so a skipped digit
        // leaves a gap. Digit 9 starts stage one at 8 * 0.05 = 0.4 s and ends it at 0.7 s.
        stage1.Insert((digit - 1) * HideDelayBetweenStage1, view->ShowDigitFirstStage());
        stage2.Insert((digit - 1) * HideDelayBetweenStage2, view->ShowDigitSecondStage());
    }
    _returning = Tweens::NewSequence();
    _returning.SetLink(gameObject());
    _returning.Append(stage1);
    // Appended, so no number fades in before the last check has dimmed. With digit 9 returning,
    // stage two begins at 0.7 s and ends at 0.7 + 0.32 + 0.3 = 1.32 s.
    _returning.Append(stage2);
}

} // namespace Corvane::Tallyrun::GameUi
