// Each of the six events, installed alone in a player's data folder as if
// downloaded, pressed through by that player at a phone's, a tablet's upright
// and a tablet's landscape size and in Arabic: its banner on the menu, its
// screen and tutorial pages, the result screen after one of its levels (or
// after a game that earns its currency, with the wallet), its reward and
// finish popups. Every screen passes the layout check (scripts/check-screens.py
// with its own list, scripts/check-screens-events-allowed.txt) and matches its
// reviewed picture, "events_look_EVENT_SCREEN_SIZE.png". Each event is a test
// of its own. An event of many levels is won level by level through its
// buttons at the first size only; the other sizes look at its first level's
// result and then win its last from the first size's saved progress. With
// TALLYRUN_SCREEN_TREES set the trees and pictures are written there (a
// folder an event) and kept.
#include "ScreenLayoutChecks.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::ReadJson;
using Corvane::Tests::RunProgram;

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string StartButton = MainMenu + "Content/Buttons/Start/StartButton";
const std::string EventBanners = MainMenu + "Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/";
const std::string DeveloperWin =
    "WindowsCanvas/GameWindowView(Clone)/RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
const std::string ResultScreen = "WindowsCanvas/WinScreen(Clone)";
// After an event level's win its one button goes back to the event.
const std::string ResultMainButton = ResultScreen + "/Buttons/OpaqueButton";
const std::string ResultCardButton =
    ResultScreen + "/Scroll/Viewport/Content/Cards/Card(Clone)/Content/Header/Button";
const std::string Wallets = "WindowsCanvas/WalletsCollect(Clone)";
const std::string Promo = "WindowsCanvas/CommonPromoPopup(Clone)";
const std::string Tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)";
const std::string Rewards = "WindowsCanvas/CommonRewardPopup(Clone)";
const std::string Finish = "WindowsCanvas/CommonFinishPopup(Clone)";

std::string Tap(const std::string& path, int frames) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

// A "tree NAME OBJECT" line: the screen NAME is written there, and must show OBJECT.
std::string Look(const std::string& name, const std::string& object) {
    return "tree " + name + " " + object + "\n";
}

// The tutorial's `pages`, each looked at, paged through to its close.
std::string TutorialPages(int pages, int frames = 30) {
    std::string steps;
    for (int page = 1; page <= pages; ++page) {
        steps += Look("tutorial-" + std::to_string(page), Tutorial) + Tap(Tutorial + "/Body/Next", frames);
    }
    return steps;
}

// A reward popup's `pages`, each looked at, paged through to its close.
std::string RewardPages(const std::string& name, int pages) {
    std::string steps;
    for (int page = 1; page <= pages; ++page) {
        steps += Look(name + "-" + std::to_string(page), Rewards) + Tap(Rewards + "/Body/Next", 60);
    }
    return steps;
}

// A game from the menu won by the developer menu, whose result screen opens
// the event's wallet first.
std::string WonGameWithTheWallet() {
    return Tap(StartButton, 60) + Tap(DeveloperWin, 600) + Look("wallet", Wallets) +
           Tap(Wallets + "/SafeArea/ButtonParent/Collect", 300) + Look("result", ResultScreen);
}

// How a data folder gets one event: a tool's command line, the folder's
// path in place of "DATA".
struct Installer {
    const char* Tool;
    std::vector<std::string> Arguments;
};

// One event as a player meets it: how it is installed, and a script whose
// "tree NAME OBJECT" lines name the screens it shows on the way.
struct EventWay {
    const char* Event;
    std::vector<Installer> Install;
    std::string Script;
    // Where the way runs through many won levels, the first size plays them
    // all through their buttons in `Script` and then, from a restart, the
    // last one in `Resumed`; the other sizes play only `Opening` (the looks
    // up to the first level's result) and then `Resumed` from the first
    // size's data folder as `Script` left it. Empty: each size plays `Script`.
    std::string Opening;
    std::string Resumed;
    // The UTC minute (YYYY-MM-DDTHH:MM) the event is seeded at, where its
    // install takes "--now CLOCK", and every run's clock stands at; empty:
    // the machine's time.
    std::string Clock = {};
};

std::string Data(const char* path) {
    return std::string(TALLYRUN_TEST_DATA) + "/" + path;
}

