#pragma once

#include "records/save/IStorageInfoProvider.h"
#include "session/api/platform/IVaneUtils.h"

#include <memory>

namespace Corvane::Tallyrun::DataSave {

// The free disk space as the device utilities report it (a signed figure from
// the native side), taken unchanged as unsigned.
class TallyrunStorageInfoProvider final : public IStorageInfoProvider {
public:
    explicit TallyrunStorageInfoProvider(std::shared_ptr<Platform::IVaneUtils> vaneUtils);

    std::uint64_t GetAvailableSpace() const override {
        return static_cast<std::uint64_t>(_vaneUtils->GetAvailableDiskMemoryBytes());
    }

private:
    const std::shared_ptr<Platform::IVaneUtils> _vaneUtils;
};

} // namespace Corvane::Tallyrun::DataSave
