#pragma once

#include "events/framework/ui/timer/IEventTimerFormatter.h"
#include "ui/windows/widgets/TimerFormatter.h"

namespace Corvane::Tallyrun::Events::Core {

class SubControllerLocalization;

// The events' countdown text: above a day left days and hours ("2d 05h"),
// above an hour the whole hours and the minutes ("1h 01m"), else the whole
// minutes and the seconds ("59m 05s"; an hour left is "60m 00s", a day
// "24h 00m"), with the event's unit words (its texts, then the app's), the
// second number first in Arabic. A time below zero is an empty text.
namespace EventCountdown {
VaneUI::Widgets::CountdownText::Pair Split(Corvane::Core::TimeSpan span);
}

class TimerFormatter final : public IEventTimerFormatter {
public:
    // `localization` outlives this; with none the unit words are empty.
    explicit TimerFormatter(SubControllerLocalization* localization = nullptr)
        : _localization(localization) {}

    void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                    std::string keyMinutes, std::string keySeconds) override;
    // Re-reads the language and the unit words; the next Format writes.
    void Reset() override;
    std::optional<std::string> Format(Corvane::Core::TimeSpan span) override { return _state.Format(span); }

private:
    SubControllerLocalization* _localization;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    std::string _keyDay, _keyHour, _keyMinute, _keySecond;
    VaneUI::Widgets::CountdownText::State _state{EventCountdown::Split};
};

} // namespace Corvane::Tallyrun::Events::Core
