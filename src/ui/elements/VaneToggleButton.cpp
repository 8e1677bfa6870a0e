/*
 * Runs an on/off button whose badge swaps two labels by rolling them vertically. Initialize
 * subscribes, lays out, paints and then settles the state without animation; the layout and style
 * methods call it first, so whichever runs first sets the button up. Colours come from the press
 * look and the on/off state together, whereas label positions and alphas depend on the state
 * alone. Both animated paths end in a kill handler that writes the final values directly, so an
 * interrupted animation still leaves a finished look.
 */
#include "ui/elements/VaneToggleButton.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/Constants.h"

#include <cmath>
#include <limits>

namespace Corvane::UiElements {

// Registers the part references, the badge padding and the colour descriptions for copying. The
// on/off state, the resolved colours, the subscriptions and the running sequence are not
// registered here.
void VaneToggleButton::DescribeCopy(Engine::CopyDescription<VaneToggleButton>& d) {
    d.Base<KitPressButton>()
        .Reference(&VaneToggleButton::BadgeRect)
        .Reference(&VaneToggleButton::Background)
        .Reference(&VaneToggleButton::BackgroundOutline)
        .Reference(&VaneToggleButton::Icon)
        .Reference(&VaneToggleButton::BadgeBackground)
        .Reference(&VaneToggleButton::Text)
        .Reference(&VaneToggleButton::BadgeTextOn)
        .Reference(&VaneToggleButton::BadgeTextOff)
        .Reference(&VaneToggleButton::LocalizedText)
        .Reference(&VaneToggleButton::LocalizedBadgeTextOn)
        .Reference(&VaneToggleButton::LocalizedBadgeTextOff)
        .Field(&VaneToggleButton::BadgePadding)
        .Field(&VaneToggleButton::ColorsDescriptions);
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

// Sets x to 0 as well, so a label moves only along the vertical axis of the badge.
void Place(Engine::TextComponent* text, float y) {
    if (text)
        text->rectTransform()->SetAnchoredPosition({0, y});
}

float Height(const Engine::TextComponent* text) {
    return text ? text->rectTransform()->rect().height : 0;
}

} // namespace

void VaneToggleButton::Initialize(bool isOn) {
    if (_isInitialized) {
        return;
    }
    // Set before the calls below, because UpdateLayout and UpdateStyle call Initialize themselves
    // and would otherwise recurse without end.
    _isInitialized = true;
    _state = isOn; // so that the first style already shows the state
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonLayout::Normal);
    SetAlpha(BadgeTextOff.Get(), 0);
    UpdateState(isOn, true);
}

void VaneToggleButton::InternalSubscribe() {
    if (_isInternalSubscribed)
        return;
    _isInternalSubscribed = true;
    // Both handlers hold a raw this and must not outlive the button; OnDestroy calls
    // InternalUnsubscribe for that reason.
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { OnThemeChanged(); });
    _click = onClick().Subscribe([this] { OnClick(); });
}

void VaneToggleButton::InternalUnsubscribe() {
    // Lowering the flag lets a later InternalSubscribe subscribe again.
    _isInternalSubscribed = false;
    _themeChanged = {};
    _click = {};
}

void VaneToggleButton::OnClick() {
    _onClickEvent.Invoke();
}

void VaneToggleButton::OnDestroy() {
    InternalUnsubscribe();
    Engine::Button::OnDestroy();
}

void VaneToggleButton::OnThemeChanged() {
    // The map holds resolved colours, not keys, so it must be emptied before the repaint or
    // GetButtonColors would hand back those of the previous theme.
    _colors.clear();
    UpdateStyle();
}

void VaneToggleButton::UpdateStyle() {
    UpdateStyle(PressLook());
}

void VaneToggleButton::UpdateStyle(ButtonLayout layout) {
    // Does nothing when Initialize itself is the caller, since the flag is already up by then.
    Initialize(_state);
    UpdateStyle(GetButtonColors(layout), _state);
}

void VaneToggleButton::UpdateStyle(const VaneToggleButtonColors& colors, bool isOn) {
    Paint(Background.Get(), colors.BackgroundColor);
    Paint(Icon.Get(), colors.AccentColor);
    // When on, the caption and the badge background share the accent colour; when off, they take
    // their own text and disabled colours.
    Paint(Text.Get(), isOn ? colors.AccentColor : colors.Text);
    Paint(BadgeBackground.Get(), isOn ? colors.AccentColor : colors.DisableColor);
    // The alpha of both badge labels and of the outline encodes the on/off state, so a repaint
    // changes only their colour. Taking the theme colour's alpha as well could show both labels at
    // once.
    Paint(BadgeTextOn.Get(), KeepAlpha(colors.TextBadge, BadgeTextOn.Get()));
    Paint(BadgeTextOff.Get(), KeepAlpha(colors.TextBadge, BadgeTextOff.Get()));
    Paint(BackgroundOutline.Get(), KeepAlpha(colors.AccentColor, BackgroundOutline.Get()));
}

