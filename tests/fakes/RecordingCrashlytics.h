#pragma once

#include "session/api/platform/IVaneCrashlytics.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// A crash reporter that keeps every logged message, installed for the
// lifetime of the scope.
class ScopedRecordingCrashlytics {
public:
    ScopedRecordingCrashlytics();
    ~ScopedRecordingCrashlytics();
    ScopedRecordingCrashlytics(const ScopedRecordingCrashlytics&) = delete;
    ScopedRecordingCrashlytics& operator=(const ScopedRecordingCrashlytics&) = delete;

    std::vector<std::string> Messages() const;
    // The recorder, for the services struct or constructor of the object under test.
    std::shared_ptr<Platform::IVaneCrashlytics> Shared() const;

private:
    class Recorder;
    std::shared_ptr<Recorder> _recorder;
    std::shared_ptr<Platform::IVaneCrashlytics> _previous;
};

} // namespace Corvane::Fakes
