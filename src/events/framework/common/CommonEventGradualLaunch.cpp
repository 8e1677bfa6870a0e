/*
 * Decides when a player is let into an event by counting how many configured conditions have been
 * met. SetConfig and Start may come in either order, and the check begins when both have happened.
 * Start tallies the conditions already met and keeps the others open; count changes from the
 * sub-controller then close them one by one until the target is reached.
 */
#include "events/framework/common/CommonEventGradualLaunch.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

void CommonEventGradualLaunch::SetConfig(std::optional<Records::GradualLaunchConfig> config) {
    _config = std::move(config);
    _isConfigApply = true;
    if (_isWaitConfig) {
        _isWaitConfig = false;
        Start();
    }
    if (_config && !_config->Conditions.Empty()) {
        _isConditionsExist = true;
    }
}

void CommonEventGradualLaunch::Start() {
    if (!_isConfigApply) {
        _isWaitConfig = true;
        return;
    }
    if (_isStarted) {
        return;
    }
    _isStarted = true;
    if (!_config || _config->Conditions.Empty()) {
        Reach();
        return;
    }
    _reachedConditionsCount = 0;
    _activeConditions.Clear();
    // A Count of 0 is raised to 1, since 0 >= 0 would admit with nothing met. With Count 2 and one
    // of three conditions already met, the next one to be met admits.
    _targetConditionsCount = std::max<std::uint32_t>(_config->Count, 1);
    _countChanged = _subController->ConditionCountChanged().Subscribe(
        [this](std::uint32_t conditionId, std::uint32_t count) {
            HandleConditionCountChanged(conditionId, count);
        });
    for (const auto& [conditionId, required] : _config->Conditions) {
        if (_subController->GetConditionCount(conditionId) >= required) {
            ++_reachedConditionsCount;
        } else {
            _activeConditions.Add(conditionId, required);
        }
    }
    if (_reachedConditionsCount >= _targetConditionsCount) {
        _countChanged = {};
        Reach();
    }
}

// _isStarted stays true, so a plain Start afterwards returns at once; Restart is the way to watch
// again.
void CommonEventGradualLaunch::Abort() {
    if (_isStarted && !_isReached) {
        _countChanged = {};
    }
}

void CommonEventGradualLaunch::Restart(std::optional<Records::GradualLaunchConfig> config) {
    if (_isReached) {
        return;
    }
    // Must run before _isStarted is cleared, because Abort drops the subscription only while
    // started.
    Abort();
    _config = std::move(config);
    _isStarted = false;
    _isReached = false;
    Start();
}

std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>
CommonEventGradualLaunch::GetConditionCount(std::size_t index) const {
    if (!_activeConditions.Empty()) {
        const auto& entry = _activeConditions.EntryAt(index < _activeConditions.Count() ? index : 0);
        return {entry.first, entry.second, _subController->GetConditionCount(entry.first)};
    }
    if (!_config || _config->Conditions.Empty()) {
        return {0, 0, 0};
    }
    const auto& first = _config->Conditions.EntryAt(0);
    return {first.first, first.second, first.second};
}

void CommonEventGradualLaunch::HandleConditionCountChanged(std::uint32_t conditionId,
                                                           std::uint32_t newCount) {
    const std::uint32_t* required = _activeConditions.Find(conditionId);
    if (!required || newCount < *required) {
        return;
    }
    ++_reachedConditionsCount;
    // Removing the entry makes a condition count once, however its number moves later. `required`
    // points into this list and must not be read afterwards.
    _activeConditions.Remove(conditionId);
    if (_reachedConditionsCount >= _targetConditionsCount) {
        // The handler's own token: the event list is copied on write.
        _countChanged = {};
        Reach();
    }
}

void CommonEventGradualLaunch::Reach() {
    _isReached = true;
    _onReached.Invoke();
}

} // namespace Corvane::Tallyrun::Events::Core
