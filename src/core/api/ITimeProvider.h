#pragma once

#include "core/runtime/TimeSpan.h"

namespace Corvane::Tallyrun::Utils {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    // Whole days from the install date's calendar day to today's, both in
    // local time.
    virtual Core::TimeSpan TimeFromInstall() const = 0;
};

} // namespace Corvane::Tallyrun::Utils
