#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// The module-wide state, the file "common_data" of the module folder.
namespace Corvane::Tallyrun::Events::Preparation {

// One event of this type the module has handled, with its last state.
struct CachedEventPersistantData {
    std::uint32_t eventId = 0;
    std::uint8_t state = 0; // a PreparationEventState

    friend bool operator==(const CachedEventPersistantData&, const CachedEventPersistantData&) = default;
};

struct EventsPersistantData {
    bool isTutorialPopUpShown = false;
    Serialization::List<CachedEventPersistantData> cachedEvents;
    bool isPlayButtonPressed = false;
    std::string version;               // the module version that last started
    std::uint64_t additionalFlags = 0; // spare; the module tests none of them

    friend bool operator==(const EventsPersistantData&, const EventsPersistantData&) = default;
};

} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Preparation::EventsPersistantData> {
    using Record = Tallyrun::Events::Preparation::EventsPersistantData;
    static constexpr std::string_view Name = "EventsPersistantData";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::isTutorialPopUpShown), Field(2, &Record::cachedEvents),
                  Field(3, &Record::isPlayButtonPressed), Field(4, &Record::version),
                  Field(5, &Record::additionalFlags));
};

template <> struct RecordTraits<Tallyrun::Events::Preparation::CachedEventPersistantData> {
    using Record = Tallyrun::Events::Preparation::CachedEventPersistantData;
    static constexpr std::string_view Name = "CachedEventPersistantData";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields = FieldList(Field(1, &Record::eventId), Field(2, &Record::state));
};

template <>
struct ContainerTraits<Tallyrun::Events::Preparation::EventsPersistantData>
    : Container<2, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
