#pragma once

#include "platform/api/ITutorialAnalyticsSender.h"

#include <functional>
#include <string>

namespace Corvane::Platform {

// The intro tutorial's events through the analytics builder, without the
// consent parameters. Main thread only.
class TutorialAnalyticsSender final : public ITutorialAnalyticsSender {
public:
    // `placement` answers, at each send, the analytics name of where the
    // running tutorial was started (the tutorial manager's placement); an
    // empty function or an empty answer sends an empty placement.
    explicit TutorialAnalyticsSender(std::function<std::string()> placement);

    void SendTutorialDisplay(std::int32_t step) override;
    void SendTutorialAction(std::int32_t step, float stepTime, bool isContinue,
                            std::int32_t misclickCount) override;
    void SendTutorialFinish(float tutorialTime) override;

private:
    std::string Placement() const;

    std::function<std::string()> _placement;
};

} // namespace Corvane::Platform
