/*
 * Follows the player through the onboarding as a general step and a tutorial slide, both restored
 * from one saved number. Calls that come out of turn or repeat a step are ignored, so the screens
 * may report freely. Each accepted change is passed to the callback and then to analytics.
 */
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"

#include "base/Format.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/water_sort/module/WaterSortConstants.h"

#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

// These numbers are both saved and reported, so renumbering them would misread existing saves. 0
// means nothing has been seen yet.
constexpr std::uint16_t FirstPart = 1;
constexpr std::uint16_t EventScreen = 2;
constexpr std::uint16_t StartLevelStep = 3;
constexpr std::uint16_t Tutorial = 4;
constexpr std::uint16_t CompleteLevelStep = 5;

} // namespace

// The low 16 bits hold the general step and the high 16 the slide: 131076 (0x00020004) is step 4,
// slide 2.
WaterSortEventOnboardingController::WaterSortEventOnboardingController(
    Core::Analytics::AnalyticsEventMeta meta, std::uint32_t onboardingProgress,
    std::function<void(std::uint32_t)> onStepsUpdated)
    : _meta(std::move(meta)), _onStepsUpdated(std::move(onStepsUpdated)),
      _generalStep(static_cast<std::uint16_t>(onboardingProgress & 0xFFFFu)),
      _tutorialStep(static_cast<std::uint16_t>(onboardingProgress >> 16)) {}

void WaterSortEventOnboardingController::FirstContact(const char* part) {
    if (_generalStep != 0) {
        return;
    }
    _generalStep = FirstPart;
    // The part goes only into the report, so "a" gives "1a". Whichever part comes first wins;
    // later ones find the step already set.
    Changed(Base::Format("{0}{1}", FirstPart, part));
}

void WaterSortEventOnboardingController::Advance(std::uint16_t from, std::uint16_t to) {
    // Needs an exact match, so no step is skipped: StartLevel at step 1 changes nothing.
    if (_generalStep != from) {
        return;
    }
    _generalStep = to;
    Changed(std::to_string(to));
}

void WaterSortEventOnboardingController::OpenEventScreen() {
    Advance(FirstPart, EventScreen);
}

void WaterSortEventOnboardingController::StartLevel() {
    Advance(EventScreen, StartLevelStep);
}

void WaterSortEventOnboardingController::OpenTutorial() {
    Advance(StartLevelStep, Tutorial);
}

void WaterSortEventOnboardingController::ChangeTutorialSlide(std::uint32_t index) {
    // The index counts from 0, the stored slide from 1. At slide 2, index 1 is ignored and index 2
    // reports "4.3"; going back reports nothing.
    if (_generalStep != Tutorial || index + 1 <= _tutorialStep) {
        return;
    }
    _tutorialStep = static_cast<std::uint16_t>(index + 1);
    Changed(Base::Format("{0}.{1}", Tutorial, _tutorialStep));
}

void WaterSortEventOnboardingController::CompleteLevel() {
    // A step above the last comes only from a newer save; it still finishes.
    if (_generalStep != StartLevelStep && _generalStep != Tutorial && _generalStep <= CompleteLevelStep) {
        return;
    }
    _generalStep = CompleteLevelStep;
    Changed(std::to_string(CompleteLevelStep));
}

// Callers set the step fields first, because Value() is taken here.
void WaterSortEventOnboardingController::Changed(const std::string& step) {
    if (_onStepsUpdated) {
        _onStepsUpdated(Value());
    }
    Core::Analytics::EventsCoreAnalytics::Onboarding(
        _meta.AnalyticsId, _meta.EventId, WaterSortConstants::EventTypeName, step,
        WaterSortConstants::OnboardingTotalSteps, WaterSortConstants::ModuleVersion);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
