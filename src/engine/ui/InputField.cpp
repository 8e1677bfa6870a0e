/*
 * Edits one line of UTF-8 text at a byte offset, the caret, and mirrors the result into a text
 * component. Activation sets the focus flag; while it is set, Update applies the frame's typed
 * text first, then the editing keys, then redraws and notifies. Every way of ending an edit goes
 * through DeactivateInputField, which does nothing without focus.
 */
#include "engine/ui/InputField.h"

#include "engine/Gamehost.h"
#include "engine/text/TextComponent.h"

namespace Corvane::Engine {

void InputField::DescribeCopy(CopyDescription<InputField>& d) {
    d.Base<Selectable>().Field(&InputField::_text).Reference(&InputField::_textComponent);
}

namespace {
bool IsContinuation(char c) {
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, which this mask
    // picks out.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Steps back one code point. In "aé", three bytes long, offset 3 goes to 2, a continuation byte,
// and on to 1, where é begins.
std::size_t PreviousBoundary(const std::string& text, std::size_t at) {
    if (at == 0) {
        return 0;
    }
    --at;
    while (at > 0 && IsContinuation(text[at])) {
        --at;
    }
    return at;
}

std::size_t NextBoundary(const std::string& text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    ++at;
    while (at < text.size() && IsContinuation(text[at])) {
        ++at;
    }
    return at;
}

// A one-line field takes no line breaks from typed or pasted text.
std::string OneLine(const std::string& typed) {
    std::string line;
    line.reserve(typed.size());
    for (char c : typed) {
        if (c != '\n' && c != '\r') {
            line += c;
        }
    }
    return line;
}
} // namespace

void InputField::SetTextWithoutNotify(std::string value) {
    _text = OneLine(value);
    // The old offset could lie past the end of the new text or inside one of its characters; the
    // end is a boundary in either case.
    _caret = _text.size();
    Show();
}

void InputField::SetTextComponent(TextComponent* value) {
    _textComponent = value;
    Show();
}

void InputField::ActivateInputField() {
    if (_focused || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    _focused = true;
    _caret = _text.size();
    Show();
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    // Cleared before the listeners run, so one that ends the edit again returns at the check above
    // and the event is not raised twice.
    _focused = false;
    Show();
    // Listeners get a reference, so a copy keeps the value steady if one of them replaces the
    // text.
    const std::string ended = _text;
    _onEndEdit.Invoke(ended);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) {
        return;
    }
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    Gamehost& host = Gamehost::Current();
    bool changed = false;
    if (const std::string typed = OneLine(host.input().inputString()); !typed.empty()) {
        // Typed text goes in before the keys are looked at: "ab" and Backspace in one frame on an
        // empty field leave "a".
        _text.insert(_caret, typed);
        _caret += typed.size();
        changed = true;
    }
    if (host.GetKeyDown(KeyCode::Backspace) && _caret > 0) {
        const std::size_t from = PreviousBoundary(_text, _caret);
        _text.erase(from, _caret - from);
        _caret = from;
        changed = true;
    }
    if (host.GetKeyDown(KeyCode::Delete) && _caret < _text.size()) {
        _text.erase(_caret, NextBoundary(_text, _caret) - _caret);
        changed = true;
    }
    if (host.GetKeyDown(KeyCode::LeftArrow)) {
        _caret = PreviousBoundary(_text, _caret);
    }
    if (host.GetKeyDown(KeyCode::RightArrow)) {
        _caret = NextBoundary(_text, _caret);
    }
    Show();
    if (changed) {
        const std::string now = _text;
        _onValueChanged.Invoke(now);
    }
    // Comes last, so text typed in the same frame is part of what onEndEdit reports.
    if (host.GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

void InputField::Show() {
    TextComponent* shown = _textComponent.Get();
    if (shown == nullptr) {
        return;
    }
    if (_focused) {
        // The bar goes into a copy, so the stored text never holds it: "ab" with the caret at 1
        // shows as "a|b".
        std::string withCaret = _text;
        withCaret.insert(_caret, "|");
        shown->SetText(std::move(withCaret));
    } else {
        shown->SetText(_text);
    }
}

} // namespace Corvane::Engine
