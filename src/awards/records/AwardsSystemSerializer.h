#pragma once

#include "awards/records/AwardsCatalogRequestModel.h"
#include "awards/records/AwardsCatalogResponseModel.h"
#include "awards/records/AwardsMigrationRequestModel.h"
#include "awards/records/AwardsMigrationResponseModel.h"
#include "awards/records/UserAwardsResponseModel.h"
#include "awards/records/UserClaimedAwardsModel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The containers the module exchanges with its web services.
//
// Serialize throws what the record writer throws (a string over 65,535
// bytes, a collection over 65,535 items): a request that cannot be written
// is the caller's fault. TryDeserialize never throws: bytes that are not a
// container of the record are reported ("[VaneSerializer] Exception:",
// serialize_error) and give nullopt.
namespace Corvane::Awards::AwardsSystem::Requests {

std::vector<std::uint8_t> Serialize(const RequestsModels::AwardsCatalogRequestModel& data);
std::vector<std::uint8_t> Serialize(const RequestsModels::AwardsCatalogResponseModel& data);
std::vector<std::uint8_t> Serialize(const RequestsModels::AwardsMigrationRequestModel& data);
std::vector<std::uint8_t> Serialize(const RequestsModels::AwardsMigrationResponseModel& data);
std::vector<std::uint8_t> Serialize(const RequestsModels::UserAwardsResponseModel& data);
std::vector<std::uint8_t> Serialize(const RequestsModels::UserClaimedAwardsModel& data);

template <class T> std::optional<T> TryDeserialize(std::span<const std::uint8_t> bytes);

} // namespace Corvane::Awards::AwardsSystem::Requests
