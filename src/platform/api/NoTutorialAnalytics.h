#pragma once

#include "platform/api/ITutorialAnalyticsSender.h"

namespace Corvane::Platform {

// No tutorial analytics: every event is dropped.
class NoTutorialAnalytics final : public ITutorialAnalyticsSender {
public:
    void SendTutorialDisplay(std::int32_t) override {}
    void SendTutorialAction(std::int32_t, float, bool, std::int32_t) override {}
    void SendTutorialFinish(float) override {}
};

} // namespace Corvane::Platform