Installer EventsTool(const char* fixture, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"install", Data(fixture), "--data-dir", "DATA"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return {TALLYRUN_EVENTS_TOOL, arguments};
}

EventWay Book() {
    const std::string banner = EventBanners + "BookStoryBanner";
    const std::string screen = "WindowsCanvas/BookScreen(Clone)";
    // The clock stands still from each run's start, and the event is
    // installed again before a resumed run: its one-day countdown, whose
    // width the layout check sees, reads the same minute however long the
    // runs take.
    const std::string opening = "clock +0s\nstep 60\n" + Look("promo", Promo) +
                                Tap(Promo + "/Body/Buttons/Ok", 30) + Look("banner", banner) +
                                Tap(banner + "/Play", 60) + TutorialPages(3) + Look("screen", screen);
    // Six won levels tell the one chapter; each win replays its piece on the book.
    const auto level = [&] { return Tap(screen + "/MainButton", 400) + Tap(DeveloperWin, 600); };
    const std::string first = level() + Look("result", ResultScreen) + Tap(ResultMainButton, 360);
    std::string script = opening + first;
    for (int won = 2; won <= 5; ++won) {
        script += level() + Tap(ResultMainButton, 360);
    }
    return {"book",
            {EventsTool("events/book/one_chapter", {"--id", "9101", "--days", "1", "--start", "now"})},
            script,
            opening + first,
            "clock +0s\nstep 60\n" + Tap(banner + "/Play", 120) + level() + Tap(ResultMainButton, 360) +
                RewardPages("finish", 2) + Look("screen-finished", screen)};
}

EventWay Croco() {
    const std::string banner = EventBanners + "CrocoQuestBanner";
    const std::string screen = "WindowsCanvas/CrocoQuestEventScreen(Clone)";
    const std::string welcome = "WindowsCanvas/CrocoQuestWelcomePopup(Clone)";
    std::string script = "step 60\n" + Look("welcome", welcome) + Tap(welcome + "/Body/Continue", 60) +
                         Look("banner", banner) + Tap(banner + "/Play", 70) + TutorialPages(3, 35) +
                         Look("screen", screen) + Tap(screen + "/Body/Play", 400) + Tap(DeveloperWin, 600) +
                         Look("result", ResultScreen) + Tap(ResultCardButton, 200) +
                         Look("race-over-result", screen);
    // The race's three levels won: the last step ends in the finish popup.
    script += Tap(screen + "/Body/Play", 400) + Tap(DeveloperWin, 600) + Tap(ResultCardButton, 200) +
              Tap(screen + "/Body/Play", 400) + Tap(DeveloperWin, 600) + "step 240\n" +
              Tap(ResultMainButton, 100) + "step 300\n" + RewardPages("finish", 3) +
              Look("screen-won", screen);
    return {"croco", {EventsTool("events/croco/race3", {"--id", "7001", "--replace"})}, script, "", ""};
}

EventWay Holiday() {
    const std::string banner = EventBanners + "EventPreparationBanner";
    const std::string screen = "WindowsCanvas/EventPreparationScreen(Clone)";
    const std::string script = "step 60\n" + Look("promo", Promo) + Tap(Promo + "/Body/Buttons/Ok", 30) +
                               Look("banner", banner) + Tap(banner, 60) + TutorialPages(1, 120) +
                               Look("screen", screen) + Tap(screen + "/BottomContent/ActionButton", 400) +
                               Tap(DeveloperWin, 600) + Look("result", ResultScreen) +
                               Tap(ResultScreen + "/Buttons/TransparentButton", 200) +
                               "clock +8d\nstep 120\n" + Look("finish", Finish);
    return {"holiday", {EventsTool("events/holiday/scorepoints")}, script, "", ""};
}

