/*
 * Puts a popup's texts in their fields, ties its buttons and the back key to actions, and undoes
 * those ties. The button subscriptions live in `_clicks` and end when it is cleared, while the
 * back key's action is held by the windows manager and has to be reset there.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupVcBase.h"

#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersPopupVcBase::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersPopupVcBase>& d) {
    d.Base<Core::CommonEventCorePopupVcBase>();
}

void SnakesAndLaddersPopupVcBase::ShowTexts(std::initializer_list<TextBinding> texts) {
    for (const auto& [field, text] : texts) {
        if (field) {
            // Only the field may be null: the string pointer is dereferenced unchecked, so a
            // binding must point at a real string.
            field->SetText(*text);
        }
    }
}

void SnakesAndLaddersPopupVcBase::BindButtons(std::initializer_list<ButtonBinding> buttons,
                                              std::function<void()> back) {
    // Binding again replaces the earlier subscriptions, so one press does not run an action twice.
    _clicks.clear();
    for (const auto& [button, action] : buttons) {
        if (button) {
            _clicks.push_back(button->onClick().Subscribe(action));
        }
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape(std::move(back));
    }
}

void SnakesAndLaddersPopupVcBase::UnbindButtons() {
    _clicks.clear();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

float SnakesAndLaddersPopupVcBase::PreferredHeight(const Engine::TextComponent* text) {
    return text ? text->GetPreferredValues(text->text()).y : 0;
}

void SnakesAndLaddersPopupVcBase::PlayClick() const {
    if (_soundsClick) {
        _soundsClick();
    }
}

void SnakesAndLaddersPopupVcBase::ClosePopup(const ::Corvane::Core::TypeKey& key) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Close(key, true);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
