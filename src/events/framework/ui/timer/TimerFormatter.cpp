/*
 * Picks the two units a time is shown in and hands the event's unit words to the shared countdown
 * state. Initialize only stores the keys; Reset looks the words up, so new keys show after the
 * next Reset.
 */
#include "events/framework/ui/timer/TimerFormatter.h"

#include "events/framework/ui/texts/SubControllerLocalization.h"

namespace Corvane::Tallyrun::Events::Core {

namespace EventCountdown {

// Both bounds are strict: 1530 minutes give 1 day 1 hour and 90 give 1 hour 30 minutes, while
// exactly 1440 give 24 hours 0 minutes and exactly 60 give 60 minutes 0 seconds. The totals, not
// the clock parts, keep that 24 and 60 from wrapping to 0.
VaneUI::Widgets::CountdownText::Pair Split(Corvane::Core::TimeSpan span) {
    using VaneUI::Widgets::CountdownText::Period;
    const double minutes = span.TotalMinutes();
    if (minutes > 1440)
        return {Period::Days, span.Days(), span.Hours()};
    if (minutes > 60)
        return {Period::Hours, static_cast<int>(span.TotalHours()), span.Minutes()};
    return {Period::Minutes, static_cast<int>(minutes), span.Seconds()};
}

} // namespace EventCountdown

void TimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays,
                                std::string keyHours, std::string keyMinutes, std::string keySeconds) {
    _eventType = eventType;
    _eventId = eventId;
    _keyDay = std::move(keyDays);
    _keyHour = std::move(keyHours);
    _keyMinute = std::move(keyMinutes);
    _keySecond = std::move(keySeconds);
}

void TimerFormatter::Reset() {
    if (!_localization) {
        _state.Reset({}, false, false);
        return;
    }
    const auto word = [this](const std::string& key) {
        // A key with no text gives an empty word, so the numbers still show.
        return _localization->GetTranslation(key, _eventType, _eventId, true, true).value_or("");
    };
    _state.Reset({word(_keyDay), word(_keyHour), word(_keyMinute), word(_keySecond)},
                 _localization->IsArabic(), _localization->UseHindu());
}

} // namespace Corvane::Tallyrun::Events::Core
