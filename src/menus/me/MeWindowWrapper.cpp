/*
 * Opens the Me window through the hooks of one shared sender, which also passes on update
 * requests. The sender goes into the settings too, so the window and this wrapper talk through the
 * same object.
 */
#include "menus/me/MeWindowWrapper.h"

#include "base/Exceptions.h"
#include "menus/me/MeWindowAppStateSender.h"
#include "menus/me/MeWindowControllerExtended.h"
#include "ui/elements/me_window/MeWindowSettings.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::ModulesImplementation {

MeWindowWrapper::MeWindowWrapper(std::shared_ptr<MeWindowAppStateSender> sender,
                                 Engine::TemplateReference tabBarTemplate,
                                 Engine::TemplateReference toastTemplate,
                                 std::vector<UiElements::TabBarButtonType> tabBarButtons)
    : _sender(std::move(sender)), _tabBarTemplate(std::move(tabBarTemplate)),
      _toastTemplate(std::move(toastTemplate)), _tabBarButtons(std::move(tabBarButtons)) {
    // Tests the member, because the parameter has been moved from by now.
    if (!_sender)
        throw Base::ArgumentNullException("sender");
}

void MeWindowWrapper::OpenMeWindow() {
    const MeWindowHooks& hooks = _sender->Hooks();
    // The manager is fetched at each opening; a missing hook and a null result both end the call.
    VaneUI::IWindowsManager* windows = hooks.Windows ? hooks.Windows() : nullptr;
    if (!windows)
        return;
    UiElements::MeWindowSettings settings(_sender, _tabBarTemplate, _toastTemplate, _tabBarButtons, false,
                                          UiElements::MeWindowLayoutSettings{});
    // Comes after the manager check, so an opening that can't happen isn't reported.
    if (hooks.ReportWindowOpen)
        hooks.ReportWindowOpen("MeWindowControllerExtended", true);
    windows->Open<MeWindowControllerExtended, UiElements::MeWindowSettings>(settings, false);
}

void MeWindowWrapper::RequestUpdateInvoke() {
    _sender->RequestUpdateInvoke();
}

} // namespace Corvane::Tallyrun::ModulesImplementation
