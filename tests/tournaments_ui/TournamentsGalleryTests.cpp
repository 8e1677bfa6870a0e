// The gallery's leaderboards page played by its script
// (tests/data/tournaments_board.script): the first board opens centred on
// the player's row, the wheel scrolls it, a sideways drag turns the page.

#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the gallery program headless on one of its pages with a script of steps and presses, then
// judges what it left in a temporary directory. A script writes trees of the shown objects as JSON
// and screenshots as PNG; the helpers here look up rows, texts and paths in the trees, and the
// pictures are compared with golden images. Each run's exit code is asserted before its files are
// read, since a failed run may not have written them. Object paths and the program's printed lines
// are thus a contract between these tests and the gallery.
struct ShownRow {
    std::string Path;
    std::string Name;
    double Y = 0;
};

// The rows shown on one board with their name texts, top first.
std::vector<ShownRow> Rows(const std::filesystem::path& file, const std::string& board) {
    std::ifstream in(file);
    const auto tree = nlohmann::json::parse(in);
    std::vector<ShownRow> rows;
    // Matched anywhere in the path and left open at the end, so "Row" followed by a rank in
    // brackets is taken too. The "/Name" ending then leaves one entry for a row rather than one
    // for each of its children.
    const std::string marker = board + "/Content/Row";
    for (const auto& node : tree) {
        const std::string path = node.value("path", "");
        if (path.find(marker) == std::string::npos || !path.ends_with("/Name") || !node.contains("text")) {
            continue;
        }
        rows.push_back({path, node["text"].get<std::string>(), node["rect"]["y"].get<double>()});
    }
    // Larger y is higher on the screen, so descending order puts the top row at index 0, whatever
    // the order in the tree.
    std::ranges::sort(rows, [](const ShownRow& a, const ShownRow& b) { return a.Y > b.Y; });
    return rows;
}

// Returns the first exact match. As Rows sorts from the top, the index is also the number of
// listed rows above the one found.
std::optional<std::size_t> Find(const std::vector<ShownRow>& rows, const std::string& name) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Name == name) {
            return i;
        }
    }
    return std::nullopt;
}

TEST(TournamentsBoardGallery, TheBoardOpensOnThePlayerScrollsByTheWheelAndSwipesToTheOtherBoard) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "tournaments_board", "--headless", "--script", TALLYRUN_TOURNAMENTS_BOARD_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // The whole output is compared, so a second page change or any other printed line would fail
    // here.
    EXPECT_EQ(run.Out, "page 1\n") << "one swipe, to the second board";

    const auto opened = Rows(temp / "tournaments_board.json", "TotalBoard");
    ASSERT_FALSE(opened.empty());
    const auto player = Find(opened, "You");
    ASSERT_TRUE(player) << "the player's row shows on opening";
    EXPECT_GE(*player, 3u) << "with rows above it: the board is centred on it";
    // An index of at least 3 means three rows above. This bound leaves two or more below: with the
    // player at index 3, the list must hold 6 rows, and indexes 4 and 5 follow.
    EXPECT_LE(*player + 3, opened.size()) << "and rows below it";
    for (const auto& row : opened) {
        EXPECT_FALSE(row.Name.empty()) << row.Path;
    }

    const auto wheeled = Rows(temp / "tournaments_board_wheel.json", "TotalBoard");
    ASSERT_FALSE(wheeled.empty());
    // Comparing the top rows is enough to show a scroll, without fixing how far one turn of the
    // wheel goes.
    EXPECT_NE(wheeled.front().Name, opened.front().Name) << "the wheel moved the board";

    const auto swiped = Rows(temp / "tournaments_board_page2.json", "BestBoard");
    ASSERT_FALSE(swiped.empty());
    EXPECT_TRUE(Find(swiped, "You")) << "the second board, centred on its own player row";
}

