/*
 * Runs one segment: its two labels, its click, its badge and its press feedback, and also resolves
 * the colours these use. Init sets the whole state without animation; after that SetSelection
 * crossfades the labels in _sequence, while pointer events shrink and regrow them in
 * _sequenceClick. Both sequences clear themselves on completion, and the handlers read an empty
 * one as "nothing running". Selecting an item ends the press feedback and takes over the scaling.
 */
#include "ui/elements/SegmentedControlsV2Item.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/Constants.h"
#include "ui/elements/UiElementsController.h"
#include "ui/elements/UiElementsThemeColorKey.h"

#include <memory>

namespace Corvane::UiElements {

// Lists the labels, the button and the badge's template and parent; the badge itself, the alphas
// and the sequences are runtime state that Init and later calls fill in.
void SegmentedControlsV2Item::DescribeCopy(Engine::CopyDescription<SegmentedControlsV2Item>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SegmentedControlsV2Item::_selectedText)
        .Reference(&SegmentedControlsV2Item::_deselectedText)
        .Reference(&SegmentedControlsV2Item::_button)
        .Reference(&SegmentedControlsV2Item::_badgeTemplate)
        .Reference(&SegmentedControlsV2Item::_badgeParent);
}

void SegmentedControlsV2Badge::DescribeCopy(Engine::CopyDescription<SegmentedControlsV2Badge>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SegmentedControlsV2Badge::_text)
        .Reference(&SegmentedControlsV2Badge::_background);
}

namespace {

// Built on the first call and then shared by the item's fades and scalings.
const std::shared_ptr<const Engine::EaseCurve>& Curve() {
    static const auto curve = std::make_shared<const Engine::EaseCurve>(Constants::DefaultCurve());
    return curve;
}

Engine::Color Themed(std::string_view key) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(Engine::Color{0, 0, 0, 0});
}

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Kills through a local copy, so the call does not depend on the optional, which completion
// callbacks elsewhere reset. The optional is empty afterwards whether or not anything was running.
void Kill(std::optional<Engine::Sequence>& sequence) {
    if (sequence && sequence->IsActive()) {
        Engine::Sequence running = *sequence;
        running.Kill(false);
    }
    sequence.reset();
}

} // namespace

SegmentedControlsSetupV2::SegmentedControlsSetupV2(std::vector<SegmentedControlsSetupItemV2> items,
                                                   std::function<void(int)> onClick, int selection,
                                                   bool subscribed)
    : Segments(std::move(items)), OnClick(std::move(onClick)), Subscribed(subscribed), Selection(selection) {}

SegmentedControlsSetupV2::SegmentedControlsSetupV2(const std::vector<std::string>& titles,
                                                   std::function<void(int)> onClick, int selection,
                                                   bool subscribed)
    : OnClick(std::move(onClick)), Subscribed(subscribed), Selection(selection) {
    // Titles alone leave the badge text empty, so these segments start without a badge.
    for (const std::string& title : titles) {
        Segments.push_back({title, {}});
    }
}

// The theme is read afresh on each call, so new theme colours reach a control at its next Init.
// With NeedUpdateColors off, the colours already stored stay in use.
void SegmentedControlsColorSetup::Apply() {
    if (!NeedUpdateColors) {
        return;
    }
    using Key = UiElementsThemeColorKey;
    if (UseDefaultKeys) {
        SeparatorColor = Themed(Base::NameOf(Key::segmented_controls_separator));
        TextSelectedColor = Themed("CalloutText");
        TextDeselectedColor = Themed(Base::NameOf(Key::segmented_controls_deselect_text));
        BadgeColor = Themed(Base::NameOf(Key::segmented_controls_counter_bg));
        BadgeTextColor = Themed(Base::NameOf(Key::segmented_controls_counter_text));
        return;
    }
    SeparatorColor = Themed(SeparatorKey);
    TextSelectedColor = Themed(TextSelectedKey);
    TextDeselectedColor = Themed(TextDeselectedKey);
    BadgeColor = Themed(BadgeKey);
    BadgeTextColor = Themed(BadgeTextKey);
}

void SegmentedControlsV2Badge::Configure(const SegmentedControlsColorSetup& colors) {
    if (Engine::TextComponent* text = _text.Get())
        text->SetColor(colors.BadgeTextColor);
    if (Engine::Image* background = _background.Get())
        background->SetColor(colors.BadgeColor);
}

