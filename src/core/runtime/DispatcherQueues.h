#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Corvane::Core::Detail {

// The main-thread dispatcher's state inside a Runtime; see
// GamehostMainThreadDispatcher for what the two queues mean.
struct DispatcherQueues {
    std::mutex Lock;
    std::deque<std::function<void()>> Actions;
    std::deque<std::function<void()>> NextDrain;
    // Called under Lock after each action is queued (see SetWakeHook).
    std::function<void()> Wake;
};

} // namespace Corvane::Core::Detail
