#pragma once

#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// A cloud-sync snapshot of the module: the tutorial mark, the finished
// events' identities and the running events with their progress. Nothing in
// the game assembles or sends one yet; a sync service drives it from outside.
namespace Corvane::Tallyrun::Events::Postcard::SyncData {

struct PostcardCurrentEventSyncData {
    std::uint32_t EventId = 0;
    std::uint8_t Segment = 0;
    std::uint32_t StartDate = 0;
    std::uint32_t Duration = 0;
    std::uint8_t GeneralState = 0;
    std::uint64_t Flags = 0;
    std::uint8_t FinishReason = 0;
    std::uint32_t Onboarding = 0;
    bool IsCompleted = false;
    List<PostcardLevelProgressData> LevelsProgress; // played or complete entries only
    std::uint32_t CurrentStageIndex = 0;
    bool HasUnwatchedStep = false;
};

struct PostcardSyncData {
    bool TutorialShown = false;
    List<PostcardEventMetaBase> FinishedEvents;
    List<PostcardCurrentEventSyncData> CurrentEvents;
};

// The meta's identity and life state (event id, segment, start, duration,
// general state, flags, finish reason) into a running event's snapshot.
inline void FillSyncData(const PostcardEventMetaBase& meta, PostcardCurrentEventSyncData& sync) {
    sync.EventId = meta.EventId;
    sync.Segment = meta.Segment;
    sync.StartDate = meta.StartDate;
    sync.Duration = meta.Duration;
    sync.GeneralState = meta.GeneralState;
    sync.Flags = meta.Flags;
    sync.FinishReason = meta.FinishReason;
}

} // namespace Corvane::Tallyrun::Events::Postcard::SyncData

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Postcard::SyncData::PostcardSyncData> {
    using Record = Tallyrun::Events::Postcard::SyncData::PostcardSyncData;
    static constexpr std::string_view Name = "PostcardSyncData";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::Postcard::DataModel::PostcardSyncDataClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::TutorialShown), Field(2, &Record::FinishedEvents),
                  Field(3, &Record::CurrentEvents));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::SyncData::PostcardCurrentEventSyncData> {
    using Record = Tallyrun::Events::Postcard::SyncData::PostcardCurrentEventSyncData;
    static constexpr std::string_view Name = "PostcardCurrentEventSyncData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardCurrentEventSyncDataClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::EventId), Field(2, &Record::Segment), Field(3, &Record::StartDate),
                  Field(4, &Record::Duration), Field(5, &Record::GeneralState), Field(6, &Record::Flags),
                  Field(7, &Record::FinishReason), Field(8, &Record::Onboarding),
                  Field(9, &Record::IsCompleted), Field(10, &Record::LevelsProgress),
                  Field(11, &Record::CurrentStageIndex), Field(12, &Record::HasUnwatchedStep));
};

template <>
struct ContainerTraits<Tallyrun::Events::Postcard::SyncData::PostcardSyncData>
    : Container<Tallyrun::Events::Postcard::DataModel::PostcardSyncDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
