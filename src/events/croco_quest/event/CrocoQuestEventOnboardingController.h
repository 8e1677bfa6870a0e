#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The player's first steps with one event, in four: the banner or widget
// tapped ("1a", "1b"), the screen opened ("2"), the tutorial ("3", each new
// slide "3.<n>"), play pressed ("4"). Steps only move forward; each change
// is stored through `onStepsUpdated` (low 16 bits the general step, high 16
// the slide), then sent as "lo_onboarding". Main thread.
class CrocoQuestEventOnboardingController {
public:
    CrocoQuestEventOnboardingController(Core::Analytics::AnalyticsEventMeta meta, std::uint32_t saved,
                                        std::function<void(std::uint32_t)> onStepsUpdated)
        : _meta(std::move(meta)), _onStepsUpdated(std::move(onStepsUpdated)), _value(saved) {}

    void BannerClick() { FirstContact("a"); }
    void WidgetClick() { FirstContact("b"); }
    void OpenEventScreen() { Advance(1, 2); }
    void OpenTutorial() { Advance(2, 3); }
    void ChangeTutorialSlide(std::uint32_t index);
    void ClickPlay();

    std::uint16_t GeneralStep() const { return static_cast<std::uint16_t>(_value & 0xFFFFU); }
    std::uint16_t TutorialStep() const { return static_cast<std::uint16_t>(_value >> 16U); }

private:
    void FirstContact(const char* part);
    void Advance(std::uint16_t from, std::uint16_t to);
    void SetGeneralStep(std::uint16_t step) { _value = (_value & 0xFFFF0000U) | step; }
    void Changed(const std::string& step);

    Core::Analytics::AnalyticsEventMeta _meta;
    std::function<void(std::uint32_t)> _onStepsUpdated;
    std::uint32_t _value;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
