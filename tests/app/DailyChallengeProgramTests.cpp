// The daily challenge built into the game: a day asked for on the command
// line opens its game from the main menu, and a won day goes back to the
// menu with the day complete.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "engine/Texture2D.h"
#include "engine/image/TextureLoader.h"
#include "support/GoldenImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";

std::string TitleOf(const nlohmann::json& tree) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == GameWindow + "NavigationBar/GameTitle") {
            return entry.value("text", "");
        }
    }
    return "(no title)";
}

const std::string WinScreen = "WindowsCanvas/DailyChallengeWinScreen(Clone)/";
const std::string LoseScreen = "WindowsCanvas/DailyChallengeLoseScreen(Clone)/";
const std::string DebugMenu = GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/";
// The developer win, then the win screen's continue once its cards are in.
const std::string WinAndContinue = "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton\nawait " +
                                   WinScreen + "Buttons/ContinueButton\nstep 90\npress " + WinScreen +
                                   "Buttons/ContinueButton\n";

const std::string MenuTabs = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/";
const std::string CalendarWindow = "WindowsCanvas/DailyChallengeCalendar(Clone)/";
const std::string TutorialButton = "WindowsCanvas/DailyChallengeTutorial(Clone)/Popup/Button";
// The first calendar visit shows the tutorial over it: next, next, done.
const std::string PassTutorial = "step 30\npress " + TutorialButton + "\nstep 30\npress " + TutorialButton +
                                 "\nstep 30\npress " + TutorialButton + "\nstep 30\n";

std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path) {
            return entry.value("text", "");
        }
    }
    return "(not shown)";
}

// The x and y of the rectangle's centre of the object at `path`, when shown.
std::optional<std::array<float, 2>> RectOf(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path) {
            const auto& rect = entry["rect"];
            return std::array<float, 2>{rect["x"].get<float>() + rect["width"].get<float>() / 2,
                                        rect["y"].get<float>() + rect["height"].get<float>() / 2};
        }
    }
    return std::nullopt;
}

bool Shows(const nlohmann::json& tree, const std::string& prefix) {
    return std::ranges::any_of(
        tree, [&](const auto& entry) { return entry.value("path", "").starts_with(prefix); });
}

// The title of the calendar's page on screen: the one whose title lies inside the window.
std::string ShownMonth(const nlohmann::json& tree) {
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        const auto& rect = entry["rect"];
        if (path.starts_with(CalendarWindow + "Scroll/Pages/MonthPage") &&
            path.ends_with("/MonthInfo/Title") && rect["x"].get<float>() >= 0 &&
            rect["x"].get<float>() < 375) {
            return entry.value("text", "");
        }
    }
    return "(no month)";
}

std::string MonthTitle(int year, int month) {
    static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return std::string(names[month - 1]) + " " + std::to_string(year);
}

std::tm LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

class DailyChallengeProgram : public PlayerProgram {
protected:
    DailyChallengeProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    }
    Corvane::Tests::ProgramOutcome PlayDay(const std::string& day, const std::string& script,
                                           const std::vector<std::string>& more = {}) {
        const std::filesystem::path file = dir.Path() / ("day" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        std::vector<std::string> args = {"--headless", "--frames",    "1",        "--data-dir", data.string(),
                                         "--script",   file.string(), "--dc-day", day};
        args.insert(args.end(), more.begin(), more.end());
        return Corvane::Tests::RunProgram(program, args);
    }
    // The "from" of each "dc_calendar_show" in the analytics log, in order.
    std::vector<std::string> CalendarShows() const {
        std::vector<std::string> from;
        std::ifstream log(Log());
        for (std::string line; std::getline(log, line);) {
            const auto entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.value("event", "") == "dc_calendar_show") {
                from.push_back(entry["params"].value("from", "?"));
            }
        }
        return from;
    }
    // The parameters of each analytics event named `name`, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream log(Log());
        for (std::string line; std::getline(log, line);) {
            const auto entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.value("event", "") == name)
                found.push_back(entry["params"]);
        }
        return found;
    }
    std::string Calendar() const {
        return Corvane::Tests::RunProgram(TALLYRUN_DC_TOOL,
                                          {"calendar", data.string(), "--today", "2024-03-07"})
            .Out;
    }
};

