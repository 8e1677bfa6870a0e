// The calendar's gallery page played through its real buttons by its
// scripts (tests/data/dc_calendar.script, dc_calendar_offline.script) on a
// phone and a sideways tablet, in English and Arabic: the pictures are the
// reviewed ones; every press reaches what it should.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs the gallery program as a separate process on a script and judges it by what it leaves
// behind: exit code, printed lines, JSON trees of the shown objects and screenshots. Each run gets
// its own temporary directory, where the trees and pictures are read back by the names used in the
// script. The small helpers search a tree by object path under this window, so tests ask for a
// page title, a selected day or a control without knowing the whole layout. The tests cover the
// normal window in four layouts, a calendar with a single month, and the offline toast and popup.
constexpr const char* Window = "WindowsCanvas/DailyChallengeCalendar(Clone)";

nlohmann::json Tree(const Corvane::Tests::TempDirectory& temp, const char* name) {
    // A file that was never written makes the parser throw, which fails the test. Callers
    // therefore check the exit code first, so that a failed run reports its own error output.
    return nlohmann::json::parse(std::ifstream(temp / name));
}

// The shown object at `path` (from the window) of a written tree.
const nlohmann::json* Find(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        // The whole path must match, so a child of the wanted object does not count. The result
        // points into the given tree and is valid only as long as that tree is.
        if (entry.value("path", "") == std::string(Window) + "/" + path) {
            return &entry;
        }
    }
    return nullptr;
}

// The shown page's title (a tree lists only what shows; recycled pages may
// carry an index in their path).
std::string MonthTitle(const nlohmann::json& tree) {
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        // Matching only the start and the end of the path leaves room for an index in between.
        // When no title shows, the result is an empty string.
        if (path.starts_with(Window) && path.ends_with("/MonthInfo/Title")) {
            return entry.value("text", "");
        }
    }
    return "";
}

// The day whose cell holds the selection ring; none when no day shows one.
std::optional<std::string> SelectedDay(const nlohmann::json& tree) {
    const std::string days = "/CalendarArea/Days/";
    const std::string selection = "/Selection";
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        const auto at = path.find(days);
        if (path.starts_with(Window) && at != std::string::npos && path.ends_with(selection)) {
            const auto from = at + days.size();
            // Cuts out what stands between the two markers: after "/CalendarArea/Days/" the rest
            // is "Day10/Selection", 15 characters, and taking off the 10 of "/Selection" leaves
            // "Day10".
            return path.substr(from, path.size() - from - selection.size());
        }
    }
    return std::nullopt;
}

Corvane::Tests::ProgramOutcome Gallery(const Corvane::Tests::TempDirectory& temp, const std::string& script,
                                       std::vector<std::string> extra) {
    std::vector<std::string> arguments = {"--page", "dc_calendar", "--headless", "--script", script};
    // The case's own options follow the fixed ones. The program gets the temporary directory as
    // well, and the plain file names in a script end up there.
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
}