void VaneToggleButton::UpdateLayout() {
    Initialize(_state);
    // The localised parts start up before anything is measured, because the widths below are read
    // from the text components.
    if (auto* field = LocalizedText.Get())
        field->StartUp();
    if (auto* font = LocalizedBadgeTextOn.Get())
        font->StartUp();
    if (auto* font = LocalizedBadgeTextOff.Get())
        font->StartUp();
    Engine::TextComponent* on = BadgeTextOn.Get();
    const float textWidth = on ? on->preferredWidth() : 0;
    const float badgeHeight = BadgeRect.Get() ? BadgeRect->rect().height : 0;
    SetWidth(on ? on->rectTransform() : nullptr, textWidth);
    SetWidth(BadgeRect.Get(), KitButtonAnimations::BadgeWidth(textWidth, BadgePadding, badgeHeight));
    if (Engine::TextComponent* caption = Text.Get())
        SetWidth(caption->rectTransform(), caption->preferredWidth());
}

// Resolves a look's colours once and serves them from the map afterwards. Edits to
// ColorsDescriptions for a look already resolved therefore show only after the map is cleared, as
// on a theme change.
VaneToggleButtonColors VaneToggleButton::GetButtonColors(ButtonLayout layout) {
    if (auto cached = _colors.find(layout); cached != _colors.end()) {
        return cached->second;
    }
    // The first description with this look wins; later duplicates are ignored.
    const auto found = std::ranges::find_if(
        ColorsDescriptions, [layout](const ColorsDescription& d) { return d._buttonLayout == layout; });
    // The empty result is not cached, so a description added later is found on the next call.
    if (found == ColorsDescriptions.end()) {
        return {};
    }
    const VaneToggleButtonColors colors{Themed(found->AccentColor), Themed(found->BackgroundColor),
                                        Themed(found->Text), Themed(found->TextBadge),
                                        Themed(found->DisabledColor)};
    _colors.emplace(layout, colors);
    return colors;
}

std::optional<Engine::Sequence> VaneToggleButton::UpdateColors(ButtonLayout layout, float duration,
                                                               bool instant) {
    const VaneToggleButtonColors colors = GetButtonColors(layout);
    if (instant) {
        UpdateStyle(colors, _state);
        return std::nullopt;
    }
    // Only these four parts fade. The badge labels and the outline get their colour from
    // UpdateStyle in the kill handler, which keeps their alpha out of the way of a running switch.
    Engine::Sequence sequence = KitButtonAnimations::NewSequence(gameObject());
    JoinColor(sequence, Background.Get(), colors.BackgroundColor, duration);
    JoinColor(sequence, Icon.Get(), colors.AccentColor, duration);
    JoinColor(sequence, BadgeBackground.Get(), _state ? colors.AccentColor : colors.DisableColor, duration);
    JoinColor(sequence, Text.Get(), _state ? colors.AccentColor : colors.Text, duration);
    Engine::Handle<VaneToggleButton> alive(this);
    // The state is read when the handler runs, not when the fade starts, so a switch made during
    // the fade ends in the right colours. The handle covers a button destroyed in the meantime.
    sequence.OnKill([alive, colors] {
        if (VaneToggleButton* button = alive.Get())
            button->UpdateStyle(colors, button->_state);
    });
    return sequence;
}

