#include "base/Event.h"

namespace Corvane::Base::Detail {

struct EventCore::State {
    std::mutex Mutex;
    std::shared_ptr<const List> Handlers = std::make_shared<List>();
};

EventCore::EventCore() : _state(std::make_shared<State>()) {}

EventCore::~EventCore() = default;

Subscription EventCore::Subscribe(std::shared_ptr<Entry> entry) {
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

std::shared_ptr<const EventCore::List> EventCore::Snapshot() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Handlers;
}

std::size_t EventCore::Count() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Handlers->size();
}

void EventCore::Clear() {
    std::lock_guard lock(_state->Mutex);
    for (const auto& h : *_state->Handlers) {
        h->Alive.store(false);
    }
    _state->Handlers = std::make_shared<List>();
}

} // namespace Corvane::Base::Detail
