/*
 * Draws and animates a booster button from two inputs: a Data value, which decides the badge text
 * and the visible background, and a table of theme keys per look, which decides the colours.
 * SetData, UpdateLayout and the state-based UpdateStyle pass through Initialize, so whichever
 * comes first sets the button up. Resolved colours stay in _colors until the theme changes.
 * Animated changes return a sequence whose kill callback writes the end values, so a change cut
 * short still lands where it was heading.
 */
#include "ui/elements/VaneBoosterButton.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/AmountFormatter.h"
#include "ui/elements/Constants.h"

#include <cmath>
#include <limits>

namespace Corvane::UiElements {

void VaneBoosterButton::DescribeCopy(Engine::CopyDescription<VaneBoosterButton>& d) {
    d.Base<KitPressButton>()
        .Reference(&VaneBoosterButton::BadgeRect)
        .Reference(&VaneBoosterButton::Background)
        .Reference(&VaneBoosterButton::BackgroundAd)
        .Reference(&VaneBoosterButton::Icon)
        .Reference(&VaneBoosterButton::IconAd)
        .Reference(&VaneBoosterButton::BadgeBackground)
        .Reference(&VaneBoosterButton::Text)
        .Reference(&VaneBoosterButton::BadgeText)
        .Reference(&VaneBoosterButton::BadgeTextAnimation)
        .Reference(&VaneBoosterButton::LocalizedText)
        .Reference(&VaneBoosterButton::LocalizedBadgeText)
        .Reference(&VaneBoosterButton::LocalizedBadgeTextAnimation)
        .Field(&VaneBoosterButton::BadgePadding)
        .Field(&VaneBoosterButton::ColorsDescriptions);
}

namespace {

using Axis = Engine::RectTransform::Axis;

using KitButtonAnimations::Curve;
using KitButtonAnimations::JoinColor;
using KitButtonAnimations::KeepAlpha;
using KitButtonAnimations::Paint;
using KitButtonAnimations::SetAlpha;
using KitButtonAnimations::SetWidth;
using KitButtonAnimations::Themed;

void SetY(Engine::RectTransform* rect, float y) {
    if (rect)
        rect->SetAnchoredPosition({0, y});
}

} // namespace

// Formatter is never null after this constructor, and GetAmountLocalizedValue relies on that when
// it calls the formatter without a test.
VaneBoosterButton::Data::Data(ButtonLayout layout, bool showAdOnZero, int amount, int adIncreaseAmount,
                              std::shared_ptr<IAmountFormatter> formatter)
    : Layout(layout), Amount(amount), ShowAdOnZero(showAdOnZero), AdIncreaseAmount(adIncreaseAmount),
      Formatter(formatter ? std::move(formatter) : std::make_shared<AmountFormatter>(nullptr)) {}

// The data is stored before UpdateLayout runs, because on a fresh button that call initialises
// with _data.
void VaneBoosterButton::SetData(Data data) {
    _data = std::move(data);
    UpdateLayout();
}

// Does its work once: a later call returns at once and drops its data, so new data for an
// initialised button has to go through SetData.
void VaneBoosterButton::Initialize(std::optional<Data> data) {
    if (_isInitialized) {
        return;
    }
    // Set before the calls below, since UpdateLayout and UpdateStyle call Initialize themselves
    // and would otherwise recurse without end.
    _isInitialized = true;
    _data = std::move(data);
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonState::Normal);
    SetAlpha(BadgeTextAnimation.Get(), 0);
}

void VaneBoosterButton::InternalSubscribe() {
    if (_isInternalSubscribed)
        return;
    _isInternalSubscribed = true;
    // The callback holds a bare this, so the subscription must not outlive the button; OnDestroy
    // gives it up before anything else.
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { OnThemeChanged(); });
}

void VaneBoosterButton::InternalUnsubscribe() {
    _isInternalSubscribed = false;
    _themeChanged = {};
}

