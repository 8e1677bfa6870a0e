/*
 * Counts reports by key so that repeats are held back before the exception logger, and runs the
 * log's own lines through the same filter. LogException counts under the mutex and sends after
 * releasing it. Once AttachLogHook has subscribed, OnLogLine passes accepted lines to
 * LogException, directly or through the main-thread dispatcher. InstallAtAppLoad puts one reporter
 * behind both the service slot and IVaneCrashlytics, so both routes share its counts.
 */
#include "platform/crash/VaneCrashReporter.h"

#include "base/Result.h"
#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "platform/crash/VaneExceptionLoggerAndroid.h"

#include <algorithm>
#include <functional>

namespace Corvane::Platform {

namespace {

enum class CrashReportFailure { NotSent };

// The first `count` code points of a UTF-8 text.
std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a code point and are not counted, so the cut never
        // splits a character. With count 2, "aéb" stops at b and gives the three bytes of "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace

std::uint32_t VaneCrashReporter::KeyOf(std::string_view message, std::string_view stackTrace) {
    // A report made without a stack text is known by its message.
    const std::string_view keyText = Prefix(stackTrace.empty() ? message : stackTrace, KeyCharacters);
    const std::size_t hash = std::hash<std::string_view>()(keyText);
    // Both halves of a 64-bit hash shape the key; widening first keeps the shift by 32 defined
    // where size_t has 32 bits.
    return static_cast<std::uint32_t>(hash ^ (static_cast<std::uint64_t>(hash) >> 32));
}

void VaneCrashReporter::LogException(std::string_view message, std::string_view stackTrace) {
    const std::uint32_t key = KeyOf(message, stackTrace);
    bool spam = false;
    {
        const std::lock_guard lock(_mutex);
        std::uint64_t& seen = _exceptions[key];
        ++seen;
        if (seen > 1) {
            // With a limit of 5 the first report passes, counts 2 to 4 return here, 5 goes out
            // tagged and 6 onward return. A limit of 1 or less never matches; the clamp keeps a
            // negative one from becoming a huge unsigned number.
            if (seen != static_cast<std::uint64_t>(std::max(_spamCount.load(), 0))) {
                return;
            }
            spam = true;
        }
    }
    // Implementation() locks the same non-recursive mutex, so the lock above must be released
    // before this point.
    const auto sent = Base::Capture(CrashReportFailure::NotSent, [&] {
        const std::shared_ptr<IVaneExceptionLogger> logger = Implementation();
        if (spam) {
            logger->LogException(std::string(SpamTag) + std::string(message), stackTrace);
        } else {
            logger->LogException(message, stackTrace);
        }
    });
    if (!sent) {
        // A warning: the log hook forwards only errors and exceptions.
        Log::Write(Log::LogType::Warning, "crash report not sent: " + sent.Error().message);
    }
}

std::shared_ptr<IVaneExceptionLogger> VaneCrashReporter::Implementation() {
    const std::lock_guard lock(_mutex);
    if (!_implementation) {
        _implementation = std::make_shared<VaneExceptionLoggerAndroid>();
    }
    // The caller's copy keeps the logger alive if SetImplementation swaps it meanwhile; setting
    // null there makes the next call create the Android logger again.
    return _implementation;
}

void VaneCrashReporter::SetImplementation(std::shared_ptr<IVaneExceptionLogger> implementation) {
    const std::lock_guard lock(_mutex);
    _implementation = std::move(implementation);
}

bool VaneCrashReporter::AttachLogHook(std::int32_t spamCount, bool errorAsNonFatal) {
    {
        const std::lock_guard lock(_mutex);
        if (_attached) {
            return false;
        }
        _attached = true;
        _errorAsNonFatal = errorAsNonFatal;
        _mainThread = std::this_thread::get_id();
    }
    // Stored before subscribing, like the fields above, so the first forwarded line already meets
    // the new limit.
    _spamCount.store(spamCount);
    // The reporter owns the subscription, so a strong pointer in the callback would keep the
    // reporter alive through itself.
    _logHook =
        Log::LineWritten().Subscribe([weak = weak_from_this()](Log::LogType level, const std::string& text,
                                                               const std::string& stackTrace) {
            if (const auto reporter = weak.lock()) {
                reporter->OnLogLine(level, text, stackTrace);
            }
        });
    return true;
}

bool VaneCrashReporter::IsLogHookAttached() const {
    const std::lock_guard lock(_mutex);
    return _attached;
}

void VaneCrashReporter::OnLogLine(Log::LogType level, const std::string& text,
                                  const std::string& stackTrace) {
    if (level != Log::LogType::Exception && !(_errorAsNonFatal && level == Log::LogType::Error)) {
        return;
    }
    if (std::this_thread::get_id() == _mainThread) {
        LogException(text, stackTrace);
        return;
    }
    // The texts are copied because the references may no longer be valid when the task runs.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([weak = weak_from_this(), text, stackTrace] {
        if (const auto reporter = weak.lock()) {
            reporter->LogException(text, stackTrace);
        }
    });
}

namespace CrashReports {

namespace {
std::atomic<std::shared_ptr<VaneCrashReporter>>& Slot() {
    return Core::ServiceSlot<VaneCrashReporter>();
}
} // namespace

std::shared_ptr<VaneCrashReporter> InstallAtAppLoad() {
    auto reporter = std::make_shared<VaneCrashReporter>();
    Slot().store(reporter);
    IVaneCrashlytics::SetInstance(reporter);
    return reporter;
}

std::shared_ptr<VaneCrashReporter> Installed() {
    return Slot().load();
}

} // namespace CrashReports

} // namespace Corvane::Platform
