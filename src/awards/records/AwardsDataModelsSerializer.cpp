/*
 * Turns the saved state and the cloud-sync record into container bytes and back, through the
 * templates shared with the web-service records.
 */
#include "awards/records/AwardsDataModelsSerializer.h"

#include "awards/records/ContainerCoding.h"

namespace Corvane::Awards::DataModels::AwardsDataModelsSerializer {

std::vector<std::uint8_t> Serialize(const AwardsDataModel& data) {
    return Detail::SerializeContainer(data);
}
std::vector<std::uint8_t> Serialize(const AwardsSyncData& data) {
    return Detail::SerializeContainer(data);
}

template <class T> std::optional<T> TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Detail::TryDeserializeContainer<T>(bytes);
}

// The template's body is visible only here, so a record type read from another source file needs
// its instantiation in this list, or the link fails.
template std::optional<AwardsDataModel> TryDeserialize(std::span<const std::uint8_t>);
template std::optional<AwardsSyncData> TryDeserialize(std::span<const std::uint8_t>);

} // namespace Corvane::Awards::DataModels::AwardsDataModelsSerializer
