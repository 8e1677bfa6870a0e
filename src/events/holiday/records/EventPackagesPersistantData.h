#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/holiday/records/EventBalance.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The packages of one event, the file named after its id in "events/event_packages".
namespace Corvane::Tallyrun::Events::Preparation {

// Bits of EventPackagesPersistantData::flags; 8 and 32 are spare.
namespace PreparationEventPackagesFlags {
inline constexpr std::uint64_t BannerLoaded = 1;
inline constexpr std::uint64_t ResourcesLoaded = 2;
inline constexpr std::uint64_t IsBalanceSet = 4;
inline constexpr std::uint64_t NeedUpdateBalance = 8;
inline constexpr std::uint64_t NeedCustomActionSheet = 16;
inline constexpr std::uint64_t NeedResetBalance = 32;
inline constexpr std::uint64_t IsLevelsModeMigrated = 64;
} // namespace PreparationEventPackagesFlags

struct EventPackagesPersistantData {
    // Older versions' balance header, read only by the levels-mode
    // migration; writing a null one throws, so the controller fills it in.
    std::shared_ptr<EventBalance> balance;
    Serialization::Array<Core::Records::MasterConfigEventPackage> packagesCurrent;
    Serialization::List<Core::Records::MasterConfigEventPackage> packagesUpdate;
    std::uint64_t flags = 0; // PreparationEventPackagesFlags
};

} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Preparation::EventPackagesPersistantData> {
    using Record = Tallyrun::Events::Preparation::EventPackagesPersistantData;
    static constexpr std::string_view Name = "EventPackagesPersistantData";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields = FieldList(Field(2, &Record::balance), Field(3, &Record::packagesCurrent),
                                             Field(4, &Record::packagesUpdate), Field(5, &Record::flags));
};

template <>
struct ContainerTraits<Tallyrun::Events::Preparation::EventPackagesPersistantData>
    : Container<5, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
