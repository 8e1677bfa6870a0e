/*
 * Holds the menu's buttons and ties them to actions by index; empty slots on either side are
 * skipped.
 */
#include "app/debug/RuntimeDebugMenuView.h"

#include "ui/helpers/VaneButton.h"

namespace Corvane::Tallyrun {

void RuntimeDebugMenuView::DescribeCopy(Engine::CopyDescription<RuntimeDebugMenuView>& d) {
    d.Base<Engine::Behaviour>().Mapped(&RuntimeDebugMenuView::_buttons,
                                       [](Buttons& buttons, const Engine::CloneMap& map) {
                                           // Points the copied view at the copy's own buttons
                                           // instead of the original's.
                                           for (UI::VaneButton*& button : buttons) {
                                               button = map.Map(button);
                                           }
                                       });
}

void RuntimeDebugMenuView::Subscribe(Actions actions) {
    for (int i = 0; i < Count; ++i) {
        if (_buttons[i] && actions[i]) {
            _buttons[i]->Subscribe(std::move(actions[i]));
        }
    }
}

// Removes all listeners of each button, including ones added by other code; the buttons themselves
// stay in place.
void RuntimeDebugMenuView::Unsubscribe() {
    for (UI::VaneButton* button : _buttons) {
        if (button) {
            button->UnsubscribeAll();
        }
    }
}

} // namespace Corvane::Tallyrun
