#pragma once

#include <cstddef>
#include <functional>

namespace Corvane::Core {

// The queue through which any thread hands work to the main thread. The
// engine's frame loop calls Drain() once per frame; until it exists, a test
// or program loop calls it. Task continuations resume through this queue.
// The queues are the current runtime's (see Runtime), so every call needs one.
namespace GamehostMainThreadDispatcher {

using Action = std::function<void()>;

// Any thread. An empty action is ignored. An action queued while a drain
// is under way (by a running action or by another thread) still runs in
// that drain.
void EnqueueStatic(Action action);

// Any thread. Runs in the next drain that starts after this call, never in
// the one under way, so a loop that queues itself this way steps once per
// frame instead of spinning inside one drain.
void EnqueueNextDrain(Action action);

// Main thread only. Runs queued actions in queue order until the queue is
// empty and returns how many ran. The queue is swapped out under the lock
// and each batch runs outside it, so other threads never wait for an
// action. An exception thrown by an action leaves the drain; the actions
// not yet run stay first in the queue for the next drain.
std::size_t Drain();

// Actions waiting for a drain (both kinds).
std::size_t PendingCount();

// Main thread. `hook` is called on the queuing thread each time an action
// is queued, so that a frame loop waiting for events wakes up (the window
// pushes an event); empty removes it. It runs under the queue's lock: it
// must be quick and must not queue. Once this returns, an old hook is no
// longer called.
void SetWakeHook(std::function<void()> hook);
} // namespace GamehostMainThreadDispatcher

} // namespace Corvane::Core
