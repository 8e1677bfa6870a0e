#pragma once

#include "core/async/BaseTask.h"

#include <functional>

namespace Corvane::Tallyrun::Queue {

// Work that reports its end through a completion action: the method is called
// with the action and must call it once when done (later calls change
// nothing). The task ends as cancelled when Token() is cancelled first, or is
// cancelled by the time the action is called.
class CallbackTask final : public BaseTask {
public:
    using MethodWithCallback = std::function<void(std::function<void()> complete)>;

    // An empty method is ArgumentNullException("methodWithCallback").
    CallbackTask(MethodWithCallback methodWithCallback, int priority, Core::Tasks::CancellationToken token,
                 std::optional<std::string> id);

    // An end that comes while Execute is still running (the method calling
    // the action at once, or a token cancelled already) is delivered through
    // the dispatcher, so whoever awaits the task never goes on inside this
    // call.
    Core::Tasks::Task<> Execute() override;

private:
    MethodWithCallback _methodWithCallback;
};

} // namespace Corvane::Tallyrun::Queue
