/*
 * Keeps the module's common record: it creates a fresh one when needed, supplies a default
 * version, and stores and finds events' last states by id through the shared helpers.
 */
#include "events/holiday/module/EventsDataController.h"

#include "events/framework/common/CachedEventStates.h"

namespace Corvane::Tallyrun::Events::Preparation {

// The flag is set only here, which is why IsNew calls Record() before reading it.
std::shared_ptr<EventsPersistantData> EventsDataController::Create() {
    _isNew = true;
    return std::make_shared<EventsPersistantData>();
}

std::string EventsDataController::Version() {
    if (Record().version.empty()) {
        Record().version = "1.0.0";
        Save();
    }
    return Record().version;
}

void EventsDataController::CreateOrUpdateCachedEvent(std::uint32_t eventId, PreparationEventState state) {
    Core::CachedEventStates::Set(Record().cachedEvents, eventId, state, &CachedEventPersistantData::eventId,
                                 &CachedEventPersistantData::state);
    Save();
}

const CachedEventPersistantData* EventsDataController::GetEvent(std::uint32_t eventId) {
    return Core::CachedEventStates::Find(Record().cachedEvents, eventId, &CachedEventPersistantData::eventId);
}

// An event that was not cached counts as unfinished. The record keeps the state as a byte, hence
// the cast of the enum.
bool EventsDataController::IsEventFullyFinished(std::uint32_t eventId) {
    const CachedEventPersistantData* cached = GetEvent(eventId);
    return cached != nullptr &&
           cached->state == static_cast<std::uint8_t>(PreparationEventState::FullyFinished);
}

} // namespace Corvane::Tallyrun::Events::Preparation
