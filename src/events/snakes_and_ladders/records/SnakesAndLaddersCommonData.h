/*
 * Defines what the module remembers about its events between runs, and how those records are laid
 * out for storage. The common record and the finish record both hold
 * SnakesAndLaddersEventMetaData, so one event description serves running and finished events
 * alike. Packages and restart numbers hang off it through shared pointers that start out null. The
 * RecordTraits below tie each member to a field number, and the two ContainerTraits mark the
 * records that are stored as whole files.
 */
#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/ModuleCommonData.h"
#include "events/framework/records/ModuleEventLife.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The module's two saved records in its folder: "common_data" (the events it
// runs and its module-wide flags) and "finish_data" (events fully
// finished), both lists of the events' meta records.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// Stored as a number in field 4 of the event record, so the values are written out and must stay
// as they are for existing saves.
enum class SnakesAndLaddersGeneralState : std::uint8_t {
    Idle = 0,
    Active = 1,
    Finished = 2,
    IdleRestarted = 3
};
using SnakesAndLaddersFinishReason = Core::Records::ModuleEventFinishReason;

// Bits of SnakesAndLaddersCommonData::Flags.
enum class SnakesAndLaddersCommonFlags : std::uint64_t { TutorialShown = 1, TutorialHandDone = 2 };

// Bits of SnakesAndLaddersEventMetaData::Flags; every other bit is kept as read.
enum class SnakesAndLaddersEventFlags : std::uint64_t {
    // Each value is a single bit. The enum is scoped, so it has to be cast before it is combined
    // with the 64-bit Flags: ConditionsPassed and SegmentSelected together are 1 + 4 = 5.
    ConditionsPassed = 1,
    RemovedFromConfig = 2,
    SegmentSelected = 4,
    BalanceApplied = 8,
    Terminated = 16,
    ThrowsShifted = 32,
    IsRestarted = 64,
    // The values jump from 64 to 1024, so bits 128, 256 and 512 have no name here. Code that
    // changes Flags should touch only its own bit and not rebuild the whole value.
    BannerShown = 1024,
    BannerShownWithReadyResources = 2048,
    BannerShownAfterFinish = 4096,
    BannerDisappearShown = 8192,
    // This is bit 20; the bits between 8192 and this one are unnamed as well.
    ScreenShown = 1048576,
    FinishPopupShown = 2097152,
    WidgetShown = 4194304,
    RestartPopupShown = 8388608,
    HasProgress = 1073741824,
};

// Holds two sets of packages side by side, so that a newer set can wait without disturbing the one
// a running event uses.
struct SnakesAndLaddersEventPackagesData {
    Array<Core::Records::MasterConfigEventPackage> Current; // in use
    List<Core::Records::MasterConfigEventPackage> Update;   // waiting for the next start
};

struct SnakesAndLaddersEventRestartsData {
    // In hours, while the event's Duration is in seconds: a MinDuration of 24 compares with 86400
    // seconds.
    std::uint32_t MinDuration = 0; // hours of event time that must remain
    std::uint32_t RestartsCount = 0;
    std::uint32_t RestartNumber = 0; // 0 for the first run
};

// A new record is idle, with no flags and no finish position.
struct SnakesAndLaddersEventMetaData {
    std::uint32_t EventId = 0;
    std::uint32_t StartDate = 0; // unix seconds, local clock
    std::uint32_t Duration = 0;  // seconds
    SnakesAndLaddersGeneralState GeneralState = SnakesAndLaddersGeneralState::Idle;
    std::uint64_t Flags = 0; // SnakesAndLaddersEventFlags
    SnakesAndLaddersFinishReason FinishReason = SnakesAndLaddersFinishReason::None;
    std::uint32_t MarkedFinishedDate = 0;
    std::string AnalyticsId;
    std::uint8_t Segment = 0;
    // Null until packages are attached, so check it before use; RestartsData below is the same.
    std::shared_ptr<SnakesAndLaddersEventPackagesData> PackagesData;
    std::uint8_t FinishPosition = 0; // 0 while the player has not finished
    std::shared_ptr<SnakesAndLaddersEventRestartsData> RestartsData;
};

// Its Version is the module version that last opened the record; Flags are
// SnakesAndLaddersCommonFlags.
struct SnakesAndLaddersCommonData : Core::Records::ModuleCommonData<SnakesAndLaddersEventMetaData> {
    // Null until a first pattern is given out, which ChooseNext accepts as having no last pattern.
    // It is the same record type the balance file lists, kept whole, so its group is still known
    // if a later balance drops the pattern.
    std::shared_ptr<SnakesAndLaddersEventRollsPattern> LastRollsPattern;
};

struct SnakesAndLaddersFinishData {
    List<SnakesAndLaddersEventMetaData> FinishedEvents;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

namespace Corvane::Serialization {

// Specializations have to be declared in a namespace that encloses the template, hence the switch
// to Corvane::Serialization.
template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersCommonData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersCommonData;
    static constexpr std::string_view Name = "SnakesAndLaddersCommonData";
    static constexpr std::uint8_t ClassId = 20;
    // Adds field 5 to the fields the framework shares among modules, so a new field here needs a
    // number that the shared list does not use.
    static constexpr auto Fields =
        Tallyrun::Events::Core::Records::ModuleCommonDataFields<Record>(Field(5, &Record::LastRollsPattern));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFinishData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFinishData;
    static constexpr std::string_view Name = "SnakesAndLaddersFinishData";
    static constexpr std::uint8_t ClassId = 30;
    static constexpr auto Fields = FieldList(Field(1, &Record::FinishedEvents));
};

// Used for the events of both saved records, so a change to these fields alters both files.
template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventMetaData";
    static constexpr std::uint8_t ClassId = 21;
    // A member is tied to its number, not to its place in the struct. Give a new member a new
    // number rather than reusing one.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::EventId), Field(2, &Record::StartDate), Field(3, &Record::Duration),
                  Field(4, &Record::GeneralState), Field(5, &Record::Flags), Field(6, &Record::FinishReason),
                  Field(7, &Record::MarkedFinishedDate), Field(8, &Record::AnalyticsId),
                  Field(9, &Record::Segment), Field(10, &Record::PackagesData),
                  Field(11, &Record::FinishPosition), Field(12, &Record::RestartsData));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventPackagesData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventPackagesData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventPackagesData";
    static constexpr std::uint8_t ClassId = 22;
    static constexpr auto Fields = FieldList(Field(1, &Record::Current), Field(2, &Record::Update));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventRestartsData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventRestartsData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventRestartsData";
    static constexpr std::uint8_t ClassId = 23;
    static constexpr auto Fields = FieldList(Field(1, &Record::MinDuration), Field(2, &Record::RestartsCount),
                                             Field(3, &Record::RestartNumber));
};

// Only the two top-level records have a container number; the nested ones are written inside them.
template <>
struct ContainerTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersCommonData>
    : Container<3, RecordProfile::ValueForm> {};
template <>
struct ContainerTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFinishData>
    : Container<4, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