void VaneBoosterButton::OnDestroy() {
    InternalUnsubscribe();
    Engine::Button::OnDestroy();
}

void VaneBoosterButton::OnThemeChanged() {
    // The kept colours were resolved in the old theme, and GetButtonColors would return them again
    // if they stayed.
    _colors.clear();
    UpdateStyle();
}

void VaneBoosterButton::UpdateStyle() {
    UpdateStyle(PressLook());
}

void VaneBoosterButton::UpdateStyle(ButtonState state) {
    Initialize(_data);
    UpdateStyle(GetButtonColors(state));
}

void VaneBoosterButton::UpdateStyle(const VaneBoosterButtonColors& colors) {
    Paint(Icon.Get(), colors.AccentColor);
    Paint(BadgeBackground.Get(), colors.AccentColor);
    Paint(Text.Get(), colors.Text);
    Paint(BadgeText.Get(), colors.TextBadge);
    // The four parts from here on show or hide through their alpha, which UpdateButtonBackground
    // and UpdateAmount control. A repaint therefore keeps it; otherwise a theme change could bring
    // the hidden advert background into view.
    Paint(BadgeTextAnimation.Get(), KeepAlpha(colors.TextBadge, BadgeTextAnimation.Get()));
    Paint(BackgroundAd.Get(), KeepAlpha(colors.BackgroundColor, BackgroundAd.Get()));
    Paint(IconAd.Get(), KeepAlpha(colors.AccentColor, IconAd.Get()));
    Paint(Background.Get(), KeepAlpha(colors.BackgroundColor, Background.Get()));
}

VaneBoosterButtonColors VaneBoosterButton::GetButtonColors(ButtonState state) {
    if (auto cached = _colors.find(state); cached != _colors.end()) {
        return cached->second;
    }
    const auto found = std::ranges::find_if(
        ColorsDescriptions, [state](const ColorsDescription& d) { return d._buttonState == state; });
    if (found == ColorsDescriptions.end()) {
        return {};
    }
    const VaneBoosterButtonColors colors{Themed(found->AccentColor), Themed(found->BackgroundColor),
                                         Themed(found->Text), Themed(found->TextBadge)};
    // Once stored, an edit to this state's entry in ColorsDescriptions shows only after
    // OnThemeChanged has cleared the map.
    _colors.emplace(state, colors);
    return colors;
}

std::string VaneBoosterButton::GetAmountLocalizedValue(int amount) {
    if (!_data) {
        return {};
    }
    const Data& data = *_data;
    switch (data.Layout) {
    case ButtonLayout::Normal:
        if (amount == 0 && data.ShowAdOnZero)
            return Constants::Ad;
        return data.Formatter->GetAmountLocalized(amount, false);
    case ButtonLayout::AdBackground:
        // With Amount 0 and AdIncreaseAmount 3 the formatter gets (3, true); with Amount 2 it gets
        // (2, false).
        if (amount == 0)
            return data.Formatter->GetAmountLocalized(data.AdIncreaseAmount, true);
        return data.Formatter->GetAmountLocalized(amount, false);
    }
    throw Base::ArgumentOutOfRangeException("ButtonLayout");
}

void VaneBoosterButton::UpdateLayout() {
    Initialize(_data);
    if (!_data) {
        return;
    }
    Engine::TextComponent* count = BadgeText.Get();
    const std::string text = GetAmountLocalizedValue(_data->Amount);
    // The text goes in before preferredWidth is read below; the badge would otherwise be sized for
    // the previous count.
    if (count)
        count->SetText(text);
    if (auto* field = LocalizedText.Get())
        field->StartUp();
    if (auto* font = LocalizedBadgeText.Get())
        font->StartUp();
    if (auto* font = LocalizedBadgeTextAnimation.Get())
        font->StartUp();
    const float textWidth = count ? count->preferredWidth() : 0;
    const float badgeHeight = BadgeRect.Get() ? BadgeRect->rect().height : 0;
    SetWidth(count ? count->rectTransform() : nullptr, textWidth);
    SetWidth(BadgeRect.Get(), KitButtonAnimations::BadgeWidth(textWidth, BadgePadding, badgeHeight));
    if (Engine::TextComponent* caption = Text.Get())
        SetWidth(caption->rectTransform(), caption->preferredWidth());
    UpdateButtonBackground(0, true);
}

