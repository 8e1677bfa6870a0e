/*
 * Formats the time left as one number and one unit word, and reports when the text hasn't changed.
 * Initialize stores the keys, Reset looks up their words, and Format uses those words, so Reset
 * must follow a change of keys or language.
 */
#include "events/holiday/ui/EventPreparationTimerFormatter.h"

#include "base/Format.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "l10n/ArabicSupport.h"

namespace Corvane::Tallyrun::Events::Preparation {

// The unnamed key is ignored: there is no larger unit than hours, so two days read as 48 hours.
void EventPreparationTimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string,
                                                std::string keyHours, std::string keyMinutes,
                                                std::string keySeconds) {
    _eventType = eventType;
    _eventId = eventId;
    _keyHours = std::move(keyHours);
    _keyMinutes = std::move(keyMinutes);
    _keySeconds = std::move(keySeconds);
}

void EventPreparationTimerFormatter::Reset() {
    // Forgetting the last unit makes the next Format build its text anew with the fresh words.
    _lastPeriod = Period::None;
    _isArabic = _localization && _localization->IsArabic();
    _useHindu = _localization && _localization->UseHindu();
    const auto word = [this](const std::string& key) {
        return _localization
                   ? _localization->GetTranslation(key, _eventType, _eventId, true, true).value_or("")
                   : std::string();
    };
    _textHours = word(_keyHours);
    _textMinutes = word(_keyMinutes);
    _textSeconds = word(_keySeconds);
}

std::optional<std::string> EventPreparationTimerFormatter::Format(Corvane::Core::TimeSpan span) {
    if (span.Ticks() < 0) {
        return std::string();
    }
    Period period = Period::Seconds;
    double value = span.TotalSeconds();
    // Exactly 60 minutes still reads as 60 minutes, while 61 minutes reads as 1 hour. Fractions
    // are cut, so 90 seconds reads as 1 minute.
    if (span.TotalMinutes() > 60) {
        period = Period::Hours;
        value = span.TotalHours();
    } else if (span.TotalMinutes() >= 1) {
        period = Period::Minutes;
        value = span.TotalMinutes();
    }
    const auto whole = static_cast<std::int32_t>(value);
    // No value means the shown text still holds, which spares a rebuild on each tick.
    if (period == _lastPeriod && whole == _value) {
        return std::nullopt;
    }
    if (period != _lastPeriod) {
        _text = period == Period::Hours     ? _textHours
                : period == Period::Minutes ? _textMinutes
                                            : _textSeconds;
    }
    _lastPeriod = period;
    _value = whole;
    std::string number = std::to_string(whole);
    if (_useHindu) {
        number = Localization::ArabicSupport::Fix(number, false, true);
    }
    // Arabic swaps the arguments, so the word fills the mask's first place and the number its
    // second.
    return _isArabic ? Base::Format(_mask, _text, number) : Base::Format(_mask, number, _text);
}

} // namespace Corvane::Tallyrun::Events::Preparation
