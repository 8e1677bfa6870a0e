/*
 * Ties the popup's two collect buttons to closing it and notes on the coins facade that it was
 * shown and hidden. Both flags are set before the base class starts its show or hide, so they
 * already hold while the animation runs.
 */
#include "economy/ui/views/coins/CoinsRewardPopupController.h"

#include "economy/api/ICoinsFacade.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Coins {

void CoinsRewardPopupController::OnSubscribe() {
    if (CoinsRewardPopupView* view = View()) {
        view->SubscribeButtons(
            [this] {
                // The view is fetched again at the press, as it may be gone by then. Close is
                // passed on as a callback, which leaves the moment of closing to the view.
                if (CoinsRewardPopupView* v = View())
                    v->Collect([this] { Close(); });
            },
            [this] {
                if (CoinsRewardPopupView* v = View())
                    v->CollectForAd([this] { Close(); });
            });
        view->PlayStartAnimations();
    }
    // An empty handler, so escape does not close the popup past the collect buttons.
    Manager()->SetOnEscape([] {});
}

void CoinsRewardPopupController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (CoinsRewardPopupView* view = View()) {
        if (view->Services.Coins)
            view->Services.Coins->SetWasCoinsPopupShown(true);
        if (view->Services.Sounds)
            view->Services.Sounds->PlaySound("CoinsRewardPopupOpen", 0);
    }
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
}

void CoinsRewardPopupController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    if (CoinsRewardPopupView* view = View(); view && view->Services.Coins) {
        view->Services.Coins->SetWasCoinsPopupHidden(true);
    }
    WindowControllerBase::OnHide(playAnimation, std::move(onComplete));
}

void CoinsRewardPopupController::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    WindowControllerBase::OnOrientationChanged(orientation);
    if (CoinsRewardPopupView* view = View())
        view->MoveCoinsToStartPositions();
}

void CoinsRewardPopupController::Close() {
    // Back acts on the window stack, so it is called only while this popup is on top. A late
    // callback would otherwise close another window.
    const auto top = Manager()->GetTop();
    if (top && top->ScreenId() == ScreenId()) {
        Manager()->Back();
    }
}

} // namespace Corvane::Tallyrun::Coins
