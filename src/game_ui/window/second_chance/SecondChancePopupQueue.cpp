/*
 * Keeps at most one open action and polls its condition on updates until it holds. The update
 * subscription lasts only as long as an action waits: ScheduleAction makes it and StopWaiting
 * drops both together.
 */
#include "game_ui/window/second_chance/SecondChancePopupQueue.h"

#include "ui/runtime/IUpdateProvider.h"

namespace Corvane::Tallyrun::GameUi {

SecondChancePopupQueue::~SecondChancePopupQueue() { StopWaiting(); }

void SecondChancePopupQueue::ScheduleAction(std::function<void()> open, std::function<bool()> condition) {
    // An empty condition counts as met, so a stored one is never empty and Update can call it
    // directly.
    if (!condition || condition()) {
        StopWaiting();
        if (open) {
            open();
        }
        return;
    }
    _pending = Pending{std::move(open), std::move(condition)};
    // Replacing a waiting action reuses the subscription already made.
    if (!_subscribed) {
        _update.SubscribeUpdate(Utils::UpdateMethod::Of<&SecondChancePopupQueue::Update>(this));
        _subscribed = true;
    }
}

void SecondChancePopupQueue::Update() {
    if (!_pending || !_pending->Condition()) {
        return;
    }
    // Taken out first: the open action may schedule again.
    Pending pending = std::move(*_pending);
    StopWaiting();
    if (pending.Open) {
        pending.Open();
    }
}

void SecondChancePopupQueue::StopWaiting() {
    _pending.reset();
    if (_subscribed) {
        _update.UnsubscribeUpdate(Utils::UpdateMethod::Of<&SecondChancePopupQueue::Update>(this));
        _subscribed = false;
    }
}

} // namespace Corvane::Tallyrun::GameUi
