#pragma once

#include "base/Event.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "core/tasks/WhenAll.h"
#include "session/api/SignalBus.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// An event whose handlers return tasks. A raise starts every handler in
// subscription order, with the raiser's token and the payload, before
// anything is awaited, and returns one task that completes when all of
// theirs have: with the first failure in list order, else cancelled when any
// handler was cancelled, else successfully. Without handlers the task has
// completed already. A handler that throws before giving back its task ends
// the raise there: later handlers are not started and the task fails with
// that error. Subscriptions are RAII tokens as on Base::Event; a handler
// whose token went during a raise is not started by it.
template <typename... Args> class AsyncEvent {
public:
    using Handler = std::function<Core::Tasks::Task<>(Core::Tasks::CancellationToken, Args...)>;

    [[nodiscard]] Base::Subscription Subscribe(Handler handler) {
        if (!handler) {
            return {};
        }
        return _handlers.Subscribe([handler = std::move(handler)](std::vector<Core::Tasks::Task<>>& started,
                                                                  Core::Tasks::CancellationToken ct,
                                                                  Args... args) {
            Core::Tasks::Task<> task = handler(std::move(ct), std::move(args)...);
            // A handler with nothing to wait for may give back no task.
            if (task.Valid()) {
                started.push_back(std::move(task));
            }
        });
    }

    Core::Tasks::Task<> Invoke(Core::Tasks::CancellationToken ct, Args... args) const {
        std::vector<Core::Tasks::Task<>> started;
        try {
            _handlers.Invoke(started, std::move(ct), std::move(args)...);
        } catch (...) {
            return Core::Tasks::Task<>::FromException(std::current_exception());
        }
        if (started.empty()) {
            return Core::Tasks::CompletedTask();
        }
        return Core::Tasks::WhenAll(started);
    }

    bool Empty() const { return _handlers.Empty(); }

private:
    Base::Event<std::vector<Core::Tasks::Task<>>&, Core::Tasks::CancellationToken, Args...> _handlers;
};

// An awaited send (one returning a task, its first parameter the token) is
// carried by an AsyncEvent of the other parameters.
template <typename... Args>
struct Signals::EventOf<Core::Tasks::Task<>(Core::Tasks::CancellationToken, Args...)> {
    using Type = AsyncEvent<Args...>;
};

} // namespace Corvane::Tallyrun::Gameplay