TEST_F(DailyChallengeProgram, ADayAskedForOnTheCommandLineIsPlayedAndCompletesInTheCalendar) {
    const auto outcome = PlayDay("2024-03-07", "step 400\n" + Tree("day.json") + "press " + GameWindow +
                                                   WinAndContinue + "step 600\n" + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(Read("day.json").dump().find("GameWindowView"), std::string::npos) << "the day's game opened";
    // The shipped English "month_03_day" is "March {0}".
    EXPECT_EQ(TitleOf(Read("day.json")), "March 7") << "titled with its day";
    EXPECT_NE(Read("back.json").dump().find("DailyChallengeCalendar"), std::string::npos)
        << "the won day went back to the calendar";
    const std::string calendar = Calendar();
    EXPECT_NE(calendar.find("2024-03  1/31 days complete"), std::string::npos) << calendar;
    std::ifstream log(Log());
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(analytics.find("dc_calendar_play"), std::string::npos);
    EXPECT_EQ(CalendarShows(), std::vector<std::string>{"win_screen"}) << "the calendar opened after the win";
}

TEST_F(DailyChallengeProgram, LeavingADaysGameByItsBackButtonOpensTheCalendarAgain) {
    const auto outcome = PlayDay("2024-03-07", "step 400\npress " + GameWindow +
                                                   "NavigationBar/Back\nstep 300\n" + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto back = Read("back.json");
    EXPECT_TRUE(Shows(back, CalendarWindow)) << back.dump();
    EXPECT_EQ(CalendarShows(), std::vector<std::string>{"game_screen"});
    EXPECT_EQ((outcome.Out + outcome.Err).find("daily-challenge calendar"), std::string::npos)
        << "no stand-in left";
}

// A won day shows its win screen over the game; the back key leaves it as
// continue does, to the calendar.
TEST_F(DailyChallengeProgram, AWonDayShowsItsWinScreenWhoseBackKeyLeadsToTheCalendar) {
    const auto outcome = PlayDay("2024-03-07", "step 400\npress " + DebugMenu + "WinButton\nawait " +
                                                   WinScreen + "Buttons/ContinueButton\n" + Tree("win.json") +
                                                   "step 90\nkey escape\nstep 600\n" + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto win = Read("win.json");
    EXPECT_EQ(TextAt(win, WinScreen + "Title"), "Day complete!") << win.dump();
    EXPECT_EQ(TextAt(win, WinScreen + "Description"), "Challenge of March 7 complete") << "the day's line";
    EXPECT_EQ(TextAt(win, WinScreen + "Buttons/ContinueButton/Label"), "Continue");
    EXPECT_TRUE(Shows(win, "CelebrationPortrait")) << "a won day's confetti";
    EXPECT_FALSE(Shows(win, LoseScreen));
    const auto back = Read("back.json");
    EXPECT_TRUE(Shows(back, CalendarWindow)) << back.dump();
    EXPECT_FALSE(Shows(back, WinScreen));
    EXPECT_EQ(CalendarShows(), std::vector<std::string>{"win_screen"});
    const auto wins = Events("dc_win_screen");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].value("level_id", "?"), "dc_2024.3.7") << wins[0].dump();
}

// A pixel's darkness (0 white, 1 black) in a picture, from its top-left.
double Darkness(const Engine::Texture2D& picture, int x, int y) {
    // The texture's rows count up from the bottom.
    const Engine::Color c = picture.GetPixel(x, picture.height() - 1 - y);
    return 1 - (c.r + c.g + c.b) / 3.0;
}

// The lines of a darkness profile: the places at least half as dark as
// its darkest.
std::vector<std::pair<int, double>> LinesOf(const std::vector<double>& profile) {
    const double darkest = *std::ranges::max_element(profile);
    std::vector<std::pair<int, double>> lines;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (profile[i] > darkest / 2) {
            lines.emplace_back(static_cast<int>(i), profile[i]);
        }
    }
    return lines;
}

// Each line one pixel wide and every line as dark as the darkest, within
// a sixth.
void ExpectEvenLines(const std::vector<std::pair<int, double>>& lines, std::size_t count) {
    EXPECT_GE(lines.size(), count);
    double darkest = 0;
    for (const auto& line : lines) {
        darkest = std::max(darkest, line.second);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("the line at " + std::to_string(lines[i].first));
        EXPECT_GT(lines[i].second, darkest * 5 / 6) << "as dark as the others";
        if (i > 0) {
            EXPECT_GT(lines[i].first, lines[i - 1].first + 1) << "one pixel wide";
        }
    }
}

// The shipped board of the 7th, as the developer win leaves it: four rows
// of digits over five empty ones, nine cells across.
constexpr std::array<const char*, 4> SeventhsRows{"123456789", "234567891", "345678912", "551928374"};

// The preview drawn evenly (`side` pixels square at `left`, `top` of the
// picture): the same digit as heavy in every cell (its darkest pixel within
// a tenth), and the grid's lines across the empty rows each one pixel wide
// at one strength.
void ExpectAnEvenPreview(const Engine::Texture2D& picture, int left, int top, int side) {
    const double cell = side / 9.0;
    std::map<char, std::vector<double>> heaviest;
    for (std::size_t row = 0; row < SeventhsRows.size(); ++row) {
        for (int column = 0; column < 9; ++column) {
            // Two pixels in from the cell's edges: no grid line counts.
            double dark = 0;
            for (int y = static_cast<int>(row * cell) + 2; y < static_cast<int>((row + 1) * cell) - 1; ++y) {
                for (int x = static_cast<int>(column * cell) + 2;
                     x < static_cast<int>((column + 1) * cell) - 1; ++x) {
                    dark = std::max(dark, Darkness(picture, left + x, top + y));
                }
            }
            heaviest[SeventhsRows[row][column]].push_back(dark);
        }
    }
    for (const auto& [digit, darks] : heaviest) {
        SCOPED_TRACE(std::string("digit ") + digit);
        const auto [lightest, darkest] = std::ranges::minmax(darks);
        EXPECT_GT(lightest, 0.3) << "drawn";
        EXPECT_LE(darkest - lightest, 0.1) << "as heavy in every cell";
    }
    const int empty = static_cast<int>(std::ceil(SeventhsRows.size() * cell));
    std::vector<double> columns(static_cast<std::size_t>(side)), rows;
    for (int y = empty + 2; y < side - 2; ++y) {
        for (int x = 0; x < side; ++x) {
            columns[static_cast<std::size_t>(x)] += Darkness(picture, left + x, top + y) / (side - empty - 4);
        }
    }
    for (int y = empty - 1; y < side; ++y) {
        double sum = 0;
        for (int x = 0; x < side; ++x) {
            sum += Darkness(picture, left + x, top + y);
        }
        rows.push_back(sum / side);
    }
    {
        SCOPED_TRACE("the grid's columns");
        ExpectEvenLines(LinesOf(columns), 8);
    }
    SCOPED_TRACE("the grid's rows below the digits");
    ExpectEvenLines(LinesOf(rows), 4);
}

