/*
 * Builds the countdown text from two neighbouring time units. The unit texts are cached by
 * OnLocalizationChanged, which runs on a language change or through Update, and FormatTime only
 * reads that cache. Without a localization controller nothing is subscribed or cached, and the
 * numbers appear without units.
 */
#include "tournaments/content/FormatterUtils.h"

#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/content/TournamentsLocalizationController.h"

#include <string_view>

namespace Corvane::Tallyrun::Tournaments {

namespace {

// Pads to at least two digits: 5 gives "05", 12 stays "12".
std::string TwoDigits(long long value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace

FormatterUtils::FormatterUtils(std::shared_ptr<Localization::LocalizationControllerBase> controller)
    : _controller(std::move(controller)) {
    if (_controller) {
        _languageChange = _controller->OnLanguageChange().Subscribe([this] { OnLocalizationChanged(); });
    }
}

void FormatterUtils::Update() {
    OnLocalizationChanged();
}

// Dereferences the controller unchecked; its caller tests for null first.
std::string FormatterUtils::Unit(const char* key) const {
    // The bundle's texts first, then the game's; a key neither has gives no
    // text, so the countdown shows bare numbers.
    return ShapedText::ForLanguage(
        *_controller, _controller->GetValueByKey(key, TournamentsLocalizationController::ProviderType, true));
}

void FormatterUtils::OnLocalizationChanged() {
    if (!_controller) {
        return;
    }
    _timeD = Unit(TournamentTimeFormatD);
    _timeH = Unit(TournamentTimeFormatH);
    _timeM = Unit(TournamentTimeFormatM);
    _timeS = Unit(TournamentTimeFormatS);
}

std::string FormatterUtils::FormatTime(std::chrono::seconds duration) const {
    const long long total = duration.count();
    if (total < 0) {
        return {};
    }
    // The unit pair is chosen on whole minutes: 86399 seconds is 1439 minutes, still below a day,
    // and gives 23 hours and 59 minutes, while 86400 gives 1 day and 00 hours.
    const long long minutesInAll = total / 60;
    long long big = 0;
    long long small = 0;
    const std::string* bigUnit = nullptr;
    const std::string* smallUnit = nullptr;
    if (minutesInAll >= DayInMinutes) {
        big = total / 86400;
        // The remainder keeps the small unit within its range: 277140 seconds is 76 whole hours,
        // and 76 % 24 leaves 4 beside the 3 days.
        small = total / 3600 % 24;
        bigUnit = &_timeD;
        smallUnit = &_timeH;
    } else if (minutesInAll >= HourInMinutes) {
        big = total / 3600;
        small = total / 60 % 60;
        bigUnit = &_timeH;
        smallUnit = &_timeM;
    } else {
        big = minutesInAll;
        small = total % 60;
        bigUnit = &_timeM;
        smallUnit = &_timeS;
    }
    if (!_controller || !_controller->IsArabic()) {
        return std::to_string(big) + *bigUnit + " " + TwoDigits(small) + *smallUnit;
    }
    // Written from the small unit to the big number, which the left-to-right
    // renderer shows in right-to-left reading order.
    if (!_controller->UseHindu()) {
        return *smallUnit + TwoDigits(small) + " " + *bigUnit + std::to_string(big);
    }
    // The unit texts were already shaped when cached, so only the numbers go through Fix here.
    return *smallUnit + Localization::ArabicSupport::Fix(TwoDigits(small)) + " " + *bigUnit +
           Localization::ArabicSupport::Fix(std::to_string(big));
}

} // namespace Corvane::Tallyrun::Tournaments
