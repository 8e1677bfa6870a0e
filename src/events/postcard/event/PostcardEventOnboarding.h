#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

// One postcard event's onboarding in one saved number: the general step in
// the lowest byte, the welcome step in the second (never changed here) and
// the furthest tutorial slide in the third. Steps only move forward; each
// move is stored through the callback, then sent as "lo_onboarding" of 6
// steps. Main thread.
class PostcardEventOnboarding {
public:
    static constexpr std::uint16_t TotalSteps = 6;

    // `store` keeps the packed value (the progress file's); may be empty.
    PostcardEventOnboarding(Core::Analytics::AnalyticsEventMeta meta, std::uint32_t value,
                            std::function<void(std::uint32_t)> store)
        : _meta(std::move(meta)), _store(std::move(store)), _value(value) {}

    void BannerClick() { FirstTouch("1.1"); }
    void WidgetClick() { FirstTouch("1.2"); }
    void PromoPopupClick() { FirstTouch("1.3"); }
    void OpenEventScreen();
    void OpenTutorial();
    void ChangeTutorialSlide(std::uint32_t index);
    void LevelStarted();
    void LevelFinished();

    std::uint8_t GeneralStep() const { return static_cast<std::uint8_t>(_value & 0xFFU); }
    std::uint8_t WelcomeStep() const { return static_cast<std::uint8_t>((_value >> 8) & 0xFFU); }
    std::uint8_t TutorialStep() const { return static_cast<std::uint8_t>((_value >> 16) & 0xFFU); }
    std::uint32_t Value() const { return _value; }

private:
    void FirstTouch(const char* step);
    void Move(std::uint8_t general, const std::string& step);
    void Changed(const std::string& step);

    Core::Analytics::AnalyticsEventMeta _meta;
    std::function<void(std::uint32_t)> _store;
    std::uint32_t _value;
};

} // namespace Corvane::Tallyrun::Events::Postcard
