/*
 * Packs the funnel's position into one 32-bit value and moves it forward only. The public calls
 * name their step and the one before it; a call out of order is ignored, and Changed is the common
 * exit for each accepted move.
 */
#include "events/snakes_and_ladders/onboarding/SnakesAndLaddersEventOnboardingController.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace Steps = Constants::Analytics::Onboarding;

// Banner and widget share one step value, so whichever is tapped first takes it and only the text
// tells them apart.
void SnakesAndLaddersEventOnboardingController::BannerClick() {
    Step(0, Steps::BannerWidget, "1" + std::string(Steps::BannerPart));
}

void SnakesAndLaddersEventOnboardingController::WidgetClick() {
    Step(0, Steps::BannerWidget, "1" + std::string(Steps::WidgetPart));
}

void SnakesAndLaddersEventOnboardingController::OpenEventScreen() {
    Step(Steps::BannerWidget, Steps::GeScreen, std::to_string(Steps::GeScreen));
}

void SnakesAndLaddersEventOnboardingController::OpenTutorial() {
    Step(Steps::GeScreen, Steps::Tutorial, std::to_string(Steps::Tutorial));
}

void SnakesAndLaddersEventOnboardingController::ChangeTutorialSlide(std::uint32_t index) {
    const std::uint32_t page = index + 1;
    // An index of 0xFFFFFFFF wraps to page 0, which the last test rejects.
    if (GeneralStep() != Steps::Tutorial || page > 0xFFFFu || TutorialStep() >= page) {
        return;
    }
    // In tutorial step 3, index 1 is page 2: the value becomes 3 + (2 << 16) = 131075 and the text
    // 3.2. Pages may be skipped.
    _value = GeneralStep() + (page << 16);
    Changed(std::to_string(Steps::Tutorial) + "." + std::to_string(page));
}

void SnakesAndLaddersEventOnboardingController::Roll() {
    Step(Steps::Tutorial, Steps::Roll, std::to_string(Steps::Roll));
}

void SnakesAndLaddersEventOnboardingController::Step(std::uint16_t from, std::uint16_t to,
                                                     std::string_view text) {
    if (GeneralStep() != from) {
        return;
    }
    _value = (_value & 0xFFFF0000u) | to;
    Changed(text);
}

void SnakesAndLaddersEventOnboardingController::Changed(std::string_view text) {
    if (_onProgressChanged) {
        _onProgressChanged(_value);
    }
    SnakesAndLaddersAnalytics::Onboarding(_source, text);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
