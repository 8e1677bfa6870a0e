#pragma once

#include "events/framework/common/CommonEventDataProviderBase.h"
#include "events/water_sort/records/WaterSortCommonData.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// "common_data" of the module folder, read at construction; failures are
// reported with the object "111_common_data".
class WaterSortCommonDataProvider final : public Core::CommonEventDataProviderBase<WaterSortCommonData> {
public:
    explicit WaterSortCommonDataProvider(Core::CommonEventBinaryFilesProvider& files);

protected:
    void CreateNewData() override { Data = WaterSortCommonData{}; }
    Base::Result<WaterSortCommonData, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const WaterSortCommonData& data) override;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
