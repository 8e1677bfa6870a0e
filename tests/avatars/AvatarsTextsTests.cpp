// The module's texts: short numbers, progress, dates in both calendars,
// and titles.
#include "avatars/core/AvatarsIntExt.h"
#include "avatars/core/AvatarsLocalizationController.h"
#include "fakes/FakeLocalizationController.h"
#include "l10n/ArabicSupport.h"
#include "l10n/CultureNumberFormatter.h"

#include <gtest/gtest.h>

namespace Corvane::Avatars::Testing {
namespace {

// Changes the calendar answer alone. The language is set apart from it, so a test that wants
// Arabic has to call SetLanguage as well.
class HijriArabic final : public Fakes::FakeLocalizationController {
public:
    bool UseHijriCalendar() const override { return true; }
};

// The current culture as the game gives it: the culture formatter and the
// Arabic shaper of the localisation.
AvatarsTextServices GameTextServices(const Localization::CultureNumberFormatter& formatter) {
    // The second function holds the formatter by reference, so the formatter must outlive the
    // services and any controller made from them. The first one holds nothing.
    return {[](std::string_view text, bool hindu) {
                return Localization::ArabicSupport::Fix(text, false, hindu);
            },
            [&formatter](double value, std::string_view pattern) {
                return formatter.FormatNumber(value, pattern);
            }};
}

class AvatarsTexts : public testing::Test {
protected:
    // The tab titles are left unset here, so each test that needs one sets it and a missing key
    // can be tested too.
    AvatarsTexts() {
        _texts.SetText("um_avatars_progress", "{0}/{1}");
        _texts.SetText("um_avatars_date_mask", "{0}.{1}.{2}");
    }
    // The texts are passed by reference and the services refer to the fixture's formatter, so the
    // controller must not outlive either. The texts may still be changed after it is made, as
    // TitlesAndTabs does.
    AvatarsLocalizationController Controller(const Localization::ILocalizationController& texts) const {
        return AvatarsLocalizationController(texts, GameTextServices(_formatter));
    }

    Localization::CultureNumberFormatter _formatter{nullptr};
    Fakes::FakeLocalizationController _texts;
};

TEST_F(AvatarsTexts, ShortNumbers) {
    using Format = std::string (*)(std::int32_t, const AvatarsIntExt::CultureFormat&);
    struct Case {
        const char* name;
        Format format;
        std::int32_t n;
        const char* text;
    };
    // Floor then ceiling cuts to hundredths first and then goes up to tenths. So 1210 is 1.21
    // thousand and becomes 1.3, while 1209 is cut from 1.209 to 1.20 and stays 1.2. The unit is
    // chosen before the rounding, which is why 999,999 gives 1000K and not 1M. A zero after the
    // point is dropped, as in 5K.
    const Case cases[] = {
        {"floor-then-ceiling 1210", AvatarsIntExt::FormatNumberFloorThenCeiling, 1210, "1.3K"},
        {"floor-then-ceiling 1209", AvatarsIntExt::FormatNumberFloorThenCeiling, 1209, "1.2K"},
        {"floor-then-ceiling 999,999", AvatarsIntExt::FormatNumberFloorThenCeiling, 999'999, "1000K"},
        {"floor-then-ceiling 1,999,999", AvatarsIntExt::FormatNumberFloorThenCeiling, 1'999'999, "2M"},
        {"floor-then-ceiling 5000", AvatarsIntExt::FormatNumberFloorThenCeiling, 5000, "5K"},
        {"plain 999", AvatarsIntExt::FormatNumber, 999, "999"},
        {"plain 1260 rounds", AvatarsIntExt::FormatNumber, 1260, "1.3K"},
        {"floor 1260", AvatarsIntExt::FormatNumberFloor, 1260, "1.2K"},
        {"ceiling 1210", AvatarsIntExt::FormatNumberCeiling, 1210, "1.3K"},
        {"floor 2,345,678", AvatarsIntExt::FormatNumberFloor, 2'345'678, "2.3M"},
    };
    const AvatarsTextServices services = GameTextServices(_formatter);
    for (const Case& c : cases) {
        EXPECT_EQ(c.format(c.n, services.FormatNumber), c.text) << c.name;
    }
}

TEST_F(AvatarsTexts, ProgressAndDates) {
    const AvatarsLocalizationController texts = Controller(_texts);
    // The amount reached is rounded down: 1299 shows as 1.2K, not 1.3K, so a player does not seem
    // further along than they are. Numbers below 1000 stay whole.
    EXPECT_EQ(texts.GetProgressTextLocalized(1299, 5000), "1.2K/5K");
    EXPECT_EQ(texts.GetProgressTextLocalized(5000, 5000), "5K/5K");
    EXPECT_EQ(texts.GetProgressTextLocalized(120, 500), "120/500");
    // Time 0 is a valid date and not an empty text. The mask gets day, month and year in that
    // order, without leading zeros.
    EXPECT_EQ(texts.GetCollectedDateTextLocalized(0), "1.1.1970");
    EXPECT_EQ(texts.GetCollectedDateTextLocalized(1689768000), "19.7.2023") << "12:00, 19 July 2023";
}

TEST_F(AvatarsTexts, ArabicUsesTheHijriCalendarAndHinduDigits) {
    HijriArabic arabic;
    arabic.SetLanguage("ar");
    // This controller has its own texts, so those of the fixture are not seen through it. The
    // progress key is left out, which the check for the empty text below relies on.
    arabic.SetText("um_avatars_date_mask", "{0}.{1}.{2}");
    const AvatarsLocalizationController texts = Controller(arabic);
    // 19 July 2023 is 1 Muharram 1445 in the civil calendar.
    const std::string date = texts.GetCollectedDateTextLocalized(1689768000);
    // The four escaped characters are the digits of 1445. The year is looked for anywhere in the
    // text, so the check does not depend on where shaping puts it.
    EXPECT_NE(date.find("\u0661\u0664\u0664\u0665"), std::string::npos) << date;
    EXPECT_EQ(date.find_first_of("0123456789"), std::string::npos) << "Hindu digits only: " << date;
    EXPECT_EQ(texts.GetProgressTextLocalized(10, 20), "") << "a missing key composes the empty text";
    EXPECT_EQ(texts.GetLocalizedTab(AvatarsTabType::None), "");
}

TEST_F(AvatarsTexts, TitlesAndTabs) {
    _texts.SetText("um_avatars_tab_basic", "Basic");
    const AvatarsLocalizationController texts = Controller(_texts);
    AvatarsCatalogResponseSpecialAvatarModel entry;
    // An entry without a title and no entry at all both give the empty text, so a caller need not
    // tell the two apart.
    EXPECT_EQ(texts.GetAvatarLocalized(&entry), "");
    EXPECT_EQ(texts.GetAvatarLocalized(nullptr), "");
    entry.localization.Add("title", "Winter");
    EXPECT_EQ(texts.GetAvatarLocalized(&entry), "Winter");
    EXPECT_EQ(texts.GetLocalizedTab(AvatarsTabType::Basic), "Basic");
    // Set after the controller was made, and still used by it. The format asks for argument 7
    // while there are just two, and the result is an empty text instead of an exception or a
    // half-filled one.
    _texts.SetText("um_avatars_progress", "{0} of {7}");
    EXPECT_EQ(texts.GetProgressTextLocalized(1, 2), "") << "a broken format composes the empty text";
}

} // namespace
} // namespace Corvane::Avatars::Testing
