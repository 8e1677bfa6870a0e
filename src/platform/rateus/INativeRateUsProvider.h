#pragma once

#include "core/runtime/TimeSpan.h"

#include <cstdint>

namespace Corvane::Platform {

// The device's side of a rating: how long ago the app last crashed or hung,
// the platform's review dialog and the app's store page.
class INativeRateUsProvider {
public:
    virtual ~INativeRateUsProvider() = default;

    // The time since the last ANR; zero when the device knows of none.
    virtual Core::TimeSpan GetLastAnrDateTime() = 0;
    // The time since the last crash; zero when the device knows of none.
    virtual Core::TimeSpan GetLastCrashDateTime() = 0;
    // Opens the platform's review dialog after `delayMilliseconds` of game time.
    virtual void ShowRateDialog(std::int32_t delayMilliseconds) = 0;
    // Opens the app's store page; true when asked.
    virtual bool OpenAppInPlayStore() = 0;
};

} // namespace Corvane::Platform
