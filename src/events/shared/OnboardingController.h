#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::Shared {

// The first steps of a player into an event, as one saved number: the
// general step in the low 16 bits, the tutorial pages seen in the high 16.
// General steps: 0 none, 1 found (banner, widget or promo click), 2 screen
// opened, 3 tutorial opened, 4 level started, 5 level won, 6 screen opened
// again after a win. Steps only move forward, except that a level start or
// win lifts any lower step straight to 4 or 5. Every change goes to
// `onStepsUpdated` (which saves it) and out as "lo_onboarding" with the
// event's additions of the moment. Main thread.
class OnboardingController {
public:
    using StepsUpdated = std::function<void(std::uint32_t value)>;
    using Additions = std::function<Core::Analytics::AnalyticsParameters()>;

    static constexpr std::uint16_t TotalSteps = 6;

    OnboardingController(Core::Analytics::AnalyticsEventMeta meta, std::uint32_t value,
                         StepsUpdated onStepsUpdated, Additions additions = {});

    std::uint32_t Value() const { return GeneralStep() + 65536U * TutorialStep(); }
    std::uint16_t GeneralStep() const { return _generalStep; }
    std::uint16_t TutorialStep() const { return _tutorialStep; }

    void BannerClick() { Found(1); }
    void WidgetClick() { Found(2); }
    void PromoPopupClick() { Found(3); }
    void OpenEventScreen();
    void OpenTutorial();
    void ChangeTutorialSlide(std::uint16_t index);
    void LevelStarted();
    void LevelFinished();

private:
    void Found(int part);
    void Update(std::uint16_t step, std::string text);
    void Send(const std::string& step) const;

    Core::Analytics::AnalyticsEventMeta _meta;
    StepsUpdated _onStepsUpdated;
    Additions _additions;
    std::uint16_t _generalStep = 0;
    std::uint16_t _tutorialStep = 0;
};

} // namespace Corvane::Tallyrun::Events::Shared
