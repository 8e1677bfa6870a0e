#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::Core {

// Counts an event's onboarding (banner tapped, screen opened, tutorial read
// slide by slide, first level started and finished) into one saved number:
// the general step in the low 16 bits, the tutorial slide in the high 16.
// Steps only grow; each new one is saved, then sent as "lo_onboarding".
class CommonEventOnboardingController {
public:
    static constexpr std::uint16_t TotalSteps = 6;

    // `onboardingProgressChanged` saves the new value; may be empty.
    CommonEventOnboardingController(Analytics::AnalyticsEventMeta meta, std::uint32_t onboardingProgress,
                                    std::function<void(std::uint32_t)> onboardingProgressChanged)
        : _meta(std::move(meta)), _onStepsUpdated(std::move(onboardingProgressChanged)),
          _value(onboardingProgress) {}

    void BannerClick();
    void OpenEventScreen();
    void OpenTutorial();
    void ChangeTutorialSlide(std::uint16_t index);
    void LevelStarted();
    void LevelFinished();

    std::uint16_t GeneralStep() const { return static_cast<std::uint16_t>(_value & 0xFFFFu); }
    std::uint16_t TutorialStep() const { return static_cast<std::uint16_t>(_value >> 16); }
    std::uint32_t Value() const { return _value; }

private:
    void SetGeneralStep(std::uint16_t step);
    void SetTutorialStep(std::uint16_t step);
    void Saved();
    void SendAnalytics(const std::string& step) const;

    Analytics::AnalyticsEventMeta _meta;
    std::function<void(std::uint32_t)> _onStepsUpdated;
    std::uint32_t _value;
};

} // namespace Corvane::Tallyrun::Events::Core