// The won day's preview is the day's own board as it ended (here the shipped
// board of the 7th, with its digits), not a picture of the screen's own, and
// drawn evenly, each digit as heavy wherever it stands and each grid line one
// pixel at one strength: on a phone, a tablet upright and sideways, and in
// Arabic.
TEST_F(DailyChallengeProgram, TheWinScreensPreviewIsTheDaysOwnBoardAsItEnded) {
    struct Case {
        const char* Day;
        int Width, Height;
        bool Arabic;
        const char* Golden;
    };
    for (const Case& c : {Case{"2024-03-07", 375, 667, false, "tallyrun_dc_win_preview_phone.png"},
                          Case{"2024-03-07", 768, 1024, false, "tallyrun_dc_win_preview_tablet.png"},
                          Case{"2024-03-07", 1024, 768, false, "tallyrun_dc_win_preview_landscape.png"},
                          Case{"2024-03-07", 375, 667, true, "tallyrun_dc_win_preview_ar.png"}}) {
        SCOPED_TRACE(c.Golden);
        // Each day afresh, as the fixture starts.
        std::filesystem::remove_all(data);
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        // The 7th is the shipped month file's board, the same at every run.
        std::ofstream(data / "native" / "remote_config.json")
            << R"({"runtime_debug_menu": 1, "customdc": 1})";
        std::optional<ArabicDevice> arabic;
        if (c.Arabic) {
            arabic.emplace();
        }
        const auto outcome =
            PlayDay(c.Day,
                    "wait " + DebugMenu + "WinButton\npress " + DebugMenu + "WinButton\nawait " + WinScreen +
                        "Buttons/ContinueButton\nstep 900\n" + Tree("win.json") + Shot("win.png"),
                    {"--width", std::to_string(c.Width), "--height", std::to_string(c.Height)});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto win = Read("win.json");
        const std::string preview = WinScreen + "Scroll/Viewport/Content/LevelPreviewFrame/LevelPreview";
        const nlohmann::json* board = Find(win, preview + "/Board");
        ASSERT_NE(board, nullptr) << "the day's board in the preview\n" << win.dump();
        EXPECT_EQ(Find(win, preview + "/Cell0"), nullptr) << "no stand-in cells";
        const auto& at = (*board)["rect"];
        const int x = static_cast<int>(std::lround(at.value("x", 0.0)));
        const int y = c.Height - static_cast<int>(std::lround(at.value("y", 0.0) + at.value("height", 0.0)));
        Corvane::Testing::ExpectPngRegionMatchesGolden(
            Picture("win.png"),
            {x, y, static_cast<int>(std::lround(at.value("width", 0.0))),
             static_cast<int>(std::lround(at.value("height", 0.0)))},
            c.Golden, 8, 20);
        const auto shot = Engine::TextureLoader::FromPngFile(Picture("win.png"));
        ASSERT_TRUE(shot);
        ExpectAnEvenPreview(**shot, x, y, static_cast<int>(std::lround(at.value("width", 0.0))));
    }
}

