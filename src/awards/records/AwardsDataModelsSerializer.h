#pragma once

#include "awards/records/AwardsDataModel.h"
#include "awards/records/AwardsSyncData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The containers the module keeps on the device. Serialize throws what the
// record writer throws; TryDeserialize reports bytes that are not a
// container of the record and gives nullopt.
namespace Corvane::Awards::DataModels::AwardsDataModelsSerializer {

std::vector<std::uint8_t> Serialize(const AwardsDataModel& data);
std::vector<std::uint8_t> Serialize(const AwardsSyncData& data);

template <class T> std::optional<T> TryDeserialize(std::span<const std::uint8_t> bytes);

} // namespace Corvane::Awards::DataModels::AwardsDataModelsSerializer
