#pragma once

#include "core/runtime/Runtime.h"

#include <atomic>
#include <memory>
#include <string_view>
#include <utility>

namespace Corvane::Platform {

// The crash reporter. Code below the platform bridge logs through
// Instance(); until a reporter is installed the logs are dropped, so callers
// log at any time without checking. Logging never throws.
class IVaneCrashlytics {
public:
    virtual ~IVaneCrashlytics() = default;

    // Logs an error with its stack text; the reporter limits repeats of one
    // stack. An empty stack text is none: the error is known by its message.
    virtual void LogException(std::string_view message, std::string_view stackTrace) = 0;

    static std::shared_ptr<IVaneCrashlytics> SetInstance(std::shared_ptr<IVaneCrashlytics> reporter) {
        return TheSlot().exchange(std::move(reporter));
    }
    static std::shared_ptr<IVaneCrashlytics> Instance() { return TheSlot().load(); }

private:
    static std::atomic<std::shared_ptr<IVaneCrashlytics>>& TheSlot() {
        return Core::ServiceSlot<IVaneCrashlytics>();
    }
};

} // namespace Corvane::Platform
