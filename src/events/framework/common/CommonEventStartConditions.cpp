/*
 * Waits until an event's start conditions are all met and then fires one reached event. Start
 * subscribes to each condition and starts it; each signal makes OnOneReached check the whole list
 * again. Once reached, the state is final: Restart and Abort then do nothing.
 */
#include "events/framework/common/CommonEventStartConditions.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventStartConditions::Start() {
    if (_isStarted) {
        return;
    }
    _isStarted = true;
    if (_isEmpty) {
        _isReached = true;
        _reached.Invoke();
        return;
    }
    // A condition already met reaches inside its Start, so this may be
    // reached before Start returns.
    for (const auto& condition : *_conditions) {
        // Subscribing comes first, since a condition already met signals inside its Start and that
        // signal would otherwise be lost.
        _subscriptions.push_back(condition->Reached().Subscribe([this] { OnOneReached(); }));
        condition->Start();
    }
}

void CommonEventStartConditions::OnOneReached() {
    if (_isReached) {
        return;
    }
    for (const auto& condition : *_conditions) {
        if (!condition->IsReached()) {
            return;
        }
    }
    // Set before Invoke, so a handler that calls Restart or Abort finds the wait already over.
    _isReached = true;
    _reached.Invoke();
}

void CommonEventStartConditions::Restart(std::optional<Conditions> conditions) {
    if (_isReached) {
        return;
    }
    // Abort walks the current list, so it must run before the new conditions replace it.
    Abort();
    _conditions = std::move(conditions);
    _isEmpty = !_conditions || _conditions->empty();
    _isStarted = false;
    _isReached = false;
    Start();
}

void CommonEventStartConditions::Abort() {
    if (!_isStarted || _isReached || _isEmpty) {
        return;
    }
    _subscriptions.clear();
    for (const auto& condition : *_conditions) {
        condition->Abort();
    }
}

std::optional<Corvane::Core::DateTime> CommonEventStartConditions::TryGetStartDate() const {
    if (!_isStarted || _isEmpty) {
        return std::nullopt;
    }
    std::optional<Corvane::Core::DateTime> earliest;
    for (const auto& condition : *_conditions) {
        // Conditions without a date are passed over: ticks of 300, none and 200 give 200.
        if (const auto date = condition->TryGetStartDate();
            date && (!earliest || date->Ticks() < earliest->Ticks())) {
            earliest = date;
        }
    }
    return earliest;
}

} // namespace Corvane::Tallyrun::Events::Core
