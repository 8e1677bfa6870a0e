#include "core/log/Logging.h"

#include "base/Result.h"
#include "core/runtime/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Corvane::Log {
namespace {

struct SinkSlot {
    std::mutex Mutex;
    Sink Current;
    LineListener Listeners;
    // The threads raising Listeners now, under Mutex: a line one of them
    // writes meanwhile is its listeners' own and is not raised again.
    std::vector<std::thread::id> Raising;
};

SinkSlot& Slot(Core::Runtime& runtime) {
    return runtime.GetOrCreate<SinkSlot>();
}

enum class ListenerFailure { Threw };

// Marks the calling thread as raising for as long as it lives, unless it
// already was (then the raise is not the outermost one of its thread).
class RaisingOnThisThread {
public:
    explicit RaisingOnThisThread(SinkSlot& slot) : _slot(slot), _thread(std::this_thread::get_id()) {
        std::lock_guard lock(_slot.Mutex);
        _outermost = std::ranges::find(_slot.Raising, _thread) == _slot.Raising.end();
        if (_outermost) {
            _slot.Raising.push_back(_thread);
        }
    }
    RaisingOnThisThread(const RaisingOnThisThread&) = delete;
    RaisingOnThisThread& operator=(const RaisingOnThisThread&) = delete;
    ~RaisingOnThisThread() {
        if (_outermost) {
            std::lock_guard lock(_slot.Mutex);
            std::erase(_slot.Raising, _thread);
        }
    }
    bool Outermost() const { return _outermost; }

private:
    SinkSlot& _slot;
    std::thread::id _thread;
    bool _outermost = false;
};

void RaiseLineWritten(SinkSlot& slot, LogType level, const std::string& text) {
    if (slot.Listeners.Empty()) {
        return;
    }
    const RaisingOnThisThread raising(slot);
    if (!raising.Outermost()) {
        return;
    }
    // A listener's failure must not turn a log line into an error of its writer.
    (void)Base::Capture(ListenerFailure::Threw, [&] { slot.Listeners.Invoke(level, text, std::string()); });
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