// The win screen's continue hands its star to the calendar, whose star
// flies from there into the won day.
TEST_F(DailyChallengeProgram, TheWinScreensStarFliesFromItsPlaceIntoTheWonDay) {
    const auto outcome = PlayDay(
        "2024-03-07", "step 400\npress " + DebugMenu + "WinButton\nawait " + WinScreen +
                          "Buttons/ContinueButton\nstep 90\n" + Tree("win.json") + "press " + WinScreen +
                          "Buttons/ContinueButton\nawait " + CalendarWindow + "Scroll\nstep 5\n" +
                          Tree("flight.json") + "step 180\n" + Tree("landed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto star = RectOf(Read("win.json"), WinScreen + "Scroll/Viewport/Content/ProgressBar/Star");
    ASSERT_TRUE(star) << Read("win.json").dump();
    const auto flight = Read("flight.json");
    const auto flying = RectOf(flight, CalendarWindow + "Animations/FlyingStar");
    ASSERT_TRUE(flying) << "the star flies as the calendar opens: " << flight.dump();
    EXPECT_NEAR((*flying)[0], (*star)[0], 2) << "from the win screen's star";
    EXPECT_NEAR((*flying)[1], (*star)[1], 2);
    // Landed, it rests on the day (or is gone).
    if (const auto landed = RectOf(Read("landed.json"), CalendarWindow + "Animations/FlyingStar")) {
        EXPECT_GT(std::hypot((*landed)[0] - (*star)[0], (*landed)[1] - (*star)[1]), 40) << "it flew";
    }
}

// A lost day shows the reached percentage; retry plays the day again, back
// leads to the calendar with the day still open.
TEST_F(DailyChallengeProgram, ALostDaysScreenRetriesTheDayAndItsBackLeadsToTheCalendar) {
    const std::string lose =
        "press " + DebugMenu + "LoseButton\nawait " + LoseScreen + "Buttons/RetryButton\n";
    const auto outcome =
        PlayDay("2024-03-07", "step 400\n" + lose + Tree("lost.json") + "step 90\npress " + LoseScreen +
                                  "Buttons/RetryButton\nstep 400\n" + Tree("retried.json") + lose +
                                  "step 90\npress " + LoseScreen + "Buttons/BackButton\nstep 600\n" +
                                  Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto lost = Read("lost.json");
    EXPECT_EQ(TextAt(lost, LoseScreen + "Title"), "0% reached") << lost.dump();
    EXPECT_FALSE(Shows(lost, "CelebrationPortrait")) << "no confetti for a lost day";
    EXPECT_TRUE(Shows(lost, LoseScreen + "Buttons/BackButton"));
    EXPECT_FALSE(Shows(lost, WinScreen));
    const auto retried = Read("retried.json");
    EXPECT_FALSE(Shows(retried, LoseScreen)) << "retry left the screen";
    EXPECT_TRUE(Shows(retried, GameWindow)) << retried.dump();
    EXPECT_EQ(TitleOf(retried), "March 7") << "the same day again";
    const auto back = Read("back.json");
    EXPECT_TRUE(Shows(back, CalendarWindow)) << back.dump();
    EXPECT_NE(Calendar().find("2024-03  0/31 days complete"), std::string::npos) << Calendar();
    const auto loses = Events("dc_lose_screen");
    ASSERT_EQ(loses.size(), 2u) << "one per lost game";
    EXPECT_EQ(loses[0].value("issue", -1), 0);
}

// A day lost the way a player loses it: every add used up (the developer
// menu's Add -1), then moves made until no pair is left. The lose screen
// shows what was reached; its retry plays the day again and its back leads
// to the calendar.
TEST_F(DailyChallengeProgram, ADayLostWithNoAddAndNoPairLeftShowsItsLoseScreenWhoseButtonsWork) {
    // Every add used up, a few moves made, then more moves than the day's
    // board has pairs: once it is lost the presses land on the lose
    // screen's background.
    const auto lose = [&](const char* midway) {
        std::string script;
        for (int add = 0; add < 12; ++add)
            script += "press " + DebugMenu + "RemovePlusButton\nstep 2\n";
        for (int move = 0; move < 90; ++move) {
            script += "press " + DebugMenu + "MakeMoveButton\nstep 12\n";
            if (move == 5)
                script += Tree(midway);
        }
        return script + "await " + LoseScreen + "Buttons/RetryButton\nstep 90\n";
    };
    const auto outcome =
        PlayDay("2024-03-07", "step 400\n" + Tree("board.json") + lose("moved.json") + Tree("lost.json") +
                                  "press " + LoseScreen + "Buttons/RetryButton\nstep 400\n" +
                                  Tree("retried.json") + lose("moved_again.json") + "press " + LoseScreen +
                                  "Buttons/BackButton\nstep 600\n" + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto moved = Read("moved.json");
    const std::string toolbar = GameWindow + "Toolbar/AddPosition/AddButton/Body/Count/Text";
    EXPECT_EQ(TextAt(moved, toolbar), "0") << "no add left";
    const std::string score =
        TextAt(moved, GameWindow + "TopContainerScore/ScoresAndStage/ScoreContainer/Score/ScoreText");
    EXPECT_GT(std::atoi(score.c_str()), 0) << "the moves scored: " << score;
    const auto lost = Read("lost.json");
    EXPECT_TRUE(Shows(lost, LoseScreen + "Buttons/RetryButton")) << lost.dump();
    const auto loses = Events("dc_lose_screen");
    ASSERT_EQ(loses.size(), 2u) << "one per lost game";
    EXPECT_EQ(TextAt(lost, LoseScreen + "Title"), std::to_string(loses[0].value("issue", -1)) + "% reached");
    EXPECT_EQ(loses[0].value("month", "?"), "2024-03-01") << "the played day's month: " << loses[0].dump();
    EXPECT_EQ(loses[0].value("day", "?"), "past");
    const auto retried = Read("retried.json");
    EXPECT_FALSE(Shows(retried, LoseScreen)) << "retry left the screen";
    EXPECT_EQ(TitleOf(retried), "March 7") << "the same day again";
    EXPECT_EQ(TextAt(retried, toolbar), TextAt(Read("board.json"), toolbar)) << "with its adds back";
    const auto back = Read("back.json");
    EXPECT_TRUE(Shows(back, CalendarWindow)) << back.dump();
    EXPECT_NE(Calendar().find("2024-03  0/31 days complete"), std::string::npos) << Calendar();
    const auto closes = Events("dc_lose_screen_close");
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[0].value("action", "?"), "restart");
    EXPECT_EQ(closes[1].value("action", "?"), "calendar");
}

// A player with the avatars on, offline, whose shipped files lack the
// first avatar's picture: the game puts its avatar card on the daily win
// screen, and the card's own button works there as on the game's win
// screen: it shows the no-connection toast over the daily screen. Continue
// still leads to the calendar.
TEST_F(DailyChallengeProgram, TheGameChoosesTheWinScreensCardsWhoseButtonsWorkOnIt) {
    const std::filesystem::path assets = dir.Path() / "assets";
    std::filesystem::copy(TALLYRUN_ASSETS, assets, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(assets / "avatars" / "basic" / "01" / "thumbnail"));
    std::ofstream(data / "native" / "remote_config.json")
        << R"({"runtime_debug_menu": 1, "avatars_enabled": 1})";
    std::ofstream(data / "native" / "host.json") << R"({"network_reachable": false})";
    const std::string card = WinScreen + "Scroll/Viewport/Content/AvatarsWidget(Clone)";
    const std::string toast = WinScreen + "Toasts/Toast(Clone)";
    const auto outcome = PlayDay("2024-03-07",
                                 "step 400\npress " + DebugMenu + "WinButton\nawait " + WinScreen +
                                     "Buttons/ContinueButton\nstep 120\n" + Tree("cards.json") + "press " +
                                     card + "\nstep 30\n" + Tree("toast.json") + "press " + WinScreen +
                                     "Buttons/ContinueButton\nstep 600\n" + Tree("calendar.json"),
                                 {"--assets", assets.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto cards = Read("cards.json");
    EXPECT_EQ(TextAt(cards, card + "/Title"), "No connection: tap to retry") << cards.dump();
    EXPECT_EQ(TextAt(cards, toast + "/Title"), "(not shown)") << "no toast before the press";
    const auto tapped = Read("toast.json");
    EXPECT_EQ(TextAt(tapped, toast + "/Title"), "No internet") << tapped.dump();
    EXPECT_EQ(TextAt(tapped, toast + "/Description"), "Connect to the internet to see the avatar.");
    EXPECT_TRUE(Shows(Read("calendar.json"), CalendarWindow));
    const auto wins = Events("dc_win_screen");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].value("type", "?"), "widget") << wins[0].dump();
}

// A day whose board is its whole goal (the single-stage days of the new
// level type) has no score to reach: its lose screen says so instead of a
// percentage.
TEST_F(DailyChallengeProgram, AScoreLessDaysLoseScreenShowsNoPercentage) {
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1, "dclo_type": 1})";
    const auto outcome = PlayDay("2024-03-07", "step 400\npress " + DebugMenu + "LoseButton\nawait " +
                                                   LoseScreen + "Buttons/RetryButton\n" + Tree("lost.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(TextAt(Read("lost.json"), LoseScreen + "Title"), "Try again");
}

TEST_F(DailyChallengeProgram, AFlippedBoardSwitchClearsTheContentCacheAtTheNextStartKeepingTheDays) {
    ASSERT_EQ(PlayDay("2024-03-07", "step 400\npress " + GameWindow + WinAndContinue + "step 600\n").ExitCode,
              0);
    const std::string cleared = "the content cache was cleared";
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1, "dclo_type": 1})";
    const auto flipped = PlayDay("2024-03-07", "step 1\n");
    ASSERT_EQ(flipped.ExitCode, 0) << flipped.Err;
    EXPECT_NE((flipped.Out + flipped.Err).find(cleared), std::string::npos) << flipped.Out << flipped.Err;
    EXPECT_NE(Calendar().find("2024-03  1/31 days complete"), std::string::npos)
        << "the day survives the clearing";

    const auto again = PlayDay("2024-03-07", "step 1\n");
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_EQ((again.Out + again.Err).find(cleared), std::string::npos)
        << "the switches are stored: cleared once";
}

TEST_F(DailyChallengeProgram, TheMenuTabOpensTheCalendarOnTodaysMonthAndItsButtonsMoveAndPlay) {
    const std::tm today = LocalToday();
    const int year = today.tm_year + 1900;
    const int month = today.tm_mon + 1;
    const int previousYear = month == 1 ? year - 1 : year;
    const int previousMonth = month == 1 ? 12 : month - 1;
    Run("step 30\n" + Tree("menu.json") + "press " + MenuTabs + "Tab(Clone)[1]\n" + PassTutorial +
        Tree("open.json") + "press " + CalendarWindow + "PreviousArrow\nstep 30\n" + Tree("previous.json") +
        // A swipe to the left shows the later month again.
        "drag 300 300 60 300 10\nstep 30\n" + Tree("swiped.json") + "press " + CalendarWindow +
        "NextArrow\nstep 30\n" + Tree("last.json"));
    const auto menu = Read("menu.json");
    EXPECT_EQ(TextAt(menu, MenuTabs + "Tab(Clone)[1]/Label"), "Daily") << "Main, Daily, Me";
    const auto open = Read("open.json");
    ASSERT_TRUE(Shows(open, CalendarWindow)) << open.dump();
    EXPECT_EQ(ShownMonth(open), MonthTitle(year, month));
    EXPECT_EQ(ShownMonth(Read("previous.json")), MonthTitle(previousYear, previousMonth));
    EXPECT_EQ(ShownMonth(Read("swiped.json")), MonthTitle(year, month));
    EXPECT_EQ(ShownMonth(Read("last.json")), MonthTitle(year, month)) << "no month after today's";
    std::ifstream log(Log());
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(analytics.find("show_calendar"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("arrow_tap"), std::string::npos);
    EXPECT_NE(analytics.find("swipe"), std::string::npos);
    EXPECT_EQ(CalendarShows(), std::vector<std::string>{"start_screen"});
}

// The path of the shown page's cell of `day`.
std::string DayCell(const nlohmann::json& tree, int day) {
    const std::string suffix = "/CalendarArea/Days/Day" + std::to_string(day);
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        if (path.starts_with(CalendarWindow + "Scroll/Pages/") && path.ends_with(suffix)) {
            const auto& rect = entry["rect"];
            if (rect["x"].get<float>() >= 0 && rect["x"].get<float>() < 375) {
                return path;
            }
        }
    }
    return "(no day " + std::to_string(day) + ")";
}

TEST_F(DailyChallengeProgram, ADayChosenInTheCalendarIsPlayedAndTheCalendarOpensAgainAfterIt) {
    const std::tm today = LocalToday();
    // A day before today of this month (the 1st on the 1st).
    const int day = today.tm_mday > 1 ? today.tm_mday - 1 : 1;
    const std::string openCalendar = "step 30\npress " + MenuTabs + "Tab(Clone)[1]\nstep 30\n";
    Run(openCalendar + Tree("calendar.json"));
    const std::string cell = DayCell(Read("calendar.json"), day);
    Run(openCalendar + "press " + cell + "\nstep 20\n" + Tree("chosen.json") + "press " + CalendarWindow +
        "PlayButtonParent/PlayButton\nstep 400\n" + Tree("day.json") + "press " + GameWindow +
        WinAndContinue + "step 600\n" + Tree("back.json"));
    const auto chosen = Read("chosen.json");
    EXPECT_TRUE(Shows(chosen, cell + "/Selection")) << "the tapped day is selected";
    EXPECT_EQ(TitleOf(Read("day.json")),
              MonthTitle(today.tm_year + 1900, today.tm_mon + 1)
                      .substr(0, MonthTitle(today.tm_year + 1900, today.tm_mon + 1).find(' ')) +
                  " " + std::to_string(day))
        << "the chosen day's game";
    const auto back = Read("back.json");
    EXPECT_TRUE(Shows(back, CalendarWindow)) << "back from the day, the calendar opens again";
    EXPECT_TRUE(Shows(back, DayCell(back, day) + "/CompletedDay")) << "with the day complete";
}

// A day of this month played midway and then lost, or left midway by the
// game's back button: a lost game reports no progress, so the lost day
// shows no ring (its stored progress is back at 0), while a day left midway
// keeps its ring; either way the calendar selects the latest day not yet
// complete up to today (today itself, which no case completes).
TEST_F(DailyChallengeProgram, ALostDayShowsNoRingAndTheCalendarSelectsTheLatestOpenDay) {
    const std::tm today = LocalToday();
    struct Case {
        const char* Name;
        int DaysBack; // the played day: today or the day before
        bool Lost;    // else left by the back button
        bool Ring;
    };
    for (const Case& c : {Case{"today lost", 0, true, false}, Case{"yesterday lost", 1, true, false},
                          Case{"yesterday left midway", 1, false, true}}) {
        SCOPED_TRACE(c.Name);
        if (c.DaysBack > 0 && today.tm_mday == 1) {
            continue; // the day before lies in another month
        }
        std::filesystem::remove_all(data);
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
        const int day = today.tm_mday - c.DaysBack;
        char date[40];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.tm_year + 1900, today.tm_mon + 1, day);
        std::string moves;
        for (int move = 0; move < 6; ++move) {
            moves += "press " + DebugMenu + "MakeMoveButton\nstep 12\n";
        }
        // The last move's step ends before the board takes the next input.
        moves += "step 120\n";
        const std::string leave = c.Lost ? "press " + DebugMenu + "LoseButton\nawait " + LoseScreen +
                                               "Buttons/BackButton\nstep 90\npress " + LoseScreen +
                                               "Buttons/BackButton\nstep 600\n"
                                         : "press " + GameWindow + "NavigationBar/Back\nstep 600\n";
        const auto outcome = PlayDay(date, "step 400\n" + moves + leave + Tree("calendar.json"));
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto calendar = Read("calendar.json");
        ASSERT_TRUE(Shows(calendar, CalendarWindow)) << calendar.dump();
        const std::string played = DayCell(calendar, day);
        EXPECT_EQ(Shows(calendar, played + "/ProgressBar"), c.Ring) << played;
        EXPECT_FALSE(Shows(calendar, played + "/CompletedDay"));
        EXPECT_TRUE(Shows(calendar, DayCell(calendar, today.tm_mday) + "/Selection")) << "today is selected";
        if (c.DaysBack > 0) {
            EXPECT_FALSE(Shows(calendar, played + "/Selection"));
        }
    }
}

