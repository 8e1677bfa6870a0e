#include "app/debug/SettingsDebugWindowController.h"

#include "app/context/ProjectServices.h"
#include "app/debug/SettingsDebugController.h"
#include "l10n/LocalizationControllerBase.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun {

SettingsDebugWindowController::SettingsDebugWindowController()
    : _controller(std::make_unique<SettingsDebugController>(SettingsDebugController::Services{
          FindService<Data::GameProfileManager>(), FindService<Data::UserProfileManager>(),
          FindService<Localization::LocalizationController>()})) {}

SettingsDebugWindowController::~SettingsDebugWindowController() = default;

void SettingsDebugWindowController::OnSubscribe() {
    SettingsDebugWindowView* view = View();
    if (!view) return;
    const auto back = [this] { Manager()->Back(); };
    if (view->BackButton) view->BackButton->Subscribe(back);
    Manager()->SetOnEscape(back);
    if (view->Content) view->Content->Subscribe(*_controller);
}

void SettingsDebugWindowController::OnUnsubscribe() { Manager()->SetOnEscape(nullptr); }

void SettingsDebugWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (SettingsDebugWindowView* view = View(); view && view->Content) {
        view->Content->OnShow();
    }
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

} // namespace Corvane::Tallyrun
