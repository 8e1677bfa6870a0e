/*
 * Passes save failures and damaged files on to a sink held by the current runtime. Reports look
 * the sink up without creating anything, so with no runtime or no sink they do nothing; only
 * SetSink creates the holder.
 */
#include "core/data/SaveNotices.h"

#include "core/runtime/Runtime.h"

#include <mutex>
#include <utility>

namespace Corvane::DataManagement::SaveNotices {

namespace {

// The current runtime's.
struct InstalledSink {
    std::mutex Mutex;
    Sink Value;
};

// Returns a copy, so the callbacks run after the lock is released and may call SetSink themselves.
// A report already under way can thus still reach the sink just replaced.
Sink Current() {
    const Core::Runtime* runtime = Core::Runtime::TryCurrent();
    InstalledSink* installed = runtime != nullptr ? runtime->Find<InstalledSink>() : nullptr;
    if (installed == nullptr) {
        return {};
    }
    const std::lock_guard lock(installed->Mutex);
    return installed->Value;
}

} // namespace

void WriteFailed(std::string_view path, std::string_view message) {
    if (const Sink sink = Current(); sink.WriteFailed) {
        sink.WriteFailed(path, message);
    }
}

void FileDamaged(std::string_view path) {
    if (const Sink sink = Current(); sink.FileDamaged) {
        sink.FileDamaged(path);
    }
}

Sink SetSink(Sink sink) {
    InstalledSink& installed = Core::Runtime::Current().GetOrCreate<InstalledSink>();
    const std::lock_guard lock(installed.Mutex);
    return std::exchange(installed.Value, std::move(sink));
}

} // namespace Corvane::DataManagement::SaveNotices
