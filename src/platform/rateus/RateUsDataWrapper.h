#pragma once

#include "platform/rateus/RateUsData.h"
#include "storage/store/LazyDataWrapper.h"

#include <memory>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}

namespace Corvane::Platform {

// The record's file "rateus_data" in "com.corvane.rateus" under the ops save
// folder, with the store's rotating backups. A record that does not encode
// (a list or text past the format's limits) writes nothing: the copy on disk
// stays as it was, and the failed write is reported by the store.
class RateUsDataWrapper final : public LocalDataStorage::LazyDataWrapper<RateUsData> {
public:
    static constexpr const char* FolderName = "com.corvane.rateus";
    static constexpr const char* FileName = "rateus_data";

    static std::shared_ptr<RateUsDataWrapper> Create(LocalDataStorage::LocalStorage& storage);

protected:
    std::shared_ptr<RateUsData> Create() override { return std::make_shared<RateUsData>(); }
    std::shared_ptr<RateUsData> TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const RateUsData& data) override;
    // Nothing to mend: the format reads an empty list or text back empty.
    void ValidateDataAfterRead(std::shared_ptr<RateUsData>&) override {}
};

} // namespace Corvane::Platform
