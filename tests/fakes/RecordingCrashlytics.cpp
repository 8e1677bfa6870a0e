/*
 * Swaps a message-keeping crash reporter in as the global instance on construction and puts the
 * former one back on destruction. Nested scopes must therefore end in reverse order of their
 * start.
 */
#include "fakes/RecordingCrashlytics.h"

namespace Corvane::Fakes {

class ScopedRecordingCrashlytics::Recorder final : public Platform::IVaneCrashlytics {
public:
    void LogException(std::string_view message, std::string_view) override {
        // Guards Messages against reports logged from several threads at once; the getter takes
        // the same lock and returns a copy.
        std::lock_guard lock(Mutex);
        Messages.emplace_back(message);
    }
    mutable std::mutex Mutex;
    std::vector<std::string> Messages;
};

ScopedRecordingCrashlytics::ScopedRecordingCrashlytics()
    : _recorder(std::make_shared<Recorder>()), _previous(Platform::IVaneCrashlytics::SetInstance(_recorder)) {
}

ScopedRecordingCrashlytics::~ScopedRecordingCrashlytics() {
    Platform::IVaneCrashlytics::SetInstance(_previous);
}

std::vector<std::string> ScopedRecordingCrashlytics::Messages() const {
    std::lock_guard lock(_recorder->Mutex);
    return _recorder->Messages;
}

std::shared_ptr<Platform::IVaneCrashlytics> ScopedRecordingCrashlytics::Shared() const {
    return _recorder;
}

} // namespace Corvane::Fakes
