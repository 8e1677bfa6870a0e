// The events' gallery pages played by their scripts through their real
// buttons: tests/data/events_alerts.script opens the three alerts and the
// loading screen in the sample event's looks (OK and contact-us close an
// alert, contact-us opens the desk's tickets a moment later, the loading
// screen's own button closes it and its action runs once);
// tests/data/events_widgets.script walks the slider's dots to the last page
// and back and presses the themed states button;
// tests/data/events_popups_tutorial.script pages the tutorial popup with its
// button, a drag and the back key and closes it with done. Each common popup
// is drawn on a phone and a 1024 x 768 tablet, in English and in Arabic, and
// the page's "Open again" button lies under its backdrop, clear of the popup.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Each case is a process of its own that plays the same script file; only the theme and the
// language differ. The expected text is the same for all four, so the lines the page prints must
// not depend on the language.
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
        // The program names its pictures without the case, so each run gets a fresh folder. In a
        // shared one a picture left by the run before could pass for one this run never took.
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "events-alerts", "--headless", "--script",
                                              TALLYRUN_EVENTS_ALERTS_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        // A failed ASSERT leaves the whole test, not just this case, so the cases after it do not
        // run. The program's error text goes into the message.
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // The whole output is compared, so an action that runs twice fails here as surely as one
        // that does not run at all. The order counts too: the contact-us line must come before the
        // desk's.
        EXPECT_EQ(run.Out, "alert: contact us\nsupport desk: ShowUserTickets 0\nalert: ok\nalert: "
                           "ok\nloading screen: closed\n");
        // The golden carries the case and the program's picture does not: in the dark Arabic case
        // events_alerts_loading.png is compared with events_alerts_dark_ar_loading.png.
        for (const char* look : {"smth_wrong", "no_internet", "storage_full", "loading"}) {
            Corvane::Testing::ExpectPngMatchesGolden(
                (temp / (std::string("events_alerts_") + look + ".png")).string(),
                std::string(c.Prefix) + "_" + look + ".png", 8, 150);
        }
    }
}

// Built like the alerts' test: one process and one folder for each look, with the printed text the
// same in both themes and both languages.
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
        std::vector<std::string> arguments = {"--page", "events-widgets", "--headless", "--script",
                                              TALLYRUN_EVENTS_WIDGETS_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // No line is printed for page 1. The taps give 2, 3, 4, 5 and one step back to 4, and the
        // button's states after the first Normal all follow the last page line.
        EXPECT_EQ(run.Out,
                  "button Normal\npage 2\npage 3\npage 4\npage 5\npage 4\n"
                  "button Highlighted\nbutton Selected\nbutton Pressed\nbutton Selected\nbutton Normal\n")
            << "the dots go forward to the last page and back; the button is Pressed, then Normal on release";
        for (const char* look : {"page", "dots", "claimed"}) {
            Corvane::Testing::ExpectPngMatchesGolden(
                (temp / (std::string("events_widgets_") + look + ".png")).string(),
                std::string(c.Prefix) + "_" + look + ".png", 8, 150);
        }
    }
}

// Checks the order of pages and sounds by the printed lines, and the drawing by five pictures. The
// loop over languages holds one entry; adding another needs goldens with that language in their
// names and a script whose drag suits its direction.
TEST(EventsPopupsGallery, TheTutorialScriptPagesByTheButtonADragAndTheBackKeyAndDoneCloses) {
    // In English: a drag to the right pages back (in Arabic the row is
    // mirrored, and so is the drag).
    for (const char* language : {"en"}) {
        Corvane::Tests::TempDirectory temp;
        const auto run =
            Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                       {"--page", "events-popups", "--popup", "tutorial", "--lang", language,
                                        "--headless", "--script", TALLYRUN_EVENTS_POPUPS_TUTORIAL_SCRIPT},
                                       temp.Path());
        // The click is printed before the line it leads to. Six page changes and the close give
        // seven clicks, so the drag and the back key must sound just as the button does.
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // Opened on page 1; next twice; the drag and the back key page back;
        // next twice more, and done closes it.
        EXPECT_EQ(
            run.Out,
            "page 1\nsound click\npage 2\nsound click\npage 3\nsound click\npage 2\nsound click\npage 1\n"
            "sound click\npage 2\nsound click\npage 3\nsound click\nclosed\n");
        // The pictures are found by name, so this list need not follow the order in which the
        // script takes them.
        for (const char* shot : {"page1", "page3", "dragged", "page2", "closed"}) {
            Corvane::Testing::ExpectPngMatchesGolden(
                (temp / (std::string("events_tutorial_") + shot + ".png")).string(),
                std::string("events_popups_tutorial_") + language + "_" + shot + ".png", 8, 150);
        }
    }
}