EventWay Postcard() {
    const std::string banner = EventBanners + "PostcardBanner";
    const std::string screen = "WindowsCanvas/PostcardEventScreen(Clone)";
    const std::string cells = screen + "/Cards/Strip/Postcard0/Cells/Cell";
    const std::string opening = "step 60\n" + Look("promo", Promo) + Tap(Promo + "/Body/Buttons/Ok", 60) +
                                Look("banner", banner) + Tap(banner + "/Play", 90) + TutorialPages(2, 60) +
                                Look("screen", screen);
    // The first postcard's nine cells won, each back on the screen, bring its rewards.
    const auto won = [&](int cell) {
        return Tap(cells + std::to_string(cell) + "/Level", 10) + Tap(screen + "/PlayButton", 400) +
               Tap(DeveloperWin, 600) + (cell == 0 ? Look("result", ResultScreen) : "") +
               Tap(ResultMainButton, 120);
    };
    std::string script = opening;
    for (int cell = 0; cell < 8; ++cell) {
        script += won(cell);
    }
    return {"postcard",
            {EventsTool("events/postcard/two_cards")},
            script,
            opening + won(0),
            "step 60\n" + Tap(banner + "/Play", 90) + won(8) + "step 240\n" + RewardPages("reward", 2) +
                Look("screen-next-card", screen) + Tap(screen + "/BackButton", 60) + "clock +8d\nstep 120\n" +
                Look("finish", Finish)};
}

EventWay SnakesAndLadders() {
    const std::string banner = EventBanners + "SnakesAndLaddersBanner";
    const std::string window = "WindowsCanvas/SnakesAndLaddersEventScreen(Clone)";
    const std::string roll = window + "/SafeArea/RollButton";
    // Seeded at a fixed minute, with the clock standing there: the
    // opponents' timers take the same course however slowly the frames are
    // drawn, and the countdowns read the same whatever the time of day.
    const std::string script = "step 30\n" + Look("banner", banner) + WonGameWithTheWallet() +
                               Tap(ResultCardButton, 180) + TutorialPages(3) + Look("screen", window) +
                               Tap(roll, 240) + Tap(roll, 320) + RewardPages("reward", 1) + Tap(roll, 240) +
                               Look("finish", Finish);
    EventWay way{
        "snl", {{TALLYRUN_SNL_TOOL, {"seed", "DATA", "--now", "CLOCK", "--from", "RACE"}}}, script, "", ""};
    way.Clock = "2026-03-02T12:00";
    return way;
}

EventWay WaterSort() {
    const std::string banner = EventBanners + "WaterSortBanner";
    const std::string screen = "WindowsCanvas/WaterSortEventScreen(Clone)";
    const std::string script = "step 30\n" + Look("banner", banner) + WonGameWithTheWallet() +
                               Tap(ResultCardButton, 200) + TutorialPages(3) + Look("screen", screen) +
                               Tap(screen + "/Header/BackButton", 120) +
                               Tap(ResultScreen + "/Buttons/TransparentButton", 200) +
                               "clock +8d\nstep 120\n" + Look("finish", Finish);
    return {"watersort",
            {{TALLYRUN_WATERSORT_TOOL, {"seed", "DATA", "--from", TALLYRUN_WATERSORT_DATA}}},
            script,
            "",
            ""};
}

// A size and a language (as LANG gives it).
struct Size {
    int Width;
    int Height;
    const char* Language;
    std::string Folder() const {
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        const std::string language(Language, 2);
        return language == "en" ? size : size + "-" + language;
    }
};

// The board race's content with a board short enough to finish in three
// rolls of its pattern (3, 5, 6): the first climbs the ladder from 4 to 30,
// the second lands on the gift at 35, the third passes the last cell.
void WriteShortRace(const fs::path& content) {
    fs::create_directories(content.parent_path());
    fs::copy(Data("snl"), content, fs::copy_options::recursive);
    nlohmann::json levels = ReadJson(content / "small.json");
    nlohmann::json& balance = levels["balance"];
    balance["Meta"]["BoardSize"] = 40;
    balance["Meta"]["LineSize"] = 8;
    balance["Movers"] = nlohmann::json::array({{{"MoverType", 1}, {"From", 4}, {"To", 30}}});
    balance["Rewards"] = nlohmann::json::array({{{"Cell", 35}, {"RewardType", 100}, {"Amount", 2}}});
    std::ofstream(content / "small.json", std::ios::trunc) << levels.dump();
}

