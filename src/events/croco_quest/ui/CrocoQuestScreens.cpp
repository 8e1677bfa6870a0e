/*
 * Passes the events' window requests to the module's banner and UI, and reaches through the latter
 * to the framework's UI for the popup queue and the start screen.
 */
#include "events/croco_quest/ui/CrocoQuestScreens.h"

#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/framework/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

Core::SubControllerUi* FrameworkUi(const SubControllerUi& ui) {
    return ui.Controller() ? ui.Controller()->Services().Ui : nullptr;
}

} // namespace

void CrocoQuestScreens::Bind(CrocoQuestController& controller) {
    _banner.Bind(controller.Processor());
    _ui.Bind(controller);
}

// True means only that there was a framework UI to ask, not that a popup is showing.
bool CrocoQuestScreens::RequestShowPopup(std::uint32_t) {
    Core::SubControllerUi* ui = FrameworkUi(_ui);
    if (ui) {
        ui->RequestShowPopup();
    }
    return ui != nullptr;
}

bool CrocoQuestScreens::OpenPausePopup(std::uint32_t eventId, const std::string& placement) {
    // Before Bind, or once the event is gone, this is null and the caller gets false.
    const auto ev = _ui.Controller() ? _ui.Controller()->Processor().GetEvent(eventId) : nullptr;
    return ev && _ui.OpenPausePopup(*ev, placement, {}, {}, true);
}

void CrocoQuestScreens::OpenStartScreen() {
    if (Core::SubControllerUi* ui = FrameworkUi(_ui)) {
        ui->OpenStartScreen();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
