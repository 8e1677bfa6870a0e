/*
 * Keeps the rate-us record on disk: Create binds it to its folder and file in the store, and the
 * two overrides turn it into container bytes and back.
 */
#include "platform/rateus/RateUsDataWrapper.h"

#include "core/utils/ApplicationUtils.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/store/LocalStorage.h"

#include <filesystem>

namespace Corvane::Platform {

using Coder = Serialization::GeneratedContainer<RateUsData>;

std::shared_ptr<RateUsDataWrapper> RateUsDataWrapper::Create(LocalDataStorage::LocalStorage& storage) {
    const std::filesystem::path folder =
        std::filesystem::path(Corvane::Utils::ApplicationUtils::OpsSaveDirectory()) / FolderName;
    return storage.CreateDataWrapper<RateUsDataWrapper>(folder.string(), FileName);
}

std::shared_ptr<RateUsData> RateUsDataWrapper::TryDeserialize(std::span<const std::uint8_t> bytes) {
    auto read = Coder::DeserializeContainerSafe(bytes);
    // Bytes that do not decode give null, not a default record, so a damaged copy cannot pass for
    // a fresh installation's zero counters.
    return read ? std::make_shared<RateUsData>(std::move(*read)) : nullptr;
}

std::vector<std::uint8_t> RateUsDataWrapper::Serialize(const RateUsData& data) {
    // The writer refuses the empty result, so a failed encoding never
    // replaces the stored copy.
    return Coder::SerializeContainerSafe(data).ValueOr(std::vector<std::uint8_t>{});
}

} // namespace Corvane::Platform