// The runs of one size: the event in a data folder of its own, made from
// `player` (past the tutorial, its first start done).
class EventLookRun {
public:
    EventLookRun(const Size& size, fs::path trees, fs::path work, fs::path player, fs::path content)
        : _size(size), _trees(std::move(trees)), _work(std::move(work)), _player(std::move(player)),
          _content(std::move(content)) {
        fs::remove_all(_trees);
        fs::create_directories(_trees);
        fs::create_directories(_work);
    }

    // The data folder of `way`'s runs.
    fs::path Data(const EventWay& way) const { return _work / way.Event; }

    // The player's folder with `way`'s event installed; answers what failed, else nothing.
    std::string Install(const EventWay& way) {
        fs::copy(_player, Data(way), fs::copy_options::recursive);
        return InstallInto(way, Data(way));
    }

    // `way`'s event installed (again) into `data`.
    std::string InstallInto(const EventWay& way, const fs::path& data) {
        for (const Installer& install : way.Install) {
            std::vector<std::string> arguments = install.Arguments;
            std::ranges::replace(arguments, std::string("DATA"), data.string());
            std::ranges::replace(arguments, std::string("RACE"), (_content / "race").string());
            std::ranges::replace(arguments, std::string("CLOCK"), way.Clock);
            const auto installed = RunProgram(install.Tool, arguments);
            if (installed.ExitCode != 0) {
                return std::string(way.Event) + ": " + installed.Err;
            }
        }
        return "";
    }

    // Runs `script` (named `run`) on `data`, each "tree NAME" of it written
    // as "EVENT-NAME" with a picture; answers what failed, else nothing.
    std::string Walk(const EventWay& way, const fs::path& data, const std::string& run,
                     const std::string& script) {
        std::string lines;
        std::vector<std::pair<std::string, std::string>> shown;
        std::istringstream source(script);
        for (std::string line; std::getline(source, line);) {
            if (!line.starts_with("tree ")) {
                lines += line + "\n";
                continue;
            }
            const auto space = line.find(' ', 5);
            const std::string screen = std::string(way.Event) + "-" + line.substr(5, space - 5);
            shown.emplace_back(screen, line.substr(space + 1));
            lines += "tree " + (_trees / (screen + ".json")).string() + "\nscreenshot " +
                     (_trees / (screen + ".png")).string() + "\n";
        }
        std::string errors = Run(data, run, lines, way.Clock);
        for (const auto& [screen, object] : shown) {
            if (errors.empty() &&
                !Corvane::Tallyrun::Testing::Find(ReadJson(_trees / (screen + ".json")), object)) {
                errors += screen + ": " + object + " is not shown\n";
            }
        }
        return errors;
    }

private:
    // `clock`: where the run's clock stands (empty: the machine's time).
    std::string Run(const fs::path& data, const std::string& name, const std::string& script,
                    const std::string& clock) {
        const fs::path file = _work / (name + ".txt");
        std::ofstream(file) << script;
        // The language goes in through the environment, for this run alone.
        std::vector<std::string> arguments(
            {"LANG=" + std::string(_size.Language), TALLYRUN_PROGRAM, "--headless", "--frames", "1",
             "--width", std::to_string(_size.Width), "--height", std::to_string(_size.Height), "--data-dir",
             data.string(), "--script", file.string(), "--seed", "1"});
        if (!clock.empty()) {
            arguments.insert(arguments.end(), {"--clock", clock});
        }
        const auto outcome = RunProgram("/usr/bin/env", arguments);
        // The exit code tells a killed run (-1) from a script that failed.
        return outcome.ExitCode == 0
                   ? ""
                   : name + " (exit code " + std::to_string(outcome.ExitCode) + "): " + outcome.Err;
    }

    Size _size;
    fs::path _trees;
    fs::path _work;
    fs::path _player;
    // The test's own contents of the events, made once: "race".
    fs::path _content;
};

// A player past the tutorial whose first start is done (a module without
// its version on a fresh folder drops the cached config the events go in).
std::string MakePlayer(const fs::path& data) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "remote_config.json")
        << R"({"runtime_debug_menu": 1, "rate_us_enabled": 0})";
    const fs::path script = data.parent_path() / "first.txt";
    std::ofstream(script) << "step 30\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    return outcome.ExitCode == 0 ? "" : outcome.Err;
}