// Six popups on two screens in two languages make 24 runs. The two popups that have a second step
// add eight more pictures, so the test compares 32 goldens.
TEST(EventsPopupsGallery, EachPopupDrawsOnPhoneAndTabletInEnglishAndArabic) {
    struct Popup {
        const char* Name;
        // After the popup has settled: what the script does before its
        // second picture (none: one picture).
        const char* Then;
    };
    // A press names its node by the full path from the page's root. Renaming a popup's root or its
    // Next button therefore breaks these entries, although the drawing stays the same.
    const Popup popups[] = {{"promo", nullptr},
                            {"promo-cross", nullptr},
                            {"promo-gradient", nullptr},
                            {"tutorial", "press EventsPopupsPage/CommonTutorialPopup(Clone)/Body/Next"},
                            {"reward", "press EventsPopupsPage/CommonRewardPopup(Clone)/Body/Next"},
                            {"finish", nullptr}};
    struct Screen {
        const char* Name;
        // Kept as text because both go straight into the program's arguments.
        const char* Width;
        const char* Height;
    };
    for (const Popup& popup : popups) {
        for (const Screen& screen : {Screen{"phone", "375", "667"}, Screen{"tablet", "1024", "768"}}) {
            for (const char* language : {"en", "ar"}) {
                // Serves as the trace and as the stem of the goldens: the reward popup on the
                // tablet in Arabic gives events_popups_reward_tablet_ar.png, and its second
                // picture ends in _next.png.
                const std::string name =
                    std::string("events_popups_") + popup.Name + "_" + screen.Name + "_" + language;
                SCOPED_TRACE(name);
                Corvane::Tests::TempDirectory temp;
                {
                    // The award of the reward popup arrives two seconds in.
                    std::ofstream script(temp / "shots.script");
                    // The stream has a block of its own so that it is flushed and closed before
                    // the program starts. Were it still open, the program could read an empty or
                    // half-written script.
                    script << "step 120\nscreenshot shot1.png\n";
                    if (popup.Then)
                        script << popup.Then << "\nstep 30\nscreenshot shot2.png\n";
                }
                const auto run =
                    Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                               {"--page", "events-popups", "--popup", popup.Name, "--lang",
                                                language, "--width", screen.Width, "--height", screen.Height,
                                                "--headless", "--script", (temp / "shots.script").string()},
                                               temp.Path());
                ASSERT_EQ(run.ExitCode, 0) << run.Err;
                Corvane::Testing::ExpectPngMatchesGolden((temp / "shot1.png").string(), name + ".png", 8,
                                                         150);
                // The same condition as when the script was written. Without a second step there
                // is no shot2.png to compare.
                if (popup.Then)
                    Corvane::Testing::ExpectPngMatchesGolden((temp / "shot2.png").string(),
                                                             name + "_next.png", 8, 150);
            }
        }
    }
}

