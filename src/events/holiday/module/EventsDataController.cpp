#include "events/holiday/module/EventsDataController.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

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
    auto& cached = Record().cachedEvents;
    const auto found = std::ranges::find(cached, eventId, &CachedEventPersistantData::eventId);
    if (found != cached.end()) {
        found->state = static_cast<std::uint8_t>(state);
    } else {
        cached.push_back({eventId, static_cast<std::uint8_t>(state)});
    }
    Save();
}

const CachedEventPersistantData* EventsDataController::GetEvent(std::uint32_t eventId) {
    const auto& cached = Record().cachedEvents;
    const auto found = std::ranges::find(cached, eventId, &CachedEventPersistantData::eventId);
    return found != cached.end() ? &*found : nullptr;
}

bool EventsDataController::IsEventFullyFinished(std::uint32_t eventId) {
    const CachedEventPersistantData* cached = GetEvent(eventId);
    return cached != nullptr &&
           cached->state == static_cast<std::uint8_t>(PreparationEventState::FullyFinished);
}

} // namespace Corvane::Tallyrun::Events::Preparation
