#pragma once

#include <coroutine>

namespace Corvane::Core::Tasks {

// `co_await Yield();` resumes in the next dispatcher drain, never the one
// under way: a polling loop built on it steps once per frame.
class YieldAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

inline YieldAwaiter Yield() {
    return {};
}

} // namespace Corvane::Core::Tasks
