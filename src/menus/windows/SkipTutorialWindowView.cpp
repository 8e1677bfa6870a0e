/*
 * Holds the popup's two buttons and connects them to callbacks supplied by the controller.
 * SetButtons has to come before SubscribeButtons, which attaches listeners only to the buttons
 * present at that moment.
 */
#include "menus/windows/SkipTutorialWindowView.h"

namespace Corvane::Tallyrun::Menus {

void SkipTutorialWindowView::DescribeCopy(Engine::CopyDescription<SkipTutorialWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&SkipTutorialWindowView::_onSkip)
        .Reference(&SkipTutorialWindowView::_onContinue);
}

void SkipTutorialWindowView::SetButtons(UI::VaneButton* skip, UI::VaneButton* resume) {
    _onSkip = Engine::Handle<UI::VaneButton>(skip);
    _onContinue = Engine::Handle<UI::VaneButton>(resume);
}

void SkipTutorialWindowView::SubscribeButtons(std::function<void()> onSkip,
                                              std::function<void()> onContinue) {
    // A missing button is skipped and its callback is simply discarded.
    if (UI::VaneButton* skip = _onSkip.Get()) {
        skip->Subscribe(std::move(onSkip));
    }
    if (UI::VaneButton* resume = _onContinue.Get()) {
        resume->Subscribe(std::move(onContinue));
    }
}

void SkipTutorialWindowView::OnUnsubscribe() {
    // Removes all listeners of both buttons, not just those added by SubscribeButtons.
    for (UI::VaneButton* button : {_onSkip.Get(), _onContinue.Get()}) {
        if (button) {
            button->UnsubscribeAll();
        }
    }
}

} // namespace Corvane::Tallyrun::Menus
