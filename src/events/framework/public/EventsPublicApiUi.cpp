/*
 * Answers the game's UI questions by asking the event types' controllers. A call that names one
 * event looks up its type with EnabledSub and gives no value, null or false when that lookup finds
 * none. A call about all types walks EnabledSubs and either stops at the first type that accepts
 * or gathers the types' lists into one. No list of types is kept here: each call asks the
 * controller again, so the types' state at that moment decides the answer.
 */
#include "events/framework/public/EventsPublicApiUi.h"

#include "base/EnumNames.h"
#include "events/framework/controller/EventsController.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

// `all` must already hold a value, as it is dereferenced without a check. An `own` without a value
// adds nothing, so in the result a type that gave no list looks the same as one that gave an empty
// list.
template <typename Pairs> void Append(std::optional<Pairs>& all, std::optional<Pairs> own) {
    if (own) {
        all->insert(all->end(), own->begin(), own->end());
    }
}

} // namespace

// Pairs stands first because callers must name it, while Get is deduced from the lambda. Only the
// feature is passed to `get`, so a caller that also needs the type's id can't use this.
template <typename Pairs, typename Get>
std::optional<Pairs> EventsPublicApiUi::CollectWidgets(const Get& get) {
    if (_controller->IsIdle()) {
        return std::nullopt;
    }
    // Starts as a present but empty list, which keeps "idle" apart from "nothing to show". Types
    // giving 2 pairs, no list and 3 pairs yield 5 pairs; without any open type the list is present
    // with 0.
    std::optional<Pairs> all(std::in_place);
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        if (const auto feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>()) {
            Append(all, get(*feature));
        }
    }
    return all;
}

// A request that arrives while idle is dropped, not kept for later.
void EventsPublicApiUi::OnTerminateWidgetRequest(const VaneUI::Widgets::VaneWidgetId& id) {
    if (!_controller->IsIdle()) {
        _terminateWidgetRequest.Invoke(id);
    }
}

// True means one type took the popup, and the types after it are not asked. False means each type
// in the list was handed the callback and declined, or the list was empty.
bool EventsPublicApiUi::TryShowPopup(const std::function<void()>& onPopupClosed) {
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        if (sub->ProviderUi().TryShowPopup(onPopupClosed)) {
            return true;
        }
    }
    return false;
}

bool EventsPublicApiUi::TryShowPopupOnWinScreen(const std::function<void()>& onPopupClosed) {
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        if (sub->ProviderUi().TryShowPopupOnWinScreen(onPopupClosed)) {
            return true;
        }
    }
    return false;
}

