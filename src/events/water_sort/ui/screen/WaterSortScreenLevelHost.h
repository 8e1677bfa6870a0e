#pragma once

#include "events/water_sort/game/IWaterSortLevelHost.h"

#include <functional>

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortEvent;

// The running event as the event screen's pour game sees it. The event is
// asked for afresh at every call (`event` answers null once it is gone:
// no record, no moves, nothing saved).
class WaterSortScreenLevelHost final : public IWaterSortLevelHost {
public:
    WaterSortScreenLevelHost(std::function<IWaterSortEvent*()> event, std::function<void()> openMoreMoves)
        : _event(std::move(event)), _openMoreMoves(std::move(openMoreMoves)) {}

    WaterSortEventDataModel* EventData() override;
    std::uint32_t Currency() const override;
    bool DecreaseCurrency() override;
    void SendLevelEvent(std::string_view name) override;
    void Save() override;
    void CompleteLevel() override;
    void OnLevelCompleted() override;
    void OpenMoreMoves() override;

private:
    std::function<IWaterSortEvent*()> _event;
    std::function<void()> _openMoreMoves;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
