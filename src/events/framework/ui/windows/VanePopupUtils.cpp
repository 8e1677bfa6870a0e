/*
 * Builds the popup data for each alert kind, with button callbacks that hold their own copy of the
 * context, so a press can come after the caller's context is gone. A press goes to analytics
 * first, then runs the caller's action if there is one, and goes back through the windows manager
 * last. The contact button also starts a routine between those last two steps, which opens the
 * support desk a moment later.
 */
#include "events/framework/ui/windows/VanePopupUtils.h"

#include "core/log/Logging.h"
#include "engine/core/RoutineManager.h"

namespace Corvane::Tallyrun::Events::Core::VanePopupUtils {

namespace A = Analytics::EventsCoreAnalytics;
using Analytics::EventsAlertPopupType;
using Analytics::EventScreenType;
using Analytics::ScreenActionType;

UiElements::VanePopupButtonData GetOkButton(const AlertContext& context, EventScreenType screen) {
    return {"common_ok", [context, screen] {
                A::ScreenAction(context.Meta, screen, ScreenActionType::ok, context.Segment,
                                context.Additions);
                if (context.OnClickButton1)
                    context.OnClickButton1();
                if (context.UseBack && context.WindowsManager)
                    context.WindowsManager->Back();
            }};
}

namespace {

UiElements::VanePopupButtonData ContactUsButton(const AlertContext& context) {
    return {"um_smth_wrong_popup_button", [context] {
                A::ScreenAction(context.Meta, EventScreenType::g_event_smth_wrong,
                                ScreenActionType::contact_us, context.Segment, context.Additions);
                if (context.OnClickButton2)
                    context.OnClickButton2();
                // The routine takes just the desk pointer, so once started it needs nothing of
                // this callback's context.
                Utils::RoutineManager::Instance()->StartCor(IeDelayedCallZendesk(context.Zendesk));
                if (context.UseBack && context.WindowsManager)
                    context.WindowsManager->Back();
            }};
}

} // namespace

std::optional<UiElements::VanePopupData> GetVanePopupData(EventsAlertPopupType popupType,
                                                          const AlertContext& context) {
    // The OK button reports under the screen that matches the popup kind; the contact button names
    // its screen itself, as a single kind carries it.
    const auto screen = A::ScreenOf(popupType);
    switch (popupType) {
    case EventsAlertPopupType::SomethingWrong:
        return UiElements::VanePopupData("um_smth_wrong_popup_title", "um_smth_wrong_popup_text",
                                         "smth_wrong_popup", GetOkButton(context, screen),
                                         ContactUsButton(context), context.OverrideSorting,
                                         context.SortingIndex);
    case EventsAlertPopupType::NoInternet:
        return UiElements::VanePopupData("um_no_internet_popup_title", "um_no_internet_popup_text",
                                         "no_internet_popup", GetOkButton(context, screen), std::nullopt,
                                         context.OverrideSorting, context.SortingIndex);
    case EventsAlertPopupType::NoDiskSpace:
        return UiElements::VanePopupData("um_storage_full_popup_title", "um_storage_full_popup_text",
                                         "storage_full_popup", GetOkButton(context, screen), std::nullopt,
                                         context.OverrideSorting, context.SortingIndex);
    }
    // Reached just for a value that is no listed enumerator, such as a cast integer. Without a
    // default label the compiler can warn when a new kind has no case.
    return std::nullopt;
}

Engine::Routine IeDelayedCallZendesk(Platform::IVaneZendesk* zendesk) {
    // The wait comes before the readiness test, so a desk that becomes ready during it still
    // opens.
    co_yield Engine::WaitForSecondsRealtime{0.05f};
    // The desk throws before its module is initialised: ask first.
    if (!zendesk || !zendesk->IsInitialized()) {
        Log::Write(Log::LogType::Warning,
                   "Events: the support desk is not ready; the user tickets stay closed.");
        co_return;
    }
    // The button press that started the routine has long returned, so a standard exception from
    // the desk ends here as a log line.
    try {
        zendesk->ShowUserTickets(0);
    } catch (const std::exception& e) {
        Log::Write(Log::LogType::Warning,
                   std::string("Events: the support desk failed to show the user tickets: ") + e.what());
    }
}

} // namespace Corvane::Tallyrun::Events::Core::VanePopupUtils
