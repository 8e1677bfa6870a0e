#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// "persistent_data": the module version of the last start and the upgrade flag.
struct CommonPersistentData {
    std::string ModuleVersion;
    // A stored last request awaits the upgrade request of the next session.
    bool ShouldUpgradeEvent = false;
    bool operator==(const CommonPersistentData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::CommonPersistentData> {
    using Record = Corvane::Tallyrun::Tournaments::CommonPersistentData;
    static constexpr std::string_view Name = "CommonPersistentData";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::ModuleVersion), Field(2, &Record::ShouldUpgradeEvent));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::CommonPersistentData>
    : Container<1, RecordProfile::ObjectForm> {};
