#include "storage/packages/PackageLog.h"
#include "core/log/Logging.h"

#include <cstdio>
#include <mutex>

namespace Corvane::CVR {

namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

PackageLogSink& Sink() {
    static PackageLogSink sink;
    return sink;
}

} // namespace

void LogPackageException(const std::exception& error) {
    PackageLogSink sink;
    {
        const std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    if (sink) {
        sink(error);
    } else {
        Log::Write(Log::LogType::Error, std::string("[CVR] ") + error.what());
    }
}

PackageLogSink SetPackageLogSink(PackageLogSink sink) {
    const std::lock_guard lock(SinkMutex());
    PackageLogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

} // namespace Corvane::CVR