// The places whose gift popover shows, by the place number of its row.
std::vector<std::string> OpenPopovers(const std::filesystem::path& file) {
    std::ifstream in(file);
    const auto tree = nlohmann::json::parse(in);
    // Two passes are made because a row's place text may come before or after its popover in the
    // tree. The first keeps the path up to "/Gift", which is the row's own path; the second picks
    // the text of that row's "/Place" child.
    std::vector<std::string> rowsWithPopover;
    for (const auto& node : tree) {
        const std::string path = node.value("path", "");
        if (const auto at = path.find("/Gift/Popover/Card"); at != std::string::npos) {
            rowsWithPopover.push_back(path.substr(0, at));
        }
    }
    std::vector<std::string> places;
    for (const auto& node : tree) {
        const std::string path = node.value("path", "");
        for (const auto& row : rowsWithPopover) {
            if (path == row + "/Place") {
                places.push_back(node.value("text", ""));
            }
        }
    }
    return places;
}

TEST(TournamentsBoardGallery, AGiftOpensItsPopoverAnotherGiftTakesOverAndItClosesByItself) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "tournaments_board", "--headless", "--script", TALLYRUN_TOURNAMENTS_GIFTS_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(OpenPopovers(temp / "tournaments_gifts_top.json").empty());
    // Comparing the whole list also proves that no other popover is open, so in the next tree the
    // second place's must have closed when the third's opened.
    EXPECT_EQ(OpenPopovers(temp / "tournaments_gifts_open.json"), std::vector<std::string>{"2"});
    EXPECT_EQ(OpenPopovers(temp / "tournaments_gifts_second.json"), std::vector<std::string>{"3"})
        << "the third place's gift, pressed through the close catcher, took over";
    EXPECT_TRUE(OpenPopovers(temp / "tournaments_gifts_closed.json").empty()) << "closed after 5 s";
}

// The board with medals on places 1 to 3, the player's row highlighted,
// gifts on the prize places and the second place's popover open with its
// medal, drawn as the reviewed pictures show on a phone, a tablet in
// landscape and in Arabic.
TEST(TournamentsBoardGallery, TheBoardWithAnOpenPopoverDrawsAsReviewed) {
    const struct {
        const char* Golden;
        // Appended to the common arguments below; an empty list leaves the gallery at its default
        // size and language.
        std::vector<std::string> Arguments;
    } cases[] = {{"tournaments_board_phone.png", {}},
                 {"tournaments_board_tablet.png", {"--width", "1024", "--height", "768"}},
                 // Mirrored as the game's window: places on the right, names
                 // and scores read the right way round.
                 {"tournaments_board_arabic.png", {"--lang", "ar"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        // A new directory for each case, so a picture from the case before can't be taken for this
        // one's.
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "tournaments_board", "--headless", "--script",
                                              TALLYRUN_TOURNAMENTS_GIFTS_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        Corvane::Testing::ExpectPngMatchesGolden((temp / "tournaments_gifts.png").string(), c.Golden, 8, 150);
    }
    // The prizes strip is another page with a script of its own, so it needs a run outside the
    // loop.
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "tournaments_prizes", "--headless", "--script", TALLYRUN_TOURNAMENTS_PRIZES_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    Corvane::Testing::ExpectPngMatchesGolden((temp / "tournaments_prizes.png").string(),
                                             "tournaments_prizes_phone.png", 8, 150);
}

// The text of the shown object whose path ends with `suffix`.
std::string TextAt(const std::filesystem::path& file, const std::string& suffix) {
    // The first match in tree order wins, so the suffix must be long enough to single out one
    // object. An object shown without a text gives an empty string, while a missing one gives
    // "(not shown)"; tests compare with that reply to check that something is hidden.
    std::ifstream in(file);
    for (const auto& node : nlohmann::json::parse(in)) {
        if (node.value("path", "").ends_with(suffix)) {
            return node.value("text", "");
        }
    }
    return "(not shown)";
}

TEST(TournamentsPrizesGallery, TheStripShowsTheFirstThreeAndReplayMovesThePlayerOntoGold) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "tournaments_prizes", "--headless", "--script", TALLYRUN_TOURNAMENTS_PRIZES_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "change to place 1\n");
    const auto before = temp / "tournaments_prizes.json";
    EXPECT_EQ(TextAt(before, "Prizes/Silver/Name"), "You");
    // The name is broken as GetTwoLinesUsername does it: the first word on its own line and a
    // space after every later word, hence the one at the end.
    EXPECT_EQ(TextAt(before, "Prizes/Gold/Name"), "Anna\nMaria Lopez 1 ");
    EXPECT_EQ(TextAt(before, "Prizes/Gold/Score"), "2,480,000") << "grouped as the rows' scores";
    const auto after = temp / "tournaments_prizes_changed.json";
    // Both places are read again: the player has moved from silver to gold, and another name has
    // taken the silver place.
    EXPECT_EQ(TextAt(after, "Prizes/Gold/Name"), "You");
    EXPECT_EQ(TextAt(after, "Prizes/Silver/Name"), "kenji 2") << "a name that fits stays on one line";
}