TEST(CalendarGallery, TheScriptPressesEveryButtonOfTheWindowAndThePicturesAreTheReviewedOnes) {
    struct Case {
        const char* Month;
        // Empty: not held to a picture in this run.
        const char* CupLoader;
        const char* Loading;
        std::vector<std::string> Arguments;
        // Empty in the Arabic cases: the titles are then only compared with each other, not with a
        // fixed text.
        const char* March;
        const char* February;
        // Right to left: the months run the other way, so a swipe to the left shows the month before.
        bool Mirrored = false;
    };
    const Case cases[] = {
        {"dc_calendar_phone_en.png",
         "dc_calendar_cup_loader.png",
         "dc_calendar_loading.png",
         {"--width", "390", "--height", "844"},
         "March 2024",
         "February 2024"},
        {"dc_calendar_tablet_en.png",
         "",
         "",
         {"--width", "1024", "--height", "768"},
         "March 2024",
         "February 2024"},
        {"dc_calendar_phone_ar.png",
         "",
         "",
         {"--width", "390", "--height", "844", "--lang", "ar"},
         "",
         "",
         true},
        {"dc_calendar_tablet_ar.png",
         "",
         "",
         {"--width", "1024", "--height", "768", "--lang", "ar"},
         "",
         "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Month);
        // A new directory for each case, so a picture or tree left by the case before cannot stand
        // in for one this run failed to write.
        Corvane::Tests::TempDirectory temp;
        const auto run = Gallery(temp, TALLYRUN_DC_CALENDAR_SCRIPT, c.Arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // The whole output is compared, so an additional printed line fails as well as a missing
        // one.
        EXPECT_EQ(run.Out, "back\ntab me\n") << "the back key, then the Me tab";

        const nlohmann::json opened = Tree(temp, "dc_calendar_opened.json");
        EXPECT_EQ(SelectedDay(opened), "Day10") << "today selected";
        // The popover must be absent at first, or finding it after the play press would prove
        // nothing.
        EXPECT_EQ(Find(opened, "PlayButtonParent/Popover"), nullptr);
        const nlohmann::json loading = Tree(temp, "dc_calendar_loading.json");
        EXPECT_NE(Find(loading, "PlayButtonParent/Popover"), nullptr)
            << "play with the pack missing: loading";
        const nlohmann::json day = Tree(temp, "dc_calendar_day.json");
        EXPECT_EQ(SelectedDay(day), "Day5") << "day 11 is locked; day 5 takes the selection";

        const std::string march = MonthTitle(opened);
        // MonthTitle() gives an empty string when it finds no title, and two missing titles would
        // pass the equality checks below.
        EXPECT_FALSE(march.empty());
        // The order matters: titles[0] to titles[3] below are the pages after the left arrow, the
        // right arrow, the swipe to the right and the swipe to the left.
        const char* moves[] = {"dc_calendar_arrow_back.json", "dc_calendar_arrow_on.json",
                               "dc_calendar_swipe_back.json", "dc_calendar_swipe_on.json"};
        std::vector<std::string> titles;
        for (const char* move : moves) {
            titles.push_back(MonthTitle(Tree(temp, move)));
        }
        EXPECT_NE(titles[0], march) << "the left arrow shows the month before";
        EXPECT_EQ(titles[1], march) << "the right arrow comes back";
        // Only the swipes depend on the reading direction; the arrow checks above hold for all the
        // cases. In a mirrored run the third move starts on March, the last month, and stays
        // there, so the fourth is the one that reaches February.
        if (c.Mirrored) {
            EXPECT_EQ(titles[2], march) << "a swipe to the right: no month after March";
            EXPECT_EQ(titles[3], titles[0]) << "a swipe to the left shows the month before";
        } else {
            EXPECT_EQ(titles[2], titles[0]) << "a swipe to the right shows the month before";
            EXPECT_EQ(titles[3], march) << "a swipe to the left comes back";
        }
        if (*c.March) {
            EXPECT_EQ(march, c.March);
            EXPECT_EQ(titles[0], c.February);
        }
        EXPECT_EQ(Find(Tree(temp, "dc_calendar_me.json"), "PlayButtonParent/PlayButton"), nullptr)
            << "the Me tab hides the window";

        Corvane::Testing::ExpectPngMatchesGolden((temp / "dc_calendar.png").string(), c.Month, 8, 80);
        // This one name decides for both pictures, so a case has to give CupLoader and Loading
        // together or leave both empty.
        if (*c.CupLoader) {
            Corvane::Testing::ExpectPngMatchesGolden((temp / "dc_calendar_cup_loader.png").string(),
                                                     c.CupLoader, 8, 80);
            Corvane::Testing::ExpectPngMatchesGolden((temp / "dc_calendar_loading.png").string(), c.Loading,
                                                     8, 80);
        }
    }
}

TEST(CalendarGallery, OneMonthShowsNoArrows) {
    Corvane::Tests::TempDirectory temp;
    // The stream is a temporary, destroyed at the end of this statement. That writes out and
    // closes the script before the program starts to read it. The screenshot is taken before the
    // press, the tree after it.
    std::ofstream(temp / "one_month.script") << "step 60\nscreenshot one_month.png\npress " << Window
                                             << "/PreviousArrow\nstep 60\ntree one_month.json\n";
    const auto run = Gallery(temp, (temp / "one_month.script").string(),
                             {"--dc-calendar", "one-month", "--width", "390", "--height", "844"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const nlohmann::json tree = Tree(temp, "one_month.json");
    EXPECT_EQ(MonthTitle(tree), "March 2024") << "a press where the arrow would be moves nothing";
    for (const char* arrow : {"PreviousArrow", "NextArrow"}) {
        const nlohmann::json* shown = Find(tree, arrow);
        // An arrow may be missing from the tree or be listed as not reachable. An entry without
        // the "reachable" field counts as reachable and fails, so the check never passes for lack
        // of information.
        EXPECT_TRUE(shown == nullptr || !shown->value("reachable", true)) << arrow << " takes no tap";
    }
    Corvane::Testing::ExpectPngMatchesGolden((temp / "one_month.png").string(), "dc_calendar_one_month.png",
                                             8, 80);
}

TEST(CalendarGallery, OfflineTheCupShowsItsToastAndPlayAsksForTheNoInternetPopupWhoseButtonClosesIt) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"dc_calendar_offline_toast.png", {}},
                          {"dc_calendar_offline_toast_ar.png", {"--lang", "ar"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--dc-calendar", "offline",  "--width",
                                              "390",           "--height", "844"};
        // The language option is added last; the first case adds nothing and runs in the default
        // language.
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Gallery(temp, TALLYRUN_DC_CALENDAR_OFFLINE_SCRIPT, arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const nlohmann::json popup = Tree(temp, "dc_calendar_offline_popup.json");
        // Toast and popup are read from the same tree, so the toast must still be up when the
        // popup shows.
        EXPECT_NE(Find(popup, "Toasts/Toast/Close"), nullptr) << "the offline toast";
        // The popup is a window of its own beside the calendar, and Find() only looks below the
        // calendar's path. Matching the start of the path also accepts an object inside the
        // button.
        const auto shown = [](const nlohmann::json& tree) {
            for (const auto& entry : tree) {
                if (entry.value("path", "")
                        .starts_with("WindowsCanvas/EventsAlertPopup(Clone)/Parent/Card/Button1")) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(shown(popup)) << "offline play asks for the no-internet popup";
        EXPECT_FALSE(shown(Tree(temp, "dc_calendar_offline_closed.json"))) << "its button closes it";
        // Both languages write the same screenshot name, each in its own directory; only the
        // reference picture differs.
        Corvane::Testing::ExpectPngMatchesGolden((temp / "dc_calendar_offline.png").string(), c.Golden, 8,
                                                 80);
    }
}

} // namespace
