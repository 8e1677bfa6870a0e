/*
 * Gives the postcard records the JSON keys they are printed and packed under, as one FieldNames
 * specialization per record type. The arrays hold names alone, so a name's place is all that ties
 * it to a field here: adding, removing or moving a record's field means the same change in its
 * array. A unit that turns these records to or from JSON has to include this header before that
 * code, because a specialization must be declared before its first use.
 */
#pragma once

#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "storage/serialization/RecordJson.h"
#include "tools/events/holiday/HolidayRecordNames.h"

#include <array>

// The JSON names of the postcard records' fields, for printing and packing
// (the framework's package and avatar are named with the holiday's).
namespace Corvane::Serialization {

namespace PostcardNames = Tallyrun::Events::Postcard;

template <> struct FieldNames<PostcardNames::PostcardEventBalanceData> {
    static constexpr std::array Names = {"Meta", "Awards", "Rewards", "Stages", "Avatars"};
};
template <> struct FieldNames<PostcardNames::PostcardEventBalanceMeta> {
    static constexpr std::array Names = {"IsUniversal", "IsPreview"};
};
// Names need to differ within one record, not across records: "Level" also stands in the reward
// and avatar lists.
template <> struct FieldNames<PostcardNames::PostcardEventBalanceAward> {
    static constexpr std::array Names = {"AwardValue", "Level"};
};
template <> struct FieldNames<PostcardNames::PostcardEventBalanceReward> {
    static constexpr std::array Names = {"RewardType", "Level", "Amount"};
};
template <> struct FieldNames<PostcardNames::PostcardEventBalanceStage> {
    static constexpr std::array Names = {"Levels"};
};
// "Meta" here is the level's own key, apart from the "Meta" at the top of the balance.
template <> struct FieldNames<PostcardNames::PostcardEventBalanceLevel> {
    static constexpr std::array Names = {"LevelId", "Difficulty", "Meta", "BackgroundId"};
};
template <> struct FieldNames<PostcardNames::PostcardEventBalanceAvatar> {
    static constexpr std::array Names = {"AvatarValue", "Level"};
};
template <> struct FieldNames<PostcardNames::PostcardCommonData> {
    static constexpr std::array Names = {"Version", "CachedEvents", "PreRemovedEvents", "Flags",
                                         "MigrationComplete"};
};
template <> struct FieldNames<PostcardNames::PostcardFinishData> {
    static constexpr std::array Names = {"FinishedEvents"};
};
template <> struct FieldNames<PostcardNames::PostcardEventMetaBase> {
    static constexpr std::array Names = {"EventId", "StartDate",    "Duration",           "GeneralState",
                                         "Flags",   "FinishReason", "MarkedFinishedDate", "AnalyticsId",
                                         "Segment"};
};
// EventId, StartDate, Segment and the like are not repeated here; they are in the list of
// PostcardEventMetaBase.
template <> struct FieldNames<PostcardNames::PostcardEventMetaData> {
    static constexpr std::array Names = {"PackagesData", "Avatars"};
};
template <> struct FieldNames<PostcardNames::PostcardEventPackagesData> {
    static constexpr std::array Names = {"Current", "Update"};
};
template <> struct FieldNames<PostcardNames::PostcardEventData> {
    static constexpr std::array Names = {"Onboarding", "ProgressData", "StagesCount"};
};
// The order runs along the rows, not down the columns: "CurrentStageIndex" is the fourth name,
// after "CurrentStageCompletedCounter".
template <> struct FieldNames<PostcardNames::PostcardEventProgressData> {
    static constexpr std::array Names = {
        "IsCompleted",       "LevelsTotalCached",           "CurrentStageCompletedCounter",
        "CurrentStageIndex", "CompletedLevelGlobalCounter", "HasUnwatchedStep",
        "LevelsProgress"};
};
template <> struct FieldNames<PostcardNames::PostcardLevelProgressData> {
    static constexpr std::array Names = {"StageIndex", "LocalLevelIndex", "LevelId",          "LevelProgress",
                                         "Difficulty", "StateValue",      "GlobalLevelIndex", "BackgroundId"};
};
template <> struct FieldNames<PostcardNames::SyncData::PostcardSyncData> {
    static constexpr std::array Names = {"TutorialShown", "FinishedEvents", "CurrentEvents"};
};
// A flat list of keys that are otherwise spread over PostcardEventMetaBase, PostcardEventData and
// PostcardEventProgressData. The order is its own, so those arrays cannot be pasted in: "Segment"
// is second here and ninth in PostcardEventMetaBase.
template <> struct FieldNames<PostcardNames::SyncData::PostcardCurrentEventSyncData> {
    static constexpr std::array Names = {"EventId",        "Segment",           "StartDate",
                                         "Duration",       "GeneralState",      "Flags",
                                         "FinishReason",   "Onboarding",        "IsCompleted",
                                         "LevelsProgress", "CurrentStageIndex", "HasUnwatchedStep"};
};

} // namespace Corvane::Serialization
