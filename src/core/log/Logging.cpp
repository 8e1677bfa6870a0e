#include "core/log/Logging.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "core/runtime/Runtime.h"

namespace Corvane::Log {
namespace {

struct SinkSlot {
    std::mutex Mutex;
    Sink Current;
};

SinkSlot& Slot(Core::Runtime& runtime) { return runtime.GetOrCreate<SinkSlot>(); }

} // namespace

void Write(LogType level, const std::string& text) {
    Sink sink;
    // Lines written with no runtime (before main makes one, after it ends) go
    // to standard error.
    if (auto* runtime = Core::Runtime::TryCurrent()) {
        auto& slot = Slot(*runtime);
        std::lock_guard lock(slot.Mutex);
        sink = slot.Current;
    }
    if (sink) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", Base::NameOf(level, "log").data(), text.c_str());
}

Sink SetSink(Sink sink) {
    auto& slot = Slot(Core::Runtime::Current());
    std::lock_guard lock(slot.Mutex);
    return std::exchange(slot.Current, std::move(sink));
}

} // namespace Corvane::Log
