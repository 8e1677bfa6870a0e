#pragma once

#include "ui/windows/widgets/ITimerFormatter.h"

#include <memory>
#include <string>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::VaneUI::Widgets {

// The two leading units of a countdown, as "2d 05h", "3h 07m" or "12m 05s"
// with the unit suffixes of the language (mirrored for right-to-left). The
// rule is shared with the banner kit's formatter.
namespace CountdownText {

enum class Period { None = 0, Days = 1, Hours = 2, Minutes = 3 };

struct Pair {
    Period Unit = Period::None;
    int First = 0;
    int Second = 0;
};

// From a whole day up days and hours, from a whole hour hours and minutes,
// else minutes and seconds.
Pair Split(Core::TimeSpan span);

struct Suffixes {
    std::string Day, Hour, Minute, Second;
};

// The text of `pair` with its two suffixes; `rtl` puts the second number
// first, `hindu` also shapes the digits.
std::string Compose(const Pair& pair, const Suffixes& suffixes, bool rtl, bool hindu);

// Remembers the last pair so that a tick that changes nothing costs nothing.
// `split` picks the pair (Split by default; the events count differently).
class State {
public:
    using Splitter = Pair (*)(Core::TimeSpan);
    explicit State(Splitter split = Split) : _split(split) {}
    // Forgets the last pair and takes the language's texts anew.
    void Reset(Suffixes suffixes, bool rtl, bool hindu);
    // As ITimerFormatter::Format.
    std::optional<std::string> Format(Core::TimeSpan span);

private:
    Splitter _split;
    Suffixes _suffixes;
    bool _rtl = false;
    bool _hindu = false;
    Pair _last;
};

} // namespace CountdownText

// The kit's countdown formatter over four localisation keys, read from the
// given localisation controller at every Reset (null: no unit texts). Nothing is
// read before the first Reset, so suffixes stay empty until then.
class TimerFormatter : public ITimerFormatter {
public:
    TimerFormatter(std::shared_ptr<const Localization::ILocalizationController> localization,
                   std::string keyDays, std::string keyHours, std::string keyMinutes, std::string keySeconds);

    void Reset() override;
    std::optional<std::string> Format(Core::TimeSpan span) override;

private:
    std::shared_ptr<const Localization::ILocalizationController> _localization;
    std::string _keyDay, _keyHour, _keyMinute, _keySecond;
    CountdownText::State _state;
};

} // namespace Corvane::VaneUI::Widgets