// Shown objects whose last name is `name` (siblings of one name carry a rank).
int CountNamed(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file);
    int count = 0;
    for (const auto& node : nlohmann::json::parse(in)) {
        std::string last = node.value("path", "");
        // "Row/Gift[2]" becomes "Gift[2]" and then "Gift". A path without a slash stays whole,
        // because npos + 1 wraps round to 0, and a name without a bracket is likewise kept as it
        // is.
        last = last.substr(last.rfind('/') + 1);
        last = last.substr(0, last.find('['));
        // The names must be equal, not just end alike, so a "FlyGift" isn't counted as a "Gift".
        count += last == name ? 1 : 0;
    }
    return count;
}

TEST(TournamentsFlyGiftGallery, ReplayFliesAGiftToEachPrizeRowAndTheItemsGoOnceLanded) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "tournaments_flygift", "--headless", "--script", TALLYRUN_TOURNAMENTS_FLYGIFT_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "flight to 3 gifts\n");
    EXPECT_EQ(CountNamed(temp / "tournaments_flygift_flying.json", "FlyGift"), 3);
    // The same tree is read for both names: the flying items have to be gone and the rows' own
    // gifts have to be there.
    EXPECT_EQ(CountNamed(temp / "tournaments_flygift_landed.json", "FlyGift"), 0);
    EXPECT_EQ(CountNamed(temp / "tournaments_flygift_landed.json", "Gift"), 3)
        << "each prize row's gift shows";
}

// The tree file's entry at `path`, or null.
std::optional<nlohmann::json> Entry(const std::filesystem::path& file, const std::string& path) {
    std::ifstream in(file);
    // The parsed tree lives until the loop ends, so the entry is returned as a copy that the
    // caller can keep. The path has to match in full from the root, unlike the suffix that TextAt
    // takes.
    for (auto& node : nlohmann::json::parse(in)) {
        if (node.value("path", "") == path) {
            return node;
        }
    }
    return std::nullopt;
}

// Ends with a slash, so a window's path can follow directly. It is a plain pointer, so one side of
// each + has to be a std::string.
constexpr const char* Page = "TournamentsScreensPage/";

