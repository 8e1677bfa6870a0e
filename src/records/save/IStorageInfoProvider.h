#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::DataSave {

// The free space of the device's storage, for the out-of-space reports.
class IStorageInfoProvider {
public:
    virtual ~IStorageInfoProvider() = default;
    virtual std::uint64_t GetAvailableSpace() const = 0;
};

} // namespace Corvane::Tallyrun::DataSave
