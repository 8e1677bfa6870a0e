/*
 * Holds the card's two buttons and connects them to the callbacks its controller supplies. The
 * buttons must be in place before SubscribeButtons runs, since it looks them up at that moment and
 * a later SetButtons hooks nothing.
 */
#include "menus/windows/AreYouSureRestartWindowView.h"

namespace Corvane::Tallyrun::Menus {

void AreYouSureRestartWindowView::DescribeCopy(Engine::CopyDescription<AreYouSureRestartWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&AreYouSureRestartWindowView::_onRestart)
        .Reference(&AreYouSureRestartWindowView::_onCancel);
}

void AreYouSureRestartWindowView::SetButtons(UI::VaneButton* restart, UI::VaneButton* cancel) {
    _onRestart = Engine::Handle<UI::VaneButton>(restart);
    _onCancel = Engine::Handle<UI::VaneButton>(cancel);
}

void AreYouSureRestartWindowView::SubscribeButtons(std::function<void()> onRestart,
                                                   std::function<void()> onCancel) {
    // A missing button is skipped and its callback dropped, so the other one still works.
    if (UI::VaneButton* restart = _onRestart.Get()) {
        restart->Subscribe(std::move(onRestart));
    }
    if (UI::VaneButton* cancel = _onCancel.Get()) {
        cancel->Subscribe(std::move(onCancel));
    }
}

void AreYouSureRestartWindowView::OnUnsubscribe() {
    // Handles are read again here, so the buttons cleared are those set now.
    for (UI::VaneButton* button : {_onRestart.Get(), _onCancel.Get()}) {
        if (button) {
            button->UnsubscribeAll();
        }
    }
}

} // namespace Corvane::Tallyrun::Menus