// Each press in the calendar clicks, as the game's other buttons do: a day's
// press plays the secondary-button sound once.
TEST_F(DailyChallengeProgram, ADayPressedInTheCalendarClicks) {
    const std::tm today = LocalToday();
    // The day before today is pressed; on the first of a month, whose page
    // holds no earlier day, the game's clock moves on a day and the first
    // is pressed (today's own cell is selected already and clicks nothing).
    const bool first = today.tm_mday == 1;
    const std::string open =
        std::string(first ? "clock +1d\n" : "") + "step 30\npress " + MenuTabs + "Tab(Clone)[1]\nstep 30\n";
    const int day = first ? 1 : today.tm_mday - 1;
    Run(open + Tree("calendar.json"));
    const std::string cell = DayCell(Read("calendar.json"), day);
    const auto clicks = [](const std::string& out) {
        std::size_t count = 0;
        for (std::size_t at = out.find("sound UISecondaryButtonsPressed\n"); at != std::string::npos;
             at = out.find("sound UISecondaryButtonsPressed\n", at + 1)) {
            ++count;
        }
        return count;
    };
    const auto before = Play(open);
    ASSERT_EQ(before.ExitCode, 0) << before.Err;
    const auto pressed = Play(open + "press " + cell + "\nstep 20\n");
    ASSERT_EQ(pressed.ExitCode, 0) << pressed.Err;
    EXPECT_EQ(clicks(pressed.Out), clicks(before.Out) + 1) << pressed.Out;
}