void SegmentedControlsV2Badge::Setup(const std::string& text) {
    if (text.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (Engine::TextComponent* label = _text.Get())
        label->SetText(text);
}

// The given alpha replaces the colour's own, so callers can pass a label's current colour, even a
// half-faded one, and still get the exact end state.
void SegmentedControlsV2Item::SetLabel(Engine::TextComponent* label, Engine::Color color, float alpha,
                                       bool active) {
    if (!label) {
        return;
    }
    label->SetColor(WithAlpha(color, alpha));
    label->gameObject()->SetActive(active);
}

void SegmentedControlsV2Item::Init(SegmentedControlsV2ItemSetup setup) {
    _settings = std::move(setup);
    // The colours' own alphas become the fade targets. With a deselected colour of alpha 0.6, the
    // unselected label rests at 0.6, and fades back to 0.6 rather than to 1 when the item is
    // deselected.
    _selectionAlpha = _settings.Colors.TextSelectedColor.a;
    _deselectionAlpha = _settings.Colors.TextDeselectedColor.a;
    for (Engine::TextComponent* label : {_selectedText.Get(), _deselectedText.Get()}) {
        if (label)
            label->SetText(_settings.Text);
    }
    // Set directly and not through SetSelection, which returns early when the state is unchanged;
    // a reused item needs both labels set again in either case.
    _selectionIsOn = _settings.IsOn;
    SetLabel(_selectedText.Get(), _settings.Colors.TextSelectedColor, _selectionIsOn ? _selectionAlpha : 0,
             _selectionIsOn);
    SetLabel(_deselectedText.Get(), _settings.Colors.TextDeselectedColor,
             _selectionIsOn ? 0 : _deselectionAlpha, !_selectionIsOn);
    // A reused item may still have the badge of an earlier build, so that one is recoloured and
    // shown or hidden. A new badge is made only when there is a value to show.
    if (SegmentedControlsV2Badge* badge = _badge.Get()) {
        badge->Configure(_settings.Colors);
        badge->Setup(_settings.BadgeValue);
    } else if (!_settings.BadgeValue.empty()) {
        SetBadge(_settings.BadgeValue);
    }
    // Drops the listener of an earlier Init first, so that a rebuilt item reports each click once.
    _click = {};
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] {
            if (_settings.OnClick)
                _settings.OnClick();
        });
    }
}

void SegmentedControlsV2Item::SetBadge(const std::string& value) {
    // Clearing a badge that was never made must not create one.
    if (value.empty() && !_badge.Get()) {
        return;
    }
    if (!_badge.Get()) {
        SegmentedControlsV2Badge* source = _badgeTemplate.Get();
        if (!source) {
            return;
        }
        // Without a badge parent, the badge hangs directly under the item.
        Engine::Transform* parent = _badgeParent.Get() ? _badgeParent.Get() : transform();
        Engine::GameObject* made = Engine::Object::Instantiate(source->gameObject(), parent);
        _badge = made->GetComponent<SegmentedControlsV2Badge>();
        // A badge made after Init still has to receive the colours stored there; later calls only
        // change its text.
        _badge->Configure(_settings.Colors);
    }
    _badge->Setup(value);
}

