/*
 * Turns the time left into a two-unit countdown text and skips ticks that would not change it.
 * TimerFormatter reads the language's texts at Reset and keeps them in a CountdownText::State.
 * Each Format there splits the span into a pair, compares it with the last one and composes a text
 * only when they differ.
 */
#include "ui/windows/widgets/TimerFormatter.h"

#include "base/Format.h"
#include "base/Utf8.h"
#include "core/api/ILocalizationController.h"
#include "engine/text/ArabicShaper.h"
#include "l10n/ArabicSupport.h"

#include <algorithm>

namespace Corvane::VaneUI::Widgets {

namespace CountdownText {

Pair Split(Core::TimeSpan span) {
    const double minutes = span.TotalMinutes();
    // TotalMinutes keeps its fraction, so 59 min 59 s (59.98) still counts as minutes, while 1770
    // minutes (1 day, 5 h 30 min) gives days 1 and 5.
    if (minutes >= 1440) {
        return {Period::Days, span.Days(), span.Hours()};
    }
    if (minutes >= 60) {
        return {Period::Hours, span.Hours(), span.Minutes()};
    }
    return {Period::Minutes, span.Minutes(), span.Seconds()};
}

namespace {

// Whether `suffix` is written in a right-to-left script; an untranslated
// "d" or "h" is not.
bool ReadsRightToLeft(const std::string& suffix) {
    const std::u32string points = Base::Utf8::ToCodePoints(suffix);
    return std::any_of(points.begin(), points.end(), Engine::ArabicShaper::IsRightToLeft);
}

} // namespace

std::string Compose(const Pair& pair, const Suffixes& suffixes, bool rtl, bool hindu) {
    // Pointers avoid copying the suffixes, which the caller keeps alive for the call. Any unit
    // other than Days or Hours takes the minute and second texts.
    const auto& [firstText, secondText] = pair.Unit == Period::Days ? std::pair{&suffixes.Day, &suffixes.Hour}
                                          : pair.Unit == Period::Hours
                                              ? std::pair{&suffixes.Hour, &suffixes.Minute}
                                              : std::pair{&suffixes.Minute, &suffixes.Second};
    if (!rtl) {
        // Only the second number is padded: 3 and 7 in hours give "3h 07m".
        return Base::Format("{0}{1} {2:00}{3}", pair.First, *firstText, pair.Second, *secondText);
    }
    // Drawn left to right, so the leading unit goes last; within a unit a
    // right-to-left suffix stands left of its number and a Latin one right
    // of it, as a bidirectional text would lay them out.
    const auto unit = [hindu](const std::string& number, const std::string& suffix) {
        const std::string digits = hindu ? Localization::ArabicSupport::Fix(number) : number;
        // Each suffix picks its own side, so a partly translated language still reads properly.
        // With Latin "h" and "m", 3 and 7 become "07m 3h".
        return ReadsRightToLeft(suffix) ? suffix + digits : digits + suffix;
    };
    return unit(Base::Format("{0:00}", pair.Second), *secondText) + " " +
           unit(Base::Format("{0}", pair.First), *firstText);
}

void State::Reset(Suffixes suffixes, bool rtl, bool hindu) {
    _suffixes = std::move(suffixes);
    _rtl = rtl;
    _hindu = hindu;
    // The empty pair has Period::None, which Split never returns, so even a span of zero differs
    // from it and gets a text after a reset.
    _last = Pair{};
}

std::optional<std::string> State::Format(Core::TimeSpan span) {
    // Below zero the text is cleared: an empty string replaces what is shown, whereas nullopt
    // would leave it standing. Zero itself is still composed, as "0m 00s" with Latin suffixes.
    if (span < Core::TimeSpan::Zero()) {
        return std::string();
    }
    const Pair pair = _split(span);
    if (pair.Unit == _last.Unit && pair.First == _last.First && pair.Second == _last.Second) {
        return std::nullopt;
    }
    _last = pair;
    return Compose(pair, _suffixes, _rtl, _hindu);
}

} // namespace CountdownText

TimerFormatter::TimerFormatter(std::shared_ptr<const Localization::ILocalizationController> localization,
                               std::string keyDays, std::string keyHours, std::string keyMinutes,
                               std::string keySeconds)
    : _localization(std::move(localization)), _keyDay(std::move(keyDays)), _keyHour(std::move(keyHours)),
      _keyMinute(std::move(keyMinutes)), _keySecond(std::move(keySeconds)) {}

void TimerFormatter::Reset() {
    if (!_localization) {
        _state.Reset({}, false, false);
        return;
    }
    // The order must be that of the fields in Suffixes: all four are strings, so a swap would
    // compile and show wrong units.
    _state.Reset({_localization->GetValueByKey(_keyDay), _localization->GetValueByKey(_keyHour),
                  _localization->GetValueByKey(_keyMinute), _localization->GetValueByKey(_keySecond)},
                 _localization->IsArabic(), _localization->UseHindu());
}

std::optional<std::string> TimerFormatter::Format(Core::TimeSpan span) {
    return _state.Format(span);
}

} // namespace Corvane::VaneUI::Widgets
