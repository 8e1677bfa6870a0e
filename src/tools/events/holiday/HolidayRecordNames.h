/*
 * Supplies the member names under which the holiday records and the level pack appear in JSON.
 * Position ties a name to its field, so the order has to follow the record. The holiday names
 * start with a small letter and the level pack's with a capital; BookResource relies on that
 * difference to turn holiday files down.
 */
#pragma once

#include "events/framework/records/MasterConfigNames.h"
#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/EventConfigData.h"
#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/holiday/records/SegmentBalance.h"
#include "session/api/events/EventCoreLevelsData.h"
#include "storage/serialization/RecordJson.h"

#include <array>

// The JSON member names of the records tallyrun-events prints and packs:
// the holiday module's, the framework's config it keeps, and the level pack's.
namespace Corvane::Serialization {

namespace Holiday = Tallyrun::Events::Preparation;
namespace Framework = Tallyrun::Events::Core::Records;
namespace LevelPack = Tallyrun::ModulesImplementation::Events::Core::Data;

// This type and EventPersistantData below differ by a single letter. The one here carries the
// cached events, the other the progress of an event.
template <> struct FieldNames<Holiday::EventsPersistantData> {
    static constexpr std::array Names = {"isTutorialPopUpShown", "cachedEvents", "isPlayButtonPressed",
                                         "version", "additionalFlags"};
};
template <> struct FieldNames<Holiday::CachedEventPersistantData> {
    static constexpr std::array Names = {"eventId", "state"};
};
// Twenty-one names, matched by position. A new one put anywhere but at its field's place would
// mislabel the values after it, and the code would still compile.
template <> struct FieldNames<Holiday::EventPersistantData> {
    static constexpr std::array Names = {"state",
                                         "startTime",
                                         "finishTime",
                                         "isBannerShown",
                                         "currentLevelProgress",
                                         "currentLevelId",
                                         "lastAwardedLevelId",
                                         "contentSegment",
                                         "onboardingValue",
                                         "needSkipFinishPopup",
                                         "isEventScreenShown",
                                         "eventProgress",
                                         "lastAwardedEventProgress",
                                         "additionalFlags",
                                         "vipModeItemsIndices",
                                         "variantIndex",
                                         "balanceIndex",
                                         "variants",
                                         "lastAwardedOnWidgetEventProgress",
                                         "levelsMode",
                                         "isLevelsModeSet"};
};
// All seven names occur in EventPersistantData too, but in another order: currentLevelId comes
// first here and after currentLevelProgress there. Copying a run of names from one list to the
// other would swap labels.
template <> struct FieldNames<Holiday::EventVariantPersistantData> {
    static constexpr std::array Names = {"currentLevelId",
                                         "eventProgress",
                                         "lastAwardedEventProgress",
                                         "currentLevelProgress",
                                         "lastAwardedOnWidgetEventProgress",
                                         "levelsMode",
                                         "isLevelsModeSet"};
};
// The last name is flags here, while the other holiday records that have such a member call it
// additionalFlags.
template <> struct FieldNames<Holiday::EventPackagesPersistantData> {
    static constexpr std::array Names = {"balance", "packagesCurrent", "packagesUpdate", "flags"};
};
template <> struct FieldNames<Holiday::EventConfigData> { static constexpr std::array Names = {"config"}; };
// levelsMode differs from the book's LevelsMode in its first letter alone, and that letter keeps a
// holiday balance from being packed as a book one.
template <> struct FieldNames<Holiday::EventBalance> {
    static constexpr std::array Names = {"levelsMode", "finishEventMode"};
};
// None of these names passes BookResource's segment check, not even levels, because that check is
// case-sensitive.
template <> struct FieldNames<Holiday::SegmentBalance> {
    static constexpr std::array Names = {"startItemIds", "levels", "steps"};
};
// The three item lists follow levelId and difficulty here, but open the list in StepBalance, where
// points comes last. The shared names therefore sit two places apart.
template <> struct FieldNames<Holiday::LevelBalance> {
    static constexpr std::array Names = {"levelId", "difficulty", "hideItemIds", "showItemIds",
                                         "finalHideItemIds"};
};
template <> struct FieldNames<Holiday::StepBalance> {
    static constexpr std::array Names = {"hideItemIds", "showItemIds", "finalHideItemIds", "points"};
};

// HolidayResource uses this type for the resource named "levels". The book's SegmentBalance has a
// Levels member as well, so the resource name has to tell the two apart.
template <> struct FieldNames<LevelPack::EventCoreLevelsData> {
    static constexpr std::array Names = {"Levels"};
};
template <> struct FieldNames<LevelPack::EventCoreLevelData> {
    static constexpr std::array Names = {"Id", "Stages"};
};
// EventCoreLevelData lists its stages under Stages, and neither type has a kind of its own in
// DumpHolidayRecord.
template <> struct FieldNames<LevelPack::EventCoreStageData> {
    static constexpr std::array Names = {"Seed", "Adds"};
};

} // namespace Corvane::Serialization
