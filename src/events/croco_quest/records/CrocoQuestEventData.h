#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One event's saved progress, the file "progresses"/<event id>. Every
// nested record must be present to write it; a read restores absent ones
// in the data provider.
namespace Corvane::Tallyrun::Events::CrocoQuest {

// A standing of the race.
struct CrocoQuestEventTotalProgressData {
    std::uint32_t PlayersAliveCount = 0; // the player included
    // Visible enemies still racing: key 1 to 10, a distinct capital letter each.
    Serialization::Dictionary<std::uint32_t, std::string> EnemiesAlive;
    std::uint32_t LevelsFinished = 0; // in this attempt; never above LevelsTotal
};

// The result of the last played level.
struct CrocoQuestEventCurrentProgressData {
    std::uint32_t PlayersFailedCount = 0;             // the player counts one when lost
    Serialization::List<std::uint32_t> EnemiesFailed; // keys of visible enemies out
    std::uint32_t LevelsFinished = 0;                 // 1 when won, else 0
    bool IsPlayerFailed = false;
    bool HasProgressToShowOnScreen = false;
    bool IsLockedForUpdate = false; // a lost level locks results until the retry
    bool HasProgressToApply = false;
    bool HasProgressToShowOnWidget = false;
};

// Race parameters, copied from the balance when it is applied, and the retry state.
struct CrocoQuestEventGameplayData {
    std::uint32_t EnemiesEliminationPercentFrom = 0;
    std::uint32_t EnemiesEliminationPercentTo = 0;
    std::uint32_t NextTryDelay = 0; // seconds
    std::uint32_t PlayersTotal = 0; // bots + 1
    std::uint32_t LevelsTotal = 0;
    bool IsInNextTryTimeout = false;
    std::uint32_t NextTryTimeoutFinishDate = 0; // unix seconds; 0 when the timer is not running
    std::uint32_t AttemptNumber = 0;            // 1 for the first attempt
    bool UseSequence = false;
    Serialization::Array<std::shared_ptr<CrocoQuestEventSequenceLevel>> Sequence; // empty without a sequence
};

struct CrocoQuestEventData {
    // Low 16 bits the general onboarding step, high 16 bits the tutorial slide reached.
    std::uint32_t Onboarding = 0;
    std::shared_ptr<CrocoQuestEventTotalProgressData> ProgressPrevious; // before the last applied level
    std::shared_ptr<CrocoQuestEventCurrentProgressData> ProgressDiff;
    Serialization::List<std::shared_ptr<CrocoQuestEventBalanceReward>> Rewards;
    std::shared_ptr<CrocoQuestEventGameplayData> GameplayData;
    std::shared_ptr<CrocoQuestEventTotalProgressData> ProgressActual;

    std::uint16_t OnboardingGeneralStep() const { return static_cast<std::uint16_t>(Onboarding & 0xFFFFU); }
    std::uint16_t OnboardingTutorialStep() const { return static_cast<std::uint16_t>(Onboarding >> 16U); }
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventTotalProgressData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventTotalProgressData;
    static constexpr std::string_view Name = "CrocoQuestEventTotalProgressData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventTotalProgressDataClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::PlayersAliveCount), Field(2, &Record::EnemiesAlive),
                  Field(3, &Record::LevelsFinished));
};

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventCurrentProgressData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventCurrentProgressData;
    static constexpr std::string_view Name = "CrocoQuestEventCurrentProgressData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventCurrentProgressDataClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::PlayersFailedCount), Field(2, &Record::EnemiesFailed),
                  Field(3, &Record::LevelsFinished), Field(4, &Record::IsPlayerFailed),
                  Field(5, &Record::HasProgressToShowOnScreen), Field(6, &Record::IsLockedForUpdate),
                  Field(7, &Record::HasProgressToApply), Field(8, &Record::HasProgressToShowOnWidget));
};

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventGameplayData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventGameplayData;
    static constexpr std::string_view Name = "CrocoQuestEventGameplayData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventGameplayDataClassId;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::EnemiesEliminationPercentFrom), Field(2, &Record::EnemiesEliminationPercentTo),
        Field(3, &Record::NextTryDelay), Field(4, &Record::PlayersTotal), Field(5, &Record::LevelsTotal),
        Field(6, &Record::IsInNextTryTimeout), Field(7, &Record::NextTryTimeoutFinishDate),
        Field(8, &Record::AttemptNumber), Field(9, &Record::UseSequence), Field(10, &Record::Sequence));
};

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventData;
    static constexpr std::string_view Name = "CrocoQuestEventData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventDataClassId;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::Onboarding), Field(2, &Record::ProgressPrevious), Field(3, &Record::ProgressDiff),
        Field(4, &Record::Rewards), Field(5, &Record::GameplayData), Field(6, &Record::ProgressActual));
};

template <>
struct ContainerTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventData>
    : Container<Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
