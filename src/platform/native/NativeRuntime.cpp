#include "platform/native/INativeRuntime.h"

#include <mutex>

namespace Corvane::Platform::NativeRuntime {

namespace {
std::mutex& RuntimeMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<INativeRuntime>& Installed() {
    static std::shared_ptr<INativeRuntime> runtime;
    return runtime;
}
} // namespace

std::shared_ptr<INativeRuntime> Get() {
    const std::lock_guard lock(RuntimeMutex());
    return Installed();
}

std::shared_ptr<INativeRuntime> Set(std::shared_ptr<INativeRuntime> runtime) {
    const std::lock_guard lock(RuntimeMutex());
    Installed().swap(runtime);
    return runtime;
}

} // namespace Corvane::Platform::NativeRuntime
