// tallyrun as a new player meets it: the intro tutorial played by the
// script of tests/data/tutorial.script, its skip, and the first real game.
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

// A whole script command without its line end; the caller adds the newline. Popup below is only a
// path prefix, completed with a button's name such as "Skip" or "Continue".
constexpr const char* SkipButton = "press WindowsCanvas/TutorialWindowView(Clone)/Content/Skip";
constexpr const char* Popup = "WindowsCanvas/SkipTutorial(Clone)/Card/";

// Blank lines inside the text are kept as empty entries, while a closing newline adds none:
// "a\n\nb\n" gives "a", "" and "b". Empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Order and repeats are kept, so a scene entered twice is listed twice. The tests compare the full
// list, which makes an extra or missing scene change fail.
std::vector<std::string> SceneLines(const std::string& out) {
    std::vector<std::string> scenes;
    for (const std::string& line : Lines(out)) {
        // With position 0, rfind can match only at the start of the line, so "scene " further
        // along in some other message does not count.
        if (line.rfind("scene ", 0) == 0) {
            scenes.push_back(line);
        }
    }
    return scenes;
}

// The tutorial's script with its marked pictures saved into `pictures` (none
// taken when it is empty: a relative name would land in the working folder),
// cut after the first line that starts with `stopAfter` when one is given.
std::string TutorialScript(const fs::path& pictures, const std::string& stopAfter = {}) {
    std::ifstream in(TALLYRUN_TUTORIAL_SCRIPT);
    std::string script;
    for (std::string line; std::getline(in, line);) {
        // The marker is ten characters long and the rest of the line is the picture's name: "#
        // picture x" becomes "screenshot <pictures>/x.png".
        if (line.rfind("# picture ", 0) == 0) {
            if (!pictures.empty()) {
                script += "screenshot " + (pictures / (line.substr(10) + ".png")).string() + "\n";
            }
            // Marker lines are dropped here, before the stop check, so a `stopAfter` that begins
            // with "# picture " would never match.
            continue;
        }
        // getline strips the line end, so it is put back; callers can then append further commands
        // straight after the returned text. Other "#" lines are copied through unchanged.
        script += line + "\n";
        // The check comes after the append, so the matching line is the last one in the result.
        // When no line matches, the script is returned to its end.
        if (!stopAfter.empty() && line.rfind(stopAfter, 0) == 0) {
            break;
        }
    }
    return script;
}

