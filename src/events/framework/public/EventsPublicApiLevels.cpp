/*
 * Carries level traffic both ways between the game and the event types: play requests from the
 * types go out to the adapter, and level starts, results and progress come in. News about ordinary
 * levels is offered to every open type that has the matching feature, while news about an event's
 * own level goes only to the type named in the request. Level pack reads take a file hash or a
 * file name, and all of them end in the one overload that asks the type's level provider.
 * Initialize must run before play requests can reach the game.
 */
#include "events/framework/public/EventsPublicApiLevels.h"

#include "events/framework/controller/EventsController.h"
#include "storage/packages/HashValue.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

// Finds the extra data meant for one type, or an empty any when there is no map or no entry. With
// a map holding only key 5, type 5 gets its value and type 6 the empty any. The result is a
// reference, either into the caller's map or to the static, so it must not be kept beyond the
// call. The empty value is static because a local one would leave that reference dangling.
const std::any& DataOf(const SubsData* data, std::uint32_t eventType) {
    static const std::any none;
    if (!data) {
        return none;
    }
    const auto found = data->find(eventType);
    return found == data->end() ? none : found->second;
}

} // namespace

void EventsPublicApiLevels::Initialize(IEventsAdapterLevels& adapter) {
    // Set before any subscription is made, since the handlers read this pointer when a request
    // arrives. Only the address is kept, so the adapter must outlive the handlers. They also
    // capture this object, which therefore has to stay at its address.
    _adapter = &adapter;
    for (const auto& sub : _controller->EventsProcessor().Subs()) {
        if (sub) {
            _subscriptions.push_back(sub->ProviderLevels().RequestLevelStart().Subscribe(
                [this](const EventPlayRequest& request) { _adapter->RequestLevelStart(request); }));
        }
    }
}

void EventsPublicApiLevels::AnyLevelStarted(const std::string& id, std::int32_t mode,
                                            std::int32_t difficulty) {
    // True leaves out temporarily disabled types, so they miss ordinary levels played in the
    // meantime. Nothing here stores the news to repeat it later.
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        if (const auto feature = sub->GetFeature<IEventTypeFeatureAnyLevels>()) {
            feature->AnyLevelStarted(id, mode, difficulty);
        }
    }
}

void EventsPublicApiLevels::AnyLevelCompleted(const std::string& id, std::int32_t mode,
                                              std::int32_t difficulty, const SubsData* additionalSubsData) {
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        if (const auto feature = sub->GetFeature<IEventTypeFeatureAnyLevels>()) {
            // Each type is handed only the entry under its own id, never the whole map, so one
            // type's data does not reach another.
            feature->AnyLevelCompleted(id, mode, difficulty, DataOf(additionalSubsData, sub->EventTypeId()));
        }
    }
}

void EventsPublicApiLevels::AnyLevelLose(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                                         const SubsData* additionalSubsData) {
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        if (const auto feature = sub->GetFeature<IEventTypeFeatureAnyLevels>()) {
            feature->AnyLevelLose(id, mode, difficulty, DataOf(additionalSubsData, sub->EventTypeId()));
        }
    }
}

void EventsPublicApiLevels::LevelScorePointsAchieved(const std::string& id, std::int32_t mode,
                                                     std::int32_t difficulty, std::uint32_t points,
                                                     const SubsData* additionalSubsData) {
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        // Score points are a feature of their own: a type can take these without taking level
        // starts and results, and the other way round.
        if (const auto feature = sub->GetFeature<IEventTypeFeatureScorePoints>()) {
            feature->LevelScorePointsAchieved(id, mode, difficulty, points,
                                              DataOf(additionalSubsData, sub->EventTypeId()));
        }
    }
}

void EventsPublicApiLevels::EventLevelStarted(const EventPlayRequest& request) {
    // Unlike the calls for ordinary levels, this lookup does not leave out temporarily disabled
    // types, so an event level's start, progress and result still reach them. For a type that is
    // not enabled the call does nothing.
    if (IEventTypeController* sub = _controller->EnabledSub(request.EventType)) {
        sub->ProviderLevels().EventLevelStarted(request);
    }
}

void EventsPublicApiLevels::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                                const BoostersUsed& boosters,
                                                const std::any& additionalSubData) {
    if (IEventTypeController* sub = _controller->EnabledSub(request.EventType)) {
        sub->ProviderLevels().EventLevelCompleted(request, timeSec, boosters, additionalSubData);
    }
}