std::optional<Engine::Sequence> VaneBoosterButton::UpdateButtonBackground(float duration, bool instant) {
    if (!_data) {
        return std::nullopt;
    }
    // All three images stay active and alpha alone decides which is seen, since a cross-fade needs
    // both backgrounds drawn at the same time.
    for (Engine::Image* image : {BackgroundAd.Get(), Background.Get(), IconAd.Get()}) {
        if (image)
            image->gameObject()->SetActive(true);
    }
    // The advert look needs both the AdBackground layout and a count of 0: normal is then 0 and ad
    // is 1. With Amount 2, or at 0 in the Normal layout, it is the other way round.
    const bool advert = _data->Layout == ButtonLayout::AdBackground && _data->Amount == 0;
    const float normal = advert ? 0.0f : 1.0f;
    const float ad = advert ? 1.0f : 0.0f;
    if (instant) {
        SetAlpha(Background.Get(), normal);
        SetAlpha(BackgroundAd.Get(), ad);
        SetAlpha(IconAd.Get(), ad);
        return std::nullopt;
    }
    Engine::Sequence sequence = KitButtonAnimations::NewSequence(gameObject());
    const auto fade = [&](Engine::Image* image, float alpha) {
        if (!image)
            return;
        Engine::Tween tween = Engine::Tweens::Alpha(image, alpha, duration);
        tween.SetEase(Curve());
        sequence.Join(tween);
    };
    fade(Background.Get(), normal);
    fade(BackgroundAd.Get(), ad);
    fade(IconAd.Get(), ad);
    Engine::Handle<VaneBoosterButton> alive(this);
    // Writes the end alphas however the sequence ends, so a fade killed halfway does not leave two
    // half-visible backgrounds. The handle is looked up at that moment because the button may be
    // gone by then.
    sequence.OnKill([alive, normal, ad] {
        if (VaneBoosterButton* button = alive.Get()) {
            SetAlpha(button->Background.Get(), normal);
            SetAlpha(button->BackgroundAd.Get(), ad);
            SetAlpha(button->IconAd.Get(), ad);
        }
    });
    return sequence;
}

std::optional<Engine::Sequence> VaneBoosterButton::UpdateColors(ButtonState state, float duration,
                                                                bool instant) {
    const VaneBoosterButtonColors colors = GetButtonColors(state);
    if (instant) {
        UpdateStyle(colors);
        return std::nullopt;
    }
    Engine::Sequence sequence = KitButtonAnimations::NewSequence(gameObject());
    JoinColor(sequence, Icon.Get(), colors.AccentColor, duration);
    JoinColor(sequence, BadgeBackground.Get(), colors.AccentColor, duration);
    JoinColor(sequence, Text.Get(), colors.Text, duration);
    JoinColor(sequence, BadgeText.Get(), colors.TextBadge, duration);
    // The alpha is read while the tween is built, so the fade aims at the background's opacity of
    // that moment. BackgroundAd and IconAd are not tweened; they take their colours from
    // UpdateStyle when the sequence is killed.
    JoinColor(sequence, Background.Get(), KeepAlpha(colors.BackgroundColor, Background.Get()), duration);
    Engine::Handle<VaneBoosterButton> alive(this);
    sequence.OnKill([alive, colors] {
        if (VaneBoosterButton* button = alive.Get())
            button->UpdateStyle(colors);
    });
    return sequence;
}

