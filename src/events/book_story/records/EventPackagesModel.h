#pragma once

#include "events/framework/records/MasterConfig.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The packages of one event, the file named after its id in "events/event_packages".
namespace Corvane::Tallyrun::Events::BookStory {

struct EventPackagesModel {
    Serialization::Array<Core::Records::MasterConfigEventPackage> PackagesCurrent;
    Serialization::List<Core::Records::MasterConfigEventPackage> PackagesUpdate; // newer ones waiting
};

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Serialization {

// Indexes 1 and 2 are not used.
template <> struct RecordTraits<Tallyrun::Events::BookStory::EventPackagesModel> {
    using Record = Tallyrun::Events::BookStory::EventPackagesModel;
    static constexpr std::string_view Name = "EventPackagesModel";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields =
        FieldList(Field(3, &Record::PackagesCurrent), Field(4, &Record::PackagesUpdate));
};

template <>
struct ContainerTraits<Tallyrun::Events::BookStory::EventPackagesModel>
    : Container<5, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
