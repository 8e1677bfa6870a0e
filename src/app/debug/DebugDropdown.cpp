/*
 * Builds the option buttons of a developer drop-down and keeps its caption, list and chosen index
 * in step. SetParts must come first, since the other methods use the list without a null check;
 * the caption may be null.
 */
#include "app/debug/DebugDropdown.h"

#include "app/debug/DebugParts.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"

namespace Corvane::Tallyrun {

namespace {
constexpr float OptionHeight = 26;
}

void DebugDropdown::DescribeCopy(Engine::CopyDescription<DebugDropdown>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&DebugDropdown::_caption)
        .Reference(&DebugDropdown::_list)
        .Field(&DebugDropdown::_options)
        .Field(&DebugDropdown::_value);
}

void DebugDropdown::SetParts(Engine::TextComponent* caption, Engine::GameObject* list) {
    _caption = caption;
    _list = list;
    _list->SetActive(false);
}

void DebugDropdown::SetOptions(std::vector<std::string> options) {
    namespace Parts = UI::TemplateParts;
    _options = std::move(options);
    _value = 0;
    // Runs from the last child to the first so that a removal does not shift the indices still to
    // visit. The old buttons go at once, before new ones with the same names are made.
    for (int i = _list->transform()->childCount() - 1; i >= 0; --i) {
        Engine::Object::DestroyImmediate(_list->transform()->GetChild(i)->gameObject());
    }
    _list->rectTransform()->SetSizeDelta({0, OptionHeight * static_cast<float>(_options.size())});
    for (std::size_t i = 0; i < _options.size(); ++i) {
        // Rows are 26 apart and 24 high, which leaves a gap of 2: option 2 starts at -52, and
        // three options make the list 78 high.
        Engine::GameObject* option =
            Parts::Node(("Option[" + std::to_string(i) + "]").c_str(), _list->transform(), {0, 1}, {1, 1},
                        {0, OptionHeight - 2}, {0, -OptionHeight * static_cast<float>(i)});
        option->rectTransform()->SetPivot({0.5f, 1});
        UI::VaneButton* button = DebugParts::PlainButton(option, Engine::Color::FromBytes(0xE3, 0xE8, 0xF0),
                                                         Parts::Palette::Ink, _options[i]);
        button->Subscribe([this, index = static_cast<int>(i)] { Choose(index); });
    }
    if (_caption) {
        _caption->SetText(_options.empty() ? std::string() : _options.front());
    }
}

void DebugDropdown::Toggle() {
    _list->SetActive(!_list->activeSelf());
}

// An index out of range changes nothing. Value, list and caption are updated before the action
// runs, so the action sees the new state. Choosing the current option again still calls it,
// whereas SetOptions resets the value without calling it.
void DebugDropdown::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size())) {
        return;
    }
    _value = index;
    _list->SetActive(false);
    if (_caption) {
        _caption->SetText(_options[static_cast<std::size_t>(index)]);
    }
    if (_onValueChanged) {
        _onValueChanged(index);
    }
}

} // namespace Corvane::Tallyrun
