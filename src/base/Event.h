#pragma once

#include "base/Subscription.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Corvane::Base {

namespace Detail {
// What an event keeps whatever its arguments: the handler list, its lock and
// the subscribing and unsubscribing. It is compiled once, in Event.cpp: the
// header reaches most units, and each event type's own copy of the list
// swapping, the unsubscribe function and their shared pointers made every
// unit that subscribes compile them again.
class EventCore {
public:
    struct Entry {
        std::atomic<bool> Alive{true};
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    EventCore();
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;
    ~EventCore();

    // Appends `entry` to a new copy of the list; the subscription removes it
    // from a newer copy and marks it dead.
    [[nodiscard]] Subscription Subscribe(std::shared_ptr<Entry> entry);
    // The list as it is now: what a raise goes through.
    std::shared_ptr<const List> Snapshot() const;
    std::size_t Count() const;
    // Marks every handler dead and empties the list.
    void Clear();

private:
    struct State;
    std::shared_ptr<State> _state;
};
} // namespace Detail

// A multicast delegate. Handlers run synchronously in subscription order.
// Subscribing and unsubscribing swap a copy-on-write list under a lock, so
// they may come from any thread and may happen while the event is raised:
// a raise works on the list as it was when it started, except that a
// handler removed meanwhile is skipped.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->Fn = std::move(handler);
        return _core.Subscribe(std::move(entry));
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = _core.Snapshot();
        for (const auto& h : *snapshot) {
            if (h->Alive.load()) {
                // Every entry of this event's list was made as an Entry.
                static_cast<const Entry&>(*h).Fn(args...);
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return _core.Count(); }
    bool Empty() const { return Count() == 0; }

    void Clear() { _core.Clear(); }

private:
    struct Entry : Detail::EventCore::Entry {
        Handler Fn;
    };
    using List = Detail::EventCore::List;
    Detail::EventCore _core;
};

} // namespace Corvane::Base
