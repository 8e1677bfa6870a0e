#include "platform/bridge/WrapperContext.h"
#include "core/runtime/Runtime.h"

#include <mutex>

namespace Corvane::Platform::WrapperContext {

namespace {
struct WrapperSlot {
    std::shared_ptr<Core::ContextBase> Context = std::make_shared<Core::ContextBase>();
};

std::shared_ptr<Core::ContextBase>& Slot() { return Core::Runtime::Current().GetOrCreate<WrapperSlot>().Context; }
} // namespace

Core::ContextBase& Context() {
    return *Slot();
}

void Reset() {
    Slot() = std::make_shared<Core::ContextBase>();
}

} // namespace Corvane::Platform::WrapperContext