std::optional<Engine::Sequence> VaneBoosterButton::UpdateAmount(int newAmount, bool moveUp) {
    // A running roll has to end before anything is measured, since its kill callback rewrites the
    // text, positions and widths used below.
    KillUpdateBadgeAnimations();
    if (!_data) {
        return std::nullopt;
    }
    // The text is made first because an unknown layout throws, and the stored count then stays as
    // it was. Once stored, the new count is what UpdateButtonBackground reads further down.
    const std::string text = GetAmountLocalizedValue(newAmount);
    _data->Amount = newAmount;
    Engine::TextComponent* current = BadgeText.Get();
    Engine::TextComponent* incoming = BadgeTextAnimation.Get();
    if (incoming)
        incoming->SetText(text);
    // BadgeText still holds the old text here, so the wider of the two counts: a long old text
    // keeps its room while it rolls out.
    const float textWidth =
        std::max(incoming ? incoming->preferredWidth() : 0, current ? current->preferredWidth() : 0);
    const float badgeHeight = BadgeRect.Get() ? BadgeRect->rect().height : 0;
    const float badgeWidth = KitButtonAnimations::BadgeWidth(textWidth, BadgePadding, badgeHeight);
    const float incomingHeight = incoming ? incoming->rectTransform()->rect().height : 0;
    // Half the badge plus half the label is the distance at which centred boxes no longer overlap.
    // With heights 20 and 16 and moveUp, start is -(20 + 16) / 2 = -18: the new text rises from
    // -18 to 0 while the old one leaves for 18.
    const float start = (moveUp ? -1.0f : 1.0f) * (badgeHeight + incomingHeight) / 2;
    SetY(incoming ? incoming->rectTransform() : nullptr, start);
    SetAlpha(current, 1);
    SetAlpha(incoming, 0);

    Engine::Sequence sequence = KitButtonAnimations::NewSequence(gameObject());
    const auto join = [&](Engine::Tween tween) {
        tween.SetEase(Curve());
        sequence.Join(tween);
    };
    const float resize = Animation.BadgeSizeChangeDuration;
    const float roll = Animation.PressUpDuration;
    if (Engine::RectTransform* badge = BadgeRect.Get())
        join(KitButtonAnimations::WidthTween(badge, badgeWidth, resize));
    for (Engine::TextComponent* label : {current, incoming}) {
        if (!label)
            continue;
        join(KitButtonAnimations::WidthTween(label->rectTransform(), textWidth, resize));
    }
    if (incoming) {
        join(Engine::Tweens::AnchoredPositionY(incoming->rectTransform(), 0, roll));
        join(Engine::Tweens::Alpha(incoming, 1, roll));
    }
    if (current) {
        join(Engine::Tweens::AnchoredPositionY(current->rectTransform(), -start, roll));
        join(Engine::Tweens::Alpha(current, 0, roll));
    }
    if (std::optional<Engine::Sequence> background = UpdateButtonBackground(roll, false)) {
        sequence.Join(*background);
    }
    Engine::Handle<VaneBoosterButton> alive(this);
    sequence.OnKill([alive, text, start, textWidth, badgeWidth] {
        VaneBoosterButton* button = alive.Get();
        if (!button)
            return;
        // The two labels do not swap roles. BadgeText takes the new text and returns to 0, while
        // the incoming label goes back to start, transparent. After a finished roll both carry the
        // same text, so the exchange does not show.
        if (Engine::TextComponent* count = button->BadgeText.Get()) {
            count->SetText(text);
            SetY(count->rectTransform(), 0);
            SetAlpha(count, 1);
            SetWidth(count->rectTransform(), textWidth);
        }
        if (Engine::TextComponent* next = button->BadgeTextAnimation.Get()) {
            SetY(next->rectTransform(), start);
            SetAlpha(next, 0);
            SetWidth(next->rectTransform(), textWidth);
        }
        SetWidth(button->BadgeRect.Get(), badgeWidth);
    });
    _sequenceUpdateBadge = sequence;
    return sequence;
}

void VaneBoosterButton::KillUpdateBadgeAnimations() {
    KitButtonAnimations::CompleteAndForget(_sequenceUpdateBadge);
}

} // namespace Corvane::UiElements
