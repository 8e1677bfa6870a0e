/*
 * Tracks a player's first steps as two 16-bit counters that Value() joins into one number. The
 * step methods check the current general step and drop calls that repeat or come out of turn, so
 * callers need no check of their own. A change is stored first, then handed to the callback, then
 * sent to analytics.
 */
#include "events/shared/OnboardingController.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Shared {

// A saved value of 131075 is 2 * 65536 + 3: general step 3 with two tutorial pages seen.
OnboardingController::OnboardingController(Core::Analytics::AnalyticsEventMeta meta, std::uint32_t value,
                                           StepsUpdated onStepsUpdated, Additions additions)
    : _meta(std::move(meta)), _onStepsUpdated(std::move(onStepsUpdated)), _additions(std::move(additions)),
      _generalStep(static_cast<std::uint16_t>(value & 0xFFFFU)),
      _tutorialStep(static_cast<std::uint16_t>(value >> 16U)) {}

void OnboardingController::Found(int part) {
    if (_generalStep == 0) {
        Update(1, "1." + std::to_string(part));
    }
}

void OnboardingController::OpenEventScreen() {
    if (_generalStep == 1) {
        Update(2, "2");
    } else if (_generalStep == 5) {
        Update(6, "6");
    }
}

void OnboardingController::OpenTutorial() {
    if (_generalStep == 2) {
        Update(3, "3");
    }
}

// Pages count from 1, so index 0 is stored as 1 and sent as "3.1". Going back to a seen page
// changes nothing, and a jump from index 0 to 2 sends "3.3" without "3.2".
void OnboardingController::ChangeTutorialSlide(std::uint16_t index) {
    const auto seen = static_cast<std::uint16_t>(index + 1);
    if (_generalStep != 3 || _tutorialStep >= seen) {
        return;
    }
    _tutorialStep = seen;
    if (_onStepsUpdated) {
        _onStepsUpdated(Value());
    }
    Send("3." + std::to_string(seen));
}

void OnboardingController::LevelStarted() {
    if (_generalStep < 4) {
        Update(4, "4");
    }
}

void OnboardingController::LevelFinished() {
    if (_generalStep < 5) {
        Update(5, "5");
    }
}

void OnboardingController::Update(std::uint16_t step, std::string text) {
    _generalStep = step;
    if (_onStepsUpdated) {
        _onStepsUpdated(Value());
    }
    Send(text);
}

void OnboardingController::Send(const std::string& step) const {
    Core::Analytics::EventsCoreAnalytics::Onboarding(
        _meta.AnalyticsId, _meta.EventId, _meta.EventTypeName, step, TotalSteps, _meta.ModuleVersion,
        _additions ? _additions() : Core::Analytics::AnalyticsParameters{});
}

} // namespace Corvane::Tallyrun::Events::Shared
