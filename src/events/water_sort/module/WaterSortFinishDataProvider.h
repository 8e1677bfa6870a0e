#pragma once

#include "events/framework/common/CommonEventDataProviderBase.h"
#include "events/water_sort/records/WaterSortFinishDataModel.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// "finish_data" of the module folder, read at construction; failures are
// reported with the object "111_finish_data".
class WaterSortFinishDataProvider final : public Core::CommonEventDataProviderBase<WaterSortFinishDataModel> {
public:
    explicit WaterSortFinishDataProvider(Core::CommonEventBinaryFilesProvider& files);

protected:
    void CreateNewData() override { Data = WaterSortFinishDataModel{}; }
    Base::Result<WaterSortFinishDataModel, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const WaterSortFinishDataModel& data) override;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
