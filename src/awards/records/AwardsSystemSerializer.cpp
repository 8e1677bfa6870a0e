/*
 * Codes the web-service request and reply records as container bytes. The argument's type picks
 * the Serialize overload, while a reader names the record it expects; both directions pass
 * straight to the shared container templates, so neither changes the data or handles errors
 * itself.
 */
#include "awards/records/AwardsSystemSerializer.h"

#include "awards/records/ContainerCoding.h"

namespace Corvane::Awards::AwardsSystem::Requests {

using namespace RequestsModels;

std::vector<std::uint8_t> Serialize(const AwardsCatalogRequestModel& data) {
    return Detail::SerializeContainer(data);
}
std::vector<std::uint8_t> Serialize(const AwardsCatalogResponseModel& data) {
    return Detail::SerializeContainer(data);
}
std::vector<std::uint8_t> Serialize(const AwardsMigrationRequestModel& data) {
    return Detail::SerializeContainer(data);
}
std::vector<std::uint8_t> Serialize(const AwardsMigrationResponseModel& data) {
    return Detail::SerializeContainer(data);
}
std::vector<std::uint8_t> Serialize(const UserAwardsResponseModel& data) {
    return Detail::SerializeContainer(data);
}
std::vector<std::uint8_t> Serialize(const UserClaimedAwardsModel& data) {
    return Detail::SerializeContainer(data);
}

// T occurs only in the return type and cannot be deduced, so a caller spells it out, as in
// TryDeserialize<UserAwardsResponseModel>(bytes).
template <class T> std::optional<T> TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Detail::TryDeserializeContainer<T>(bytes);
}

// These instantiations match the Serialize overloads one for one. A new record needs both, since
// the header gives other source files only the template's declaration.
template std::optional<AwardsCatalogRequestModel> TryDeserialize(std::span<const std::uint8_t>);
template std::optional<AwardsCatalogResponseModel> TryDeserialize(std::span<const std::uint8_t>);
template std::optional<AwardsMigrationRequestModel> TryDeserialize(std::span<const std::uint8_t>);
template std::optional<AwardsMigrationResponseModel> TryDeserialize(std::span<const std::uint8_t>);
template std::optional<UserAwardsResponseModel> TryDeserialize(std::span<const std::uint8_t>);
template std::optional<UserClaimedAwardsModel> TryDeserialize(std::span<const std::uint8_t>);

} // namespace Corvane::Awards::AwardsSystem::Requests
