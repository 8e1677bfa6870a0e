#pragma once

#include "engine/Object.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Corvane::Engine {

class Behaviour;
class Gamehost;

// The enabled behaviours of a host, in the order they were enabled, and the
// frame phases that call them: Start, Update, LateUpdate. Update and
// LateUpdate go only to behaviours whose class overrides them: the first
// call that reaches the empty base takes the behaviour off that list.
// Behaviours enabled during a pass are called from the next frame on; those
// disabled during a pass are not called again.
class BehaviourRegistry {
public:
    explicit BehaviourRegistry(Gamehost& host) : _host(host) {}

    // Runs OnEnable and queues Start when it has not run yet.
    void Register(Behaviour* b);
    // Runs OnDisable.
    void Unregister(Behaviour* b);
    void QueueStart(Behaviour* b);
    void RunStarts();
    // Whether a behaviour waits for its Start (the next frame runs it).
    bool HasPendingStarts() const { return !_pendingStarts.empty(); }
    void RunUpdates();
    void RunLateUpdates();
    // Every enabled behaviour as it stands now; changes during the pass
    // take effect from the next one.
    void ForEachEnabled(const std::function<void(Behaviour&)>& fn);
    // Closes the gaps left by removals; called between phases.
    void Compact();

private:
    Gamehost& _host;
    std::vector<Behaviour*> _enabled; // null slots wait for Compact
    std::vector<Behaviour*> _updates;
    std::vector<Behaviour*> _lateUpdates;
    std::size_t _gaps = 0;
    std::vector<Handle<Behaviour>> _pendingStarts;
};

} // namespace Corvane::Engine
