#pragma once

#include "base/Subscription.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvane::Base {

// A multicast delegate. Handlers run synchronously in subscription order.
// Subscribing and unsubscribing swap a copy-on-write list under a lock, so
// they may come from any thread and may happen while the event is raised:
// a raise works on the list as it was when it started, except that a
// handler removed meanwhile is skipped.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->Fn = std::move(handler);
        {
            std::lock_guard lock(_state->Mutex);
            auto next = std::make_shared<List>(*_state->Handlers);
            next->push_back(entry);
            _state->Handlers = std::move(next);
        }
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto e = weakEntry.lock();
            if (e) {
                e->Alive.store(false);
            }
            if (auto s = weakState.lock()) {
                std::lock_guard lock(s->Mutex);
                auto next = std::make_shared<List>();
                for (const auto& h : *s->Handlers) {
                    if (h != e) {
                        next->push_back(h);
                    }
                }
                s->Handlers = std::move(next);
            }
        });
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(_state->Mutex);
            snapshot = _state->Handlers;
        }
        for (const auto& h : *snapshot) {
            if (h->Alive.load()) {
                h->Fn(args...);
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const {
        std::lock_guard lock(_state->Mutex);
        return _state->Handlers->size();
    }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        std::lock_guard lock(_state->Mutex);
        for (const auto& h : *_state->Handlers) {
            h->Alive.store(false);
        }
        _state->Handlers = std::make_shared<List>();
    }

private:
    struct Entry {
        Handler Fn;
        std::atomic<bool> Alive{true};
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct State {
        std::mutex Mutex;
        std::shared_ptr<const List> Handlers = std::make_shared<List>();
    };
    std::shared_ptr<State> _state;
};

} // namespace Corvane::Base
