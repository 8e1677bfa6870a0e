/*
 * Turns taps on flasks into selections, pours and reshuffles of a stuck board. OnFlaskClick is the
 * way in; a legal pour changes the records at once, the views then animate it, and AfterPour
 * settles the move, the start event, a stuck board and completion. _selected is the raised flask,
 * _sequenceActive holds off taps during a field refresh, and _shufflePending says that refresh has
 * yet to shuffle. Initialize must succeed first, as the other steps work on the level it finds.
 */
#include "events/water_sort/game/WaterSortLevelGameplayController.h"

#include "base/Exceptions.h"
#include "events/water_sort/game/WaterSortPourRules.h"

namespace Corvane::Tallyrun::Events::WaterSort {

WaterSortLevelGameplayController::WaterSortLevelGameplayController(IWaterSortFlaskViews& views,
                                                                   IWaterSortLevelHost& host,
                                                                   Base::Random& random)
    : _views(views), _host(host), _random(random) {}

void WaterSortLevelGameplayController::Initialize() {
    WaterSortEventDataModel* data = _host.EventData();
    _level = data ? data->Progress : nullptr;
    // A gone event and an event without a level both end here.
    if (_level == nullptr) {
        throw Base::InvalidOperationException("The event record has no level in play");
    }
    _selected.reset();
}

bool WaterSortLevelGameplayController::CanSelectFlask(int flask) const {
    // at() throws on an index outside the level; a negative one becomes a huge size_t and is
    // caught too.
    const auto& record = Level().Flasks.at(static_cast<std::size_t>(flask));
    return !record.IsCompleted && !record.Colors.empty() && !_views.IsLiquidBusy(flask) &&
           _host.Currency() > 0;
}

void WaterSortLevelGameplayController::SelectFlask(int flask) {
    _selected = flask;
    _views.Lift(flask);
}

bool WaterSortLevelGameplayController::DeselectFlask() {
    if (_sequenceActive || !_selected) {
        return false;
    }
    KillSequence();
    Deselect(DeselectSeconds, true);
    return true;
}

void WaterSortLevelGameplayController::Deselect(float seconds, bool needSound) {
    if (_selected) {
        _views.Lower(*_selected, seconds, needSound);
    }
    _selected.reset();
}

void WaterSortLevelGameplayController::OnFlaskClick(int flask) {
    if (_sequenceActive || _views.IsBusy(flask)) {
        return;
    }
    if (!_selected) {
        // When selection is refused, the order of the tests picks the answer: no moves left opens
        // the get-more-moves flow even over an empty flask, a flask whose liquid still moves
        // ignores the tap, and an empty or completed one shakes.
        if (CanSelectFlask(flask)) {
            SelectFlask(flask);
        } else if (_host.Currency() == 0) {
            _host.OpenMoreMoves();
        } else if (!_views.IsLiquidBusy(flask)) {
            _views.Shake(flask);
        }
        return;
    }
    if (*_selected == flask) {
        Deselect(DeselectSeconds, true);
        return;
    }
    const std::uint32_t capacity = Level().FlasksCapacity;
    auto& flasks = Level().Flasks;
    const auto from = static_cast<std::size_t>(*_selected);
    const auto to = static_cast<std::size_t>(flask);
    if (WaterSortPourRules::CanMakeMove(flasks.at(from), flasks.at(to), capacity)) {
        const float seconds = Pour(*_selected, flask);
        AfterPour(flask, seconds);
        return;
    }
    Deselect(DeselectSeconds, true);
    _views.Shake(flask);
}

float WaterSortLevelGameplayController::Pour(int from, int to) {
    auto& flasks = Level().Flasks;
    // The records change before any animation starts, so later taps are judged against the new
    // board.
    const auto moved = WaterSortPourRules::MakeMove(
        flasks[static_cast<std::size_t>(from)], flasks[static_cast<std::size_t>(to)], Level().FlasksCapacity);
    // Counts the flasks already busy before this pour starts. With two busy, the offset is twice
    // SortingStep, which draws this pour above them.
    int running = 0;
    for (std::size_t i = 0; i < flasks.size(); ++i) {
        running += _views.IsBusy(static_cast<int>(i)) ? 1 : 0;
    }
    return _views.Pour({from, to, moved.Color, moved.Count, moved.TargetCompleted, SortingStep * running});
}

void WaterSortLevelGameplayController::AfterPour(int target, float seconds) {
    // Cleared without a Lower call, since the pour is already animating that flask.
    _selected.reset();
    _host.DecreaseCurrency();
    auto& level = Level();
    // A level counts as started at its first pour, not when it is shown. The saved flag keeps the
    // event from being sent again.
    if (!level.IsLevelStarted) {
        _host.SendLevelEvent(LevelStartEvent);
        level.IsLevelStarted = true;
        _host.Save();
    }
    if (!WaterSortPourRules::CheckMovesPossibility(level)) {
        // Both flags are set before the call, so they end up right even if the views run the
        // callbacks at once. The callbacks hold this, so the controller must outlive the refresh
        // or cancel it.
        _sequenceActive = true;
        _shufflePending = true;
        _views.PlayFieldRefresh(
            seconds,
            [this] {
                _shufflePending = false;
                ShuffleAndRefresh();
            },
            [this] { _sequenceActive = false; });
    }
    // Only a pour that completes its target can finish the level.
    if (!level.Flasks[static_cast<std::size_t>(target)].IsCompleted) {
        return;
    }
    if (!WaterSortPourRules::CheckLevelToComplete(level)) {
        _host.Save();
        return;
    }
    // Onboarding counts the level before the next call advances the sequence; the level reference
    // should not be used after that.
    _host.CompleteLevel();
    _host.OnLevelCompleted();
}

void WaterSortLevelGameplayController::ShuffleAndRefresh() {
    // The event may have ended during the refresh: the field still shuffles.
    if (WaterSortEventDataModel* data = _host.EventData()) {
        ++data->Shuffles;
    }
    WaterSortPourRules::Shuffle(Level(), _random);
    _views.Refresh();
}

// Reshuffles a stuck board at once, without the field refresh animation.
void WaterSortLevelGameplayController::CheckLevelOnMovesPossibility() {
    if (!WaterSortPourRules::CheckMovesPossibility(Level())) {
        ShuffleAndRefresh();
    }
}

bool WaterSortLevelGameplayController::IsAnySequenceActive() const {
    if (_sequenceActive) {
        return true;
    }
    for (std::size_t i = 0; i < Level().Flasks.size(); ++i) {
        const int flask = static_cast<int>(i);
        if (_views.IsBusy(flask) || _views.IsLiquidBusy(flask)) {
            return true;
        }
    }
    return false;
}

void WaterSortLevelGameplayController::KillSequence() {
    if (!_sequenceActive) {
        return;
    }
    // Cancelled first, so that the midpoint cannot run later and shuffle a second time.
    _views.CancelFieldRefresh();
    _sequenceActive = false;
    // Cut before its midpoint, the refresh would leave the stuck board it
    // was started for.
    if (_shufflePending) {
        _shufflePending = false;
        ShuffleAndRefresh();
    }
}

void WaterSortLevelGameplayController::OnOrientationChanged() {
    // Flask animations are completed before KillSequence, which may shuffle and redraw the flasks.
    _views.FinishAnimations();
    KillSequence();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