// Stops what could still act on the item while it waits in the pool. The settings, the badge and
// the selected flag stay as they are, since Init sets them again once the item is reused.
void SegmentedControlsV2Item::Park() {
    _click = {};
    Kill(_sequence);
    Kill(_sequenceClick);
    for (Engine::TextComponent* label : {_selectedText.Get(), _deselectedText.Get()}) {
        if (label)
            label->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void SegmentedControlsV2Item::SetSelection(bool isSelected, bool animated) {
    if (_selectionIsOn == isSelected) {
        return;
    }
    _selectionIsOn = isSelected;
    // An earlier crossfade must end before the labels are touched: its completion would otherwise
    // hide the very label that is now to be shown.
    Kill(_sequence);
    Engine::TextComponent* selected = _selectedText.Get();
    Engine::TextComponent* deselected = _deselectedText.Get();
    if (!animated) {
        if (selected)
            SetLabel(selected, selected->color(), isSelected ? _selectionAlpha : 0, isSelected);
        if (deselected)
            SetLabel(deselected, deselected->color(), isSelected ? 0 : _deselectionAlpha, !isSelected);
        return;
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    const float duration = _settings.SelectionDuration;
    // The callbacks hold handles and look the label up again when they run, as it may be gone by
    // then.
    Engine::Handle<Engine::TextComponent> showing(isSelected ? selected : deselected);
    Engine::Handle<Engine::TextComponent> leaving(isSelected ? deselected : selected);
    if (Engine::TextComponent* label = showing.Get()) {
        Engine::Tween fade =
            Engine::Tweens::Alpha(label, isSelected ? _selectionAlpha : _deselectionAlpha, duration);
        // The incoming label was inactive, so it is switched on as its fade starts; the outgoing
        // one is switched off only when its fade is complete, so both are visible in between.
        fade.SetEase(Curve()).OnStart([showing] {
            if (Engine::TextComponent* l = showing.Get())
                l->gameObject()->SetActive(true);
        });
        sequence.Join(fade);
    }
    if (Engine::TextComponent* label = leaving.Get()) {
        Engine::Tween fade = Engine::Tweens::Alpha(label, 0, duration);
        fade.SetEase(Curve()).OnComplete([leaving] {
            if (Engine::TextComponent* l = leaving.Get())
                l->gameObject()->SetActive(false);
        });
        sequence.Join(fade);
    }
    if (isSelected) {
        Kill(_sequenceClick); // the press feedback gives way to the grow-back
        // Scaling joins the crossfade, so labels shrunk by the press are back at full size when
        // the fade ends. Deselecting leaves the scale alone.
        ScaleLabels(1, duration, sequence);
    }
    sequence.OnComplete([this] { _sequence.reset(); });
    _sequence = sequence;
}

// Falls back to 1 when the controller or its settings are absent or the option is off. The press
// sequence still runs then, but its target is full size, so nothing shrinks.
float SegmentedControlsV2Item::PressScale() const {
    const auto& controller = _settings.Controller;
    const bool on =
        controller && controller->Settings() && controller->Settings()->EnableSegmentedControlsScaleAnimation;
    return on ? _settings.MinScale : 1;
}

// Labels may be mirrored by a negative x scale, and the sign of the deselected label is applied to
// both. For a mirrored label and scale 0.9 the target is (-0.9, 0.9, 1); without the sign the text
// would flip over during the animation.
Engine::Tween SegmentedControlsV2Item::ScaleLabels(float scale, float duration, Engine::Sequence& sequence) {
    const Engine::TextComponent* reference = _deselectedText.Get();
    const float sx = reference && reference->transform()->localScale().x < 0 ? -1.0f : 1.0f;
    Engine::Tween last;
    for (Engine::TextComponent* label : {_selectedText.Get(), _deselectedText.Get()}) {
        if (!label)
            continue;
        last =
            Engine::Tweens::LocalScale(label->transform(), Engine::Vector3{sx * scale, scale, 1}, duration);
        last.SetEase(Curve());
        sequence.Join(last);
    }
    return last;
}

// Once complete, the labels stay at the press scale with _sequenceClick empty; selection or
// TextAnimationUp brings them back.
void SegmentedControlsV2Item::TextAnimationDown() {
    if (_sequenceClick) {
        return;
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    ScaleLabels(PressScale(), _settings.SelectionDurationIn, sequence);
    sequence.OnComplete([this] { _sequenceClick.reset(); });
    _sequenceClick = sequence;
}

// Replaces any press animation still running, so two scalings never compete for the same labels.
void SegmentedControlsV2Item::TextAnimationUp() {
    Kill(_sequenceClick);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    ScaleLabels(1, _settings.SelectionDuration, sequence);
    sequence.OnComplete([this] { _sequenceClick.reset(); });
    _sequenceClick = sequence;
}

void SegmentedControlsV2Item::OnPointerDown(Engine::PointerEventData&) {
    // A selected segment gives no press feedback. The sequence is tested here as well, so that an
    // override of TextAnimationDown is not called while feedback is running.
    if (!_selectionIsOn && !_sequenceClick) {
        TextAnimationDown();
    }
}

void SegmentedControlsV2Item::OnPointerExit(Engine::PointerEventData&) {
    // A crossfade to the selected look already scales the labels back to 1, so no second scaling
    // is started over it.
    if (!_sequence && !_sequenceClick) {
        TextAnimationUp();
    }
}

// The click listener and the completion callbacks hold `this`, so they are ended before the item
// goes away.
void SegmentedControlsV2Item::OnDestroy() {
    _click = {};
    Kill(_sequence);
    Kill(_sequenceClick);
}

} // namespace Corvane::UiElements
