/*
 * Turns button clicks and typed text into changes of one bounded integer. Setup subscribes to the
 * parts, and each handler works out a candidate and hands it to SetValue or SetValueAndNotify of
 * the base, which stores it, calls back into UpdateValuePresentation and then raises the change
 * event. The range is applied in the handlers, so a value set from code is stored as given.
 */
#include "tools/levelgen/ui/IntField.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Corvane::Tallyrun::Tools::LevelGen {

namespace {
// An integer in plain decimal (an optional sign, digits, blanks around).
std::optional<std::int32_t> ParseInt(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    // std::from_chars accepts a leading minus but no plus, so a plus is stepped over here.
    if (text[begin] == '+') {
        ++begin;
    }
    std::int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    const auto [ptr, error] = std::from_chars(first, last, value);
    // Stopping short of the end rejects text such as "12a". A number outside 32 bits is an error
    // too, so 3000000000 counts as no integer and is not clamped.
    if (error != std::errc() || ptr != last || first == last) {
        return std::nullopt;
    }
    return value;
}
} // namespace

void IntField::Setup(Engine::Button* reduce, Engine::Button* increase, Engine::InputField* input,
                     Engine::TextComponent* label) {
    _reduce = reduce;
    _increase = increase;
    _input = input;
    _label = label;
    if (_reduce) {
        _reduceClicked = _reduce->onClick().Subscribe([this] { OnReduceClick(); });
    }
    if (_increase) {
        _increaseClicked = _increase->onClick().Subscribe([this] { OnIncreaseClick(); });
    }
    if (_input) {
        _endEdit = _input->onEndEdit().Subscribe([this](const std::string& text) { OnEndEdit(text); });
    }
    // Shows the starting value without raising the change event.
    UpdateValuePresentation(Value());
    // Comes after the parts are stored, because it passes the current interactable state to them
    // at once.
    StartInteractableTracking();
}

void IntField::SetRange(std::int32_t minValue, std::int32_t maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
}

void IntField::OnEndEdit(const std::string& text) {
    const std::optional<std::int32_t> typed = ParseInt(text);
    if (!typed) {
        return;
    }
    // A reversed range clamps to its minimum rather than failing.
    const std::int32_t clamped = std::max(_minValue, std::min(*typed, _maxValue));
    // With a range of 1 to 9 and a value of 9, typing 12 clamps to 9. SetValue would see an equal
    // value and return, leaving "12" in the input.
    if (clamped == *typed) {
        SetValue(clamped);
    } else {
        SetValueAndNotify(clamped);
    }
}

void IntField::OnIncreaseClick() {
    // In 32 bits the unsigned increment would make the sum unsigned. A step past the limit is
    // dropped, not shortened: at 8 with increment 5 and maximum 10, the value stays 8.
    const std::int64_t next = static_cast<std::int64_t>(Value()) + _increment;
    if (next <= _maxValue) {
        SetValue(static_cast<std::int32_t>(next));
    }
}

void IntField::OnReduceClick() {
    const std::int64_t next = static_cast<std::int64_t>(Value()) - _increment;
    if (next >= _minValue) {
        SetValue(static_cast<std::int32_t>(next));
    }
}

void IntField::UpdateValuePresentation(const std::int32_t& value) {
    if (_input) {
        _input->SetTextWithoutNotify(std::to_string(value));
    }
}

void IntField::OnInteractableChanged(bool interactable) {
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (Engine::Selectable* part :
         {static_cast<Engine::Selectable*>(_reduce), static_cast<Engine::Selectable*>(_increase),
          static_cast<Engine::Selectable*>(_input)}) {
        if (part) {
            part->SetInteractable(interactable);
        }
    }
}

void IntField::OnDestroy() {
    // The handlers capture this, so their subscriptions end with the control.
    _reduceClicked.Reset();
    _increaseClicked.Reset();
    _endEdit.Reset();
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
