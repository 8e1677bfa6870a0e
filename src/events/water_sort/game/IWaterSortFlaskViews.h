#pragma once

#include <cstdint>
#include <functional>

// What the pour game asks of the flask field: flasks are named by their
// index in the level's flask array, and every animation only shows what the
// rules have already decided.
namespace Corvane::Tallyrun::Events::WaterSort {

struct WaterSortPourAnimation {
    int From = 0;
    int To = 0;
    std::uint32_t Color = 0;
    std::uint32_t Count = 0; // layers moved
    bool TargetCompleted = false;
    // Drawing order: later pours above earlier ones still running.
    int SortingOffset = 0;
};

class IWaterSortFlaskViews {
public:
    virtual ~IWaterSortFlaskViews() = default;

    // Raises a selected flask, with the select sound.
    virtual void Lift(int flask) = 0;
    virtual void Lower(int flask, float seconds, bool withSound) = 0;
    // The refusal shake, with the wrong-flask sound.
    virtual void Shake(int flask) = 0;
    // Starts the pour (the views pick its direction from where the target
    // stands); answers how long the two flasks animate, loops included.
    virtual float Pour(const WaterSortPourAnimation& pour) = 0;
    // The flask's own animation sequence runs.
    virtual bool IsBusy(int flask) const = 0;
    // Its liquid animates or waits for a surface refresh.
    virtual bool IsLiquidBusy(int flask) const = 0;
    // Redraws every flask from its record, at once.
    virtual void Refresh() = 0;
    // The field refresh after `delaySeconds`: `midpoint` runs when the field
    // is hidden, `done` when it shows again. Until then the controller's own
    // sequence runs. Cancelled by CancelFieldRefresh, after which neither
    // runs.
    virtual void PlayFieldRefresh(float delaySeconds, std::function<void()> midpoint,
                                  std::function<void()> done) = 0;
    virtual void CancelFieldRefresh() = 0;
    // Completes and stops every flask's animations.
    virtual void FinishAnimations() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
