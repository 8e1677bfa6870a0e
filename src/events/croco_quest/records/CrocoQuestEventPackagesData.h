#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/records/MasterConfig.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The package descriptors of one event.
struct CrocoQuestEventPackagesData {
    // The config's array at creation; the first descriptor of a type is the one used.
    Serialization::Array<Core::Records::MasterConfigEventPackage> Current;
    // Newer descriptors from a changed config, at most one per type.
    Serialization::List<Core::Records::MasterConfigEventPackage> Update;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventPackagesData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventPackagesData;
    static constexpr std::string_view Name = "CrocoQuestEventPackagesData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventPackagesDataClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::Current), Field(2, &Record::Update));
};

} // namespace Corvane::Serialization
