/*
 * Moves a player's onboarding forward as the game reports what was done. The usual path runs 0 to
 * 6, with step 6 reached by opening the event screen again after a finished level. Each accepted
 * step changes the packed value, passes it to the save callback and then goes to analytics; calls
 * that do not fit the current step are ignored.
 */
#include "events/framework/common/CommonEventOnboardingController.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"

#include <string>

namespace Corvane::Tallyrun::Events::Core {

namespace {

constexpr std::uint16_t TutorialGeneralStep = 3;

} // namespace

void CommonEventOnboardingController::BannerClick() {
    if (GeneralStep() == 0) {
        SetGeneralStep(1);
    }
}

void CommonEventOnboardingController::OpenEventScreen() {
    if (GeneralStep() == 1) {
        SetGeneralStep(2);
    } else if (GeneralStep() == 5) {
        SetGeneralStep(6);
    }
}

void CommonEventOnboardingController::OpenTutorial() {
    if (GeneralStep() == 2) {
        SetGeneralStep(TutorialGeneralStep);
    }
}

void CommonEventOnboardingController::ChangeTutorialSlide(std::uint16_t index) {
    // Slides are stored from 1, so 0 means none seen. The sum is made in 32 bits: index 65535
    // gives 65536, which is refused below instead of wrapping to 0.
    const std::uint32_t slide = std::uint32_t{index} + 1;
    if (GeneralStep() == TutorialGeneralStep && TutorialStep() < slide && slide <= 0xFFFFu) {
        SetTutorialStep(static_cast<std::uint16_t>(slide));
    }
}

void CommonEventOnboardingController::LevelStarted() {
    // Starting a level may skip steps, for example from 1 to 4, after which the tutorial no longer
    // counts.
    if (GeneralStep() < 4) {
        SetGeneralStep(4);
    }
}

void CommonEventOnboardingController::LevelFinished() {
    if (GeneralStep() < 5) {
        SetGeneralStep(5);
    }
}

void CommonEventOnboardingController::SetGeneralStep(std::uint16_t step) {
    _value = (_value & 0xFFFF0000u) | step;
    Saved();
    SendAnalytics(std::to_string(step));
}

void CommonEventOnboardingController::SetTutorialStep(std::uint16_t step) {
    // Slide 2 during general step 3 gives 0x00020003 and is sent as "3.2".
    _value = (_value & 0xFFFFu) | (std::uint32_t{step} << 16);
    Saved();
    SendAnalytics(std::to_string(TutorialGeneralStep) + "." + std::to_string(step));
}

void CommonEventOnboardingController::Saved() {
    if (_onStepsUpdated) {
        _onStepsUpdated(_value);
    }
}

void CommonEventOnboardingController::SendAnalytics(const std::string& step) const {
    Analytics::EventsCoreAnalytics::Onboarding(_meta.AnalyticsId, _meta.EventId, _meta.EventTypeName, step,
                                               TotalSteps, _meta.ModuleVersion);
}

} // namespace Corvane::Tallyrun::Events::Core
