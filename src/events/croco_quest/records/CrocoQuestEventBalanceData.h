#pragma once

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The balance of one segment, the resource "crocoquest_balance…" of a
// levels package. The module only reads it.
namespace Corvane::Tallyrun::Events::CrocoQuest {

struct CrocoQuestEventBalanceMeta {
    std::uint32_t LevelsCount = 0; // levels to win without a sequence
    std::uint32_t BotsCount = 0;
    std::uint32_t BotsEliminationPercentFrom = 0; // share of the remaining bots out per level, 0 to 100
    std::uint32_t BotsEliminationPercentTo = 0;   // not below From
    std::uint32_t NextTryDelay = 0;               // seconds
    bool UseSequence = false;
};

// Shared with the event record once the balance is applied.
struct CrocoQuestEventBalanceReward {
    std::uint8_t RewardType = 0; // an EventsRewardType; at most one reward per type
    std::uint32_t Amount = 0;    // before the split among the survivors
};

struct CrocoQuestEventBalanceData {
    std::shared_ptr<CrocoQuestEventBalanceMeta> Meta; // written inline; null cannot be written
    Serialization::Array<std::shared_ptr<CrocoQuestEventBalanceReward>> Rewards;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventBalanceMeta> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventBalanceMeta;
    static constexpr std::string_view Name = "CrocoQuestEventBalanceMeta";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventBalanceMetaClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::LevelsCount), Field(2, &Record::BotsCount),
                  Field(3, &Record::BotsEliminationPercentFrom), Field(4, &Record::BotsEliminationPercentTo),
                  Field(5, &Record::NextTryDelay), Field(6, &Record::UseSequence));
};

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventBalanceReward> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventBalanceReward;
    static constexpr std::string_view Name = "CrocoQuestEventBalanceReward";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventBalanceRewardClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::RewardType), Field(2, &Record::Amount));
};

template <> struct RecordTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventBalanceData> {
    using Record = Tallyrun::Events::CrocoQuest::CrocoQuestEventBalanceData;
    static constexpr std::string_view Name = "CrocoQuestEventBalanceData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventBalanceDataClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::Meta), Field(2, &Record::Rewards));
};

template <>
struct ContainerTraits<Tallyrun::Events::CrocoQuest::CrocoQuestEventBalanceData>
    : Container<Tallyrun::Events::CrocoQuest::Constants::DataModel::CrocoQuestEventBalanceDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
