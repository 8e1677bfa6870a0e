#pragma once

#include "base/Subscription.h"
#include "core/log/LogType.h"
#include "platform/crash/IVaneExceptionLogger.h"
#include "session/api/platform/IVaneCrashlytics.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace Corvane::Platform {

// The run's crash reporter: a spam filter in front of the exception logger.
// A report is keyed by a 32-bit hash of the stack text's first 100
// characters (of the message's when there is no stack text); keys that
// collide count as one. A key goes out the first time, once more with
// "[spam] " in front when its count reaches the spam limit (2 unless the
// crash component sets it), and never again in the run. Any thread; what
// the logger throws is written to the log as a warning, never thrown.
class VaneCrashReporter final : public IVaneCrashlytics,
                                public std::enable_shared_from_this<VaneCrashReporter> {
public:
    static constexpr std::string_view SpamTag = "[spam] ";
    static constexpr std::int32_t DefaultSpamCount = 2;
    static constexpr std::size_t KeyCharacters = 100;

    void LogException(std::string_view message, std::string_view stackTrace) override;

    // A VaneExceptionLoggerAndroid until replaced; callers may report
    // through it directly, past the filter.
    std::shared_ptr<IVaneExceptionLogger> Implementation();
    void SetImplementation(std::shared_ptr<IVaneExceptionLogger> implementation);
    std::int32_t SpamCount() const { return _spamCount.load(); }

    // The crash component's start: the first call sets the limit and
    // forwards the log's exception lines (and error lines when
    // `errorAsNonFatal`) from now on, handled on the calling thread, which
    // must be the main thread (lines of other threads are posted to it).
    // Later calls change nothing and answer false.
    bool AttachLogHook(std::int32_t spamCount, bool errorAsNonFatal);
    bool IsLogHookAttached() const;

    static std::uint32_t KeyOf(std::string_view message, std::string_view stackTrace);

private:
    void OnLogLine(Log::LogType level, const std::string& text, const std::string& stackTrace);

    std::atomic<std::int32_t> _spamCount{DefaultSpamCount};
    mutable std::mutex _mutex;
    std::unordered_map<std::uint32_t, std::uint64_t> _exceptions;
    std::shared_ptr<IVaneExceptionLogger> _implementation;
    bool _errorAsNonFatal = false;
    std::thread::id _mainThread;
    Base::Subscription _logHook;
    bool _attached = false;
};

namespace CrashReports {
// Makes the run's reporter and installs it as the process's crash reporter:
// at app load, so that reports made before it are dropped.
std::shared_ptr<VaneCrashReporter> InstallAtAppLoad();
// The reporter installed at app load; null before.
std::shared_ptr<VaneCrashReporter> Installed();
} // namespace CrashReports

} // namespace Corvane::Platform
