/*
 * Shows and hides a tag's bubble by tweening the alpha of its canvas group and the position of the
 * same object. ShowTooltip stops the running fade and slide, measures the text to decide whether
 * it must wrap, then fades the bubble in and schedules HideToolTip. Start records the resting
 * position that ShowTooltip returns to, so it has to run before the first show.
 */
#include "game_ui/window/bonus/BonusModificatorTagTooltipView.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutRebuilder.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/bonus/BonusEases.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

void BonusModificatorTagTooltipView::DescribeCopy(
    Engine::CopyDescription<BonusModificatorTagTooltipView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BonusModificatorTagTooltipView::_toolTipCanvasGroup)
        .Reference(&BonusModificatorTagTooltipView::_text)
        .Reference(&BonusModificatorTagTooltipView::_textRectTransform)
        .Reference(&BonusModificatorTagTooltipView::_tooltipBaseRectTransform)
        .Reference(&BonusModificatorTagTooltipView::_tooltipRectTransform)
        .Reference(&BonusModificatorTagTooltipView::_lastTale)
        .Reference(&BonusModificatorTagTooltipView::_defaultTale)
        .Reference(&BonusModificatorTagTooltipView::_textLayoutElement)
        .Field(&BonusModificatorTagTooltipView::_tooltipMaxWidth);
}

// HideToolTip leaves the group shifted by TooltipMoveDelta, so the resting place is remembered
// here rather than read back at each show.
void BonusModificatorTagTooltipView::Start() {
    if (_toolTipCanvasGroup) {
        _tooltipStartPos = _toolTipCanvasGroup->gameObject()->rectTransform()->anchoredPosition();
    }
}

// Also true during a fade, as long as some alpha is left.
bool BonusModificatorTagTooltipView::IsShown() const {
    return _toolTipCanvasGroup && _toolTipCanvasGroup->alpha() > 0;
}

bool BonusModificatorTagTooltipView::ShownThisFrame() const {
    return _shownFrame == Engine::Time::frameCount();
}

void BonusModificatorTagTooltipView::ShowTooltip(const std::string& text, bool isLastTag, int index) {
    if (!_toolTipCanvasGroup || !_text) {
        return;
    }
    _shownFrame = Engine::Time::frameCount();
    Engine::Tweens::KillTarget(_toolTipCanvasGroup);
    Engine::RectTransform* group = _toolTipCanvasGroup->gameObject()->rectTransform();
    Engine::Tweens::KillTarget(group);
    // Drops the limit of the previous text; otherwise the measurement below would see that width
    // and not the natural one.
    if (_textLayoutElement) {
        _textLayoutElement->SetPreferredWidth(-1);
    }
    _text->SetText(text);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_textRectTransform);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_tooltipBaseRectTransform);
    // An index of -1 or one beyond the list gives 0, which means no limit.
    const float maxWidth = index >= 0 && static_cast<std::size_t>(index) < _tooltipMaxWidth.size()
                               ? _tooltipMaxWidth[static_cast<std::size_t>(index)]
                               : 0;
    // With a limit of 100, a text 120 wide is set to 100 and wraps, while one 80 wide keeps its
    // own width. Tablets are not limited.
    if (_textLayoutElement && maxWidth > 0 &&
        Engine::LayoutUtility::GetPreferredWidth(_textRectTransform) >= maxWidth &&
        !Corvane::Utils::ScreenUtils::IsTablet()) {
        _textLayoutElement->SetPreferredWidth(maxWidth);
    }
    // The preferred width may just have changed, so text and base are laid out again, inner one
    // first, before the bubble is seen.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_textRectTransform);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_tooltipBaseRectTransform);
    if (_lastTale) {
        _lastTale->SetActive(isLastTag);
    }
    if (_defaultTale) {
        _defaultTale->SetActive(!isLastTag);
    }
    if (_tooltipRectTransform) {
        _tooltipRectTransform->SetAnchoredPosition({isLastTag ? TooltipLastPosition : TooltipDefaultPosition,
                                                    _tooltipRectTransform->anchoredPosition().y});
    }
    // Undoes the shift left by an earlier hide, which would otherwise add up from show to show.
    group->SetAnchoredPosition(_tooltipStartPos);
    _toolTipCanvasGroup->SetBlocksRaycasts(true);
    _toolTipCanvasGroup->SetInteractable(true);
    Engine::Tweens::Alpha(_toolTipCanvasGroup, 1, TooltipAnimationTime).SetEase(BonusEases::TooltipAppear());
    // Slides in from the offset: with a resting y of 0 it runs from 8 to 0.
    Engine::Tweens::AnchoredPositionY(group, _tooltipStartPos.y, TooltipAnimationTime)
        .From(_tooltipStartPos.y + TooltipMoveDelta)
        .SetEase(BonusEases::TooltipAppear());
    // On real time, so a paused game still hides it; owned by the group so
    // killing the group's tweens cancels it.
    Engine::Tweens::DelayedCall(
        TooltipHideAfterTime, [this] { HideToolTip(true); }, true)
        .SetLink(_toolTipCanvasGroup->gameObject())
        .SetId(Engine::TweenId(_toolTipCanvasGroup));
}

void BonusModificatorTagTooltipView::HideToolTip(bool afterDelay) {
    // The delayed call can also lead here, so the group's object is checked before it is used.
    if (!_toolTipCanvasGroup || _toolTipCanvasGroup->gameObject()->IsDestroyed()) {
        return;
    }
    Engine::RectTransform* group = _toolTipCanvasGroup->gameObject()->rectTransform();
    // The sum makes all three kills run, where a short-circuiting test could skip some. A pending
    // hide timer counts as alive, so a bubble that is fully shown and no longer moving can still
    // be closed early.
    const int alive = Engine::Tweens::KillTarget(_toolTipCanvasGroup) + Engine::Tweens::KillTarget(group) +
                      Engine::Tweens::KillId(Engine::TweenId(_toolTipCanvasGroup));
    // The timer's own call skips this test, because by then the fade-in is over and nothing else
    // may be left to count.
    if (!afterDelay && alive == 0) {
        return;
    }
    Engine::Tweens::Alpha(_toolTipCanvasGroup, 0, TooltipAnimationTime).SetEase(BonusEases::CurveDefault());
    Engine::Tweens::AnchoredPosition(group, group->anchoredPosition() + Engine::Vector2{0, TooltipMoveDelta},
                                     TooltipAnimationTime)
        .SetEase(BonusEases::CurveDefault());
    // Switched off as the fade begins, so the vanishing bubble stops taking input at once.
    _toolTipCanvasGroup->SetBlocksRaycasts(false);
    _toolTipCanvasGroup->SetInteractable(false);
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