// The analytics events of a run, each as "event param..." with the
// parameters named.
std::vector<std::string> Events(const fs::path& data, const std::vector<std::string>& names,
                                const std::vector<std::string>& params) {
    std::vector<std::string> events;
    std::ifstream in(data / "native" / "analytics.log");
    for (std::string line; std::getline(in, line);) {
        // The last argument turns exceptions off: a line that is not valid JSON gives a discarded
        // value, which is_object() below rejects, so the line is skipped.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        // The is_object() test must come first, because value() throws on anything but an object.
        // An object without an "event" key reads as "" and is skipped as long as `names` holds no
        // empty name.
        if (!event.is_object() ||
            std::find(names.begin(), names.end(), event.value("event", "")) == names.end()) {
            continue;
        }
        std::string text = event["event"];
        // Parameters follow the order of `params`, not the log's, and an absent one leaves no gap.
        // Screen 1, action "continue" and placement "install" give "g_tutorial_action 1 continue
        // install"; an event with a placement alone gives "g_tutorial_finish install".
        for (const std::string& param : params) {
            if (event["params"].contains(param)) {
                const auto& value = event["params"][param];
                // dump() would keep the quotes around a string, so strings are taken bare; a
                // number such as 1 is dumped as "1".
                text += " " + (value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        events.push_back(text);
    }
    return events;
}

fs::path WriteScript(const fs::path& folder, const std::string& script) {
    const fs::path path = folder / "script.txt";
    // The stream is a temporary destroyed at the end of this statement, so the text is flushed and
    // the file closed before a program is started on it. An earlier script.txt in the same folder
    // is overwritten.
    std::ofstream(path) << script;
    return path;
}

TEST(TutorialProgram, ANewPlayerPlaysTheTutorialToItsResultAndIntoTheFirstGame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    // The pictures go into the test's own folder under the names in the script's markers; the
    // golden checks below look for them there.
    const fs::path script = WriteScript(dir.Path(), TutorialScript(dir.Path()));
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(SceneLines(outcome.Out),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Game", "scene Game"}))
        << "the tutorial, then the first game";
    // The whole sequence is compared, so a repeated, missing or reordered event among these four
    // names fails. Events with other names are filtered out and may come between them.
    EXPECT_EQ(
        Events(data, {"g_tutorial_display", "g_tutorial_action", "g_tutorial_finish", "g_game_start"},
               {"screen", "action", "placement", "source"}),
        (std::vector<std::string>{"g_tutorial_display 1 install", "g_tutorial_action 1 continue install",
                                  "g_tutorial_display 2 install", "g_tutorial_action 2 continue install",
                                  "g_tutorial_display 3 install", "g_tutorial_action 3 continue install",
                                  "g_tutorial_display 4 install", "g_tutorial_action 4 continue install",
                                  "g_tutorial_display 5 install", "g_tutorial_action 5 continue install",
                                  "g_tutorial_display 6 install", "g_tutorial_action 6 continue install",
                                  "g_tutorial_finish install", "g_game_start tutorial"}));
    // The profile is read once the program has ended, from the same data folder; the ASSERT guards
    // the dereferences that follow.
    const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(data / "persistent");
    ASSERT_TRUE(profile.has_value());
    EXPECT_TRUE(profile->IsTutorialComplete);
    EXPECT_EQ(profile->TotalStartedLevels, 1) << "the first game";
    EXPECT_EQ(profile->LevelAttempt, 1);
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "tutorial_step1.png").string(),
                                             "tutorial_step1.png", 8, 60);
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "tutorial_step6.png").string(),
                                             "tutorial_step6.png", 8, 60);
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "tutorial_completed.png").string(),
                                             "tutorial_completed.png", 8, 200);

    // The data folder is reused and no script is given, so what the first run saved is what leads
    // to the menu instead of the tutorial's game scene.
    const auto again =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "30", "--data-dir", data.string()});
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_EQ(SceneLines(again.Out),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Menu"}))
        << "a second run opens the menu";
}

