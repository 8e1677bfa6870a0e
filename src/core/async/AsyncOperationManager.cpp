#include "core/async/AsyncOperationManager.h"

#include "base/Exceptions.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/async/GamehostTask.h"
#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskExceptions.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Corvane::Tallyrun::Utils::AsyncOperationManager {
namespace {

using Core::Tasks::CancellationToken;
using Core::Tasks::CancellationTokenSource;
using Core::Tasks::Task;

// The source of the operation running under each id.
struct Registry {
    std::mutex SyncLock;
    std::unordered_map<std::string, CancellationTokenSource> Sources;
};

Registry& TheRegistry() {
    return Core::Runtime::Current().GetOrCreate<Registry>();
}

// Under the lock: claims the id for a new operation and hands back the source
// to cancel (once the lock is released, as cancelling runs callbacks), or
// nothing when CancelNew refuses.
std::optional<CancellationTokenSource> Claim(const std::string& id, Mode mode,
                                             std::optional<CancellationTokenSource>& toCancel) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.SyncLock);
    const auto it = registry.Sources.find(id);
    if (it != registry.Sources.end()) {
        if (mode == Mode::CancelNew) {
            return std::nullopt;
        }
        toCancel = it->second;
    }
    CancellationTokenSource fresh;
    registry.Sources.insert_or_assign(id, fresh);
    return fresh;
}

// Removes the id's entry when it still belongs to `source`: a newer
// operation under the id keeps its own.
void Release(const std::string& id, const CancellationTokenSource& source) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.SyncLock);
    const auto it = registry.Sources.find(id);
    if (it != registry.Sources.end() && it->second == source) {
        registry.Sources.erase(it);
    }
}

Task<> RunSingle(AsyncOperation asyncOperation, std::string operationId, Mode mode) {
    if (operationId.empty()) {
        throw Base::ArgumentNullException("operationId");
    }
    if (!asyncOperation) {
        throw Base::ArgumentNullException("asyncOperation");
    }
    std::optional<CancellationTokenSource> previous;
    const std::optional<CancellationTokenSource> source = Claim(operationId, mode, previous);
    if (previous) {
        try {
            previous->Cancel();
        } catch (...) {
            // A failing cancellation callback must not keep the new operation
            // from running, nor its id claimed for good.
            HandleException(operationId, std::current_exception());
        }
    }
    if (!source) {
        co_return;
    }
    std::exception_ptr error;
    try {
        co_await asyncOperation(source->Token());
    } catch (const Core::Tasks::OperationCanceledException&) {
    } catch (...) {
        error = std::current_exception();
    }
    Release(operationId, *source);
    if (error) {
        HandleException(operationId, error);
    }
}

Task<> AwaitTimeoutAsync(CancellationToken token, Core::DateTime dateTime, std::function<void()> action) {
    while (Core::CTime::Now() < dateTime) {
        co_await GamehostTask::Delay(1, token);
    }
    token.ThrowIfCancellationRequested();
    if (action) {
        action();
    }
}

} // namespace

void ExecuteSingle(AsyncOperation asyncOperation, std::string operationId, Mode mode) {
    Core::Tasks::Forget(RunSingle(std::move(asyncOperation), std::move(operationId), mode));
}

void HandleException(std::string_view id, const std::exception_ptr& error) {
    const auto sender = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance();
    if (!sender) {
        return;
    }
    const std::string source = "AsyncOperationManager." + std::string(id);
    // C++ errors carry no stack trace: the message is the whole report.
    const std::string message = Base::ExceptionMessage(error);
    sender->SendGameHandledException(source, Platform::ExceptionReason::invalid_value, id, message);
}

bool CancelOperation(std::string_view operationId) {
    if (operationId.empty()) {
        throw Base::ArgumentNullException("operationId");
    }
    std::optional<CancellationTokenSource> source;
    {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.SyncLock);
        const auto it = registry.Sources.find(std::string(operationId));
        if (it == registry.Sources.end()) {
            return false;
        }
        source = std::move(it->second);
        registry.Sources.erase(it);
    }
    source->Cancel();
    return true;
}

void WaitUntilSingle(std::string id, Core::DateTime dateTime, std::function<void()> action) {
    ExecuteSingle(
        [dateTime, action = std::move(action)](CancellationToken token) {
            return AwaitTimeoutAsync(std::move(token), dateTime, action);
        },
        std::move(id), Mode::CancelPrevious);
}

} // namespace Corvane::Tallyrun::Utils::AsyncOperationManager