// With the remote switch "customdc" on, a day whose month ships a board file
// starts on the shipped board instead of a generated one: the March 2024
// file gives the 7th four rows (the generated board has three) and the 8th
// three. The 7th is first won on its generated board, so that the switch's
// run replays it from its start.
TEST_F(DailyChallengeProgram, WithCustomDcOnADayOfAShippedMonthFilePlaysItsShippedBoard) {
    const auto fieldSizes = [&] {
        std::vector<int> sizes;
        for (const auto& stage : Events("g_stage_start")) {
            sizes.push_back(stage.value("field_size", -1));
        }
        std::filesystem::remove(Log());
        return sizes;
    };
    ASSERT_EQ(PlayDay("2024-03-07", "step 400\npress " + GameWindow + WinAndContinue + "step 600\n").ExitCode,
              0);
    EXPECT_EQ(fieldSizes(), std::vector<int>{27}) << "without the switch the 7th is generated";

    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1, "customdc": 1})";
    ASSERT_EQ(PlayDay("2024-03-07", "step 400\n" + Tree("shipped.json") + Shot("shipped.png")).ExitCode, 0);
    ASSERT_EQ(PlayDay("2024-03-08", "step 400\n").ExitCode, 0);
    EXPECT_EQ(fieldSizes(), (std::vector<int>{36, 27}));
    // The 7th's four rows as the file gives them.
    // The board draws on a canvas of its own, beside the windows'.
    const std::string cells =
        "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)";
    const nlohmann::json shown = Read("shipped.json");
    const nlohmann::json* first = Find(shown, cells + "[0]");
    const nlohmann::json* last = Find(shown, cells + "[35]");
    ASSERT_TRUE(first && last);
    // Tree rectangles count y from the bottom, pictures from the top.
    const auto& from = (*first)["rect"];
    const auto& to = (*last)["rect"];
    const int left = static_cast<int>(from["x"].get<float>());
    const int top = 667 - static_cast<int>(from["y"].get<float>() + from["height"].get<float>());
    const int right = static_cast<int>(to["x"].get<float>() + to["width"].get<float>());
    const int bottom = 667 - static_cast<int>(to["y"].get<float>());
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("shipped.png"),
                                                   {left, top, right - left, bottom - top},
                                                   "tallyrun_dc_shipped_board_phone.png", 8, 20);
}

