/*
 * Fills the purchase popup from the data it was opened with and carries the player's choice back
 * through that data's callbacks. The data and the counter handle are kept from Open, and the view
 * is filled both there and on show. While the popup is up, the coins counter is raised above it.
 */
#include "economy/ui/store/StorePurchasePopupController.h"

#include "economy/ui/store/FieldPreview.h"
#include "engine/text/TextComponent.h"
#include "game_ui/board/style/IBoardStyle.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Economy {

void StorePurchasePopupView::DescribeCopy(Engine::CopyDescription<StorePurchasePopupView>& d) {
    d.Base<UiElements::VanePopupView>()
        .Reference(&StorePurchasePopupView::Preview)
        .Reference(&StorePurchasePopupView::PriceText);
}

void StorePurchasePopupController::Open(const StorePurchasePopupData& data) {
    _data = data;
    _counter = data.CoinsCounter;
    Apply();
}

void StorePurchasePopupController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    // Filled again because Apply does nothing when there is no view, which may have been the case
    // in Open.
    Apply();
    if (auto* counter = _counter.Get()) {
        counter->SetUiOrderAbove();
    }
}

void StorePurchasePopupController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    // The counter goes back below before the base class starts to hide the window.
    if (auto* counter = _counter.Get()) {
        counter->SetUiOrderBelow();
    }
    WindowControllerBase::OnHide(playAnimation, std::move(onComplete));
}

void StorePurchasePopupController::Apply() {
    StorePurchasePopupView* view = View();
    if (!view) {
        return;
    }
    if (view->Title) {
        view->Title->SetText(_data.Title);
    }
    if (view->PriceText) {
        view->PriceText->SetText(std::to_string(_data.Price));
    }
    if (view->Preview && _data.Style) {
        view->Preview->ApplyStyle(*_data.Style);
    }
}

void StorePurchasePopupController::OnSubscribe() {
    if (StorePurchasePopupView* view = View()) {
        // The listeners read the data when clicked, so they act on the latest Open.
        view->SetButton1Listener([this] { CloseThen(_data.Purchase); });
        view->SetButton2Listener([this] { CloseThen(_data.Cancel); });
    }
    Manager()->SetOnEscape([this] { CloseThen(_data.Cancel); });
}

void StorePurchasePopupController::CloseThen(const std::function<void()>& action) {
    // Copied first: closing ends this popup's data.
    const std::function<void()> then = action;
    // Clearing both callbacks makes a second click, or a back key after a click, run nothing. The
    // copy is needed because `action` refers to one of these fields.
    _data.Purchase = nullptr;
    _data.Cancel = nullptr;
    VaneUI::IWindowsManager* manager = Manager();
    const auto top = manager->GetTop();
    // Goes back only while this popup is on top, since otherwise another window would be closed.
    if (top && top->ScreenId() == ScreenId()) {
        manager->Back();
    }
    if (then) {
        then();
    }
}

} // namespace Corvane::Tallyrun::Economy
