/*
 * Holds the process's native runtime in one atomic slot and gives static field reads a default
 * that throws.
 */
#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"
#include "platform/native/INativeRuntime.h"

#include <atomic>
#include <string>

namespace Corvane::Platform {

NativeValue INativeRuntime::GetStaticField(std::string_view className, std::string_view field) {
    throw Base::InvalidOperationException("The native runtime reads no static field " +
                                          std::string(className) + "." + std::string(field));
}

} // namespace Corvane::Platform

namespace Corvane::Platform::NativeRuntime {

namespace {
std::atomic<std::shared_ptr<INativeRuntime>>& Installed() {
    return Core::ServiceSlot<INativeRuntime>();
}
} // namespace

// The returned pointer shares ownership, so the runtime stays alive for the caller even if Set
// replaces it meanwhile.
std::shared_ptr<INativeRuntime> Get() {
    return Installed().load();
}

// Swaps in one atomic step and returns the previous runtime, which lets a test restore it.
std::shared_ptr<INativeRuntime> Set(std::shared_ptr<INativeRuntime> runtime) {
    return Installed().exchange(std::move(runtime));
}

} // namespace Corvane::Platform::NativeRuntime
