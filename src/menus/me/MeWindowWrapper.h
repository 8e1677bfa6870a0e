#pragma once

#include "engine/TemplateReference.h"
#include "menus/api/IMeWindowWrapper.h"
#include "ui/elements/TabBarButtonType.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::ModulesImplementation {

class MeWindowAppStateSender;

// Opens the game's Me window (MeWindowControllerExtended) with the sender,
// the tab bar and the toast; the window's settings are made afresh at every
// opening, the sender's list objects stay the same.
class MeWindowWrapper final : public Menus::IMeWindowWrapper {
public:
    // `sender` is required (ArgumentNullException naming it). The tab bar
    // shows `tabBarButtons` in order.
    MeWindowWrapper(std::shared_ptr<MeWindowAppStateSender> sender, Engine::TemplateReference tabBarTemplate,
                    Engine::TemplateReference toastTemplate,
                    std::vector<UiElements::TabBarButtonType> tabBarButtons);

    // Reports the Me window to the screen analytics (forced), then opens it,
    // not as a popup. Nothing without a windows manager.
    void OpenMeWindow() override;
    // The window re-checks which entries show and lays the list out again.
    void RequestUpdateInvoke();

private:
    std::shared_ptr<MeWindowAppStateSender> _sender;
    Engine::TemplateReference _tabBarTemplate;
    Engine::TemplateReference _toastTemplate;
    std::vector<UiElements::TabBarButtonType> _tabBarButtons;
};

} // namespace Corvane::Tallyrun::ModulesImplementation
