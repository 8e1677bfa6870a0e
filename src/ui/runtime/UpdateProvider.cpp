/*
 * Calls a list of subscribers on each Update and starts coroutines that run a method after a
 * delay. While the walk's flag is set, new subscriptions and removals go into two queues instead
 * of the list, and ApplyQueued merges them when the walk ends or throws. Delayed calls do not
 * touch that list: they run as coroutines on this component.
 */
#include "ui/runtime/UpdateProvider.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Utils {
namespace {

Engine::Routine Wait(float seconds, UpdateProvider::WaitType type) {
    if (type == UpdateProvider::WaitType::Ingame) {
        co_yield Engine::WaitForSeconds{seconds};
    } else {
        co_yield Engine::WaitForSecondsRealtime{seconds};
    }
}

// The parameters are taken by value because the coroutine outlives the call that made it and still
// needs `method` after the wait.
Engine::Routine DelayedCall(float seconds, UpdateProvider::WaitType type, std::function<void()> method) {
    co_yield Wait(seconds, type);
    method();
}

} // namespace

void UpdateProvider::SubscribeUpdate(UpdateMethod method) {
    if (_isCallingUpdate) {
        _subscribeQueue.push_back(method);
    } else {
        _updateSubscribers.push_back(method);
    }
}

void UpdateProvider::UnsubscribeUpdate(UpdateMethod method) {
    if (_isCallingUpdate) {
        _unsubscribeQueue.push_back(method);
    } else {
        RemoveFirst(method);
    }
}

Engine::Coroutine UpdateProvider::Invoke(float seconds, std::function<void()> method) {
    return StartCoroutine(DelayedCall(seconds, WaitType::Ingame, std::move(method)));
}

Engine::Coroutine UpdateProvider::InvokeRealtime(float seconds, std::function<void()> method) {
    return StartCoroutine(DelayedCall(seconds, WaitType::Realtime, std::move(method)));
}

Engine::Coroutine UpdateProvider::StartRoutine(Engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void UpdateProvider::StopRoutine(const Engine::Coroutine& routine) {
    if (routine) {
        StopCoroutine(routine);
    }
}

void UpdateProvider::Update() {
    _isCallingUpdate = true;
    try {
        // By index and by copy: the list does not change during the walk, but
        // a subscriber stepping the provider itself must not break it.
        for (std::size_t i = 0; i < _updateSubscribers.size(); ++i) {
            const UpdateMethod method = _updateSubscribers[i];
            // A method whose removal is queued is still in the list, so it is skipped here. If A,
            // B and C are subscribed and A unsubscribes B, B is passed over, C is called, and B is
            // erased in ApplyQueued.
            if (!_unsubscribeQueue.empty() && std::find(_unsubscribeQueue.begin(), _unsubscribeQueue.end(),
                                                        method) != _unsubscribeQueue.end()) {
                continue;
            }
            method();
        }
    } catch (...) {
        // Without this the flag would stay set after an error, and later changes would only be
        // queued.
        ApplyQueued();
        throw;
    }
    ApplyQueued();
}

void UpdateProvider::ApplyQueued() {
    _isCallingUpdate = false;
    while (!_subscribeQueue.empty()) {
        _updateSubscribers.push_back(_subscribeQueue.front());
        _subscribeQueue.pop_front();
    }
    // Removing last lets a method that left and rejoined in one walk keep a single entry: [A, B]
    // becomes [A, B, A], then [B, A].
    while (!_unsubscribeQueue.empty()) {
        RemoveFirst(_unsubscribeQueue.front());
        _unsubscribeQueue.pop_front();
    }
}

void UpdateProvider::RemoveFirst(const UpdateMethod& method) {
    // One call erases one entry, so a method subscribed twice needs two removals; an unknown
    // method is ignored.
    const auto it = std::find(_updateSubscribers.begin(), _updateSubscribers.end(), method);
    if (it != _updateSubscribers.end()) {
        _updateSubscribers.erase(it);
    }
}

} // namespace Corvane::Tallyrun::Utils