// The module's own windows in the gallery, played by their scripts: what
// each press did shows in the next tree.
TEST(TournamentsScreensGallery, TheLeaderboardsTabOpensTheBestBoardAndBackClosesTheScreen) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                                {"--page", "tournaments_leaderboards", "--headless",
                                                 "--script", TALLYRUN_TOURNAMENTS_LEADERBOARDS_SCRIPT},
                                                temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string strip =
        std::string(Page) + "TournamentsLeaderboards(Clone)/Body/Leaderboards/Pages/Strip/";
    EXPECT_TRUE(Entry(temp / "tournaments_leaderboards.json", strip + "LeaderboardPage/Viewport"));
    // Siblings of one name are told apart by a rank in brackets, and [1] is the second. Its
    // Viewport is absent in this tree and present in the one written after the tab was pressed.
    EXPECT_FALSE(Entry(temp / "tournaments_leaderboards.json", strip + "LeaderboardPage[1]/Viewport"))
        << "the best score's board is made when its tab opens";
    EXPECT_TRUE(Entry(temp / "tournaments_leaderboards_best.json", strip + "LeaderboardPage[1]/Viewport"));
    // The back button stands for the whole screen here: once the screen is closed, its path is no
    // longer in the tree.
    EXPECT_FALSE(Entry(temp / "tournaments_leaderboards_back.json",
                       std::string(Page) + "TournamentsLeaderboards(Clone)/BackButton"));
    // The screen opens before the page's canvas has its size: its board and
    // tabs still take the whole width (the board 8 in from either side).
    const auto pages = Entry(temp / "tournaments_leaderboards.json",
                             std::string(Page) + "TournamentsLeaderboards(Clone)/Body/Leaderboards/Pages");
    const auto board = Entry(temp / "tournaments_leaderboards.json", strip + "LeaderboardPage/Viewport");
    const auto tab =
        Entry(temp / "tournaments_leaderboards.json",
              std::string(Page) + "TournamentsLeaderboards(Clone)/Top/Tabs/Panel/Items/Tab(Clone)[0]");
    // The three entries are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(pages && board && tab);
    const float width = (*pages)["rect"]["width"].get<float>();
    // The 8 on either side make 16: pages 400 wide would need a board of 384, give or take 1, and
    // a tab wider than 180.
    EXPECT_NEAR((*board)["rect"]["width"].get<float>(), width - 16, 1);
    EXPECT_GT((*tab)["rect"]["width"].get<float>(), width / 2 - 20) << "two tabs share the bar";
    Corvane::Testing::ExpectPngMatchesGolden((temp / "tournaments_leaderboards.png").string(),
                                             "tournaments_gallery_leaderboards.png", 8, 150);
}

TEST(TournamentsScreensGallery, TheCalibrationScreensBackClosesItAndTheTutorialPagesThroughToItsClose) {
    Corvane::Tests::TempDirectory temp;
    // Not const, as the second run below is stored in it too. Both runs share the directory, which
    // works because their files have different names.
    auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                          {"--page", "tournaments_calibration", "--headless", "--script",
                                           TALLYRUN_TOURNAMENTS_CALIBRATION_SCRIPT},
                                          temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string calibration = std::string(Page) + "TournamentsCalibrationScreen(Clone)/";
    EXPECT_TRUE(Entry(temp / "tournaments_calibration.json", calibration + "Description"));
    EXPECT_FALSE(Entry(temp / "tournaments_calibration_back.json", calibration + "BackButton"));

    run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "tournaments_tutorial", "--headless", "--script", TALLYRUN_TOURNAMENTS_TUTORIAL_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string card = std::string(Page) + "TournamentsTutorialPopUp(Clone)/Card";
    EXPECT_TRUE(Entry(temp / "tournaments_tutorial.json", card));
    // The ok button is looked for in the tree of the last page, and the closed tree must then lack
    // the whole card.
    EXPECT_TRUE(Entry(temp / "tournaments_tutorial_last.json", card + "/Button/Ok")) << "the last page's ok";
    EXPECT_FALSE(Entry(temp / "tournaments_tutorial_closed.json", card));
}

