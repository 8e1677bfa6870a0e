// The module's promo popup in its three forms and its finish popups, on the
// framework's common popups.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// The event keeps its finish as a Unix timestamp, while the popup's settings take a DateTime.
Corvane::Core::DateTime FinishOf(const PostcardEvent& ev) {
    return Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
}

} // namespace

// None when the registry lacks the template: the popup then opens nothing,
// as for a content its resources lack.
template <class T> const T* SubControllerUi::Content(Engine::TemplateReference& held, const char* name) {
    // The lookup by name runs only while the reference is unset. The result is stored in the
    // member the caller passed, so later popups of the same kind reuse it.
    if (!held.IsSet()) {
        held = Engine::TemplateReference::ByName(name);
    }
    const Engine::GameObject* prototype = held.Prototype(Engine::TemplateTarget{});
    // Null has two causes, no prototype or a prototype without the component T. Callers treat them
    // alike and return false before asking for a window.
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

// Builds the handler for the promo popup's play button. It captures the event's id, not the event,
// and looks the event up again on the click, because the event may be gone by then. It also
// captures this, so the object must outlive any popup that holds the handler.
IPostcardWindows::Action SubControllerUi::PlayFromPromo(std::uint32_t eventId) {
    return [this, eventId, click = SoundClick()] {
        // The click is heard even when the event no longer exists; only the steps after it depend
        // on the lookup.
        click();
        const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
        if (!ev) {
            return;
        }
        // The result of opening the screen is not used: onboarding is told of the click
        // afterwards, whether or not the screen opened. The local ev keeps the event alive across
        // both calls.
        TryOpenEventScreenFromPromoPopup(*ev);
        ev->Onboarding().PromoPopupClick();
    };
}

// Picks the popup's form from the bundle and hands over to OpenDefaultPromo or OpenGradientPromo.
// The checks for the controller, the bundle and the window manager are made here because those two
// methods use the manager, and the gradient one the controller, without checking again.
bool SubControllerUi::OpenPromoPopup(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                     Action onClosed, bool animated) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    const PostcardEventBundleData* bundle = ev ? ShownBundle(*ev) : nullptr;
    if (!bundle || !Windows()) {
        return false;
    }
    switch (bundle->PromoPopupType) {
    // Both default types share one method and differ only in the last argument:
    // DefaultWithCloseButton passes true and Default passes false.
    case PostcardPromoPopupType::Default:
    case PostcardPromoPopupType::DefaultWithCloseButton:
        return WithAnimation(animated, [&] {
            // The callbacks are captured by reference and moved out inside the lambda, so it can
            // be run only once with them intact.
            return OpenDefaultPromo(*ev, placement, std::move(onOpen), std::move(onClosed),
                                    bundle->PromoPopupType == PostcardPromoPopupType::DefaultWithCloseButton);
        });
    case PostcardPromoPopupType::WithGradient:
        return WithAnimation(animated, [&] {
            return OpenGradientPromo(*ev, placement, std::move(onOpen), std::move(onClosed));
        });
    // A type without a form here opens nothing and is reported as false, the same answer as for a
    // missing event.
    default:
        return false;
    }
}

// Expects a window manager to exist, which OpenPromoPopup has checked. The result is true only if
// the manager returned a window.
bool SubControllerUi::OpenDefaultPromo(PostcardEvent& ev, const std::string& placement, Action onOpen,
                                       Action onClosed, bool withCloseButton) {
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonPromoPopupSettings s;
    s.ScreenId = "g_promo_popup";
    s.EventType = Constants::EventTypeId;
    s.LocalizedTitle = Text(eventId, "um_postcard_title");
    s.LocalizedText = Text(eventId, "um_postcard_promo_popup_text");
    s.LocalizedPlayButton = Text(eventId, "um_postcard_play_now");
    s.LocalizedOkButton = Text(eventId, "um_postcard_ok");
    // From here the settings own both callbacks. If the template check below fails, they are
    // destroyed with the settings and never run.
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.OnPlayPressed = PlayFromPromo(eventId);
    s.OnOkPressed = SoundClick();
    s.OnClosePressed = SoundClick();
    s.PopupContentTemplate = Content<Core::CommonPromoPopupContent>(_promoContent, PromoContentTemplateName);
    // A popup without content is not offered to the window manager at all.
    if (!s.PopupContentTemplate) {
        return false;
    }
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.OpenPlacement = placement;
    s.FinishDateTime = FinishOf(ev);
    // The timer receives the keys themselves, unlike the title and buttons above, which receive
    // texts already looked up through Text.
    s.LocDKey = "um_postcard_timer_d";
    s.LocHKey = "um_postcard_timer_h";
    s.LocMKey = "um_postcard_timer_m";
    s.LocSKey = "um_postcard_timer_s";
    s.NeedCloseButton = withCloseButton;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    return Windows()->Open<Core::CommonPromoPopupVc, Core::CommonPromoPopupSettings>(s, true) != nullptr;
}