// The device's language is the locale's, which the program takes from its
// environment: in Arabic the texts read right to left with their lines in
// reading order and the step label in Arabic-Indic digits; the game scene's
// windows keep their layout.
TEST(TutorialProgram, InArabicTheTextsReadRightToLeftWithTheirLinesInOrder) {
    const Corvane::Tests::TempDirectory dir;
    const std::string shot = (dir.Path() / "arabic.png").string();
    // Nothing is pressed before the picture, so it shows the tutorial's first step.
    const fs::path script = WriteScript(dir.Path(), "step 120\nscreenshot " + shot + "\n");
    const char* lang = std::getenv("LANG");
    // Copied before setenv is called, since changing the variable may invalidate the pointer
    // getenv returned.
    const std::string previous = lang ? lang : "";
    ::setenv("LANG", "ar_EG.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // LC_ALL and LC_MESSAGES outrank LANG in the locale lookup, so with either still set the
    // Arabic LANG might not decide the language.
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                      (dir.Path() / "d").string(), "--script", script.string()});
    // LANG is put back before the first ASSERT, which would leave the function on failure and let
    // Arabic leak into later tests. Only whether `lang` is null matters here; its text is not read
    // again.
    if (lang) {
        ::setenv("LANG", previous.c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    Corvane::Testing::ExpectPngMatchesGolden(shot, "tutorial_step1_ar.png", 8, 60);
}

// The result screen's text of a played tutorial lies inside its row in both
// reading directions: shown only at the result, after its screen was laid
// out, its Arabic lines must be cut at the row's width, not at the
// template's.
TEST(TutorialProgram, TheResultTextLiesInsideItsRowInEveryLanguage) {
    const std::string text = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/TutorialText";
    for (const char* language : {"en_US.UTF-8", "ar_EG.UTF-8"}) {
        SCOPED_TRACE(language);
        const Corvane::Tests::TempDirectory dir;
        const fs::path tree = dir.Path() / "completed.json";
        // The script runs up to and including its first "step 420" line, with no pictures, and
        // then writes the tree of what is on screen.
        const fs::path script =
            WriteScript(dir.Path(), TutorialScript({}, "step 420") + "tree " + tree.string() + "\n");
        // Going through env sets LANG for the started program alone, so this test has nothing to
        // restore in its own environment.
        const auto outcome = RunProgram(
            "/usr/bin/env", {std::string("LANG=") + language, TALLYRUN_PROGRAM, "--headless", "--frames", "1",
                             "--data-dir", (dir.Path() / "d").string(), "--script", script.string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json shown = Corvane::Tallyrun::Testing::ReadJson(tree);
        const nlohmann::json* entry = Corvane::Tallyrun::Testing::Find(shown, text);
        ASSERT_NE(entry, nullptr) << "the result's text is not shown";
        const nlohmann::json& row = (*entry)["rect"];
        const nlohmann::json& drawn = (*entry)["textRect"];
        // The drawn text's vertical span must lie in the row's, with one unit of slack at each
        // end: a row at y 100 and height 40 accepts text from 99 to 141. Lines cut too narrow make
        // the text taller and push it out of this span.
        EXPECT_GE(drawn["y"].get<double>(), row["y"].get<double>() - 1);
        EXPECT_LE(drawn["y"].get<double>() + drawn["height"].get<double>(),
                  row["y"].get<double>() + row["height"].get<double>() + 1)
            << "drawn " << drawn.dump() << " in " << row.dump();
    }
}

// The tutorial window's buttons and the skip popup's, pressed by their paths.
TEST(TutorialProgram, EscapeOrTheSkipButtonOffersTheSkipWhoseButtonsAct) {
    // Events holds only the end of the expected log, not all of it. StartedLevels also tells
    // whether the tutorial should be saved as complete: 1 means yes, 0 means no.
    struct Case {
        const char* Name;
        std::string Script;
        std::vector<std::string> Scenes;
        std::vector<std::string> Events;
        int StartedLevels;
    };
    // The game locks the board from the add until after the step's wait, so
    // the skip at the add step comes before the add.
    const std::string toTheAdd = TutorialScript({}, "# step 5: add");
    // The first case confirms the skip, which reports a skip action and enters the game scene
    // again for the first game. The second declines it, so the tutorial's scene stays and no game
    // starts.
    const Case cases[] = {
        {"escape at the add step, then skip",
         toTheAdd + "key escape\nstep 2\npress " + Popup + "Skip\nstep 60\n",
         {"scene Gdpr", "scene Bootstrap", "scene Game", "scene Game"},
         {"g_tutorial_action 4 continue install", "g_tutorial_display 5 install",
          "g_tutorial_action 5 skip install", "g_game_start tutorial"},
         1},
        {"the skip button, then continue",
         std::string("step 30\n") + SkipButton + "\nstep 2\npress " + Popup + "Continue\nstep 60\n",
         {"scene Gdpr", "scene Bootstrap", "scene Game"},
         {"g_tutorial_display 1 install"},
         0},
    };
    // Each case gets a fresh data folder and so begins as a new player; a profile left by the
    // first would carry a completed tutorial into the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = dir.Path() / "d";
        const auto outcome =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                          "--script", WriteScript(dir.Path(), c.Script).string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_EQ(SceneLines(outcome.Out), c.Scenes);
        auto events =
            Events(data, {"g_tutorial_display", "g_tutorial_action", "g_tutorial_finish", "g_game_start"},
                   {"screen", "action", "placement", "source"});
        // Only the last expected number of events is kept: with 11 logged and 4 expected, the
        // first 7 go. The size check keeps the subtraction from reaching before the beginning; a
        // shorter log stays whole and fails the comparison. In the second case the single event
        // kept must still be the first display, so any later tutorial event fails it.
        if (events.size() > c.Events.size()) {
            events.erase(events.begin(), events.end() - static_cast<std::ptrdiff_t>(c.Events.size()));
        }
        EXPECT_EQ(events, c.Events);
        const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(data / "persistent");
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->IsTutorialComplete, c.StartedLevels == 1);
        EXPECT_EQ(profile->TotalStartedLevels, c.StartedLevels);
    }
}

} // namespace