// Each popup's button, pressed as often as it has pages, closes it and runs
// its close action.
TEST(TournamentsScreensGallery, ThePopupsButtonsCloseThemAndRunTheirCloseAction) {
    const struct {
        const char* Popup;
        const char* Button;
        // One press for each page of the popup. The medals popup is pressed three times, with 30
        // steps after each press before the next one or the final tree.
        int Presses;
        const char* Closed;
    } popups[] = {
        {"promotion", "TournamentsAvatarsPromotionPopUp(Clone)/Card/OkButton", 1,
         "promotion closed: the gifts fly\n"},
        {"medals", "TournamentsFinishedWithMedals(Clone)/Card/Buttons/MainButton", 3, "medals closed\n"},
        {"avatars", "TournamentsFinishedWithAvatars(Clone)/Card/Buttons/LaterButton", 2, "avatars closed\n"},
        {"next_time", "TournamentsNextTimePopUp(Clone)/Card/OkButton", 1, "next time closed\n"},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.Popup);
        Corvane::Tests::TempDirectory temp;
        // Written here rather than kept in a file, because the button and the number of presses
        // change with the popup.
        std::string script = "step 40\ntree shown.json\n";
        for (int i = 0; i < popup.Presses; ++i) {
            script += std::string("press ") + Page + popup.Button + "\nstep 30\n";
        }
        script += "tree closed.json\n";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program is started to read it.
        std::ofstream(temp / "popup.script") << script;
        const auto run =
            Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                       {"--page", "tournaments_popups", "--tournaments-popup", popup.Popup,
                                        "--headless", "--script", (temp / "popup.script").string()},
                                       temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // Proves that the button's path is right and the popup was open. Without this, a mistyped
        // path would pass the check on the closed tree.
        EXPECT_TRUE(Entry(temp / "shown.json", std::string(Page) + popup.Button));
        // Searched for within the output, so other printed lines are allowed.
        EXPECT_NE(run.Out.find(popup.Closed), std::string::npos) << run.Out;
        EXPECT_FALSE(Entry(temp / "closed.json", std::string(Page) + popup.Button));
    }
}

} // namespace

namespace {

// The pages read the sample bundle's texts, which the bundle names by path
// without the extension: each page shows them, not their keys, and draws as
// reviewed.
TEST(TournamentsScreensGallery, ThePagesShowTheBundlesTextsAndDrawAsReviewed) {
    const struct {
        const char* Page;
        const char* Popup;
        // Pairs of a path ending and the text expected there. TextAt compares endings, so the
        // page's own prefix is left out.
        std::vector<std::pair<std::string, std::string>> Texts;
        const char* Golden;
    } pages[] = {
        {"tournaments_calibration",
         nullptr,
         {{"TournamentsCalibrationScreen(Clone)/Header", "Calibration"},
          {"TournamentsCalibrationScreen(Clone)/Description",
           "<alpha=#FF>Play <color=#1E2A4A>3 games</color><alpha=#FF> to join the leaderboard"}},
         "tournaments_gallery_calibration.png"},
        {"tournaments_tutorial",
         nullptr,
         {{"TournamentsTutorialPopUp(Clone)/Card/Title", "How tournaments work"}},
         "tournaments_gallery_tutorial.png"},
        {"tournaments_popups",
         "promotion",
         {{"TournamentsAvatarsPromotionPopUp(Clone)/Card/Title", "Win a special avatar!"},
          {"TournamentsAvatarsPromotionPopUp(Clone)/Card/Description",
           "Finish in the top 3 of this board to win this avatar."}},
         "tournaments_gallery_promotion.png"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.Page);
        Corvane::Tests::TempDirectory temp;
        std::ofstream(temp / "page.script") << "step 40\nscreenshot page.png\ntree page.json\n";
        std::vector<std::string> arguments = {"--page", page.Page, "--headless", "--script",
                                              (temp / "page.script").string()};
        // A null popup means that the page takes no such option.
        if (page.Popup) {
            arguments.insert(arguments.end(), {"--tournaments-popup", page.Popup});
        }
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        for (const auto& [path, text] : page.Texts) {
            // The tree gives the text as it was set, with its colour and alpha tags, so the
            // expected string has to carry them too.
            EXPECT_EQ(TextAt(temp / "page.json", path), text);
        }
        Corvane::Testing::ExpectPngMatchesGolden((temp / "page.png").string(), page.Golden, 8, 150);
    }
}

} // namespace

