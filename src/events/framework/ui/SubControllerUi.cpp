/*
 * Passes the events' UI requests on to one of three places: the controller, for texts and public
 * requests; the game's UI adapter, for its screens; or the windows given to Initialize. The
 * adapter and the UI settings are null until Initialize, so code here that uses them directly
 * tests them first. The windows pointer starts at a member that does nothing, so it needs no test.
 */
#include "events/framework/ui/SubControllerUi.h"

#include "events/framework/controller/EventsController.h"

namespace Corvane::Tallyrun::Events::Core {

void SubControllerUi::Initialize(std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> scene,
                                 std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> settingsUi,
                                 IEventsAdapterUi& adapterUi, Platform::IVaneZendesk& zendesk,
                                 IEventsUiWindows* windows) {
    // Copied here because the parameter itself is moved into the windows' Initialize below.
    _settingsUi = settingsUi;
    _adapterUi = &adapterUi;
    // Keeps _windows non-null, which the forwarding methods in the header rely on. The fallback is
    // a member, so it lives as long as this object.
    _windows = windows ? windows : &_noWindows;
    _windows->Initialize(std::move(scene), std::move(settingsUi), &adapterUi, &zendesk);
}

SubControllerLocalization& SubControllerUi::Localization() const {
    return _controller->Localization();
}

VaneUI::IWindowsManager* SubControllerUi::GetWindowsManager() const {
    return WindowsManagerOf(_adapterUi);
}

void SubControllerUi::RequestShowPopup() {
    _controller->PublicApi().Ui().RequestShowPopup();
}

// Does nothing before Initialize, and the caller is not told.
void SubControllerUi::OpenStartScreen() {
    if (_adapterUi)
        _adapterUi->OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() {
    if (_adapterUi)
        _adapterUi->ReturnToWinScreen();
}

void SubControllerUi::OnTerminateWidgetRequest(const VaneUI::Widgets::VaneWidgetId& id) {
    _controller->PublicApi().Ui().OnTerminateWidgetRequest(id);
}

// The index comes back even when the flag is off: settings of (off, 40) give (false, 40), so test
// the flag before using the value.
std::pair<bool, int> SubControllerUi::GetOverrideSettings() const {
    return _settingsUi ? std::pair{_settingsUi->IsOverrideSorting(), _settingsUi->SortingIndex()}
                       : std::pair{false, 0};
}

std::pair<bool, int> SubControllerUi::GetParticlesOverrideSettings() const {
    return _settingsUi ? std::pair{_settingsUi->IsOverrideParticlesSortingLayer(),
                                   _settingsUi->ParticlesSortingLayer()}
                       : std::pair{false, 0};
}

// The name is looked up on each call and the result is not kept here, so a template registered
// after Initialize can still be found.
std::shared_ptr<const Engine::ViewTemplate> SubControllerUi::GetBaseWidgetTemplate() const {
    return _settingsUi ? Settings::EventCoreSettingsUiScriptable::Resolve(_settingsUi->BaseWidgetTemplate)
                       : nullptr;
}
std::shared_ptr<const Engine::ViewTemplate> SubControllerUi::GetPromoWidgetContentTemplate() const {
    return _settingsUi
               ? Settings::EventCoreSettingsUiScriptable::Resolve(_settingsUi->PromoWidgetContentTemplate)
               : nullptr;
}
std::shared_ptr<const Engine::ViewTemplate> SubControllerUi::GetWalletChipsTemplate() const {
    return _settingsUi ? Settings::EventCoreSettingsUiScriptable::Resolve(_settingsUi->WalletChipsTemplate)
                       : nullptr;
}
std::shared_ptr<const Engine::ViewTemplate> SubControllerUi::GetRewardBadgeTemplate() const {
    return _settingsUi ? Settings::EventCoreSettingsUiScriptable::Resolve(_settingsUi->RewardBadgeTemplate)
                       : nullptr;
}

} // namespace Corvane::Tallyrun::Events::Core
