/*
 * Opens and closes the events' popups through the window manager, and supplies the sorting values
 * their openers use. Each call asks for the manager anew and returns false when there is none.
 * Showing a window comes first and its analytics report second, so a window that failed to open is
 * not reported.
 */
#include "events/framework/ui/windows/EventsUiWindows.h"

#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/VanePopupController.h"

namespace Corvane::Tallyrun::Events::Core {

namespace A = Analytics::EventsCoreAnalytics;

VaneUI::IWindowsManager* EventsUiWindows::GetWindowsManager() const {
    return WindowsManagerOf(_adapterUi);
}

std::pair<bool, int> EventsUiWindows::GetOverrideSettings() const {
    // Without settings the pair is (false, 0), meaning no override.
    return _settingsUi ? std::pair{_settingsUi->IsOverrideSorting(), _settingsUi->SortingIndex()}
                       : std::pair{false, 0};
}

std::pair<bool, int> EventsUiWindows::GetParticlesOverrideSettings() const {
    return _settingsUi ? std::pair{_settingsUi->IsOverrideParticlesSortingLayer(),
                                   _settingsUi->ParticlesSortingLayer()}
                       : std::pair{false, 0};
}

bool EventsUiWindows::ShowAlertPopup(Analytics::EventsAlertPopupType popupType,
                                     std::function<void()> onClickButton1,
                                     std::function<void()> onClickButton2, Analytics::OpenPlacement placement,
                                     const Analytics::AnalyticsEventMeta& meta, std::uint32_t segment,
                                     const Analytics::AnalyticsParameters& additions, bool overrideSorting,
                                     int sortingIndex, bool useBack) {
    auto* manager = GetWindowsManager();
    if (!manager)
        return false;
    // The callbacks are moved into the context, so the parameters must not be used after this
    // point.
    const VanePopupUtils::AlertContext context{manager,
                                               _zendesk,
                                               std::move(onClickButton1),
                                               std::move(onClickButton2),
                                               meta,
                                               segment,
                                               additions,
                                               overrideSorting,
                                               sortingIndex,
                                               useBack};
    auto data = VanePopupUtils::GetVanePopupData(popupType, context);
    // Without data for this type nothing is opened, and the answer is the same false as for a
    // refused opening. The data is dereferenced for Open, so its check has to stay first.
    if (!data || !manager->Open<UiElements::VanePopupController>(*data, true))
        return false;
    A::Screen(meta, popupType, placement, segment, additions);
    return true;
}

bool EventsUiWindows::ShowLoadingScreen(std::function<void()> onClosed,
                                        const Analytics::AnalyticsEventMeta& meta) {
    auto* manager = GetWindowsManager();
    // The manager is tested first, so `onClosed` is moved from only when there is one to open the
    // screen.
    if (!manager || !manager->Open<UiElements::LoadingScreen>(std::move(onClosed), false))
        return false;
    A::ShowLoading(meta);
    return true;
}

bool EventsUiWindows::CloseLoadingScreen() {
    auto* manager = GetWindowsManager();
    // False here means there was nothing to close, so calling this without an open loading screen
    // is harmless. Otherwise the answer is the manager's own.
    if (!manager || !manager->IsOpened<UiElements::LoadingScreen>())
        return false;
    return manager->Close(Corvane::Core::TypeKey::Of<UiElements::LoadingScreen>(), true);
}

} // namespace Corvane::Tallyrun::Events::Core