// The picture regions of the texts that change from one run to the next:
// countdowns (the events start when the test runs) and the daily banner's
// date, in a picture `height` pixels tall (the tree counts up from the bottom).
std::vector<Corvane::Testing::PngRegion> Varying(const nlohmann::json& tree, int height) {
    std::vector<Corvane::Testing::PngRegion> regions;
    for (const nlohmann::json& entry : tree) {
        const std::string path = entry.value("path", "");
        if (path.find("Timer") == std::string::npos && path.find("Countdown") == std::string::npos &&
            !path.ends_with("DailyChallengeBanner/Card/Date")) {
            continue;
        }
        regions.push_back(Corvane::Tallyrun::Testing::PictureRegion(entry["rect"], height));
        // A countdown's text may run past its box.
        if (entry.contains("textRect")) {
            regions.push_back(Corvane::Tallyrun::Testing::PictureRegion(entry["textRect"], height));
        }
    }
    return regions;
}

const Size Sizes[] = {{375, 667, "en_US.UTF-8"},
                      {768, 1024, "en_US.UTF-8"},
                      {1024, 768, "en_US.UTF-8"},
                      {375, 667, "ar_EG.UTF-8"}};

// `way` at the size `index` of Sizes; a way with `Resumed` hands the first
// size's data folder, as its `Script` left it, to the others through
// `resumeFrom` (empty when that run failed).
std::string WalkAtSize(const EventWay& way, std::size_t index, EventLookRun& run,
                       std::promise<fs::path>& played, std::shared_future<fs::path> resumeFrom) {
    const fs::path data = run.Data(way);
    std::string errors = run.Install(way);
    if (way.Resumed.empty()) {
        return errors.empty() ? run.Walk(way, data, way.Event, way.Script) : errors;
    }
    const std::string event = way.Event;
    if (index == 0) {
        if (errors.empty()) {
            errors = run.Walk(way, data, event, way.Script);
        }
        const fs::path saved = data.parent_path() / (event + "-played");
        if (errors.empty()) {
            fs::copy(data, saved, fs::copy_options::recursive);
        }
        played.set_value(errors.empty() ? saved : fs::path());
        if (errors.empty()) {
            errors = run.InstallInto(way, data);
        }
        return errors.empty() ? run.Walk(way, data, event + "-resumed", way.Resumed) : errors;
    }
    if (errors.empty()) {
        errors = run.Walk(way, data, event, way.Opening);
    }
    const fs::path saved = resumeFrom.get();
    if (!errors.empty() || saved.empty()) {
        return errors;
    }
    const fs::path resumed = data.parent_path() / (event + "-resumed");
    fs::copy(saved, resumed, fs::copy_options::recursive);
    errors = run.InstallInto(way, resumed);
    return errors.empty() ? run.Walk(way, resumed, event + "-resumed", way.Resumed) : errors;
}

// The layout check's list of the events' known findings; empty outside ctest.
fs::path AllowedList() {
    const char* source = std::getenv("TALLYRUN_SOURCE_DIR");
    return source ? fs::path(source) / "scripts" / "check-screens-events-allowed.txt" : fs::path();
}

// The screen a line of that list names ("SIZE/EVENT-SCREEN | ..."); empty
// for a comment.
std::string ScreenOfEntry(const std::string& line) {
    const auto slash = line.find('/');
    return line.starts_with('#') || slash == std::string::npos ? "" : line.substr(slash + 1);
}

// The list's lines of `event`'s screens, with its comments, written to
// `file`: each event's test checks its own.
void WriteTheEventsLines(const std::string& event, const fs::path& file) {
    ASSERT_FALSE(AllowedList().empty()) << "run through ctest, or set TALLYRUN_SOURCE_DIR to the source tree";
    std::ifstream list(AllowedList());
    ASSERT_TRUE(list) << AllowedList();
    std::ofstream out(file);
    for (std::string line; std::getline(list, line);) {
        if (line.starts_with('#') || ScreenOfEntry(line).starts_with(event + "-")) {
            out << line << "\n";
        }
    }
}

