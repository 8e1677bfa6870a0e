/*
 * Declares the restart card, which knows its buttons but not what they do: the controller passes
 * the actions in through SubscribeButtons, and OnUnsubscribe takes them away.
 */
#pragma once

#include "engine/text/TextComponent.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"

namespace Corvane::Tallyrun::Menus {

// The restart confirmation's card: restart and cancel.
class AreYouSureRestartWindowView : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "menus.game_restart";

    static void DescribeCopy(Engine::CopyDescription<AreYouSureRestartWindowView>& d);

    // Authored in templates.
    void SetButtons(UI::VaneButton* restart, UI::VaneButton* cancel);
    // Null while no button is set.
    UI::VaneButton* RestartButton() const { return _onRestart.Get(); }
    UI::VaneButton* CancelButton() const { return _onCancel.Get(); }

    // Hooks the buttons present at the time of the call; either may be missing.
    void SubscribeButtons(std::function<void()> onRestart, std::function<void()> onCancel);

protected:
    // Both buttons' listeners go.
    void OnUnsubscribe() override;

private:
    Engine::Handle<UI::VaneButton> _onRestart;
    Engine::Handle<UI::VaneButton> _onCancel;
};

} // namespace Corvane::Tallyrun::Menus
