#include "core/log/Logging.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Corvane::Log {
namespace {

struct SinkSlot {
    std::mutex Mutex;
    Sink Current;
};

// Never destroyed: lines may be written while static objects are torn down.
SinkSlot& Slot() {
    static SinkSlot* slot = new SinkSlot();
    return *slot;
}

} // namespace

void Write(LogType level, const std::string& text) {
    Sink sink;
    {
        auto& slot = Slot();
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
    auto& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    return std::exchange(slot.Current, std::move(sink));
}

} // namespace Corvane::Log
