/*
 * Implements cancellation around one shared state that sources and tokens own and registrations
 * only observe. Registering stores a callback under the state's lock; cancelling sets the flag,
 * takes the whole list and runs it outside the lock. A linked source is an ordinary source whose
 * state is cancelled by callbacks registered on its parents.
 */
#include "core/tasks/CancellationToken.h"

#include "core/tasks/TaskExceptions.h"

#include <exception>
#include <mutex>
#include <utility>

namespace Corvane::Core::Tasks {
namespace Detail {

class CancellationState {
public:
    bool IsCancelled() const {
        std::lock_guard lock(_mutex);
        return _cancelled;
    }

    // 0 when the callback ran at once because the state is already cancelled.
    std::uint64_t Register(std::function<void()> callback) {
        {
            std::lock_guard lock(_mutex);
            if (!_cancelled) {
                // Ids start at 1, which leaves 0 free to mean that nothing is registered.
                const std::uint64_t id = ++_nextId;
                _callbacks.emplace_back(id, std::move(callback));
                return id;
            }
        }
        // Run after the lock is released, since the callback may query or register on this same
        // state and the mutex is not recursive.
        callback();
        return 0;
    }

    void Unregister(std::uint64_t id) {
        std::lock_guard lock(_mutex);
        for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
            if (it->first == id) {
                _callbacks.erase(it);
                return;
            }
        }
    }

    void Cancel() {
        std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
        {
            std::lock_guard lock(_mutex);
            // The flag is tested and set under one lock, so of several racing calls just one gets
            // the callbacks.
            if (_cancelled) {
                return;
            }
            _cancelled = true;
            // Once swapped out, an entry can no longer be found by Unregister: a callback disposed
            // of from here on still runs.
            callbacks.swap(_callbacks);
        }
        std::exception_ptr first;
        for (auto& entry : callbacks) {
            try {
                entry.second();
            } catch (...) {
                // Later errors are dropped so that one failing callback does not keep the rest
                // from running.
                if (!first) {
                    first = std::current_exception();
                }
            }
        }
        if (first) {
            std::rethrow_exception(first);
        }
    }

    // A linked source keeps its registrations on its parents for as long as it lives.
    void KeepParentRegistration(CancellationTokenRegistration registration) {
        std::lock_guard lock(_mutex);
        _parents.push_back(std::move(registration));
    }

private:
    mutable std::mutex _mutex;
    bool _cancelled = false;
    std::uint64_t _nextId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
    std::vector<CancellationTokenRegistration> _parents;
};

} // namespace Detail

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far is removed first; overwriting the id would leave it registered
        // with no way to remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    if (_id != 0) {
        // The state may already be gone, and its callbacks with it, so there is nothing left to
        // remove.
        if (auto state = _state.lock()) {
            state->Unregister(_id);
        }
        _id = 0;
    }
    _state.reset();
}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) {
        return {};
    }
    const std::uint64_t id = _state->Register(std::move(callback));
    if (id == 0) {
        return {};
    }
    return CancellationTokenRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // Weak, so that a long-lived parent does not keep every source linked to it alive through its
    // callback list.
    std::weak_ptr<Detail::CancellationState> weak = linked._state;
    for (const auto& token : tokens) {
        // On a parent already cancelled the callback runs inside this call, so the linked source
        // is returned cancelled and the registration is empty.
        auto registration = token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        });
        // Without this the registration would end with the loop pass and take the callback off the
        // parent.
        linked._state->KeepParentRegistration(std::move(registration));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state->IsCancelled();
}

void CancellationTokenSource::Cancel() {
    _state->Cancel();
}

} // namespace Corvane::Core::Tasks