bool EventsPublicApiUi::TryShowPreWinScreenAnimation(const std::function<void()>& onAnimationDone) {
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        const auto feature = sub->GetFeature<IEventTypeFeaturePreWinScreenAnimation>();
        // The null test must come first: a type without this feature is passed over and the walk
        // goes on to the next one.
        if (feature && feature->TryShowPreWinScreenAnimation(onAnimationDone)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> EventsPublicApiUi::GetEventTitle(const EventPlayRequest& request) {
    return GetEventTitle(request.EventType, request.EventId);
}

std::optional<std::string> EventsPublicApiUi::GetEventTitle(std::uint32_t eventType, std::uint32_t eventId) {
    // No value can mean that the type was not found or that its provider has no title for this id;
    // the caller can't tell which.
    IEventTypeController* sub = _controller->EnabledSub(eventType);
    return sub ? sub->ProviderUi().GetEventTitle(eventId) : std::nullopt;
}

std::optional<EventWinScreenData> EventsPublicApiUi::GetWinScreenData(const EventPlayRequest& request) {
    return GetWinScreenData(request.EventType, request.EventId);
}

std::optional<EventWinScreenData> EventsPublicApiUi::GetWinScreenData(std::uint32_t eventType,
                                                                      std::uint32_t eventId) {
    IEventTypeController* sub = _controller->EnabledSub(eventType);
    return sub ? sub->ProviderUi().GetWinScreenData(eventId) : std::nullopt;
}

std::shared_ptr<const EventActionSheetData>
EventsPublicApiUi::GetActionSheetData(const EventPlayRequest& request) {
    return GetActionSheetData(request.EventType, request.EventId);
}

std::shared_ptr<const EventActionSheetData> EventsPublicApiUi::GetActionSheetData(std::uint32_t eventType,
                                                                                  std::uint32_t eventId) {
    IEventTypeController* sub = _controller->EnabledSub(eventType);
    return sub ? sub->ProviderUi().GetActionSheetData(eventId) : nullptr;
}

// Passing false reaches the enabled types, not just the open ones whose widgets are collected
// below, so a type that is not open at the moment gets the setup too.
void EventsPublicApiUi::SetupWidgetLogic(const WidgetSetupList& setup) {
    for (IEventTypeController* sub : _controller->EnabledSubs(false)) {
        if (const auto feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>()) {
            feature->SetupWidgetLogic(setup);
        }
    }
}

// An id that matches no enabled type, or a type without the widgets feature, leaves the call
// without effect and without a report.
void EventsPublicApiUi::SetupWidgetLogic(const WidgetSetupList& setup, std::uint32_t eventTypeId) {
    for (IEventTypeController* sub : _controller->EnabledSubs(false)) {
        if (sub->EventTypeId() != eventTypeId) {
            continue;
        }
        if (const auto feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>()) {
            feature->SetupWidgetLogic(setup);
        }
    }
}

std::optional<WalletDataPairs> EventsPublicApiUi::GetWalletsList(std::int32_t gameMode) {
    return CollectWidgets<WalletDataPairs>(
        [gameMode](IEventTypeFeatureWinScreenWidgets& feature) { return feature.GetWalletsList(gameMode); });
}

std::optional<WidgetDataPairs> EventsPublicApiUi::GetWinScreenWidgetsList(std::int32_t gameMode) {
    return CollectWidgets<WidgetDataPairs>(
        [gameMode](IEventTypeFeatureWinScreenWidgets& feature) { return feature.GetWidgetsList(gameMode); });
}

// Has its own loop instead of CollectWidgets because the stamp needs the type's id, which the
// feature alone doesn't give.
std::optional<WinScreenWidgetPairs> EventsPublicApiUi::GetWinScreenWidgets(std::int32_t gameMode) {
    if (_controller->IsIdle()) {
        return std::nullopt;
    }
    std::optional<WinScreenWidgetPairs> all(std::in_place);
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        const auto feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>();
        if (!feature) {
            continue;
        }
        std::optional<WinScreenWidgetPairs> own = feature->GetWidgets(gameMode);
        if (!own) {
            continue;
        }
        // Stamping has to happen while the pairs are still apart by type. If type 5 gives two
        // pairs and type 9 one, the result carries the ids 5, 5, 9. A null pair gets no stamp but
        // stays in the list, so readers must expect nulls.
        for (const auto& pair : *own) {
            if (pair) {
                pair->EventTypeId = sub->EventTypeId();
            }
        }
        Append(all, std::move(own));
    }
    return all;
}

// The other three overloads end here. False covers both a type that was not found and a provider
// that declined to open the screen.
bool EventsPublicApiUi::OpenEventScreen(std::uint32_t eventType, std::uint32_t eventId,
                                        const std::string& placement, bool isBackToWinScreen) {
    IEventTypeController* sub = _controller->EnabledSub(eventType);
    return sub && sub->ProviderUi().OpenEventScreen(eventId, placement, isBackToWinScreen);
}

bool EventsPublicApiUi::OpenEventScreen(const EventPlayRequest& request, const std::string& placement,
                                        bool isBackToWinScreen) {
    return OpenEventScreen(request.EventType, request.EventId, placement, isBackToWinScreen);
}

bool EventsPublicApiUi::OpenEventScreen(const EventPlayRequest& request, Analytics::OpenPlacement placement,
                                        bool isBackToWinScreen) {
    return OpenEventScreen(request.EventType, request.EventId, placement, isBackToWinScreen);
}

bool EventsPublicApiUi::OpenEventScreen(std::uint32_t eventType, std::uint32_t eventId,
                                        Analytics::OpenPlacement placement, bool isBackToWinScreen) {
    // The explicit std::string selects the text overload; passing the enum on would call this same
    // method again.
    return OpenEventScreen(eventType, eventId, std::string(Base::NameOf(placement)), isBackToWinScreen);
}

} // namespace Corvane::Tallyrun::Events::Core
