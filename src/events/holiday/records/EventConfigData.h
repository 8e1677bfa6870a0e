#pragma once

#include "events/framework/records/MasterConfig.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The event's master-config entry as last received, the file named after
// its id in "events/event_configs".
namespace Corvane::Tallyrun::Events::Preparation {

struct EventConfigData {
    // Writing a null one throws, so the controller fills it in.
    std::shared_ptr<Core::Records::MasterConfigEvent> config;
};

} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Preparation::EventConfigData> {
    using Record = Tallyrun::Events::Preparation::EventConfigData;
    static constexpr std::string_view Name = "EventConfigData";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &Record::config));
};

template <>
struct ContainerTraits<Tallyrun::Events::Preparation::EventConfigData>
    : Container<1, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