namespace {

// The result card's animated face over the sample (the player fifth, last
// seen tenth): the page's button plays the move, drawn midway and at its
// end; offline, its retry button asks the server again.
TEST(TournamentsWidgetGallery, TheAnimatedFacePlaysTheMoveAndOfflineItsRetryAsksAgain) {
    const std::string card = "TournamentsWidgetPage/Root/TournamentsWidget/Faces/Animated/";
    Corvane::Tests::TempDirectory temp;
    // The first tree is written before the press, to show that the board is loaded and at rest.
    // The midway picture comes 50 steps after the press and the last one 110 steps after it, so
    // the timing of the move decides what both show.
    std::ofstream(temp / "move.script")
        << "step 30\ntree before.json\npress TournamentsWidgetPage/Root/PlayMove\n"
           "step 50\nscreenshot midway.png\nstep 60\nscreenshot end.png\n";
    auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "tournaments_widget", "--headless", "--script", (temp / "move.script").string()},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("the move plays"), std::string::npos) << run.Out;
    EXPECT_TRUE(Entry(temp / "before.json", card + "Board/Viewport"));
    // The loader's absence shows that the data has arrived; the offline part below expects the
    // same object to return after the retry.
    EXPECT_FALSE(Entry(temp / "before.json", card + "Loader"));
    Corvane::Testing::ExpectPngMatchesGolden((temp / "midway.png").string(),
                                             "tournaments_gallery_widget_move.png", 8, 150);
    Corvane::Testing::ExpectPngMatchesGolden((temp / "end.png").string(),
                                             "tournaments_gallery_widget_moved.png", 8, 150);

    // The stream lives to the end of the whole statement, so the path can be put in piece by piece
    // and the file is still closed before the run.
    std::ofstream(temp / "offline.script") << "step 30\nscreenshot offline.png\ntree offline.json\npress "
                                           << card << "NoInternet/RetryButton\nstep 2\ntree retried.json\n";
    run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                     {"--page", "tournaments_widget", "--tournaments-widget", "no_internet",
                                      "--headless", "--script", (temp / "offline.script").string()},
                                     temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto retry = Entry(temp / "offline.json", card + "NoInternet/RetryButton");
    // The width below is read through this entry, so it has to exist.
    ASSERT_TRUE(retry);
    // The label alone would need less, so the button takes its least width, 72.
    EXPECT_FLOAT_EQ((*retry)["rect"]["width"].get<float>(), 72) << "\"Retry\" is narrower than the least";
    EXPECT_NE(run.Out.find("retry: the server is asked again"), std::string::npos) << run.Out;
    // The tree is written just 2 steps after the press, while the request is still waiting for its
    // answer.
    EXPECT_TRUE(Entry(temp / "retried.json", card + "Loader")) << "the loader while the answer comes";
    Corvane::Testing::ExpectPngMatchesGolden((temp / "offline.png").string(),
                                             "tournaments_gallery_widget_no_internet.png", 8, 150);
}

