/*
 * Supplies the member names under which the croco quest records appear in JSON, for the dump and
 * the pack code alike. As in the other modules' lists, a name is tied to its field by position
 * alone, so the order has to follow the record. The records repeat some names among themselves,
 * and a rename in one list leaves the others as they were.
 */
#pragma once

#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/croco_quest/records/CrocoQuestFinishData.h"
#include "events/framework/records/MasterConfigNames.h"
#include "storage/serialization/RecordJson.h"

#include <array>

// The JSON member names of the croco quest records tallyrun-events prints
// and packs: the records' own field names.
namespace Corvane::Serialization {

namespace Croco = Tallyrun::Events::CrocoQuest;

// Version leads here but is third in the book's CommonModuleModel, so the two lists can't be
// copied from one another despite their likeness.
template <> struct FieldNames<Croco::CrocoQuestCommonData> {
    static constexpr std::array Names = {"Version", "CachedEvents", "PreRemovedEvents", "Flags"};
};
template <> struct FieldNames<Croco::CrocoQuestFinishData> {
    static constexpr std::array Names = {"FinishedEvents"};
};
// DumpCrocoRecord has no kind for this type, so it is not printed as a container of its own.
template <> struct FieldNames<Croco::CrocoQuestEventMetaData> {
    static constexpr std::array Names = {"EventId", "StartDate",    "Duration",           "GeneralState",
                                         "Flags",   "FinishReason", "MarkedFinishedDate", "AnalyticsId",
                                         "Segment", "PackagesData"};
};
// The book's EventPackagesModel calls its pair PackagesCurrent and PackagesUpdate; JSON written
// for one does not fit the other.
template <> struct FieldNames<Croco::CrocoQuestEventPackagesData> {
    static constexpr std::array Names = {"Current", "Update"};
};
// ProgressActual stands last, apart from the other two progress names. Grouping the three would
// move Rewards and GameplayData off their positions.
template <> struct FieldNames<Croco::CrocoQuestEventData> {
    static constexpr std::array Names = {"Onboarding", "ProgressPrevious", "ProgressDiff",
                                         "Rewards",    "GameplayData",     "ProgressActual"};
};
template <> struct FieldNames<Croco::CrocoQuestEventTotalProgressData> {
    static constexpr std::array Names = {"PlayersAliveCount", "EnemiesAlive", "LevelsFinished"};
};
// LevelsFinished is also in the total progress list, third in both, so the enclosing member is
// what tells the two values apart in the output.
template <> struct FieldNames<Croco::CrocoQuestEventCurrentProgressData> {
    static constexpr std::array Names = {
        "PlayersFailedCount",        "EnemiesFailed",     "LevelsFinished",     "IsPlayerFailed",
        "HasProgressToShowOnScreen", "IsLockedForUpdate", "HasProgressToApply", "HasProgressToShowOnWidget"};
};
// NextTryDelay and UseSequence also occur in CrocoQuestEventBalanceMeta, but the percent pair
// starts with Enemies here and with Bots there.
template <> struct FieldNames<Croco::CrocoQuestEventGameplayData> {
    static constexpr std::array Names = {"EnemiesEliminationPercentFrom",
                                         "EnemiesEliminationPercentTo",
                                         "NextTryDelay",
                                         "PlayersTotal",
                                         "LevelsTotal",
                                         "IsInNextTryTimeout",
                                         "NextTryTimeoutFinishDate",
                                         "AttemptNumber",
                                         "UseSequence",
                                         "Sequence"};
};
// CrocoResource encodes balance files as this type without first checking their members, unlike
// BookResource.
template <> struct FieldNames<Croco::CrocoQuestEventBalanceData> {
    static constexpr std::array Names = {"Meta", "Rewards"};
};
template <> struct FieldNames<Croco::CrocoQuestEventBalanceMeta> {
    static constexpr std::array Names = {
        "LevelsCount",  "BotsCount",  "BotsEliminationPercentFrom", "BotsEliminationPercentTo",
        "NextTryDelay", "UseSequence"};
};
template <> struct FieldNames<Croco::CrocoQuestEventBalanceReward> {
    static constexpr std::array Names = {"RewardType", "Amount"};
};
// The one member wraps the level list, so a sequence file is an object with Levels in it and not a
// bare array.
template <> struct FieldNames<Croco::CrocoQuestEventSequenceData> {
    static constexpr std::array Names = {"Levels"};
};
template <> struct FieldNames<Croco::CrocoQuestEventSequenceLevel> {
    static constexpr std::array Names = {"LevelId", "Difficulty"};
};

} // namespace Corvane::Serialization
