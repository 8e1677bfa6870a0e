#pragma once

#include "base/Exceptions.h"

#include <string>

namespace Corvane::Core::Tasks {

// Thrown by code that stops because its cancellation token was cancelled. A
// coroutine that ends with it completes as cancelled, not as faulted.
class OperationCanceledException : public Base::Exception {
public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
        : Base::Exception(message) {}
};

// Thrown when a cancelled task is awaited or its result is read.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(const std::string& message = "A task was canceled.")
        : OperationCanceledException(message) {}
};

} // namespace Corvane::Core::Tasks
