/*
 * Stands between the framework and the module's processor, levels and screens, each held as a
 * plain pointer that may be null. Questions are forwarded when the pointer is set and otherwise
 * get an empty answer. Events travel the other way: Attach subscribes to the processor and levels
 * and raises what arrives on this object's own events, so the framework's subscriptions do not
 * depend on when those two exist.
 */
#include "events/holiday/module/PreparationProviders.h"

#include "events/holiday/levels/SubControllerLevels.h"
#include "events/holiday/module/IHolidayScreens.h"
#include "events/holiday/module/SubControllerProcessor.h"

namespace Corvane::Tallyrun::Events::Preparation {
namespace {
// The target is captured by reference, so the subscription must not be used beyond the life of the
// event it feeds.
auto Relay(Core::EventInfoEvent& target) {
    return [&target](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
        target.Invoke(type, id, segment);
    };
}
} // namespace

// Detaching first makes a repeated Attach harmless: with the old relays still in place, one launch
// would be raised twice.
void PreparationProviders::Attach(SubControllerProcessor& processor, SubControllerLevels& levels) {
    Detach();
    _processor = &processor;
    _levels = &levels;
    _relays.push_back(processor.EventLaunched().Subscribe(Relay(_eventLaunched)));
    _relays.push_back(processor.EventFinished().Subscribe(Relay(_eventFinished)));
    _relays.push_back(processor.EventLevelsValidated().Subscribe(Relay(_eventLevelsValidated)));
    // A level start carries a whole play request instead of three ids, so Relay does not fit it.
    _relays.push_back(levels.RequestLevelStart().Subscribe(
        [this](const EventPlayRequest& request) { _levelStart.Invoke(request); }));
}

// The relays go before the pointers, so no event of the old processor is passed on after this. The
// screens stay set, as they have their own setter.
void PreparationProviders::Detach() {
    _relays.clear();
    _processor = nullptr;
    _levels = nullptr;
}

std::vector<std::shared_ptr<const Core::BannerRequestMeta>> PreparationProviders::GetVisibleBanners() {
    return _screens ? _screens->GetVisibleBanners()
                    : std::vector<std::shared_ptr<const Core::BannerRequestMeta>>{};
}

std::optional<std::string> PreparationProviders::GetEventTitle(std::uint32_t eventId) {
    return _screens ? _screens->ProviderUi().GetEventTitle(eventId) : std::nullopt;
}

std::optional<EventWinScreenData> PreparationProviders::GetWinScreenData(std::uint32_t eventId) {
    return _screens ? _screens->ProviderUi().GetWinScreenData(eventId) : std::nullopt;
}

std::shared_ptr<const Core::EventActionSheetData>
PreparationProviders::GetActionSheetData(std::uint32_t eventId) {
    return _screens ? _screens->ProviderUi().GetActionSheetData(eventId) : nullptr;
}

// Without screens the answer is false and onPopupClosed is dropped uncalled, so a caller must not
// wait for it after a false.
bool PreparationProviders::TryShowPopup(std::function<void()> onPopupClosed) {
    return _screens && _screens->ProviderUi().TryShowPopup(std::move(onPopupClosed));
}

bool PreparationProviders::TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) {
    return _screens && _screens->ProviderUi().TryShowPopupOnWinScreen(std::move(onPopupClosed));
}

// The short form counts as not going back to the win screen.
bool PreparationProviders::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    return OpenEventScreen(eventId, placement, false);
}

bool PreparationProviders::OpenEventScreen(std::uint32_t eventId, const std::string& placement,
                                           bool isBackToWinScreen) {
    return _screens && _screens->ProviderUi().OpenEventScreen(eventId, placement, isBackToWinScreen);
}

// None may mean that nothing is attached, as well as whatever the levels object means by it.
std::optional<Core::LevelPackBytes> PreparationProviders::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                                std::uint32_t fileHash) {
    return _levels ? _levels->GetBytesFromLevelPack(eventId, fileHash) : std::nullopt;
}

// Level reports that arrive while nothing is attached are dropped, not kept for a later Attach.
// The same goes for the other reports below.
void PreparationProviders::EventLevelStarted(const EventPlayRequest& request) {
    if (_levels) {
        _levels->EventLevelStarted(request);
    }
}

void PreparationProviders::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                               const Core::BoostersUsed& boosters) {
    if (_levels) {
        _levels->EventLevelCompleted(request, timeSec, boosters);
    }
}

void PreparationProviders::EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) {
    if (_levels) {
        _levels->EventLevelLose(request, timeSec);
    }
}

void PreparationProviders::EventLevelProgressChanged(const EventPlayRequest& request, float progress) {
    if (_levels) {
        _levels->EventLevelProgressChanged(request, progress);
    }
}

void PreparationProviders::EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                          const Core::BoostersUsed& boosters,
                                          const std::any& additionalData) {
    if (_levels) {
        _levels->EventLevelLose(request, timeSec, boosters, additionalData);
    }
}

void PreparationProviders::ClearEventsLevelsProgress(bool onlyLevelsInProgress) {
    if (_levels) {
        _levels->ClearEventsLevelsProgress(onlyLevelsInProgress);
    }
}

// False covers both a detached state and an event the processor does not know.
bool PreparationProviders::IsLevelsValidated(std::uint32_t eventId) {
    return _processor && _processor->IsLevelsValidated(eventId);
}

std::vector<Core::EventPlayInfo> PreparationProviders::GetEventsInfos() {
    return _processor ? _processor->GetEventsInfos() : std::vector<Core::EventPlayInfo>{};
}

// Zero before Attach does not mean that no event has finished: the saved count is reachable
// through the processor alone.
std::uint32_t PreparationProviders::GetFinishedEventsCount(Core::EventFinishFilter filter) {
    return _processor ? _processor->GetFinishedEventsCount(filter) : 0;
}

} // namespace Corvane::Tallyrun::Events::Preparation
