/*
 * Keeps one event's config record usable by giving it a default entry and a default Meta wherever
 * either is absent, so that Config() can return a plain reference.
 */
#include "events/holiday/module/EventConfigDataController.h"

namespace Corvane::Tallyrun::Events::Preparation {

std::shared_ptr<EventConfigData> EventConfigDataController::Create() {
    auto data = std::make_shared<EventConfigData>();
    ValidateData(*data);
    return data;
}

void EventConfigDataController::ValidateData(EventConfigData& data) {
    if (!data.config) {
        data.config = std::make_shared<Core::Records::MasterConfigEvent>();
    }
    if (!data.config->Meta) {
        data.config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    }
}

const Core::Records::MasterConfigEvent& EventConfigDataController::Config() {
    ValidateData(Record());
    return *Record().config;
}

// An entry without Meta is stored as it is, and the next Config() call fills the gap.
void EventConfigDataController::SetConfig(Core::Records::MasterConfigEvent config) {
    Record().config = std::make_shared<Core::Records::MasterConfigEvent>(std::move(config));
}

} // namespace Corvane::Tallyrun::Events::Preparation
