#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/water_sort/module/SubControllerCommonData.h"
#include "events/water_sort/module/SubControllerProcessor.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// Won ordinary games earn moves for every running event of the module: an
// active one, and one that timed out for exactly one more win (marked
// LastChangeUsed, saved). Idle, completed and terminated events take
// nothing; lost games change nothing. The processor and common data must
// outlive it. Main thread.
class WaterSortFeatureAnyLevels final : public Core::IEventTypeFeatureAnyLevels {
public:
    // countedGameModes: none or empty, every game type counts.
    WaterSortFeatureAnyLevels(SubControllerProcessor& processor, SubControllerCommonData& commonData,
                              std::optional<std::vector<std::int32_t>> countedGameModes)
        : _processor(&processor), _commonData(&commonData), _countedGameModes(std::move(countedGameModes)) {}

    using Core::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                           const std::any& additionalData) override;

private:
    bool IsNeedCall(std::int32_t mode) const;
    void AnyLevelCompleted(IWaterSortEvent& event, std::int32_t mode, const std::any& additionalData);

    SubControllerProcessor* _processor;
    SubControllerCommonData* _commonData;
    std::optional<std::vector<std::int32_t>> _countedGameModes;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
