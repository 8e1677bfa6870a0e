/*
 * Runs the second-chance popup: hands its record to the view, wires the two buttons and the escape
 * action, and silences escape while the rewarded popup is open. Open and OnShow both fill in the
 * view, as either may be the one that finds it present. The cancel button and the escape action
 * share ManagerOnEscape.
 */
#include "game_ui/window/second_chance/SecondChancePopupController.h"

#include "core/di/TypeKey.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {
bool IsRewardedPopup(const VaneUI::WindowControllerPtr& controller) {
    return controller && controller->ScreenId() == SecondChancePopupController::RewardedPopupScreenId;
}
} // namespace

void SecondChancePopupController::Open(const SecondChancePopupData& data) {
    _data = data;
    if (SecondChancePopupView* view = View()) {
        view->Initialize(_data);
    }
}

void SecondChancePopupController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    if (SecondChancePopupView* view = View()) {
        view->Initialize(_data);
    }
}

void SecondChancePopupController::OnSubscribe() {
    if (SecondChancePopupView* view = View()) {
        // The record is read at the click and not captured, so a later Open also changes what the
        // buttons do.
        view->SetButton1Listener([this] {
            if (_data.Continue) {
                _data.Continue();
            }
        });
        view->SetButton2Listener([this] { ManagerOnEscape(); });
    }
    Manager()->SetOnEscape([this] { ManagerOnEscape(); });
}

// The stack unsubscribes a window that a popup covers, so the rewarded
// popup's comings and goings are followed from the first opening on, while
// this popup is open under it.
void SecondChancePopupController::OnInit() {
    _opened = VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
        [this](const VaneUI::WindowControllerPtr& controller, VaneUI::IWindowsManager& manager) {
            if (IsRewardedPopup(controller) && IsOpenIn(manager)) {
                manager.SetOnEscape([] {});
            }
        });
    _closed = VaneUI::WindowsManager::WindowClosedStatic().Subscribe(
        [this](const VaneUI::WindowControllerPtr& controller, VaneUI::IWindowsManager& manager) {
            if (IsRewardedPopup(controller) && IsOpenIn(manager)) {
                manager.SetOnEscape([this] { ManagerOnEscape(); });
            }
        });
}

// The static events report windows of any manager, so a rewarded popup opened elsewhere must not
// touch this one's escape action.
bool SecondChancePopupController::IsOpenIn(const VaneUI::IWindowsManager& manager) const {
    return &manager == Manager() && manager.IsOpened(Core::TypeKey::Of<SecondChancePopupController>());
}

void SecondChancePopupController::ManagerOnEscape() {
    // Copied: the action may end the game and close windows under us.
    if (const auto cancel = _data.Cancel) {
        cancel();
    }
    Close();
}

// The cancel action may already have closed this window or put another on top, and Back would then
// close the wrong one. It is therefore called only while the top window has this screen id.
void SecondChancePopupController::Close() {
    const auto top = Manager()->GetTop();
    if (top && top->ScreenId() == ScreenId()) {
        Manager()->Back();
    }
}

} // namespace Corvane::Tallyrun::GameUi
