#pragma once

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalyticsSource.h"

#include <cstdint>
#include <functional>
#include <string_view>

// An event's first-use funnel: a banner or card tap (1a, 1b), the event
// screen (2), the tutorial (3) and its pages (3.1, 3.2, ...), the first
// roll (4). Each step needs the one before and is taken once; every new step
// is handed to `onProgressChanged` (which saves it) and then reported. The
// saved value holds the step in its low 16 bits and the tutorial page in
// the high 16. Main thread; the source outlives this object.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventOnboardingController {
public:
    SnakesAndLaddersEventOnboardingController(const SnakesAndLaddersAnalyticsSource& source,
                                              std::uint32_t saved,
                                              std::function<void(std::uint32_t)> onProgressChanged)
        : _source(source), _value(saved), _onProgressChanged(std::move(onProgressChanged)) {}

    void BannerClick();
    void WidgetClick();
    void OpenEventScreen();
    void OpenTutorial();
    // `index` counts pages from 0; only a page past the furthest counts.
    void ChangeTutorialSlide(std::uint32_t index);
    void Roll();

    std::uint16_t GeneralStep() const { return static_cast<std::uint16_t>(_value & 0xFFFFu); }
    std::uint16_t TutorialStep() const { return static_cast<std::uint16_t>(_value >> 16); }
    std::uint32_t Value() const { return _value; }

private:
    void Step(std::uint16_t from, std::uint16_t to, std::string_view text);
    void Changed(std::string_view text);

    const SnakesAndLaddersAnalyticsSource& _source;
    std::uint32_t _value;
    std::function<void(std::uint32_t)> _onProgressChanged;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