void EventsPublicApiLevels::EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                           const BoostersUsed& boosters, const std::any& additionalSubData) {
    if (IEventTypeController* sub = _controller->EnabledSub(request.EventType)) {
        sub->ProviderLevels().EventLevelLose(request, timeSec, boosters, additionalSubData);
    }
}

void EventsPublicApiLevels::EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                           const std::any& additionalSubData) {
    if (IEventTypeController* sub = _controller->EnabledSub(request.EventType)) {
        // Calls the provider's own form without boosters rather than passing an empty set, so the
        // type can tell the two cases apart.
        sub->ProviderLevels().EventLevelLose(request, timeSec, additionalSubData);
    }
}

void EventsPublicApiLevels::EventsLevelProgressChanged(const EventPlayRequest& request, float progress) {
    if (IEventTypeController* sub = _controller->EnabledSub(request.EventType)) {
        // The progress value is passed on as given; no range is enforced at this level.
        sub->ProviderLevels().EventLevelProgressChanged(request, progress);
    }
}

std::optional<LevelPackBytes> EventsPublicApiLevels::GetBytesFromLevelPack(std::uint32_t eventType,
                                                                           std::uint32_t eventId,
                                                                           std::uint32_t fileHash) {
    IEventTypeController* sub = _controller->EnabledSub(eventType);
    // None is the answer for a type that is not enabled; otherwise the provider's answer is
    // returned unchanged. The caller can't tell from none which of the two gave it.
    return sub ? sub->ProviderLevels().GetBytesFromLevelPack(eventId, fileHash) : std::nullopt;
}

std::optional<LevelPackBytes> EventsPublicApiLevels::GetBytesFromLevelPack(const EventPlayRequest& request,
                                                                           std::uint32_t fileHash) {
    return GetBytesFromLevelPack(request.EventType, request.EventId, fileHash);
}

std::optional<LevelPackBytes> EventsPublicApiLevels::GetBytesFromLevelPack(const EventPlayRequest& request,
                                                                           const std::string& fileName) {
    // Only the hash goes on to the type, so the name must hash to the same value the pack's file
    // is asked for by. The other overloads taking a name rely on the same function.
    return GetBytesFromLevelPack(request.EventType, request.EventId, CVR::HashValue::Hash(fileName));
}

std::optional<LevelPackBytes> EventsPublicApiLevels::GetBytesFromLevelPack(std::uint32_t eventType,
                                                                           std::uint32_t eventId,
                                                                           const std::string& fileName) {
    return GetBytesFromLevelPack(eventType, eventId, CVR::HashValue::Hash(fileName));
}

// Gives none only while the framework is disabled. With the framework enabled, a type that is not
// enabled or a read without bytes gives an empty string, the same as a file of no length. Callers
// that need to tell these apart should use GetBytesFromLevelPack.
std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(std::uint32_t eventType,
                                                                         std::uint32_t eventId,
                                                                         std::uint32_t fileHash) {
    if (!_controller->IsEnabled()) {
        return std::nullopt;
    }
    const std::optional<LevelPackBytes> bytes = GetBytesFromLevelPack(eventType, eventId, fileHash);
    // Bytes are copied one for one with no decoding, and zero bytes are kept: 0x7B 0x7D becomes
    // "{}".
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(const EventPlayRequest& request,
                                                                         std::uint32_t fileHash) {
    return GetStringFromLevelPack(request.EventType, request.EventId, fileHash);
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(const EventPlayRequest& request,
                                                                         const std::string& fileName) {
    return GetStringFromLevelPack(request.EventType, request.EventId, CVR::HashValue::Hash(fileName));
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(std::uint32_t eventType,
                                                                         std::uint32_t eventId,
                                                                         const std::string& fileName) {
    return GetStringFromLevelPack(eventType, eventId, CVR::HashValue::Hash(fileName));
}

void EventsPublicApiLevels::ClearEventsLevelsProgress(std::uint32_t eventType, bool onlyLevelsInProgress) {
    if (IEventTypeController* sub = _controller->EnabledSub(eventType)) {
        // No event id is taken, so the request concerns the type as a whole; the provider decides
        // what the flag spares.
        sub->ProviderLevels().ClearEventsLevelsProgress(onlyLevelsInProgress);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
