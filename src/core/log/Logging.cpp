#include "core/log/Logging.h"

#include "base/Result.h"
#include "core/runtime/Runtime.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Corvane::Log {
namespace {

struct SinkSlot {
    std::mutex Mutex;
    Sink Current;
    LineListener Listeners;
};

SinkSlot& Slot(Core::Runtime& runtime) {
    return runtime.GetOrCreate<SinkSlot>();
}

enum class ListenerFailure { Threw };

// Set while this thread raises LineWritten.
thread_local bool Raising = false;

void RaiseLineWritten(SinkSlot& slot, LogType level, const std::string& text) {
    if (Raising || slot.Listeners.Empty()) {
        return;
    }
    Raising = true;
    // A listener's failure must not turn a log line into an error of its writer.
    (void)Base::Capture(ListenerFailure::Threw, [&] { slot.Listeners.Invoke(level, text, std::string()); });
    Raising = false;
}

} // namespace

void Write(LogType level, const std::string& text) {
    Sink sink;
    // Lines written with no runtime (before main makes one, after it ends) go
    // to standard error.
    auto* runtime = Core::Runtime::TryCurrent();
    SinkSlot* slot = runtime ? &Slot(*runtime) : nullptr;
    if (slot) {
        std::lock_guard lock(slot->Mutex);
        sink = slot->Current;
    }
    if (sink) {
        sink(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", Base::NameOf(level, "log").data(), text.c_str());
    }
    if (slot) {
        RaiseLineWritten(*slot, level, text);
    }
}

Sink SetSink(Sink sink) {
    auto& slot = Slot(Core::Runtime::Current());
    std::lock_guard lock(slot.Mutex);
    return std::exchange(slot.Current, std::move(sink));
}

LineListener& LineWritten() {
    return Slot(Core::Runtime::Current()).Listeners;
}

} // namespace Corvane::Log
