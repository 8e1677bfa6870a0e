/*
 * Declares a view that knows its buttons but not what they do: a template supplies the buttons,
 * and the caller of SubscribeButtons supplies the actions.
 */
#pragma once

#include "engine/text/TextComponent.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"

namespace Corvane::Tallyrun::Menus {

// The skip-tutorial popup's card: skip and continue.
class SkipTutorialWindowView : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "menus.skip_tutorial";

    static void DescribeCopy(Engine::CopyDescription<SkipTutorialWindowView>& d);

    // Authored in templates.
    void SetButtons(UI::VaneButton* skip, UI::VaneButton* resume);
    // Null until SetButtons has supplied a button, as is ContinueButton.
    UI::VaneButton* SkipButton() const { return _onSkip.Get(); }
    UI::VaneButton* ContinueButton() const { return _onContinue.Get(); }

    void SubscribeButtons(std::function<void()> onSkip, std::function<void()> onContinue);

protected:
    void OnUnsubscribe() override;

private:
    // Despite their names, these two hold buttons, not callbacks.
    Engine::Handle<UI::VaneButton> _onSkip;
    Engine::Handle<UI::VaneButton> _onContinue;
};

} // namespace Corvane::Tallyrun::Menus