TEST_F(DailyChallengeProgram, TheCalendarsBackKeyAndTabsLeadToTheMenuAndTheMeWindowAndBack) {
    const std::string openCalendar = "step 30\npress " + MenuTabs + "Tab(Clone)[1]\nstep 30\n";
    const std::string meBar = "WindowsCanvas/MeWindow(Clone)/TabBar/TabBar(Clone)/Content/Buttons/";
    Run(openCalendar + PassTutorial + "key escape\nstep 30\n" + Tree("escaped.json") + "press " + MenuTabs +
        "Tab(Clone)[1]\nstep 30\npress " + CalendarWindow +
        "TabBar/Content/Buttons/Tab(Clone)[2]\nstep 60\n" + Tree("me.json") + "press " + meBar +
        "Tab(Clone)[1]\nstep 60\n" + Tree("again.json") + "press " + CalendarWindow +
        "TabBar/Content/Buttons/Tab(Clone)[0]\nstep 60\n" + Tree("main.json"));
    const auto escaped = Read("escaped.json");
    EXPECT_FALSE(Shows(escaped, CalendarWindow));
    EXPECT_TRUE(Shows(escaped, "WindowsCanvas/MainMenuView(Clone)/"))
        << "the back key leads to the main menu";
    const auto me = Read("me.json");
    EXPECT_FALSE(Shows(me, CalendarWindow)) << "the Me tab hides the calendar";
    EXPECT_TRUE(Shows(me, "WindowsCanvas/MeWindow(Clone)/")) << "then opens the Me window";
    EXPECT_EQ(TextAt(me, meBar + "Tab(Clone)[1]/Label"), "Daily");
    EXPECT_TRUE(Shows(Read("again.json"), CalendarWindow)) << "the Me window's Daily tab opens the calendar";
    const auto main = Read("main.json");
    EXPECT_FALSE(Shows(main, CalendarWindow));
    EXPECT_TRUE(Shows(main, "WindowsCanvas/MainMenuView(Clone)/")) << "its Main tab leads to the main menu";
}

const std::string Banner = "WindowsCanvas/MainMenuView(Clone)/Content/Banners/BannerStrip/Viewport/Content/"
                           "DailyChallengeBanner/Card";

// The month's name and day, as the banner's date and a day's title read.
std::string DayTitle(const std::tm& day) {
    const std::string month = MonthTitle(day.tm_year + 1900, day.tm_mon + 1);
    return month.substr(0, month.find(' ')) + " " + std::to_string(day.tm_mday);
}

TEST_F(DailyChallengeProgram, TheMenusBannerPlaysTodayAndOnceItIsCompleteOpensTheCalendar) {
    const std::tm today = LocalToday();
    Run("step 30\n" + Tree("menu.json") + "press " + Banner + "\nstep 400\n" + Tree("day.json") + "press " +
        GameWindow + WinAndContinue + "step 600\n" + PassTutorial + "press " + CalendarWindow +
        "TabBar/Content/Buttons/Tab(Clone)[0]\nstep 60\n" + Tree("completed.json") + "press " + Banner +
        "\nstep 60\n" + Tree("calendar.json"));
    const auto menu = Read("menu.json");
    EXPECT_EQ(TextAt(menu, Banner + "/Date"), DayTitle(today));
    EXPECT_EQ(TextAt(menu, Banner + "/Caption"), "Play");
    EXPECT_TRUE(Shows(menu, Banner + "/Progress")) << "today's ring";
    EXPECT_EQ(TitleOf(Read("day.json")), DayTitle(today)) << "the banner started today's game";
    const auto completed = Read("completed.json");
    EXPECT_EQ(TextAt(completed, Banner + "/Caption"), "Completed");
    EXPECT_FALSE(Shows(completed, Banner + "/Progress")) << "no ring once complete";
    EXPECT_TRUE(Shows(completed, Banner + "/CompletedDay"));
    EXPECT_TRUE(Shows(Read("calendar.json"), CalendarWindow)) << "a complete day's banner opens the calendar";
    EXPECT_EQ(CalendarShows(), (std::vector<std::string>{"win_screen", "banner"}));
    std::ifstream log(Log());
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(analytics.find("\"dc_banner\""), std::string::npos) << analytics;
}

TEST_F(DailyChallengeProgram, TheMenusBannerContinuesADayLeftMidway) {
    const std::tm today = LocalToday();
    const std::string debug = GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/";
    Run("step 30\npress " + Banner + "\nstep 400\npress " + debug + "MakeMoveButton\nstep 30\npress " +
        debug + "MakeMoveButton\nstep 30\npress " + GameWindow + "NavigationBar/Back\nstep 300\n" +
        Tree("left.json") + "press " + Banner + "\nstep 400\n" + Tree("again.json"));
    const auto left = Read("left.json");
    EXPECT_EQ(TextAt(left, Banner + "/Caption"), "Continue") << left.dump().substr(0, 3000);
    EXPECT_TRUE(Shows(left, Banner + "/Progress")) << "the ring of the part played";
    EXPECT_EQ(TitleOf(Read("again.json")), DayTitle(today)) << "the banner went on with today's game";
}

