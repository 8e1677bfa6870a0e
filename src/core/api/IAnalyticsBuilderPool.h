#pragma once

#include <optional>
#include <string_view>

namespace Corvane::Platform {

class CorvaneAnalytics;

// Where CorvaneAnalytics::Create takes its builders from. The platform bridge
// implements it with its pool of reusable builders; tests with a recorder.
// May be called from any thread.
class IAnalyticsBuilderPool {
public:
    virtual ~IAnalyticsBuilderPool() = default;

    // A builder reset for eventId (none: a missing name, refused at Send);
    // it goes back to the pool when sent.
    virtual CorvaneAnalytics& GetFromPool(std::optional<std::string_view> eventId) = 0;
};

} // namespace Corvane::Platform
