/*
 * Runs two full-screen waiting windows whose back button and escape key share one action. The
 * first splits into a view, which owns the button subscription, and a controller, which keeps the
 * opening data and decides what back does. The second is its own view and holds just a closing
 * callback. Both bind their input in OnSubscribe, so Open has to supply the data or callback
 * before back or hide can use it.
 */
#include "ui/elements/popups/LoadingScreens.h"

#include "engine/Canvas.h"
#include "engine/ui/Button.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void VaneLoadingScreenView::DescribeCopy(CopyDescription<VaneLoadingScreenView>& d) {
    d.Base<AbstractWindowView>()
        .Reference(&VaneLoadingScreenView::_backButton)
        .Reference(&VaneLoadingScreenView::_canvas);
}

void VaneLoadingScreenView::SetBackListener(std::function<void()> onBack) {
    // Dropped before the button is looked up, so a missing button still leaves no old listener
    // behind.
    _back.Reset();
    if (Button* button = _backButton.Get())
        _back = button->onClick().Subscribe(std::move(onBack));
}

void VaneLoadingScreenView::OnDestroy() {
    _back.Reset();
    AbstractWindowView::OnDestroy();
}

void VaneLoadingScreenController::Open(const VaneLoadingScreenData& data) {
    _data = data;
    if (!data.OverrideSorting)
        return;
    if (VaneLoadingScreenView* view = View(); view && view->Canvas()) {
        view->Canvas()->SetOverrideSorting(true);
        view->Canvas()->SetSortingOrder(data.SortingOrder);
    }
}

void VaneLoadingScreenController::OnSubscribe() {
    if (VaneLoadingScreenView* view = View())
        view->SetBackListener([this] { OnBack(); });
    Manager()->SetOnEscape([this] { OnBack(); });
}

void VaneLoadingScreenController::OnUnsubscribe() {
    // Just the escape handler is cleared here; the view drops the button's subscription in its own
    // OnUnsubscribe.
    Manager()->SetOnEscape(nullptr);
}

void VaneLoadingScreenController::OnBack() {
    // A copy: the back below may hide the screen, which runs OnClose.
    const std::optional<VaneLoadingScreenData> data = _data;
    // Without data, back simply closes. With the flag false, the callback alone runs and the
    // screen stays up.
    if (!data || data->NeedBackInvokeOnBackButtonClick)
        Manager()->Back();
    if (data && data->OnBackButtonClick)
        data->OnBackButtonClick();
}

void VaneLoadingScreenController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    WindowControllerBase::OnHide(playAnimation, std::move(onComplete));
    if (_data && _data->OnClose)
        _data->OnClose();
}

void LoadingScreen::DescribeCopy(CopyDescription<LoadingScreen>& d) {
    d.Base<AbstractWindowViewController>().Reference(&LoadingScreen::_backButton);
}

void LoadingScreen::OnSubscribe() {
    AbstractWindowViewController::OnSubscribe();
    if (Button* button = _backButton.Get())
        _back = button->onClick().Subscribe([this] { Manager()->Back(); });
    Manager()->SetOnEscape([this] { Manager()->Back(); });
}

void LoadingScreen::OnUnsubscribe() {
    AbstractWindowViewController::OnUnsubscribe();
    _back.Reset();
}

void LoadingScreen::HideLogic(std::function<void()> onComplete) {
    auto closed = std::move(_screenClosed);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. Clearing
    // it before the call means a second hide finds nothing to run, and a callback set by `closed`
    // itself is kept.
    _screenClosed = nullptr;
    if (closed)
        closed();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

} // namespace Corvane::UiElements
