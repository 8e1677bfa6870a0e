/*
 * Passes window requests on to the framework's UI and answers with a neutral value when there is
 * none. The loading screen and the alert both wrap their callbacks with Clicked, so the click runs
 * before the button's own work.
 */
#include "events/framework/ui/windows/EventKitScreenOpening.h"

#include "events/framework/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::Core::EventKit {

VaneUI::IWindowsManager* Windows(const SubControllerUi* ui) {
    return ui ? ui->GetWindowsManager() : nullptr;
}

std::pair<bool, int> Sorting(const SubControllerUi* ui) {
    return ui ? ui->GetOverrideSettings() : std::pair<bool, int>{false, 0};
}

// `open` is called even when `ui` is null, so it must cope with that itself. An animated opening
// leaves the flag untouched.
bool WithAnimation(SubControllerUi* ui, bool animated, const std::function<bool()>& open) {
    if (!animated && ui) {
        ui->SetOffIsAnimatedOnce();
    }
    const bool opened = open();
    if (!animated && ui) {
        ui->ResetIsAnimatedOnce();
    }
    return opened;
}

std::function<void()> Clicked(std::function<void()> click, std::function<void()> button) {
    return [click = std::move(click), button = std::move(button)] {
        // Called without a check, so `click` must not be empty: an empty std::function throws when
        // called.
        click();
        if (button) {
            button();
        }
    };
}

bool ShowLoadingScreen(SubControllerUi* ui, std::function<void()> click,
                       std::function<void()> onClosedManually, const Analytics::AnalyticsEventMeta& meta) {
    return ui && ui->ShowLoadingScreen(Clicked(std::move(click), std::move(onClosedManually)), meta);
}

bool ShowAlert(SubControllerUi* ui, const std::function<void()>& click, Analytics::EventsAlertPopupType type,
               std::function<void()> first, std::function<void()> second, const std::string& where,
               const Analytics::AnalyticsEventMeta& meta, std::uint32_t segment, const AlertPlace& place,
               bool useBack) {
    return ui &&
           ui->ShowAlertPopup(
               type, Clicked(click, std::move(first)), Clicked(click, std::move(second)),
               Base::ParseEnum<Analytics::OpenPlacement>(where).value_or(Analytics::OpenPlacement::ge_screen),
               meta, segment, place.Additions, place.OverrideSorting, place.SortingIndex, useBack);
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
