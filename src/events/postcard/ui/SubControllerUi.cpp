/*
 * Looks up an event by id through the bound controller, checks whether it may be shown, and hands
 * the work to the framework's UI or its helpers. Title, colours and texts are read at each call.
 * The ways into the event screen meet in TryOpenEventScreen, which applies the refusals before the
 * event's opener takes over.
 */
#include "events/postcard/ui/SubControllerUi.h"

#include "core/runtime/CTime.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/themes/ThemeColourTable.h"
#include "events/framework/ui/windows/EventKitScreenOpening.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// The module's theme keys of the shared colour tables.
constexpr std::string_view ThemePrefix = "um_ev_postcard_";

} // namespace

// The gate for both colour readers. It returns a shared pointer, so the event stays alive while
// its colours are read and a failure is reported.
std::shared_ptr<PostcardEvent> SubControllerUi::ShownEvent(std::uint32_t eventId) const {
    auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && !ev->IsTerminated() && ev->IsCanShowFullUi() ? ev : nullptr;
}

std::optional<EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    const auto ev = ShownEvent(eventId);
    if (!ev) {
        return std::nullopt;
    }
    return Core::ReadThemeColours(
        _controller->Fronts().Themes, eventId, ThemePrefix, Core::WinScreenColours, "win screen",
        [&ev](std::string_view message) { PostcardAnalytics::WinScreenDataError(*ev, message); });
}

std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    const auto ev = ShownEvent(eventId);
    // The bundle must be there before its flag can be read; an event that does not ask for a
    // custom sheet gives null without any error report.
    if (!ev || !ev->Bundle() || !ev->Bundle()->UseCustomActionSheet) {
        return nullptr;
    }
    auto data = Core::ReadThemeColours(
        _controller->Fronts().Themes, eventId, ThemePrefix, Core::ActionSheetColours, "action sheet",
        [&ev](std::string_view message) { PostcardAnalytics::ActionSheetDataError(*ev, message); });
    return data ? std::make_shared<const Core::EventActionSheetData>(*data) : nullptr;
}

std::string SubControllerUi::Text(std::uint32_t eventId, const char* key) const {
    const SubControllerLocalization* texts = _controller ? _controller->Fronts().Texts : nullptr;
    // A missing text and a missing localization both end as an empty string, so callers cannot
    // tell them apart.
    return texts ? texts->GetTranslationWithSwap(key, eventId).value_or("") : std::string();
}

std::optional<std::string> SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    // Being terminated is not asked here, unlike in ShownEvent. A missing translation gives an
    // empty title, not an absent one.
    if (!ev || !ev->IsCanShowFullUi()) {
        return std::nullopt;
    }
    return Text(eventId, "um_postcard_title");
}

bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    if (!_controller || _controller->Processor().Events().empty()) {
        return false;
    }
    // A copy: an opening may change the processor's list.
    const auto events = _controller->Processor().Events();
    // Promos of all events are tried before any finish popup: if the first event has only a finish
    // popup and the second a promo, the promo wins. Each attempt gets its own copy of
    // `onPopupClosed`, so a refused one does not use it up.
    for (const auto& ev : events) {
        if (ev && ev->TryShowPromoPopupFromStartScreen(onPopupClosed)) {
            return true;
        }
    }
    for (const auto& ev : events) {
        if (ev && ev->TryShowFinishPopupFromStartScreen(onPopupClosed)) {
            return true;
        }
    }
    return false;
}

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && TryOpenEventScreen(*ev, false, placement);
}

bool SubControllerUi::TryOpenEventScreenFromBanner(std::uint32_t eventId) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && TryOpenEventScreen(*ev, false, "g_event_banner_active");
}

bool SubControllerUi::TryOpenEventScreen(PostcardEvent& ev, bool fromWinScreen,
                                         const std::string& placement) {
    // Only the win screen path stops at a refusal; the other paths go on to the opener, which can
    // load or alert.
    if (fromWinScreen && ev.ScreenRefusal()) {
        return false;
    }
    const PostcardEventMetaData& meta = *ev.MetaRecord();
    // An event that ran out of time opens only while an award or a reward is still unwatched; with
    // either one left the screen opens. Events finished for another reason pass this check.
    if (meta.GeneralStateEnum() == PostcardGeneralState::Finished &&
        meta.FinishReasonEnum() == PostcardFinishReason::Timeout && !ev.ProgressRules().IsUnwatchedAward() &&
        !ev.ProgressRules().IsUnwatchedReward()) {
        return false;
    }
    Core::SubControllerUi* ui = _controller->CoreUi();
    if (ui) {
        ui->SetCurrent(Constants::EventTypeId, ev.EventId());
    }
    // Set before the opening, so code that runs during it already reads the right origin. The
    // value stays even when the opening fails.
    _isOpenFromWinScreen = fromWinScreen;
    // The callbacks capture `this` and may run after the loading screen, so this object must
    // outlive a pending opening.
    return Core::EventKit::TryOpenScreen<PostcardEvent>(
        Opener(ev), ui, SoundClick(), 0,
        [this](PostcardEvent& shown, const std::string& where) {
            return OpenEventScreenInternal(shown, where);
        },
        [this] { OpenStartScreen(); }, placement);
}

SubControllerUi::ScreenOpener& SubControllerUi::Opener(PostcardEvent& ev) {
    // Only a reference is at hand, so the processor is asked for the shared pointer to the same
    // event.
    return _openers.For(_controller->Processor().GetEvent(ev.EventId()));
}

VaneUI::IWindowsManager* SubControllerUi::Windows() const {
    return Core::EventKit::Windows(_controller ? _controller->CoreUi() : nullptr);
}

std::pair<bool, int> SubControllerUi::Sorting() const {
    return Core::EventKit::Sorting(_controller ? _controller->CoreUi() : nullptr);
}

// Needs a bound controller, unlike Windows and Sorting, which accept none.
bool SubControllerUi::WithAnimation(bool animated, const std::function<bool()>& open) const {
    return Core::EventKit::WithAnimation(_controller->CoreUi(), animated, open);
}

IPostcardWindows::Action SubControllerUi::SoundClick() const {
    // The sounds are looked up when the action is made, not when it runs. An action made without
    // them stays silent, and one made with them must not outlive them.
    const PostcardCommonSubControllerSounds* sounds = _controller ? _controller->Fronts().Sounds : nullptr;
    return [sounds] {
        if (sounds) {
            sounds->SoundClick();
        }
    };
}

// The id is not used: the request goes to the framework as a whole, not to one event.
void SubControllerUi::RequestShowPopups(std::uint32_t) {
    if (Core::SubControllerUi* ui = _controller ? _controller->CoreUi() : nullptr) {
        ui->RequestShowPopup();
    }
}

void SubControllerUi::CloseEventScreen(std::uint32_t) {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        // Closes by the screen's type, so the id plays no part in choosing what closes.
        windows->Close(Corvane::Core::TypeKey::Of<PostcardEventScreenVc>(), true);
    }
}

void SubControllerUi::OpenStartScreen() {
    if (Core::SubControllerUi* ui = _controller ? _controller->CoreUi() : nullptr) {
        ui->OpenStartScreen();
    }
}

void SubControllerUi::RemoveWidget(std::uint32_t eventId) {
    // The widget id joins system, event type and event, so other events' widgets are not
    // addressed.
    if (Core::SubControllerUi* ui = _controller ? _controller->CoreUi() : nullptr) {
        ui->OnTerminateWidgetRequest(
            VaneUI::Widgets::VaneWidgetId(ui->GetSystemId(), Constants::EventTypeId, eventId));
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
