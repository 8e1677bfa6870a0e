/*
 * Runs one segment: two overlapping labels with the same text, one for each selection state, plus
 * a counter and a button. Init records the labels' designed alphas, puts the item in the
 * deselected state and subscribes to the button. SetSelection then swaps the labels, at once or by
 * a cross-fade held in _sequence, using those recorded alphas as targets. Clicks are passed to the
 * callback in the setup and do not change the selection here.
 */
#include "ui/elements/SegmentedControlsItem.h"

#include "core/api/ILocalizationController.h"
#include "engine/tween/Tweens.h"
#include "l10n/ArabicSupport.h"

#include <string>

namespace Corvane::UiElements {

void SegmentedControlsItem::DescribeCopy(Engine::CopyDescription<SegmentedControlsItem>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SegmentedControlsItem::_selectedText)
        .Reference(&SegmentedControlsItem::_deselectedText)
        .Reference(&SegmentedControlsItem::_button)
        .Reference(&SegmentedControlsItem::_counter)
        .Reference(&SegmentedControlsItem::_counterText);
}

namespace {

float AlphaOf(const Engine::Handle<Engine::TextComponent>& label) {
    const Engine::TextComponent* text = label.Get();
    return text ? text->color().a : 1;
}

void Show(Engine::TextComponent* label, float alpha, bool active) {
    if (!label) {
        return;
    }
    Engine::Color color = label->color();
    color.a = alpha;
    label->SetColor(color);
    label->gameObject()->SetActive(active);
}

} // namespace

void SegmentedControlsItem::Init(SegmentedControlsItemSetup setup) {
    _settings = std::move(setup);
    // Both alphas must be read before Show sets the selected label's to 0. SegmentedControls calls
    // Init on newly instantiated items, so the values are still those of the template.
    _selectionAlpha = AlphaOf(_selectedText);
    _deselectionAlpha = AlphaOf(_deselectedText);
    for (Engine::TextComponent* label : {_selectedText.Get(), _deselectedText.Get()}) {
        if (label)
            label->SetText(_settings.Text);
    }
    _selectionIsOn = false;
    Show(_selectedText.Get(), 0, false);
    Show(_deselectedText.Get(), _deselectionAlpha, true);
    SetCount(_settings.CounterValue);
    // Emptied first, so that without a button no earlier subscription is kept.
    _click = {};
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] {
            if (_settings.OnClick)
                _settings.OnClick();
        });
    }
}

void SegmentedControlsItem::SetCount(int count) {
    Engine::GameObject* counter = _counter.Get();
    if (counter) {
        counter->SetActive(count != 0);
    }
    Engine::TextComponent* text = _counterText.Get();
    // For 0 the counter object is already hidden, so its old text can stay. Any other count is
    // shown, a negative one too.
    if (count == 0 || !text) {
        return;
    }
    std::string digits = std::to_string(count);
    // Without a localization controller the plain decimal digits are used.
    const auto& localization = _settings.Localization;
    if (localization && localization->IsArabic()) {
        digits = Localization::ArabicSupport::Fix(digits, false, localization->UseHindu());
    }
    text->SetText(digits);
}

void SegmentedControlsItem::SetSelection(bool isSelected, bool animated) {
    if (_selectionIsOn == isSelected) {
        return;
    }
    _selectionIsOn = isSelected;
    // A fade still running is completed, not dropped, so its final alphas and label states are in
    // place before the opposite change begins. The copy is needed because the sequence's own
    // completion callback resets _sequence during the call.
    if (_sequence && _sequence->IsActive()) {
        Engine::Sequence running = *_sequence;
        running.Complete();
    }
    _sequence.reset();
    Engine::TextComponent* selected = _selectedText.Get();
    Engine::TextComponent* deselected = _deselectedText.Get();
    if (!animated) {
        Show(selected, isSelected ? _selectionAlpha : 0, isSelected);
        Show(deselected, isSelected ? 0 : _deselectionAlpha, !isSelected);
        return;
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    const float duration = _settings.SelectionDuration;
    // The same code serves both directions: the label that matches the new state fades in to its
    // recorded alpha while the other goes to 0.
    Engine::Handle<Engine::TextComponent> showing(isSelected ? selected : deselected);
    Engine::Handle<Engine::TextComponent> leaving(isSelected ? deselected : selected);
    if (Engine::TextComponent* label = showing.Get()) {
        // Activated before the fade, since the label was switched off when it last left.
        label->gameObject()->SetActive(true);
        Engine::Tween fade =
            Engine::Tweens::Alpha(label, isSelected ? _selectionAlpha : _deselectionAlpha, duration);
        fade.SetEase(_settings.SelectionEase);
        sequence.Join(fade);
    }
    if (Engine::TextComponent* label = leaving.Get()) {
        Engine::Tween fade = Engine::Tweens::Alpha(label, 0, duration);
        // The leaving label stays active until its fade ends, so both are visible during the
        // change. The handle is captured rather than the pointer, in case the label is gone by
        // then.
        fade.SetEase(_settings.SelectionEase).OnComplete([leaving] {
            if (Engine::TextComponent* l = leaving.Get())
                l->gameObject()->SetActive(false);
        });
        sequence.Join(fade);
    }
    sequence.OnComplete([this] { _sequence.reset(); });
    _sequence = sequence;
}

// Here the sequence is killed, not completed as in SetSelection. Its completion callback and the
// click handler capture this, so neither may outlive the item.
void SegmentedControlsItem::OnDestroy() {
    _click = {};
    if (_sequence && _sequence->IsActive()) {
        Engine::Sequence running = *_sequence;
        running.Kill(false);
    }
    _sequence.reset();
}

} // namespace Corvane::UiElements
