#pragma once

#include "base/Event.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace Corvane::Engine {

// A one-line text input. A click on it (while interactable) starts an edit:
// typed text goes in at the caret, Backspace and Delete remove the
// character before and after it, the arrow keys move it. Return, a press
// elsewhere, the field turning non-interactable or being disabled ends the
// edit: `onEndEdit` is raised with the text. `onValueChanged` is raised on
// every change made by typing. The text component shows the text, and the
// caret while editing; it may be null (nothing is shown).
class InputField : public Selectable, public IPointerClickHandler {
public:
    static void DescribeCopy(CopyDescription<InputField>& d);

    const std::string& text() const { return _text; }
    // Replaces the text (an edit under way keeps going, its caret at the
    // end); raises nothing.
    void SetTextWithoutNotify(std::string value);
    TextComponent* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(TextComponent* value);
    bool isFocused() const { return _focused; }
    // Byte offset of the caret in the text (always on a character boundary).
    std::size_t caretPosition() const { return _caret; }

    Base::Event<const std::string&>& onValueChanged() { return _onValueChanged; }
    Base::Event<const std::string&>& onEndEdit() { return _onEndEdit; }

    // Starts an edit now, the caret at the end (when active and interactable).
    void ActivateInputField();
    // Ends an edit under way, raising onEndEdit.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void OnDisable() override;
    // Takes the frame's typed text and editing keys while focused.
    void Update() override;

private:
    void Show();
    bool _focused = false;
    std::string _text;
    std::size_t _caret = 0;
    Handle<TextComponent> _textComponent;
    Base::Event<const std::string&> _onValueChanged;
    Base::Event<const std::string&> _onEndEdit;
};

} // namespace Corvane::Engine