// Works like OpenDefaultPromo and under the same precondition, but sets no finish time, timer keys
// or OK button, and adds three theme colours. Missing colours do not stop the popup; a missing
// content template does.
bool SubControllerUi::OpenGradientPromo(PostcardEvent& ev, const std::string& placement, Action onOpen,
                                        Action onClosed) {
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonPromoPopupWithGradientSettings s;
    s.ScreenId = "g_promo_popup";
    s.LocalizedTitle = Text(eventId, "um_postcard_title");
    s.LocalizedText = Text(eventId, "um_postcard_promo_popup_text");
    s.LocalizedPlayButton = Text(eventId, "um_postcard_play_now");
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.OnPlayPressed = PlayFromPromo(eventId);
    s.OnClosePressed = SoundClick();
    s.PopupContentTemplate = Content<Core::CommonPromoPopupWithGradientContent>(
        _promoWithGradientContent, PromoWithGradientContentTemplateName);
    if (!s.PopupContentTemplate) {
        return false;
    }
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.OpenPlacement = placement;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    // All three colours or none: a missing one is reported and the popup
    // opens in transparent colours.
    s.GradientColorTop = s.GradientColorBottom = s.ButtonShadowColor = Engine::Color::clear();
    // The controller is not checked here: OpenPromoPopup only gets this far with an event that it
    // found through the controller.
    const Core::CommonEventThemesController* themes = _controller->Fronts().Themes;
    // For a terminated event, or without a themes controller, the colours stay clear and nothing
    // is reported. A report is made only when the themes could be asked and lacked a value.
    if (!ev.IsTerminated() && themes) {
        const auto top = themes->GetColor(eventId, "um_ev_postcard_promopopup_gradient_top", false, false);
        const auto bottom =
            themes->GetColor(eventId, "um_ev_postcard_promopopup_gradient_bottom", false, false);
        const auto shadow =
            themes->GetColor(eventId, "um_ev_postcard_promopopup_button_shadow", false, false);
        // Collects the names of the absent colours, separated by commas. If top and shadow are
        // absent, the first pass gives "gradient_top", the second adds nothing and the third gives
        // "gradient_top,button_shadow", which ends the reported message.
        std::string missing;
        for (const auto& [found, name] :
             {std::pair{top.has_value(), "gradient_top"}, std::pair{bottom.has_value(), "gradient_bottom"},
              std::pair{shadow.has_value(), "button_shadow"}}) {
            if (!found) {
                missing += (missing.empty() ? "" : ",") + std::string(name);
            }
        }
        // An empty list proves that all three optionals hold a value, so they can be dereferenced.
        // With even one absent, the colours that were found are left unused too.
        if (missing.empty()) {
            s.GradientColorTop = *top;
            s.GradientColorBottom = *bottom;
            s.ButtonShadowColor = *shadow;
        } else {
            PostcardAnalytics::WinScreenDataError(ev, "promo popup. has no values for: " + missing);
        }
    }
    return Windows()->Open<Core::CommonPromoPopupWithGradientVc, Core::CommonPromoPopupWithGradientSettings>(
               s, true) != nullptr;
}

// Looks the event up and leaves the rest to OpenFinishPopup with isWin true. A missing event gives
// false and neither callback runs.
bool SubControllerUi::OpenFinishPopupWin(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                         Action onClosed, bool animated) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && OpenFinishPopup(*ev, true, placement, std::move(onOpen), std::move(onClosed), animated);
}

// The counterpart of OpenFinishPopupWin, with isWin false, which selects the losing texts, content
// and screen id and adds the timer line.
bool SubControllerUi::OpenFinishPopupLose(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                          Action onClosed, bool animated) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && OpenFinishPopup(*ev, false, placement, std::move(onOpen), std::move(onClosed), animated);
}

// Builds both finish popups from one set of steps, with isWin choosing between them. Only the
// content path of the requested outcome must be filled: a bundle with a win path and an empty lose
// path can still open the win popup.
bool SubControllerUi::OpenFinishPopup(PostcardEvent& ev, bool isWin, const std::string& placement,
                                      Action onOpen, Action onClosed, bool animated) {
    const PostcardEventBundleData* bundle = ShownBundle(ev);
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows ||
        (isWin ? bundle->FinishContentWinPath : bundle->FinishContentLosePath).empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    // The prefix completes the three shared keys. On a win, "title" becomes
    // "um_postcard_finish_win_title"; on a loss it becomes "um_postcard_finish_lose_title". A new
    // key used through the prefix therefore needs a text for both outcomes.
    const std::string prefix = isWin ? "um_postcard_finish_win_" : "um_postcard_finish_lose_";
    Core::CommonFinishPopupSettings s;
    s.ScreenId = isWin ? "g_event_win" : "g_event_time_over";
    s.LocalizedTitle = Text(eventId, (prefix + "title").c_str());
    s.LocalizedText = Text(eventId, (prefix + "text").c_str());
    s.LocalizedButton = Text(eventId, (prefix + "button_ok").c_str());
    s.AddTimerElapsed = !isWin;
    // The timer's text is looked up only for a loss, matching AddTimerElapsed; on a win the field
    // keeps its default.
    if (!isWin) {
        s.LocalizedTimer = Text(eventId, "um_postcard_finish_lose_timer");
    }
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.OnButtonPressed = SoundClick();
    s.SoundClick = SoundClick();
    // Win and lose keep separate references, so the template resolved for one outcome is never
    // reused for the other.
    s.PopupContentTemplate =
        isWin ? Content<Core::CommonFinishPopupContent>(_finishWinContent, FinishWinContentTemplateName)
              : Content<Core::CommonFinishPopupContent>(_finishLoseContent, FinishLoseContentTemplateName);
    // Checked before WithAnimation, so a missing template ends the call without going through it.
    if (!s.PopupContentTemplate) {
        return false;
    }
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.OpenPlacement = placement;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(s, true) != nullptr;
    });
}

// Windows are closed by type, and the event id is ignored. Both types are named because the promo
// popup's form depends on the bundle and is not remembered here. A further form with its own
// window type would need its own line.
void SubControllerUi::ClosePromoPopup(std::uint32_t) {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonPromoPopupVc>(), true);
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonPromoPopupWithGradientVc>(), true);
    }
}

// One type is enough here, since the win and lose popups are both opened as CommonFinishPopupVc.
// The event id is ignored, as in ClosePromoPopup.
void SubControllerUi::CloseFinishPopup(std::uint32_t) {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonFinishPopupVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