// Works on the rectangles of the page's node tree instead of pictures, so a failure tells which
// relation broke. The runs pass no language and use the program's default.
TEST(EventsPopupsGallery, TheOpenAgainButtonLiesUnderTheBackdropClearOfEveryPopup) {
    struct Rect {
        float X, Y, Width, Height;
        // Shared edges count as inside, so a rectangle contains itself and a backdrop may end
        // exactly where the button does.
        bool Contains(const Rect& o) const {
            return o.X >= X && o.Y >= Y && o.X + o.Width <= X + Width && o.Y + o.Height <= Y + Height;
        }
        // The comparisons are strict, so rectangles that only touch do not overlap. With one at 0,
        // 0 sized 10 x 10 and another at X 10, the test 10 < 0 + 10 is false.
        bool Overlaps(const Rect& o) const {
            return o.X < X + Width && X < o.X + o.Width && o.Y < Y + Height && Y < o.Y + o.Height;
        }
    };
    const std::string page = "EventsPopupsPage/";
    // The button belongs to the page's own node, while a popup's root hangs beside that node under
    // the same page.
    const std::string button = page + "EventsPopups(Clone)/Button";
    struct Popup {
        const char* Name;
        const char* Root;
    };
    // Several names can open the same root: promo and promo-cross share one, and so do finish and
    // finish-win. The names from finish-win on are not in the picture test above, so here only
    // their layout is checked.
    const Popup popups[] = {{"promo", "CommonPromoPopup(Clone)"},
                            {"promo-cross", "CommonPromoPopup(Clone)"},
                            {"promo-gradient", "CommonPromoPopupWithGradient(Clone)"},
                            {"tutorial", "CommonTutorialPopup(Clone)"},
                            {"reward", "CommonRewardPopup(Clone)"},
                            {"finish", "CommonFinishPopup(Clone)"},
                            {"finish-win", "CommonFinishPopup(Clone)"},
                            {"locked", "CommonGradualLaunchLockedPopup(Clone)"},
                            {"avatar-promotion", "CommonAvatarPromotionPopup(Clone)"},
                            {"avatar-reward", "CommonAvatarRewardPopup(Clone)"}};
    for (const Popup& popup : popups) {
        // The first entry spells out std::pair because the list's element type is deduced from it;
        // the second, bare braces, is then converted to that type.
        for (const auto& [width, height] : {std::pair{"375", "667"}, {"1024", "768"}}) {
            SCOPED_TRACE(std::string(popup.Name) + " " + width);
            Corvane::Tests::TempDirectory temp;
            // The unnamed stream is destroyed at the end of this statement, which writes and
            // closes the file before the program reads it.
            std::ofstream(temp / "tree.script") << "step 120\ntree tree.json\n";
            const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                                        {"--page", "events-popups", "--popup", popup.Name,
                                                         "--width", width, "--height", height, "--headless",
                                                         "--script", (temp / "tree.script").string()},
                                                        temp.Path());
            ASSERT_EQ(run.ExitCode, 0) << run.Err;
            std::map<std::string, Rect> rects;
            // Parsing an absent or broken file throws, and so does at() on a key that is not
            // there, so a malformed tree fails the test instead of giving empty rectangles.
            for (const auto& node : nlohmann::json::parse(std::ifstream(temp / "tree.json"))) {
                const auto& r = node.at("rect");
                rects[node.at("path").get<std::string>()] = {r.at("x"), r.at("y"), r.at("width"),
                                                             r.at("height")};
            }
            const std::string root = page + popup.Root;
            // Must come before the lookups below: operator[] on a map adds an all-zero rectangle
            // for an unknown path, and an all-zero body could pass the overlap check without any
            // popup on the page.
            ASSERT_TRUE(rects.contains(button) && rects.contains(root + "/Back") &&
                        rects.contains(root + "/Body"));
            EXPECT_TRUE(rects[root + "/Back"].Contains(rects[button]))
                << "the dimmed backdrop covers the button";
            EXPECT_FALSE(rects[root + "/Body"].Overlaps(rects[button]))
                << "no part of it shows by or behind the popup";
        }
    }
}

} // namespace

// A screenshot run keeps each page's services while the next page shows: the
// widgets' and the popups' pages share the framework's one controller, in
// each language.
TEST(EventsGalleryScreencast, CapturesTheWidgetsThenThePopupsInEachLanguage) {
    // One process visits both pages in both languages, which is the point: a run for each page
    // could not show that the shared controller survives the change of page.
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--headless", "--screencast",
         R"({"screencaster":"on","mode":"none","localizations":"en,ar","screens":"events-widgets,events-popups"})"},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // Takes the last such line, so earlier output with the same word does not matter.
    const std::size_t line = run.Out.rfind("screencast ");
    ASSERT_NE(line, std::string::npos) << run.Out;
    // The 11 is the length of "screencast " with its space. For "screencast out.zip" and a line
    // break at 18 the count is 18 - 0 - 11 = 7, which is "out.zip". If no line break follows, the
    // count is huge and substr stops at the end of the text.
    const std::string archive = run.Out.substr(line + 11, run.Out.find('\n', line) - line - 11);
    EXPECT_TRUE(std::filesystem::exists(archive)) << archive;
}
