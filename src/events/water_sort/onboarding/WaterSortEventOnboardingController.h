#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::WaterSort {

// How far a player has come through the first use of one event: first
// contact (banner, widget or deep link), screen, level start, tutorial
// pages, first completed level. Progress only grows and step 5 is final;
// an operation out of its step does nothing. Every change hands the whole
// value to `onStepsUpdated` (the event stores it) and sends one
// "lo_onboarding". Main thread.
class WaterSortEventOnboardingController {
public:
    // The saved value: the general step in the low 16 bits, the tutorial
    // page reached in the high 16.
    WaterSortEventOnboardingController(Core::Analytics::AnalyticsEventMeta meta,
                                       std::uint32_t onboardingProgress,
                                       std::function<void(std::uint32_t)> onStepsUpdated);

    void BannerClick() { FirstContact("a"); }
    void WidgetClick() { FirstContact("b"); }
    void DeeplinkClick() { FirstContact("d"); }
    void OpenEventScreen();
    void StartLevel();
    void OpenTutorial();
    void ChangeTutorialSlide(std::uint32_t index);
    void CompleteLevel();

    std::uint32_t Value() const { return _generalStep + 65536u * _tutorialStep; }

private:
    void FirstContact(const char* part);
    void Advance(std::uint16_t from, std::uint16_t to);
    void Changed(const std::string& step);

    Core::Analytics::AnalyticsEventMeta _meta;
    std::function<void(std::uint32_t)> _onStepsUpdated;
    std::uint16_t _generalStep;
    std::uint16_t _tutorialStep;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
