#pragma once

#include "session/api/platform/IVaneCrashlytics.h"

#include <memory>
#include <utility>

namespace Corvane::Platform {

// No crash reporter: every log is dropped. What a class holds when its owner
// gave it no reporter.
class NoCrashReports final : public IVaneCrashlytics {
public:
    void LogException(std::string_view, std::string_view) override {}

    // `reporter`, or a NoCrashReports when it is null.
    static std::shared_ptr<IVaneCrashlytics> Or(std::shared_ptr<IVaneCrashlytics> reporter) {
        return reporter ? std::move(reporter) : std::make_shared<NoCrashReports>();
    }
};

} // namespace Corvane::Platform
