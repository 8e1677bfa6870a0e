/*
 * Fills one tag from a bonus, animates it in and out, and opens its tooltip on a tap. Setup keeps
 * the tooltip text and two callbacks, and OnClick calls those at the tap, so the tag's index and
 * whether it is last are as current as the callbacks' answers. Show and Hide build tweens linked
 * to the game object. Setup and Clear undo the scale and position that those tweens leave behind.
 */
#include "game_ui/window/bonus/BonusModificatorTagView.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/bonus/BonusEases.h"
#include "game_ui/window/bonus/BonusModificatorTagTooltipView.h"
#include "ui/helpers/VaneButton.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

constexpr float ShowSeconds = 0.3f;
constexpr float HideSeconds = 0.15f;
// The lift outlasts the fade: with withUp the tag is already transparent at 0.15 s, but the
// sequence from Hide ends at 0.3 s.
constexpr float HideUpSeconds = 0.3f;
constexpr float HideUpY = 10;

} // namespace

void BonusModificatorTagView::DescribeCopy(Engine::CopyDescription<BonusModificatorTagView>& d) {
    // Lists the parts set by the template; what Setup stores is not listed.
    d.Base<Engine::Behaviour>()
        .Reference(&BonusModificatorTagView::_icon)
        .Reference(&BonusModificatorTagView::_text)
        .Reference(&BonusModificatorTagView::_canvasGroup)
        .Reference(&BonusModificatorTagView::_rectTransform)
        .Reference(&BonusModificatorTagView::_tooltipView)
        .Reference(&BonusModificatorTagView::_button);
}

void BonusModificatorTagView::Start() {
    if (_button) {
        _button->Subscribe([this] { OnClick(); });
    }
}

void BonusModificatorTagView::OnDestroy() {
    if (_button) {
        _button->UnsubscribeAll();
    }
}

void BonusModificatorTagView::OnClick() {
    OnTagClick.Invoke();
    if (_tooltipView) {
        // Without the callbacks the tag counts as not last and has index 0.
        _tooltipView->ShowTooltip(_tooltipText, _isLastTagFunc && _isLastTagFunc(this),
                                  _getIndexFunc ? _getIndexFunc(this) : 0);
    }
}

void BonusModificatorTagView::Setup(const BonusIcon& icon, const std::string& text, std::string tooltipText,
                                    std::function<bool(const BonusModificatorTagView*)> isLastTag,
                                    const BonusModificatorData& bonus,
                                    std::function<int(const BonusModificatorTagView*)> getIndex) {
    if (_icon) {
        _icon->SetSprite(icon);
    }
    if (_text) {
        // An empty text switches the whole text object off, and a later non-empty one switches it
        // on again.
        _text->gameObject()->SetActive(!text.empty());
        _text->SetText(text);
    }
    // Hide leaves the scale at 0.8 and may leave the tag lifted, so a reused tag starts from a
    // neutral pose.
    _rectTransform->SetLocalScale({1, 1, 1});
    _rectTransform->SetLocalPosition({0, 0, 0});
    _tooltipText = std::move(tooltipText);
    _isLastTagFunc = std::move(isLastTag);
    _getIndexFunc = std::move(getIndex);
    _bonusModificatorData = bonus;
    _hasBonus = true;
}

std::optional<Engine::Tween> BonusModificatorTagView::Show(bool instant) {
    // A Hide still running would go on pulling the alpha to 0 and the scale to 0.8, so both
    // targets are freed first, also for an instant show.
    Engine::Tweens::KillTarget(_canvasGroup);
    Engine::Tweens::KillTarget(_rectTransform);
    if (instant) {
        _canvasGroup->SetAlpha(1);
        return std::nullopt;
    }
    _canvasGroup->SetAlpha(0);
    _rectTransform->SetLocalScale({0.5f, 0.5f, 0.5f});
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Join(
        Engine::Tweens::LocalScale(_rectTransform, 1, ShowSeconds).SetEase(BonusEases::CurveDefault()));
    sequence.Join(Engine::Tweens::Alpha(_canvasGroup, 1, ShowSeconds).SetEase(BonusEases::CurveDefault()));
    sequence.SetLink(gameObject());
    return sequence;
}

Engine::Tween BonusModificatorTagView::Hide(bool withUp) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Join(
        Engine::Tweens::LocalScale(_rectTransform, 0.8f, HideSeconds).SetEase(BonusEases::CurveDefault()));
    sequence.Join(Engine::Tweens::Alpha(_canvasGroup, 0, HideSeconds).SetEase(BonusEases::CurveDefault()));
    if (withUp) {
        sequence.Join(Engine::Tweens::AnchoredPositionY(_rectTransform, HideUpY, HideUpSeconds)
                          .SetEase(BonusEases::CurveDefault()));
    }
    sequence.SetLink(gameObject());
    return sequence;
}

// Hides the tag at once. The stored bonus and callbacks stay as they were, so HasBonus tells
// whether the data still counts.
void BonusModificatorTagView::Clear() {
    _canvasGroup->SetAlpha(0);
    if (_text) {
        _text->gameObject()->SetActive(false);
    }
    _rectTransform->SetLocalScale({1, 1, 1});
    _rectTransform->SetLocalPosition({0, 0, 0});
    _hasBonus = false;
}

void BonusModificatorTagView::HideTooltip() {
    if (_tooltipView) {
        _tooltipView->HideToolTip(false);
    }
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
