/*
 * Holds the list of finished events and tells the serializer how to store it. The struct is plain
 * data; the two trait specializations below give its name, class id, numbered field and container
 * id, all resolved at compile time.
 */
#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventMetaData.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The archive of fully finished events, the file "finish_data".
struct CrocoQuestFinishData {
    // The elements are shared pointers, so an event listed here may be the same object that other
    // code holds, and a change made through one pointer is seen through the others.
    Serialization::List<std::shared_ptr<CrocoQuestEventMetaData>> FinishedEvents; // in archiving order
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestFinishData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestFinishData;
    // A literal of its own: renaming the struct does not change it.
    static constexpr std::string_view Name = "CrocoQuestFinishData";
    // Held in 8 bits, so the constant has to stay within 0 to 255.
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestFinishDataClassId;
    // Ties the number 1 to the member, not to its C++ name; a further field needs a number of its
    // own.
    static constexpr auto Fields = FieldList(Field(1, &Record::FinishedEvents));
};

template <>
struct ContainerTraits<Tallyrun::Events::CrocoQuest::CrocoQuestFinishData>
    : Container<Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestFinishDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
