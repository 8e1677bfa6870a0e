// The events' gallery pages played by their scripts through their real
// buttons: tests/data/events_alerts.script opens the three alerts and the
// loading screen in the sample event's looks (OK and contact-us close an
// alert, contact-us opens the desk's tickets a moment later, the loading
// screen's own button closes it and its action runs once);
// tests/data/events_widgets.script walks the slider's dots to the last page
// and back and presses the themed states button.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EventsAlertsGallery, TheScriptPressesEachAlertsButtonsLightAndDarkInEnglishAndArabic) {
    struct Case {
        const char* Prefix;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"events_alerts_light_en", {"--theme", "0"}},
                          {"events_alerts_dark_en", {"--theme", "1"}},
                          {"events_alerts_light_ar", {"--theme", "0", "--lang", "ar"}},
                          {"events_alerts_dark_ar", {"--theme", "1", "--lang", "ar"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prefix);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "events-alerts", "--headless", "--script", TALLYRUN_EVENTS_ALERTS_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "alert: contact us\nsupport desk: ShowUserTickets 0\nalert: ok\nalert: ok\nloading screen: closed\n");
        for (const char* look : {"smth_wrong", "no_internet", "storage_full", "loading"}) {
            Corvane::Testing::ExpectPngMatchesGolden((temp / (std::string("events_alerts_") + look + ".png")).string(),
                                                     std::string(c.Prefix) + "_" + look + ".png", 8, 150);
        }
    }
}

TEST(EventsWidgetsGallery, TheScriptTapsTheDotsAndPressesTheButtonLightAndDarkInEnglishAndArabic) {
    struct Case {
        const char* Prefix;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"events_widgets_light_en", {"--theme", "0"}},
                          {"events_widgets_dark_en", {"--theme", "1"}},
                          {"events_widgets_light_ar", {"--theme", "0", "--lang", "ar"}},
                          {"events_widgets_dark_ar", {"--theme", "1", "--lang", "ar"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prefix);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "events-widgets", "--headless", "--script", TALLYRUN_EVENTS_WIDGETS_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "button Normal\npage 2\npage 3\npage 4\npage 5\npage 4\n"
                           "button Highlighted\nbutton Selected\nbutton Pressed\nbutton Selected\nbutton Normal\n")
            << "the dots go forward to the last page and back; the button is Pressed, then Normal on release";
        for (const char* look : {"page", "dots", "claimed"}) {
            Corvane::Testing::ExpectPngMatchesGolden((temp / (std::string("events_widgets_") + look + ".png")).string(),
                                                     std::string(c.Prefix) + "_" + look + ".png", 8, 150);
        }
    }
}

} // namespace
