#pragma once

#include "base/Event.h"

#include <chrono>
#include <memory>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Tournaments {

// The tournaments screens' countdown text: two units of a remaining time
// ("2d 05h", "3h 07m", "4m 09s" with the unit texts d, h, m and s), the
// unit texts read from the language files at the last refresh and laid out
// for right-to-left languages. One belongs to the tournaments' texts; it
// stays subscribed to the language change for its whole life.
class FormatterUtils {
public:
    static constexpr const char* TournamentTimeFormatD = "tournaments_active_timer_d";
    static constexpr const char* TournamentTimeFormatH = "tournaments_active_timer_h";
    static constexpr const char* TournamentTimeFormatM = "tournaments_active_timer_m";
    static constexpr const char* TournamentTimeFormatS = "tournaments_active_timer_s";
    static constexpr int HourInMinutes = 60;
    static constexpr int DayInMinutes = 1440;

    // Reads no unit text yet: until the first refresh they are empty.
    explicit FormatterUtils(std::shared_ptr<Localization::LocalizationControllerBase> controller);
    // The language change reaches this object: it stays where it was made.
    FormatterUtils(const FormatterUtils&) = delete;
    FormatterUtils& operator=(const FormatterUtils&) = delete;

    // Refreshes the unit texts now, as a language change does; the texts'
    // owner calls it once the module's language files are registered.
    void Update();
    void OnLocalizationChanged();

    // Empty for a negative duration; components are truncated, never
    // rounded (3d 04h 59m reads "3d 04h").
    std::string FormatTime(std::chrono::seconds duration) const;

private:
    std::string Unit(const char* key) const;

    std::shared_ptr<Localization::LocalizationControllerBase> _controller;
    Base::Subscription _languageChange;
    std::string _timeD;
    std::string _timeH;
    std::string _timeM;
    std::string _timeS;
};

} // namespace Corvane::Tallyrun::Tournaments
