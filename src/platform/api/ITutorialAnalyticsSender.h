#pragma once

#include <cstdint>

namespace Corvane::Platform {

// The analytics events of the intro tutorial. Each carries the placement
// the running tutorial was started from ("install" or "howtoplay").
class ITutorialAnalyticsSender {
public:
    virtual ~ITutorialAnalyticsSender() = default;

    // "g_tutorial_display": "screen" `step`, "placement".
    virtual void SendTutorialDisplay(std::int32_t step) = 0;
    // "g_tutorial_action": "screen" `step`, "time_1s" `stepTime` (seconds),
    // "placement", "action" ("continue" or "skip"), "misclick_count".
    virtual void SendTutorialAction(std::int32_t step, float stepTime, bool isContinue,
                                    std::int32_t misclickCount) = 0;
    // "g_tutorial_finish": "time_1s" `tutorialTime` (seconds), "placement".
    virtual void SendTutorialFinish(float tutorialTime) = 0;
};

} // namespace Corvane::Platform
