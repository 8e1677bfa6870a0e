#pragma once

#include <cstdint>
#include <string_view>

// Ids and names of what the croco quest module stores. Class ids are
// permanent: a stored file finds its classes by them.
namespace Corvane::Tallyrun::Events::CrocoQuest::Constants {

namespace Module {
// The module's type among the events framework's modules.
inline constexpr std::uint32_t EventTypeId = 106;
inline constexpr std::string_view Version = "1.8.0";
inline constexpr std::string_view Directory =
    "com.corvane.events.crocoquest"; // under the live-ops save folder
} // namespace Module

namespace DataModel {
inline constexpr std::uint16_t CrocoQuestCommonDataContainerId = 1;
inline constexpr std::uint16_t CrocoQuestFinishDataContainerId = 2;
inline constexpr std::uint16_t CrocoQuestEventBalanceDataContainerId = 3;
inline constexpr std::uint16_t CrocoQuestEventDataContainerId = 4;
inline constexpr std::uint16_t CrocoQuestEventSequenceDataContainerId = 5;

inline constexpr std::uint8_t CrocoQuestCommonDataClassId = 1;
inline constexpr std::uint8_t CrocoQuestFinishDataClassId = 2;
inline constexpr std::uint8_t CrocoQuestEventMetaDataClassId = 3;
// 4 is the framework's MasterConfigEventPackage.
inline constexpr std::uint8_t CrocoQuestEventBalanceDataClassId = 5;
inline constexpr std::uint8_t CrocoQuestEventDataClassId = 6;
inline constexpr std::uint8_t CrocoQuestEventBalanceMetaClassId = 7;
inline constexpr std::uint8_t CrocoQuestEventBalanceRewardClassId = 8;
inline constexpr std::uint8_t CrocoQuestEventTotalProgressDataClassId = 9;
inline constexpr std::uint8_t CrocoQuestEventCurrentProgressDataClassId = 10;
inline constexpr std::uint8_t CrocoQuestEventPackagesDataClassId = 11;
inline constexpr std::uint8_t CrocoQuestEventGameplayDataClassId = 12;
inline constexpr std::uint8_t CrocoQuestEventSequenceDataClassId = 13;
inline constexpr std::uint8_t CrocoQuestEventSequenceLevelClassId = 14;
} // namespace DataModel

namespace Path {
inline constexpr std::string_view CommonData = "common_data";
inline constexpr std::string_view FinishData = "finish_data";
inline constexpr std::string_view Progresses = "progresses";
inline constexpr std::string_view Balance = "crocoquest_balance";
inline constexpr std::string_view Sequence = "crocoquest_sequence";
inline constexpr std::string_view BalanceOfSegment = "crocoquest_balance_{0}";
inline constexpr std::string_view SequenceOfSegment = "crocoquest_sequence_{0}";
} // namespace Path

namespace Validation {
inline constexpr std::uint32_t LevelsCountMin = 3;
} // namespace Validation

namespace Balance {
inline constexpr std::uint8_t DefaultSegment = 0;
} // namespace Balance

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Constants
