/*
 * Builds the module's display texts: it fetches a text by key, fills in numbers or a date, and
 * shapes the result for Arabic as the last step. Shaping takes the whole composed text, so the
 * composing helpers return it unshaped and their callers pass it through ArabicFix once. The
 * language settings are asked for on each call and not stored here.
 */
#include "avatars/core/AvatarsLocalizationController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/runtime/DateTime.h"
#include "l10n/calendar/HijriCalendar.h"

namespace Corvane::Avatars {

namespace {

// The arguments are evaluated before the call, so the catch covers mistakes in the format text but
// not a failure in the culture formatter.
template <class... Args> std::string Compose(const std::string& format, const Args&... args) {
    if (format.empty()) {
        return {};
    }
    try {
        return Base::Format(format, args...);
    } catch (const Base::FormatException&) {
        return {};
    }
}

std::int32_t AsSigned(std::uint32_t n) {
    return static_cast<std::int32_t>(n);
}

} // namespace

AvatarsLocalizationController::AvatarsLocalizationController(
    const Localization::ILocalizationController& texts, AvatarsTextServices services)
    : _texts(texts), _services(std::move(services)) {}

bool AvatarsLocalizationController::IsArabic() const {
    return _texts.IsArabic();
}

std::string AvatarsLocalizationController::GetValueByKey(std::string_view key, bool needArabicFix) const {
    std::string text = _texts.GetValueByKey(key);
    return needArabicFix ? ArabicFix(text) : text;
}

std::string AvatarsLocalizationController::ArabicFix(std::string_view text) const {
    // The text also comes back unchanged when no shaper was supplied, since calling an empty
    // std::function throws.
    if (!_texts.IsArabic() || text.empty() || !_services.ShapeArabic) {
        return std::string(text);
    }
    return _services.ShapeArabic(text, _texts.UseHindu());
}

std::string AvatarsLocalizationController::GetProgressTextLocalized(std::uint32_t current,
                                                                    std::uint32_t required) const {
    const auto& culture = _services.FormatNumber;
    // Unfinished progress is floored, so 1,290 of 1,300 reads 1.2K against 1.3K. Once the goal is
    // reached both sides round the same way: 1,210 of 1,210 reads 1.3K twice, where flooring would
    // put 1.2K against 1.3K.
    const std::string earned = current < required
                                   ? AvatarsIntExt::FormatNumberFloor(AsSigned(current), culture)
                                   : AvatarsIntExt::FormatNumberFloorThenCeiling(AsSigned(current), culture);
    const std::string needed = AvatarsIntExt::FormatNumberFloorThenCeiling(AsSigned(required), culture);
    return ArabicFix(Compose(_texts.GetValueByKey("um_avatars_progress"), earned, needed));
}

std::string AvatarsLocalizationController::GetNewDateLocalized(int day, int month, int year) const {
    // Day, month and year go in that order, which the mask in the texts has to expect.
    return Compose(_texts.GetValueByKey("um_avatars_date_mask"), day, month, year);
}

std::string AvatarsLocalizationController::GetCollectedDateTextLocalized(std::uint32_t seconds) const {
    // The seconds are widened before the multiplication, so the tick count is not formed in 32
    // bits. 86,400 seconds give 2 January 1970.
    const Core::DateTime date = Core::DateTime::FromTicks(
        Core::DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds) * Core::TimeSpan::TicksPerSecond);
    if (_texts.IsArabic() && _texts.UseHijriCalendar()) {
        const Localization::HijriDate hijri = Localization::ToHijri(date.Year(), date.Month(), date.Day());
        return ArabicFix(GetNewDateLocalized(hijri.Day, hijri.Month, hijri.Year));
    }
    return ArabicFix(GetNewDateLocalized(date.Day(), date.Month(), date.Year()));
}

std::string AvatarsLocalizationController::GetAvatarLocalized(
    const AvatarsCatalogResponseSpecialAvatarModel* entry) const {
    if (entry == nullptr) {
        return {};
    }
    const std::string* title = entry->localization.Find("title");
    return title == nullptr ? std::string() : ArabicFix(*title);
}

std::string AvatarsLocalizationController::GetLocalizedTab(AvatarsTabType tab) const {
    switch (tab) {
    case AvatarsTabType::Special:
        return GetValueByKey("um_avatars_tab_special", true);
    case AvatarsTabType::Basic:
        return GetValueByKey("um_avatars_tab_basic", true);
    // None and unknown values have no title.
    default:
        return {};
    }
}

} // namespace Corvane::Avatars
