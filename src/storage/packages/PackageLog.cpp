/*
 * Hands a swallowed exception to the sink held by the current runtime, or to the core log when
 * there is no runtime or its sink is empty.
 */
#include "storage/packages/PackageLog.h"

#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"

#include <cstdio>
#include <mutex>

namespace Corvane::CVR {

namespace {

// The current runtime's.
struct InstalledSink {
    std::mutex Mutex;
    PackageLogSink Sink;
};

} // namespace

void LogPackageException(const std::exception& error) {
    PackageLogSink sink;
    // Outside a runtime (a fuzz target) the log is the only sink.
    const Core::Runtime* runtime = Core::Runtime::TryCurrent();
    if (InstalledSink* installed = runtime != nullptr ? runtime->Find<InstalledSink>() : nullptr) {
        const std::lock_guard lock(installed->Mutex);
        // Copying under the lock lets the sink run after the mutex is released, so a sink that
        // calls SetPackageLogSink cannot deadlock on it.
        sink = installed->Sink;
    }
    if (sink) {
        sink(error);
    } else {
        Log::Write(Log::LogType::Error, std::string("[CVR] ") + error.what());
    }
}

PackageLogSink SetPackageLogSink(PackageLogSink sink) {
    InstalledSink& installed = Core::Runtime::Current().GetOrCreate<InstalledSink>();
    const std::lock_guard lock(installed.Mutex);
    PackageLogSink previous = std::move(installed.Sink);
    installed.Sink = std::move(sink);
    return previous;
}

} // namespace Corvane::CVR