std::optional<Engine::Sequence> VaneToggleButton::UpdateState(bool isOn, bool instant) {
    // Must come first: finishing the previous switch writes its end positions and alphas, which
    // would otherwise overwrite the starting ones set below.
    KillUpdateBadgeAnimations();
    _state = isOn;
    // The caption and badge background follow the state in the current look.
    UpdateStyle(GetButtonColors(PressLook()), isOn);
    Engine::TextComponent* on = BadgeTextOn.Get();
    Engine::TextComponent* off = BadgeTextOff.Get();
    // The wider label sets the width for both, so the badge does not depend on which one shows:
    // with widths of 30 and 42, both labels get 42.
    const float textWidth = std::max(off ? off->preferredWidth() : 0, on ? on->preferredWidth() : 0);
    const Engine::Vector2 textSize{textWidth, Height(on)};
    const float badgeHeight = BadgeRect.Get() ? BadgeRect->rect().height : 0;
    const Engine::Vector2 badgeSize{KitButtonAnimations::BadgeWidth(textWidth, BadgePadding, badgeHeight),
                                    badgeHeight};
    // Half the badge plus half the label is the shift that puts a centred label just outside the
    // badge. With a badge 20 high and a label 12 high, c is 16, and the raised label spans 10 to
    // 22, starting at the badge's edge.
    const float c = (badgeHeight + Height(off)) / 2;
    const float posOn = isOn ? 0 : -c;
    const float posOff = isOn ? c : 0;
    // Both labels are first put where the opposite state leaves them. With c = 16, switching on
    // moves the on label from -16 to 0 and the off label from 0 to 16; switching off runs the same
    // paths backwards. A call with the current state therefore replays the roll.
    Place(on, isOn ? -c : 0);
    Place(off, isOn ? 0 : c);
    SetAlpha(on, isOn ? 0 : 1);
    SetAlpha(off, isOn ? 1 : 0);
    if (instant) {
        UpdateStateInstant(isOn, posOn, posOff, textSize, badgeSize);
        return std::nullopt;
    }
    Engine::Sequence sequence = KitButtonAnimations::NewSequence(gameObject());
    // Every tween gets the same curve and is joined, so all start together; resizing and rolling
    // may still end at different times, as their durations are separate.
    const auto join = [&](Engine::Tween tween) {
        tween.SetEase(Curve());
        sequence.Join(tween);
    };
    const float resize = Animation.BadgeSizeChangeDuration;
    const float roll = Animation.PressUpDuration;
    if (Engine::RectTransform* badge = BadgeRect.Get()) {
        join(KitButtonAnimations::WidthTween(badge, badgeSize.x, resize));
    }
    for (Engine::TextComponent* label : {on, off}) {
        if (!label)
            continue;
        join(KitButtonAnimations::WidthTween(label->rectTransform(), textWidth, resize));
    }
    if (off) {
        join(Engine::Tweens::AnchoredPositionY(off->rectTransform(), posOff, roll));
        join(Engine::Tweens::Alpha(off, isOn ? 0.0f : 1.0f, roll));
    }
    if (on) {
        join(Engine::Tweens::AnchoredPositionY(on->rectTransform(), posOn, roll));
        join(Engine::Tweens::Alpha(on, isOn ? 1.0f : 0.0f, roll));
    }
    if (Engine::Image* outline = BackgroundOutline.Get()) {
        join(Engine::Tweens::Alpha(outline, isOn ? 1.0f : 0.0f, roll));
    }
    Engine::Handle<VaneToggleButton> alive(this);
    // Captures the target values of this switch rather than reading _state, so the handler
    // completes the movement it belongs to.
    sequence.OnKill([alive, isOn, posOn, posOff, textSize, badgeSize] {
        if (VaneToggleButton* button = alive.Get())
            button->UpdateStateInstant(isOn, posOn, posOff, textSize, badgeSize);
    });
    // Kept so that the next UpdateState can finish this switch before starting its own.
    _sequenceUpdateState = sequence;
    return sequence;
}

// Writes the end of a switch in one go. The visible label always sits at 0, so posOn matters only
// when off and posOff only when on. Colours and _state are not touched; UpdateState has set both
// beforehand.
void VaneToggleButton::UpdateStateInstant(bool isOn, float posOn, float posOff, Engine::Vector2 textSize,
                                          Engine::Vector2 badgeSize) {
    Engine::TextComponent* on = BadgeTextOn.Get();
    Engine::TextComponent* off = BadgeTextOff.Get();
    Place(on, isOn ? 0 : posOn);
    Place(off, isOn ? posOff : 0);
    SetWidth(BadgeRect.Get(), badgeSize.x);
    SetWidth(on ? on->rectTransform() : nullptr, textSize.x);
    SetWidth(off ? off->rectTransform() : nullptr, textSize.x);
    SetAlpha(on, isOn ? 1 : 0);
    SetAlpha(off, isOn ? 0 : 1);
    SetAlpha(BackgroundOutline.Get(), isOn ? 1 : 0);
}

void VaneToggleButton::KillUpdateBadgeAnimations() {
    KitButtonAnimations::CompleteAndForget(_sequenceUpdateState);
}

} // namespace Corvane::UiElements
