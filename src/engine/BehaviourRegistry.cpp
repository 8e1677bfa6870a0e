/*
 * Keeps the enabled behaviours in three lists and runs the frame phases over them. Each behaviour
 * stores its index in every list, so removal needs no search and leaves a null that a running pass
 * skips. Compact later closes these gaps and renumbers the slots, and must not run inside a pass.
 */
#include "engine/BehaviourRegistry.h"

#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {
void Append(std::vector<Behaviour*>& list, Behaviour* b, int& slot) {
    slot = static_cast<int>(list.size());
    list.push_back(b);
}

// Empties the behaviour's slot; answers whether a gap was left.
bool Vacate(std::vector<Behaviour*>& list, const Behaviour* b, int& slot) {
    // The entry must be this very behaviour, so a slot of -1 or one already vacated clears
    // nothing.
    const bool there =
        slot >= 0 && slot < static_cast<int>(list.size()) && list[static_cast<std::size_t>(slot)] == b;
    if (there) {
        list[static_cast<std::size_t>(slot)] = nullptr;
    }
    slot = -1;
    return there;
}
} // namespace

void BehaviourRegistry::Register(Behaviour* b) {
    if (b->_enableApplied) {
        return;
    }
    b->_enableApplied = true;
    Append(_enabled, b, b->_enabledSlot);
    // Once a pass has found that the class has no override, enabling the behaviour again does not
    // put it back on the list.
    if (!b->_noUpdate) {
        Append(_updates, b, b->_updateSlot);
    }
    if (!b->_noLateUpdate) {
        Append(_lateUpdates, b, b->_lateUpdateSlot);
    }
    if (!b->_started) {
        // Disabling and enabling again before Start queues it twice; the _started check in
        // RunStarts keeps the second entry from running.
        _pendingStarts.emplace_back(b);
    }
    _host.canvases().OnComponentChanged(b);
    _host.Guard("OnEnable", [b] { b->OnEnable(); });
}

void BehaviourRegistry::Unregister(Behaviour* b) {
    if (!b->_enableApplied) {
        return;
    }
    b->_enableApplied = false;
    // Each true counts as one, so a behaviour on all three lists adds 3.
    _gaps += Vacate(_enabled, b, b->_enabledSlot) + Vacate(_updates, b, b->_updateSlot) +
             Vacate(_lateUpdates, b, b->_lateUpdateSlot);
    _host.canvases().OnComponentChanged(b);
    _host.Guard("OnDisable", [b] { b->OnDisable(); });
}

void BehaviourRegistry::QueueStart(Behaviour* b) {
    _pendingStarts.emplace_back(b);
}

void BehaviourRegistry::RunStarts() {
    // Repeats until nothing waits, so behaviours enabled by a Start get their own Start in the
    // same call.
    while (!_pendingStarts.empty()) {
        // Moved out first, because a Start may add to _pendingStarts while the batch is walked.
        auto batch = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto& h : batch) {
            Behaviour* b = h.Get();
            // One disabled while waiting is dropped here; Register queues it again when it is next
            // enabled.
            if (b && !b->_started && b->_enableApplied) {
                b->_started = true;
                _host.Guard("Start", [b] { b->Start(); });
            }
        }
    }
}

void BehaviourRegistry::RunUpdates() {
    // By index: entries added during the pass lie past `count`, removed ones
    // are null.
    const std::size_t count = _updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = _updates[i];
        // A behaviour not yet started keeps its entry and is tried again in the next pass.
        if (!b || !b->_started) {
            continue;
        }
        _host.Guard("Update", [b] { b->Update(); });
        // b may be gone (destroyed by its own Update): look at the slot first.
        if (_updates[i] == b && b->_noUpdate) {
            _gaps += Vacate(_updates, b, b->_updateSlot);
        }
    }
}

void BehaviourRegistry::RunLateUpdates() {
    const std::size_t count = _lateUpdates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = _lateUpdates[i];
        if (!b || !b->_started) {
            continue;
        }
        _host.Guard("LateUpdate", [b] { b->LateUpdate(); });
        if (_lateUpdates[i] == b && b->_noLateUpdate) {
            _gaps += Vacate(_lateUpdates, b, b->_lateUpdateSlot);
        }
    }
}

void BehaviourRegistry::ForEachEnabled(const std::function<void(Behaviour&)>& fn) {
    // Handles rather than pointers, since fn may destroy or disable behaviours further on; those
    // are skipped below.
    std::vector<Handle<Behaviour>> snapshot;
    snapshot.reserve(_enabled.size());
    for (Behaviour* b : _enabled) {
        if (b) {
            snapshot.emplace_back(b);
        }
    }
    for (auto& h : snapshot) {
        if (Behaviour* b = h.Get(); b && b->_enableApplied) {
            fn(*b);
        }
    }
}

void BehaviourRegistry::Compact() {
    if (_gaps == 0) {
        return;
    }
    _gaps = 0;
    const auto compact = [](std::vector<Behaviour*>& list, int Behaviour::*slot) {
        std::erase(list, nullptr);
        // Order is kept and slots follow: with a null between two entries, the second moves from
        // index 2 to 1 and its slot becomes 1.
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->*slot = static_cast<int>(i);
        }
    };
    compact(_enabled, &Behaviour::_enabledSlot);
    compact(_updates, &Behaviour::_updateSlot);
    compact(_lateUpdates, &Behaviour::_lateUpdateSlot);
}

} // namespace Corvane::Engine
