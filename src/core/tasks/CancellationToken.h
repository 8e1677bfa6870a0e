#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Core::Tasks {

namespace Detail {
class CancellationState;
}

// One callback registered on a token. Destroying or disposing it removes the
// callback; it does not wait for a callback that is running on another
// thread. Move-only.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// The watching side of a cancellation source; cheap to copy. A default token
// (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws OperationCanceledException once cancelled.
    void ThrowIfCancellationRequested() const;

    // `callback` runs once, on the thread that cancels, in registration order
    // with the other callbacks; at once (on this thread) when the token is
    // already cancelled. Nothing happens for a token that cannot be cancelled.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

// The cancelling side. Copies share one source (it is a reference, as every
// holder of it expects). Dropping the last copy does not cancel.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Cancelled when any of `tokens` is (at once when one already is), or by
    // its own Cancel().
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // Runs the registered callbacks on this thread. A second call does nothing.
    // When callbacks throw, all still run and the first error is rethrown.
    void Cancel();

    bool operator==(const CancellationTokenSource& other) const { return _state == other._state; }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Corvane::Core::Tasks
