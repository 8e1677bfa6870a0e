/*
 * Keeps one dependency context per runtime, in a slot that is made when the context is first asked
 * for.
 */
#include "platform/bridge/WrapperContext.h"

#include "core/runtime/Runtime.h"

namespace Corvane::Platform::WrapperContext {

namespace {
struct WrapperSlot {
    std::shared_ptr<Core::ContextBase> Context = std::make_shared<Core::ContextBase>();
};
} // namespace

Core::ContextBase& Context() {
    return *Core::Runtime::Current().GetOrCreate<WrapperSlot>().Context;
}

} // namespace Corvane::Platform::WrapperContext
