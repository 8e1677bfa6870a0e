#pragma once

#include "base/Random.h"
#include "events/water_sort/game/IWaterSortFlaskViews.h"
#include "events/water_sort/game/IWaterSortLevelHost.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The pour game of the level in play: taps on flasks, pours, the rescue
// shuffle of a stuck position and the win. One per opened event screen; the
// views, host and random source must outlive it.
class WaterSortLevelGameplayController {
public:
    static constexpr float DeselectSeconds = 0.15f;
    static constexpr int SortingStep = 4;
    static constexpr std::string_view LevelStartEvent = "lo_level_start";

    WaterSortLevelGameplayController(IWaterSortFlaskViews& views, IWaterSortLevelHost& host,
                                     Base::Random& random);

    // Takes the level in play from the event record; again at each level swap.
    void Initialize();

    void OnFlaskClick(int flask);
    bool CanSelectFlask(int flask) const;
    void SelectFlask(int flask);
    // A tap on the empty field: lowers the selected flask when the own
    // sequence is not running; whether it did.
    bool DeselectFlask();
    void Deselect(float seconds, bool needSound);

    // When the level in play has no possible move: one more shuffle, at once.
    void CheckLevelOnMovesPossibility();

    // The field refresh after a stuck pour (or the level-complete animation)
    // runs; every tap is ignored meanwhile.
    bool IsSequenceActive() const { return _sequenceActive; }
    bool IsAnySequenceActive() const;
    void KillSequence();
    void OnOrientationChanged();

    std::optional<int> Selected() const { return _selected; }

private:
    float Pour(int from, int to);
    void AfterPour(int target, float seconds);
    void ShuffleAndRefresh();
    WaterSortEventLevelProgressDataModel& Level() const { return *_level; }

    IWaterSortFlaskViews& _views;
    IWaterSortLevelHost& _host;
    Base::Random& _random;
    std::shared_ptr<WaterSortEventLevelProgressDataModel> _level;
    std::optional<int> _selected;
    bool _sequenceActive = false;
    bool _shufflePending = false; // the running refresh has not reached its midpoint
};

} // namespace Corvane::Tallyrun::Events::WaterSort
