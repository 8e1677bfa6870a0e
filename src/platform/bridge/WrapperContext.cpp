#include "platform/bridge/WrapperContext.h"

#include <mutex>

namespace Corvane::Platform::WrapperContext {

namespace {
std::shared_ptr<Core::ContextBase>& Slot() {
    static std::shared_ptr<Core::ContextBase> context = std::make_shared<Core::ContextBase>();
    return context;
}
} // namespace

Core::ContextBase& Context() {
    return *Slot();
}

void Reset() {
    Slot() = std::make_shared<Core::ContextBase>();
}

} // namespace Corvane::Platform::WrapperContext
