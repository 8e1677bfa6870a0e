/*
 * Models what is saved of one event's progress and describes it to the serializer.
 * PostcardEventData is the root and points to a PostcardEventProgressData, which holds the
 * counters and the list of level entries. A level's state is stored as a raw byte and reached as
 * an enum through State and SetState. The traits in the second half number the fields of each
 * record and give the root its container id.
 */
#pragma once

#include "events/postcard/records/PostcardDataModel.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One event's saved progress ("progresses/<event id>"): the onboarding step,
// the postcards' progress and one entry per level shown or played.
namespace Corvane::Tallyrun::Events::Postcard {

// The numbers are what StateValue stores, so changing one would give saved entries another
// meaning. Locked is 0, the state of a fresh entry.
enum class PostcardLevelState : std::uint8_t { Locked = 0, Unlocked = 1, Played = 2, Complete = 3 };

struct PostcardLevelProgressData {
    // The list need not have an entry for each cell of the balance, so an entry is identified by
    // its own indices and not by its place in the list.
    std::uint32_t StageIndex = 0;
    std::uint32_t LocalLevelIndex = 0; // cell inside its postcard
    std::string LevelId;
    float LevelProgress = 0.0F; // 0 to 1
    std::uint32_t Difficulty = 0;
    std::uint8_t StateValue = 0; // PostcardLevelState; other values are kept as read
    std::uint32_t GlobalLevelIndex = 0;
    std::uint32_t BackgroundId = 0;

    // The cast checks nothing: a stored 7 comes back as a PostcardLevelState that equals no
    // enumerator, so a switch over the result needs a way out for that.
    PostcardLevelState State() const { return static_cast<PostcardLevelState>(StateValue); }
    void SetState(PostcardLevelState state) { StateValue = static_cast<std::uint8_t>(state); }
};

struct PostcardEventProgressData {
    bool IsCompleted = false;
    // This and the two completed counters have no field in PostcardCurrentEventSyncData, so a sync
    // snapshot does not carry them.
    std::uint32_t LevelsTotalCached = 0; // 0: never rebuilt
    std::uint32_t CurrentStageCompletedCounter = 0;
    std::uint32_t CurrentStageIndex = 0;
    std::uint32_t CompletedLevelGlobalCounter = 0;
    bool HasUnwatchedStep = false;
    List<PostcardLevelProgressData> LevelsProgress;
};

struct PostcardEventData {
    std::uint32_t Onboarding = 0;
    // Null in a default-built record, so test it before use unless the provider has been through
    // it. Copying the record copies the pointer, and both copies then change the same progress.
    std::shared_ptr<PostcardEventProgressData> ProgressData; // the provider fills a missing one
    std::uint32_t StagesCount = 0;                           // postcards of the balance last applied
};

} // namespace Corvane::Tallyrun::Events::Postcard

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventData> {
    using Record = Tallyrun::Events::Postcard::PostcardEventData;
    static constexpr std::string_view Name = "PostcardEventData";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::Postcard::DataModel::PostcardEventDataClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::Onboarding), Field(2, &Record::ProgressData),
                                             Field(3, &Record::StagesCount));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventProgressData> {
    using Record = Tallyrun::Events::Postcard::PostcardEventProgressData;
    static constexpr std::string_view Name = "PostcardEventProgressData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventProgressDataClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::IsCompleted), Field(2, &Record::LevelsTotalCached),
                  Field(3, &Record::CurrentStageCompletedCounter), Field(4, &Record::CurrentStageIndex),
                  Field(5, &Record::CompletedLevelGlobalCounter), Field(6, &Record::HasUnwatchedStep),
                  Field(7, &Record::LevelsProgress));
};

// These entries are saved in an event's progress and also in the sync snapshot's LevelsProgress,
// so a change to this list affects both containers.
template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardLevelProgressData> {
    using Record = Tallyrun::Events::Postcard::PostcardLevelProgressData;
    static constexpr std::string_view Name = "PostcardLevelProgressData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardLevelProgressDataClassId;
    // Field 6 is the raw StateValue and not the enum, which is how an unknown state survives being
    // read and written again.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::StageIndex), Field(2, &Record::LocalLevelIndex), Field(3, &Record::LevelId),
        Field(4, &Record::LevelProgress), Field(5, &Record::Difficulty), Field(6, &Record::StateValue),
        Field(7, &Record::GlobalLevelIndex), Field(8, &Record::BackgroundId));
};

template <>
struct ContainerTraits<Tallyrun::Events::Postcard::PostcardEventData>
    : Container<Tallyrun::Events::Postcard::DataModel::PostcardEventDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