// A page drawn once its first frames ran, with its tree beside it.
Corvane::Tests::ProgramOutcome DrawPage(const Corvane::Tests::TempDirectory& temp, const std::string& page,
                                        const std::vector<std::string>& options) {
    // The file names are fixed, so each call needs a directory of its own. The caller owns it and
    // must keep it until the picture and the tree have been read. The outcome is returned
    // unjudged, and the callers assert its exit code.
    std::ofstream(temp / "page.script") << "step 40\nscreenshot page.png\ntree page.json\n";
    std::vector<std::string> arguments = {"--page", page, "--headless", "--script",
                                          (temp / "page.script").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
}

// These lists live as long as the program, so the tables in the tests below can hold pointers to
// them.
const std::vector<std::string> TabletPortrait = {"--width", "768", "--height", "1024"};
const std::vector<std::string> Landscape = {"--width", "1024", "--height", "768"};
const std::vector<std::string> Arabic = {"--lang", "ar"};

// The calibration screen and the tutorial on a tablet, in landscape and in
// Arabic. In Arabic the window is mirrored as in the game and each text set
// in code is turned back once: its words read in order, its line the
// language's.
TEST(TournamentsScreensGallery, TheCalibrationAndTheTutorialDrawAsReviewedOnTabletsAndInArabic) {
    const struct {
        const char* Page;
        const std::vector<std::string>* Options;
        // Left empty for Arabic, where the picture alone is compared.
        std::pair<std::string, std::string> Text;
        const char* Golden;
    } cases[] = {
        {"tournaments_calibration",
         &TabletPortrait,
         {"TournamentsCalibrationScreen(Clone)/Header", "Calibration"},
         "tournaments_gallery_calibration_tablet.png"},
        {"tournaments_calibration",
         &Landscape,
         {"TournamentsCalibrationScreen(Clone)/Header", "Calibration"},
         "tournaments_gallery_calibration_landscape.png"},
        {"tournaments_calibration", &Arabic, {}, "tournaments_gallery_calibration_arabic.png"},
        {"tournaments_tutorial",
         &TabletPortrait,
         {"TournamentsTutorialPopUp(Clone)/Card/Title", "How tournaments work"},
         "tournaments_gallery_tutorial_tablet.png"},
        {"tournaments_tutorial",
         &Landscape,
         {"TournamentsTutorialPopUp(Clone)/Card/Title", "How tournaments work"},
         "tournaments_gallery_tutorial_landscape.png"},
        {"tournaments_tutorial", &Arabic, {}, "tournaments_gallery_tutorial_arabic.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        const auto run = DrawPage(temp, c.Page, *c.Options);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // An empty ending would match the first entry in the tree, and an unrelated text would be
        // compared with an empty string.
        if (!c.Text.first.empty()) {
            EXPECT_EQ(TextAt(temp / "page.json", c.Text.first), c.Text.second);
        }
        Corvane::Testing::ExpectPngMatchesGolden((temp / "page.png").string(), c.Golden, 8, 150);
    }
}

// The tutorial's pages picture a cup instead of the stars when the module's
// settings say so, on a phone, a tablet, in landscape and in Arabic; the
// first page reads the settings' first description.
TEST(TournamentsScreensGallery, TheTutorialPagesShowTheCupWhenTheSettingsAskForIt) {
    const std::vector<std::string> cup = {"--tournaments-tutorial", "cup"};
    // Takes the options by value, so the shared lists stay as they are and the cup option is added
    // to a copy.
    const auto with = [&cup](std::vector<std::string> options) {
        options.insert(options.end(), cup.begin(), cup.end());
        return options;
    };
    const struct {
        std::vector<std::string> Options;
        const char* Golden;
    } cases[] = {
        {cup, "tournaments_gallery_tutorial_cup.png"},
        {with(TabletPortrait), "tournaments_gallery_tutorial_cup_tablet.png"},
        {with(Landscape), "tournaments_gallery_tutorial_cup_landscape.png"},
        {with(Arabic), "tournaments_gallery_tutorial_cup_arabic.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        const auto run = DrawPage(temp, "tournaments_tutorial", c.Options);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // True just for the phone: its options are the two cup arguments alone, while the tablet
        // and landscape cases have six and the Arabic one four. The English sentence is therefore
        // looked for in that one run.
        if (c.Options.size() == cup.size()) {
            EXPECT_EQ(TextAt(temp / "page.json", "TutorialPage(Clone)[0]/Text"),
                      "Win games while the tournament runs to earn points.");
        }
        Corvane::Testing::ExpectPngMatchesGolden((temp / "page.png").string(), c.Golden, 8, 150);
    }
}

// The player passed the second place since the board was last seen: it
// opens with the lift, the two rows' places cross-fading (the player's plain
// number to the gold medal, the passed row's medal to its number), drawn
// mid-fade and at rest on a phone, a tablet, in landscape and in Arabic; at
// rest the player's own row (the stand-in gone) leads the board.
TEST(TournamentsScreensGallery, ARankChangeCrossFadesThePlacesWithTheLiftAndRestsOnTheNewOrder) {
    const std::vector<std::string> move = {"--tournaments-move", "medal"};
    const auto with = [&move](std::vector<std::string> options) {
        options.insert(options.end(), move.begin(), move.end());
        return options;
    };
    const struct {
        std::vector<std::string> Options;
        const char* Name;
    } cases[] = {
        {move, "phone"},
        {with(TabletPortrait), "tablet"},
        {with(Landscape), "landscape"},
        {with(Arabic), "arabic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Corvane::Tests::TempDirectory temp;
        // The steps add up: mid.png is taken after step 4, during the fade, and rest.png and the
        // tree after step 300, when the move is over. A change to the length of the animation can
        // make either of them show the wrong moment.
        std::ofstream(temp / "move.script")
            << "step 4\nscreenshot mid.png\nstep 296\nscreenshot rest.png\ntree rest.json\n";
        std::vector<std::string> arguments = {"--page", "tournaments_leaderboards", "--headless", "--script",
                                              (temp / "move.script").string()};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // The player's pointer text is the language's own in Arabic.
        if (std::string(c.Name) != "arabic") {
            // Rows adds "/Content/Row" to this, so the path goes down to the viewport, the parent
            // of the content.
            const auto rows = Rows(temp / "rest.json", "LeaderboardPage/Viewport");
            // Index 0 is the top row, the place the player has just reached.
            EXPECT_EQ(Find(rows, "You"), std::optional<std::size_t>(0));
        }
        // The case's name is part of the golden names: "phone" is compared with
        // tournaments_gallery_rank_change_phone_mid.png and its _rest.png. Renaming a case means
        // renaming its pictures.
        const std::string golden = std::string("tournaments_gallery_rank_change_") + c.Name;
        Corvane::Testing::ExpectPngMatchesGolden((temp / "mid.png").string(), golden + "_mid.png", 8, 150);
        Corvane::Testing::ExpectPngMatchesGolden((temp / "rest.png").string(), golden + "_rest.png", 8, 150);
    }
}

// The menu strip's banner views, plain and round, running and finished, on
// a phone, a tablet and in Arabic: the countdown to the sample's end two
// days and five hours away, the score with the language's separators, the
// badge on the running cards, no countdown but the results awaited on the
// finished ones.
TEST(TournamentsBannerGallery, ThePlainAndTheRoundViewShowTheirRunningAndFinishedLooks) {
    const struct {
        // Null stands for the default size and language, and an empty list is passed on in its
        // place.
        const std::vector<std::string>* Options;
        // Null in the Arabic case, which turns off the text checks; the badges and the picture are
        // still compared there.
        const char* Countdown;
        // This is TextAt's reply for an object that isn't in the tree, so the finished views are
        // expected to have no timer at all.
        const char* Finished;
        const char* Golden;
    } cases[] = {
        {nullptr, "2d 05h", "(not shown)", "tournaments_gallery_banner_phone.png"},
        {&Landscape, "2d 05h", "(not shown)", "tournaments_gallery_banner_tablet.png"},
        {&Arabic, nullptr, nullptr, "tournaments_gallery_banner_arabic.png"},
    };
    const std::string banners = "TournamentsBannerPage/Banners/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        const auto run =
            DrawPage(temp, "tournaments_banner", c.Options ? *c.Options : std::vector<std::string>{});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // Two views in two states. The ending of the slot's name tells the running ones from the
        // finished ones, so a renamed slot must keep that ending.
        for (const char* slot : {"PlainRunning", "RoundRunning", "PlainFinished", "RoundFinished"}) {
            const std::string view = banners + slot + "/TournamentsBannerView(Clone)/";
            const bool running = std::string_view(slot).ends_with("Running");
            // Both directions are checked: a running view without a badge fails, and so does a
            // finished view with one.
            EXPECT_EQ(Entry(temp / "page.json", view + "Badge").has_value(), running) << slot;
            if (c.Countdown) {
                // "2d 05h" is the countdown's usual form of two units, the smaller with two
                // digits.
                EXPECT_EQ(TextAt(temp / "page.json", view + "Timer"), running ? c.Countdown : c.Finished)
                    << slot;
                EXPECT_EQ(TextAt(temp / "page.json", view + "FinishedState/WaitingResults"),
                          running ? "(not shown)" : "Waiting for the results")
                    << slot;
                // Expected on all four views, since the score stays when the tournament is
                // finished.
                EXPECT_EQ(TextAt(temp / "page.json", view + "Score"), "Score: 12,345") << slot;
            }
        }
        Corvane::Testing::ExpectPngMatchesGolden((temp / "page.png").string(), c.Golden, 8, 150);
    }
}

} // namespace
