#pragma once

#include <cstdint>

// The module's container and class ids. CommonModuleModel takes the ids
// named for events data (2), EventPackagesModel those named for packages
// data (5); no record uses 1 or 6.
namespace Corvane::Tallyrun::Events::BookStory::DataModel {

inline constexpr std::int32_t EventConfigDataContainerId = 1;
inline constexpr std::int32_t EventsPersistantDataContainerId = 2;
inline constexpr std::int32_t EventProgressModelContainerId = 3;
inline constexpr std::int32_t EventPackagesPersistantDataContainerId = 5;
inline constexpr std::int32_t EventBalanceContainerId = 10;
inline constexpr std::int32_t SegmentBalanceContainerId = 11;

inline constexpr std::int32_t EventConfigDataClassId = 1;
inline constexpr std::int32_t EventsPersistantDataClassId = 2;
inline constexpr std::int32_t EventProgressModelClassId = 3;
inline constexpr std::int32_t CachedEventModelClassId = 4;
inline constexpr std::int32_t EventPackagesPersistantDataClassId = 5;
inline constexpr std::int32_t PackagePersistantDataClassId = 6;
inline constexpr std::int32_t EventBalanceClassId = 10;
inline constexpr std::int32_t SegmentBalanceClassId = 11;
inline constexpr std::int32_t LevelBalanceClassId = 12;
inline constexpr std::int32_t EventBalanceRewardClassId = 13;
inline constexpr std::int32_t EventProgressVariantModelClassId = 14;

} // namespace Corvane::Tallyrun::Events::BookStory::DataModel
