// The module's three message popups.
#include "daily_challenge/ui/DailyChallengeVanePopupData.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

// Follows each reason through ForReason and checks the localisation keys, the screen id and the
// buttons it comes back with. The first button has the same text in all three popups, so it is not
// part of the table.
TEST(DailyChallengePopups, EachReasonHasItsPopup) {
    struct Case {
        PopupReason reason;
        const char* title;
        const char* text;
        const char* screen;
        // Null means that the popup must have no second button; only no_content has one.
        const char* button2;
    };
    const Case cases[] = {
        {PopupReason::incorrect_date, "um_date_and_time_popup_title", "um_date_and_time_popup_text",
         "dc_wrong_time", nullptr},
        {PopupReason::no_internet, "dc_no_internet_popup_title", "dc_no_internet_popup_text",
         "dc_no_internet", nullptr},
        {PopupReason::no_content, "dc_smth_wrong_popup_title", "dc_smth_wrong_popup_text",
         "dc_download_error", "um_smth_wrong_popup_button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const DailyChallengeVanePopupData popup = DailyChallengeVanePopupDataProvider::ForReason(c.reason);
        EXPECT_EQ(popup.Reason, c.reason);
        EXPECT_EQ(popup.TitleKey, c.title);
        EXPECT_EQ(popup.TextKey, c.text);
        EXPECT_EQ(popup.ScreenId, c.screen);
        EXPECT_EQ(popup.Button1Data.ButtonTextKey, "dc_tutorial_ok");
        EXPECT_FALSE(popup.Button1Data.ButtonClick) << "whoever shows it gives the action";
        // Compares presence in both directions: a missing second button fails, and so does one
        // that should not be there. Its text is read only where one is expected.
        EXPECT_EQ(popup.Button2Data.has_value(), c.button2 != nullptr);
        if (c.button2) {
            EXPECT_EQ(popup.Button2Data->ButtonTextKey, c.button2);
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
