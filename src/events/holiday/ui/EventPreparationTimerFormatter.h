#pragma once

#include "events/framework/ui/timer/IEventTimerFormatter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
}

namespace Corvane::Tallyrun::Events::Preparation {

// A countdown in one unit: the whole hours above an hour, else the whole
// minutes from a minute, else the seconds, written into a mask of two
// places (value, unit word; unit word first in Arabic, the value in Hindu
// digits when the language asks). The day key is not used. Nothing in the
// module uses it yet: the banner counts down with the framework's formatter.
class EventPreparationTimerFormatter final : public Core::IEventTimerFormatter {
public:
    enum class Period : std::uint8_t { None = 0, Hours = 1, Minutes = 2, Seconds = 3 };

    // `localization` outlives this; with none the unit words are empty.
    EventPreparationTimerFormatter(std::string mask, Core::SubControllerLocalization* localization)
        : _mask(std::move(mask)), _localization(localization) {}

    void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                    std::string keyMinutes, std::string keySeconds) override;
    void Reset() override;
    // Empty below zero; none while period and whole value stay the same.
    std::optional<std::string> Format(Corvane::Core::TimeSpan span) override;

    Period LastPeriod() const { return _lastPeriod; }
    std::int32_t Value() const { return _value; }

private:
    std::string _mask;
    Core::SubControllerLocalization* _localization;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    std::string _keyHours, _keyMinutes, _keySeconds;
    std::string _textHours, _textMinutes, _textSeconds;
    bool _isArabic = false;
    bool _useHindu = false;
    Period _lastPeriod = Period::None;
    std::int32_t _value = 0;
    std::string _text;
};

} // namespace Corvane::Tallyrun::Events::Preparation