TEST_F(DailyChallengeProgram, TheFirstCalendarVisitShowsTheTutorialWhoseButtonWalksItsPagesAndCloses) {
    const std::string tutorial = "WindowsCanvas/DailyChallengeTutorial(Clone)/";
    const std::string press = "press " + TutorialButton + "\nstep 30\n";
    Run("step 30\npress " + MenuTabs + "Tab(Clone)[1]\nstep 30\n" + Tree("first.json") + press +
        Tree("second.json") + "key escape\nstep 30\n" + Tree("escaped.json") + press + press +
        Tree("last.json") + press + Tree("done.json") + "key escape\nstep 30\npress " + MenuTabs +
        "Tab(Clone)[1]\nstep 30\n" + Tree("again.json"));
    const auto first = Read("first.json");
    ASSERT_TRUE(Shows(first, tutorial)) << first.dump();
    EXPECT_EQ(TextAt(first, TutorialButton + "/Caption"), "Next");
    EXPECT_EQ(TextAt(first, tutorial + "Popup/Title"), "How the daily challenge works");
    EXPECT_TRUE(Shows(Read("escaped.json"), tutorial)) << "the back key turns a page back, never closes";
    EXPECT_EQ(TextAt(Read("last.json"), TutorialButton + "/Caption"), "OK") << "done on the last page";
    const auto done = Read("done.json");
    EXPECT_FALSE(Shows(done, tutorial));
    EXPECT_TRUE(Shows(done, CalendarWindow)) << "done leads to the calendar";
    EXPECT_FALSE(Shows(Read("again.json"), tutorial)) << "once per installation";
    std::ifstream log(Log());
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(analytics.find("dc_calendar_info_show"), std::string::npos);
}

// Winning the last open day of a month ripples its days into the cup
// window, whose collect closes it; the first visit's tutorial follows.
TEST_F(DailyChallengeProgram, WinningAMonthsLastDayOpensItsCupWindowWhoseCollectLeadsBackToTheCalendar) {
    // An older version's progress: March 2024 complete but for its 31st.
    std::string days = "[";
    for (int day = 1; day <= 31; ++day)
        days += std::string(day < 31 ? "1," : "0]");
    const std::filesystem::path prefs = dir.Path() / "prefs.json";
    std::ofstream(prefs) << nlohmann::json{
        {"DailyChallenge_Data",
         nlohmann::json{{"InstallDateRaw", "638448480000000000"},
                        {"FirstMonthRaw", "638448480000000000"},
                        {"Months", {{"3_2024", {{"Key", "3_2024"}, {"_days", nlohmann::json::parse(days)}}}}}}
             .dump()}};
    ASSERT_EQ(
        Corvane::Tests::RunProgram(TALLYRUN_DC_TOOL, {"migrate", prefs.string(), data.string()}).ExitCode, 0);
    const std::string cupWindow = "WindowsCanvas/DailyChallengeCupWindow(Clone)/";
    const auto outcome = PlayDay(
        "2024-03-31",
        "step 400\npress " + GameWindow + WinAndContinue + "await " + CalendarWindow + "Scroll\n" +
            Tree("ripple.json") + "await " + cupWindow + "Buttons/CollectButton\n" + Tree("cup.json") +
            // Collect closes it from its first second on.
            "step 70\npress " + cupWindow + "Buttons/CollectButton\nstep 60\n" + Tree("collected.json") +
            PassTutorial + Tree("calendar.json") + "key escape\nstep 60\n" + Tree("menu.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto ripple = Read("ripple.json");
    EXPECT_TRUE(Shows(ripple, CalendarWindow)) << "the won day went back to the calendar";
    EXPECT_FALSE(Shows(ripple, cupWindow)) << "whose days ripple first";
    const auto cup = Read("cup.json");
    ASSERT_TRUE(Shows(cup, cupWindow)) << cup.dump();
    EXPECT_EQ(TextAt(cup, cupWindow + "Texts/Title"), "Cup won!") << cup.dump();
    EXPECT_EQ(TextAt(cup, cupWindow + "Texts/Description"),
              "You played every day of March 2024. This cup is yours!");
    // No awards server is set, so no picture can come: the award kit's drawn
    // cup stands in the placeholder, without the offline sign's cross, and
    // no toast says the player is offline.
    bool drawnCup = false;
    for (const auto& entry : cup) {
        const std::string path = entry.value("path", "");
        if (!path.starts_with(cupWindow))
            continue;
        drawnCup = drawnCup || path.ends_with("/Placeholder/OfflineIcon");
        EXPECT_FALSE(path.ends_with("/OfflineIcon/Cross")) << "an offline sign";
        EXPECT_NE(entry.value("text", ""), "No internet") << path;
    }
    EXPECT_TRUE(drawnCup) << "the drawn cup shows";
    const auto collected = Read("collected.json");
    EXPECT_FALSE(Shows(collected, cupWindow)) << "collect closed it";
    EXPECT_TRUE(Shows(collected, "WindowsCanvas/DailyChallengeTutorial(Clone)/"))
        << "the first visit's tutorial";
    EXPECT_TRUE(Shows(Read("calendar.json"), CalendarWindow));
    EXPECT_TRUE(Shows(Read("menu.json"), "WindowsCanvas/MainMenuView(Clone)/")) << "back leads to the menu";
    std::ifstream log(Log());
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(analytics.find("\"dc_calendar_cupGot\""), std::string::npos) << analytics;
    std::istringstream lines(analytics);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"dc_error\"") != std::string::npos) {
            EXPECT_EQ(line.find("\"cup\""), std::string::npos) << "no server is no cup error: " << line;
        }
    }
    EXPECT_NE(Corvane::Tests::RunProgram(
                  TALLYRUN_DC_TOOL,
                  {"dump", (data / "persistent/save/ops/com.corvane.dailychallenge/ModuleData").string()})
                  .Out.find("\"IsAwardReceived\": true"),
              std::string::npos)
        << "the cup is stored as received";
}

TEST_F(DailyChallengeProgram, ADayThatIsNoDateIsOneErrorLine) {
    const auto outcome = PlayDay("2024-02-30", "step 1\n");
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_EQ(outcome.Err, "tallyrun: --dc-day: \"2024-02-30\" is not a day (such as 2024-03-07)\n");
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
