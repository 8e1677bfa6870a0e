#include "core/runtime/Runtime.h"
#include "platform/native/INativeRuntime.h"

#include <atomic>

namespace Corvane::Platform::NativeRuntime {

namespace {
std::atomic<std::shared_ptr<INativeRuntime>>& Installed() { return Core::ServiceSlot<INativeRuntime>(); }
} // namespace

std::shared_ptr<INativeRuntime> Get() {
    return Installed().load();
}

std::shared_ptr<INativeRuntime> Set(std::shared_ptr<INativeRuntime> runtime) {
    return Installed().exchange(std::move(runtime));
}

} // namespace Corvane::Platform::NativeRuntime
