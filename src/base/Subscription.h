#pragma once

#include <functional>
#include <utility>

namespace Corvane::Base {

// RAII token of one event subscription: destroying or resetting it removes
// the handler, so a destroyed subscriber is never called. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_unsubscribe) {
            auto f = std::exchange(_unsubscribe, nullptr);
            f();
        }
    }
    // Leaves the handler subscribed for the event's whole life.
    void Detach() { _unsubscribe = nullptr; }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

} // namespace Corvane::Base