// Every screen of `way` at each size and in Arabic, its runs side by side:
// each passes the layout check and matches its reviewed picture.
void ExpectTheScreensPass(const EventWay& way) {
    const Corvane::Tests::TempDirectory dir;
    const char* kept = std::getenv("TALLYRUN_SCREEN_TREES");
    const fs::path trees = kept && *kept ? fs::path(kept) / way.Event : dir.Path() / "trees";
    const fs::path player = dir.Path() / "player" / "d";
    ASSERT_EQ(MakePlayer(player), "");
    WriteShortRace(dir.Path() / "content" / "race");
    std::promise<fs::path> played;
    const std::shared_future<fs::path> resumeFrom = played.get_future().share();
    std::vector<std::future<std::string>> runs;
    for (std::size_t index = 0; index < std::size(Sizes); ++index) {
        runs.push_back(std::async(std::launch::async, [&, index] {
            const Size& size = Sizes[index];
            EventLookRun run(size, trees / size.Folder(), dir.Path() / "work" / size.Folder(), player,
                             dir.Path() / "content");
            return WalkAtSize(way, index, run, played, resumeFrom);
        }));
    }
    for (auto& run : runs) {
        EXPECT_EQ(run.get(), "");
    }
    for (const Size& size : Sizes) {
        const fs::path folder = trees / size.Folder();
        std::vector<fs::path> pictures;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".png") {
                pictures.push_back(entry.path());
            }
        }
        std::ranges::sort(pictures);
        for (const fs::path& picture : pictures) {
            SCOPED_TRACE(size.Folder() + "/" + picture.filename().string());
            std::string name = picture.stem().string();
            std::ranges::replace(name, '-', '_');
            Corvane::Testing::ExpectPngMatchesGoldenOutside(
                picture.string(),
                Varying(ReadJson(fs::path(picture).replace_extension(".json")), size.Height),
                "events_look_" + name + "_" + size.Folder() + ".png", 8, 60);
        }
    }
    const fs::path allowed = dir.Path() / "allowed.txt";
    WriteTheEventsLines(way.Event, allowed);
    Corvane::Tallyrun::Testing::ExpectTreesPassTheLayoutCheckWith(trees, allowed);
}

// Each event's runs are a test of their own, so that they run side by side.
TEST(EventScreenLayout, TheBooksScreensPassTheLayoutCheckAndMatchTheirPicturesAtEachSizeAndInArabic) {
    ExpectTheScreensPass(Book());
}

TEST(EventScreenLayout, TheCrocoQuestsScreensPassTheLayoutCheckAndMatchTheirPicturesAtEachSizeAndInArabic) {
    ExpectTheScreensPass(Croco());
}

TEST(EventScreenLayout, TheHolidaysScreensPassTheLayoutCheckAndMatchTheirPicturesAtEachSizeAndInArabic) {
    ExpectTheScreensPass(Holiday());
}

TEST(EventScreenLayout, ThePostcardsScreensPassTheLayoutCheckAndMatchTheirPicturesAtEachSizeAndInArabic) {
    ExpectTheScreensPass(Postcard());
}

TEST(EventScreenLayout, TheBoardRacesScreensPassTheLayoutCheckAndMatchTheirPicturesAtEachSizeAndInArabic) {
    ExpectTheScreensPass(SnakesAndLadders());
}

TEST(EventScreenLayout, TheWaterSortsScreensPassTheLayoutCheckAndMatchTheirPicturesAtEachSizeAndInArabic) {
    ExpectTheScreensPass(WaterSort());
}

// Each event's test checks the list's lines of its screens, so a line that
// names no event's screen would be checked by none.
TEST(EventScreenLayout, EachLineOfTheAllowedListNamesAnEventsScreen) {
    ASSERT_FALSE(AllowedList().empty()) << "run through ctest, or set TALLYRUN_SOURCE_DIR to the source tree";
    std::ifstream list(AllowedList());
    ASSERT_TRUE(list) << AllowedList();
    const std::string events[] = {"book-", "croco-", "holiday-", "postcard-", "snl-", "watersort-"};
    for (std::string line; std::getline(list, line);) {
        if (line.starts_with('#') || line.empty()) {
            continue;
        }
        EXPECT_TRUE(std::ranges::any_of(events, [&](const std::string& event) {
            return ScreenOfEntry(line).starts_with(event);
        })) << line;
    }
}

} // namespace
