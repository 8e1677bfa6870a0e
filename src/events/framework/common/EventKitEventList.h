#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The live instances of a processor that owns them whole, in creation
// order. An instance dropped from inside its own call stack (its state
// change) is kept aside until the processor's next list of configurations
// (ClearDropped), so it is never destroyed while it runs. T has EventId().
// Main thread.
template <class T> class EventKitEventList {
public:
    const std::vector<std::unique_ptr<T>>& Events() const { return _events; }

    T& Add(std::unique_ptr<T> event) { return *_events.emplace_back(std::move(event)); }

    T* GetEvent(std::uint32_t eventId) const {
        const auto found =
            std::ranges::find_if(_events, [&](const auto& event) { return event->EventId() == eventId; });
        return found == _events.end() ? nullptr : found->get();
    }

    // A snapshot: an instance may leave the list while the caller walks it.
    std::vector<T*> EventList() const {
        std::vector<T*> events;
        for (const auto& event : _events) {
            events.push_back(event.get());
        }
        return events;
    }

    // Out of the list, destroyed at ClearDropped; nothing for one not in it.
    void Drop(const T& event) {
        const auto found =
            std::ranges::find_if(_events, [&](const auto& held) { return held.get() == &event; });
        if (found != _events.end()) {
            _dropped.push_back(std::move(*found));
            _events.erase(found);
        }
    }
    const std::vector<std::unique_ptr<T>>& Dropped() const { return _dropped; }
    void ClearDropped() { _dropped.clear(); }
    // The instances go first, then the dropped ones.
    void Clear() {
        _events.clear();
        _dropped.clear();
    }

    // None without instances; else the play info of each instance `infoOf`
    // finds playable (over a snapshot, as EventList).
    template <class InfoOf> std::optional<std::vector<EventPlayInfo>> InfosOrNone(InfoOf&& infoOf) const {
        if (_events.empty()) {
            return std::nullopt;
        }
        std::vector<EventPlayInfo> infos;
        for (T* event : EventList()) {
            if (std::optional<EventPlayInfo> info = infoOf(*event)) {
                infos.push_back(*info);
            }
        }
        return infos;
    }

private:
    std::vector<std::unique_ptr<T>> _events;
    std::vector<std::unique_ptr<T>> _dropped;
};

} // namespace Corvane::Tallyrun::Events::Core
