/*
 * Writes the moves count into the counter and fits the frame to it, either by measuring the text
 * or from two stored layouts chosen by the advert badge. Configure changes both at once, while
 * UpdateCurrencyAnimated builds a tween sequence that swaps the text halfway and is kept so that a
 * later change can finish it first. The sizing calls read whether the badge is active, so
 * SetAdsBadgeState has to come before them.
 */
#include "events/water_sort/ui/WaterSortEventScreenCurrencyConfigurator.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/water_sort/ui/WaterSortCurves.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

constexpr float CurrencyScaleMin = 0.75f;
constexpr float CurrencyUpdateDuration = 0.15f;
// Twice the pulse's one-way time, so the frame reaches its width just as the number is back at
// full size.
constexpr float CurrencyParentUpdateDuration = 0.3f;

using WaterSortCurves::DefaultEase;

void SetWidth(Engine::RectTransform* rt, float width) {
    if (rt) {
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    }
}

} // namespace

void WaterSortEventScreenCurrencyConfigurator::DescribeCopy(
    Engine::CopyDescription<WaterSortEventScreenCurrencyConfigurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortEventScreenCurrencyConfigurator::_root)
        .Reference(&WaterSortEventScreenCurrencyConfigurator::_button)
        .Reference(&WaterSortEventScreenCurrencyConfigurator::_icon)
        .Reference(&WaterSortEventScreenCurrencyConfigurator::_text)
        .Reference(&WaterSortEventScreenCurrencyConfigurator::_adsContent)
        .Field(&WaterSortEventScreenCurrencyConfigurator::_layout)
        .Field(&WaterSortEventScreenCurrencyConfigurator::_updateContentSize)
        .Field(&WaterSortEventScreenCurrencyConfigurator::_default)
        .Field(&WaterSortEventScreenCurrencyConfigurator::_adsBadge);
}

// Without an icon the width counts as 0, though the layout's space beside it stays in the frame.
float WaterSortEventScreenCurrencyConfigurator::IconWidth() const {
    const Engine::Image* icon = _icon.Get();
    return icon ? icon->rectTransform()->rect().width : 0;
}

// Only switches the badge; the frame keeps its width until the next sizing call.
void WaterSortEventScreenCurrencyConfigurator::SetAdsBadgeState(bool isEnabled) {
    if (Engine::RectTransform* badge = _adsContent.Get()) {
        badge->gameObject()->SetActive(isEnabled);
    }
}

void WaterSortEventScreenCurrencyConfigurator::Configure(const std::string& formattedCount) {
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetText(formattedCount);
    }
    if (_updateContentSize) {
        UpdateSizeDynamic();
    } else {
        UpdateConstantSize();
    }
}

// Uses the text as it stands, so the new number has to be set before this call. The number's own
// rectangle gets its bare width, the frame that width plus the spacing, the icon and an active
// badge.
void WaterSortEventScreenCurrencyConfigurator::UpdateSizeDynamic() {
    Engine::TextComponent* text = _text.Get();
    if (!text) {
        return;
    }
    const float width = text->preferredWidth();
    const Engine::RectTransform* badge = _adsContent.Get();
    const bool withBadge = badge && badge->gameObject()->activeSelf();
    SetWidth(_root.Get(), _layout.FrameWidth(width, IconWidth(),
                                             withBadge ? std::optional(badge->rect().width) : std::nullopt));
    SetWidth(text->rectTransform(), width);
}

void WaterSortEventScreenCurrencyConfigurator::UpdateConstantSize() {
    const Engine::RectTransform* badge = _adsContent.Get();
    // A missing badge counts as switched off and takes the default layout.
    const FixedLayout& chosen = badge && badge->gameObject()->activeSelf() ? _adsBadge : _default;
    SetWidth(_root.Get(), chosen.Width);
    if (Engine::TextComponent* text = _text.Get()) {
        text->rectTransform()->SetSizeDelta(chosen.TextSizeDelta);
        text->rectTransform()->SetAnchoredPosition(chosen.TextAnchoredPosition);
    }
}

void WaterSortEventScreenCurrencyConfigurator::UpdateCurrencyAnimated(const std::string& formattedCount) {
    // Fixed layouts are applied at once and outside the pulse, even when the number stays the
    // same, so a changed badge still takes effect.
    if (!_updateContentSize) {
        UpdateConstantSize();
    }
    Engine::TextComponent* text = _text.Get();
    if (!text || text->text() == formattedCount) {
        return;
    }
    KillSequence();
    // Read after the running pulse was completed, so it is the text which that pulse left. The new
    // number is put in only to measure it and is taken out again in the same call, as the old one
    // must show until the swap.
    const std::string before = text->text();
    text->SetText(formattedCount);
    const float width = text->preferredWidth();
    text->SetText(before);

    const auto curve = DefaultEase();
    Engine::Transform* shown = text->transform();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.Append(
        Engine::Tweens::LocalScale(shown, CurrencyScaleMin, CurrencyUpdateDuration).SetEase(curve));
    sequence.Join(Engine::Tweens::Alpha(text, 0.5f, CurrencyUpdateDuration).SetEase(curve));
    const bool dynamic = _updateContentSize;
    Engine::Handle<Engine::TextComponent> held = text;
    // Stands between the two halves, so the number changes at 0.15 s, when it is smallest and
    // faintest. The handle is checked because the text may have gone by then.
    sequence.AppendCallback([held, formattedCount, width, dynamic] {
        if (Engine::TextComponent* live = held.Get()) {
            live->SetText(formattedCount);
            if (dynamic) {
                SetWidth(live->rectTransform(), width);
            }
        }
    });
    sequence.Append(Engine::Tweens::LocalScale(shown, 1, CurrencyUpdateDuration).SetEase(curve));
    sequence.Join(Engine::Tweens::Alpha(text, 1, CurrencyUpdateDuration).SetEase(curve));
    if (Engine::RectTransform* root = _root.Get(); root && dynamic) {
        // The animated width leaves the advert badge out.
        const float frame = _layout.FrameWidth(width, IconWidth());
        // Inserted at time 0, the width changes alongside the whole pulse instead of after it.
        // With the default spacing a 50-wide number and a 24-wide icon head for 50 + 3 + 8 + 4 +
        // 24 = 89; the height stays.
        sequence.Insert(
            0, Engine::Tweens::SizeDelta(root, {frame, root->sizeDelta().y}, CurrencyParentUpdateDuration)
                   .SetEase(curve));
    }
    _sequence = sequence;
}

void WaterSortEventScreenCurrencyConfigurator::KillSequence() {
    if (_sequence && _sequence->IsActive()) {
        // Completed rather than cut off, so that scale, alpha and width do not stay halfway.
        _sequence->Kill(true);
    }
    _sequence.reset();
}

void WaterSortEventScreenCurrencyConfigurator::Subscribe(std::function<void()> onClick) {
    // While a subscription is active a second callback is dropped and the first stays; Unsubscribe
    // has to come first to change it.
    if (_click.Active()) {
        return;
    }
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([onClick = std::move(onClick)] {
            if (onClick) {
                onClick();
            }
        });
    }
}

void WaterSortEventScreenCurrencyConfigurator::Unsubscribe() {
    _click.Reset();
}

void WaterSortEventScreenCurrencyConfigurator::OnDestroy() {
    Unsubscribe();
    KillSequence();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
