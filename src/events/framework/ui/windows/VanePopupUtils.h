#pragma once

#include "engine/Routine.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "platform/api/IVaneZendesk.h"
#include "ui/elements/popups/VanePopupData.h"
#include "ui/windows/IWindowsManager.h"

#include <functional>
#include <optional>
#include <string_view>

// The data of the framework's three alert popups. The windows manager and
// the support desk outlive the popup; the desk may be absent.
namespace Corvane::Tallyrun::Events::Core::VanePopupUtils {

struct AlertContext {
    VaneUI::IWindowsManager* WindowsManager = nullptr;
    Platform::IVaneZendesk* Zendesk = nullptr;
    std::function<void()> OnClickButton1;
    std::function<void()> OnClickButton2;
    Analytics::AnalyticsEventMeta Meta{"", 0, "", ""};
    std::uint32_t Segment = 0;
    Analytics::AnalyticsParameters Additions;
    bool OverrideSorting = false;
    int SortingIndex = 0;
    bool UseBack = false;
};

// None for a kind outside the three.
std::optional<UiElements::VanePopupData> GetVanePopupData(Analytics::EventsAlertPopupType popupType,
                                                          const AlertContext& context);

// "common_ok": sends its press for `screen`, runs the caller's action, then
// goes back when asked to.
UiElements::VanePopupButtonData GetOkButton(const AlertContext& context, Analytics::EventScreenType screen);

// Waits 0.05 s of real time, then opens the desk's tickets. A desk that is
// not ready opens nothing (one log line); nothing escapes the routine.
Engine::Routine IeDelayedCallZendesk(Platform::IVaneZendesk* zendesk);

} // namespace Corvane::Tallyrun::Events::Core::VanePopupUtils
