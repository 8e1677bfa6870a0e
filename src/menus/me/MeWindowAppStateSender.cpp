/*
 * Answers the Me window's requests by passing them on: the list comes from the factory, and
 * navigation goes through the hooks. The windows manager is asked for at each use and not kept,
 * since it can be gone by then. Update requests from the factory are raised again on this object's
 * own event.
 */
#include "menus/me/MeWindowAppStateSender.h"

#include "base/Exceptions.h"
#include "l10n/sound/PlaybackController.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/me/MeSettingsFactory.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::ModulesImplementation {

MeWindowAppStateSender::MeWindowAppStateSender(std::shared_ptr<MeSettingsFactory> factory,
                                               MeWindowHooks hooks)
    : _factory(std::move(factory)), _hooks(std::move(hooks)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_factory)
        throw Base::ArgumentNullException("factory");
    // The callback uses `this` and _requestUpdate. The subscription is the last member declared,
    // so it is destroyed first, while the event still exists.
    _factoryUpdate = _factory->RequestUpdate().Subscribe([this] { _requestUpdate.Invoke(); });
}

UiElements::MeWindowElementsSettings
MeWindowAppStateSender::GetElementsSettings(UiElements::MeWindowController& controller) {
    return _factory->Create(&controller);
}

void MeWindowAppStateSender::OnTabBarClick(UiElements::TabBarButtonType type) {
    switch (type) {
    case UiElements::TabBarButtonType::Main:
        if (VaneUI::IWindowsManager* windows = _hooks.Windows ? _hooks.Windows() : nullptr) {
            // CloseAll is reached through the concrete class; with another implementation of the
            // interface the main menu opens without closing anything.
            if (auto* manager = dynamic_cast<VaneUI::WindowsManager*>(windows))
                manager->CloseAll();
            windows->Open<Menus::MainMenuWindowController>(std::make_shared<UI::EmptyTransition>(), false);
        }
        break;
    case UiElements::TabBarButtonType::DailyChallenge:
        // Tested before anything closes, so without a calendar the windows stay as they are. The
        // calendar opens even when there is no windows manager.
        if (_hooks.OpenDailyChallengeCalendar) {
            if (VaneUI::IWindowsManager* windows = _hooks.Windows ? _hooks.Windows() : nullptr) {
                if (auto* manager = dynamic_cast<VaneUI::WindowsManager*>(windows))
                    manager->CloseAll();
            }
            _hooks.OpenDailyChallengeCalendar();
        }
        break;
    default:
        break;
    }
}

void MeWindowAppStateSender::OnClickSound() {
    Sound::PlaybackController::PlaySound(ClickSound);
}

void MeWindowAppStateSender::OnBack() {
    OpenMainMenu();
}

// Unlike the Main tab, this closes no windows first and passes no transition of its own.
void MeWindowAppStateSender::OpenMainMenu() {
    if (VaneUI::IWindowsManager* windows = _hooks.Windows ? _hooks.Windows() : nullptr) {
        windows->Open<Menus::MainMenuWindowController>(false);
    }
}

} // namespace Corvane::Tallyrun::ModulesImplementation
