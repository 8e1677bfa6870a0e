#include "ui/runtime/AsyncExtensions.h"

#include <exception>

namespace Corvane::Tallyrun::Utils::AsyncExtensions {

void ThrowIfError(const Core::Tasks::Task<>& task) {
    if (task.Valid() && task.IsFaulted()) {
        std::rethrow_exception(task.Exception());
    }
}

Core::Tasks::Task<> ContinueWithExceptionHandling(Core::Tasks::Task<> task) {
    try {
        co_await task;
    } catch (...) {
        // Taken so that it counts as seen; nothing else is done with it.
    }
}

} // namespace Corvane::Tallyrun::Utils::AsyncExtensions
