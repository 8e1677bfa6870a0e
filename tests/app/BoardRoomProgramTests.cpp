// The board under the game window in the running game, pressed through its
// buttons from headless scripts: the room the advert banner and the toolbar
// leave it, its scroll buttons, drags and the add hand on a long board.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Start =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 120\n";

// A first game of `rows` full rows, cell `i` showing `digit(i)`.
template <typename Digit> std::string Board(int rows, Digit digit) {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    for (int i = 0; i < rows * 9; ++i) {
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), digit(i), false, 0));
    }
    const BoardData board(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                          MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(board, 5);
}

// Nines and sevens with one "1 9" pair at the start.
std::string LongBoard(int rows) {
    return Board(rows, [](int i) -> std::uint8_t { return i == 0 ? 1 : (i % 2 ? 9 : 7); });
}

// No two cells that touch, across rows and corners included, are equal or
// make ten: rows of "1 2 1 2 ..." and "3 4 3 4 ..." in turn.
std::string NoPairsBoard(int rows) {
    return Board(
        rows, [](int i) -> std::uint8_t { return static_cast<std::uint8_t>((i / 9) % 2 * 2 + 1 + i % 2); });
}

class BoardRoomProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    void Prepare(int rows, const nlohmann::json& host, nlohmann::json config = nlohmann::json::object()) {
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        fs::create_directories(data / "native");
        config["first_session_enabled"] = 1;
        if (!config.contains("first_session_field"))
            config["first_session_field"] = LongBoard(rows);
        std::ofstream(data / "native" / "remote_config.json") << config.dump();
        if (!host.is_null())
            std::ofstream(data / "native" / "host.json") << host.dump();
    }
};

const std::string View = "WindowsCanvas/GameWindowView(Clone)/";
const std::string Viewport = "BoardCanvas/BoardArea/TouchArea";

struct Rect {
    double X, Y, Width, Height;
    double Top() const { return Y + Height; }
};

Rect RectOf(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* entry = Corvane::Tallyrun::Testing::Find(tree, path);
    if (!entry) {
        ADD_FAILURE() << path << " is not shown";
        return {};
    }
    const auto& r = (*entry)["rect"];
    return {r["x"].get<double>(), r["y"].get<double>(), r["width"].get<double>(), r["height"].get<double>()};
}

// The board's window stands between the toolbar (on the banner) and the
// score panels: no row hides under either.
void ExpectBoardInItsRoom(const nlohmann::json& tree) {
    const Rect board = RectOf(tree, Viewport);
    const Rect toolbar = RectOf(tree, View + "Toolbar");
    const Rect banner = RectOf(tree, "DesktopBanner/Strip");
    const Rect scores = RectOf(tree, View + "TopContainerScore");
    EXPECT_GE(toolbar.Y, banner.Top() - 0.5);
    EXPECT_GE(board.Y, toolbar.Top() - 0.5);
    EXPECT_LE(board.Top(), scores.Y + 0.5);
    EXPECT_GT(board.Height, 100);
}

TEST_F(BoardRoomProgram, WithTheBannerTheBoardStandsAboveTheToolbar) {
    const struct {
        const char* name;
        int width, height;
    } sizes[] = {{"phone", 375, 667}, {"tablet", 768, 1024}, {"landscape tablet", 1024, 768}};
    Prepare(40, {{"banner", true}});
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        fs::remove_all(data / "persistent");
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        Run(Start + Tree("room.json"), size.width, size.height);
        ExpectBoardInItsRoom(Read("room.json"));
    }
}

// The settings window hides the banner and its close shows it again.
TEST_F(BoardRoomProgram, ABannerShownAndHiddenTenTimesLeavesTheBoardInPlace) {
    Prepare(40, {{"banner", true}});
    std::string script = Start + Tree("before.json");
    for (int i = 0; i < 10; ++i) {
        script += "press " + View + "NavigationBar/Settings\nstep 30\nkey escape\nstep 30\n";
    }
    Run(script + "step 30\n" + Tree("after.json"));
    const auto before = Read("before.json");
    const auto after = Read("after.json");
    ExpectBoardInItsRoom(after);
    const Rect was = RectOf(before, Viewport);
    const Rect is = RectOf(after, Viewport);
    EXPECT_EQ(is.Y, was.Y);
    EXPECT_EQ(is.Height, was.Height);
}

// With the dragging select a drag from an open cell selects, so the buttons
// at the toolbar's end scroll the board a step of six cell sides.
TEST_F(BoardRoomProgram, OnALongBoardTheScrollButtonsScrollSixRows) {
    Prepare(40, nullptr, {{"drag_select_enabled", 1}});
    const std::string buttons = View + "Toolbar/ScrollButtons/";
    Run(Start + Tree("top.json") + "press " + buttons + "Down\nstep 30\n" + Tree("down.json") + "press " +
        buttons + "Up\nstep 30\n" + Tree("up.json"));
    const auto top = Read("top.json");
    const auto down = Read("down.json");
    const auto up = Read("up.json");
    const std::string content = Viewport + "/ScrollContent";
    const double side = RectOf(top, content + "/ScrollCellsContent/CellView(Clone)[0]").Height;
    ASSERT_GT(side, 10);
    EXPECT_EQ(Corvane::Tallyrun::Testing::Find(top, buttons + "Up"), nullptr);
    EXPECT_NE(Corvane::Tallyrun::Testing::Find(top, buttons + "Down"), nullptr);
    EXPECT_NEAR(RectOf(down, content).Y - RectOf(top, content).Y, 6 * side, 0.5);
    EXPECT_NE(Corvane::Tallyrun::Testing::Find(down, buttons + "Up"), nullptr);
    EXPECT_NEAR(RectOf(up, content).Y, RectOf(top, content).Y, 0.5);
}

// Without it a drag anywhere scrolls, and the buttons stay hidden.
TEST_F(BoardRoomProgram, WithoutTheDraggingSelectTheScrollButtonsStayHidden) {
    Prepare(40, nullptr);
    Run(Start + Tree("top.json"));
    EXPECT_EQ(Corvane::Tallyrun::Testing::Find(Read("top.json"), View + "Toolbar/ScrollButtons/Down"),
              nullptr);
}

struct Point {
    double X, Y;
};
Point Centre(const Rect& r) {
    return {r.X + r.Width / 2, r.Y + r.Height / 2};
}
std::string At(Point p) {
    return std::to_string(static_cast<int>(p.X)) + " " + std::to_string(static_cast<int>(p.Y));
}

const std::string Content = Viewport + "/ScrollContent";
const std::string FirstCell = Content + "/ScrollCellsContent/CellView(Clone)[0]";
const std::string SecondCell = Content + "/ScrollCellsContent/CellView(Clone)[1]";
const std::string Score = View + "TopContainerScore/ScoresAndStage/ScoreContainer/Score/ScoreText";

std::string TextOf(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* entry = Corvane::Tallyrun::Testing::Find(tree, path);
    return entry ? entry->value("text", "") : "(not shown)";
}

// Where the first two cells ("1" and "9") stand on a 375 x 667 screen at the
// board's top; each test checks it in its own tree, as a game without a move
// is started anew and a later run could not go on with it.
const Point FirstCellAt{22, 516};
const Point SecondCellAt{63, 516};

void ExpectFirstCellsAt(const nlohmann::json& tree) {
    for (const auto& [path, at] : {std::pair{FirstCell, FirstCellAt}, std::pair{SecondCell, SecondCellAt}}) {
        const Point centre = Centre(RectOf(tree, path));
        EXPECT_NEAR(centre.X, at.X, 3) << path;
        EXPECT_NEAR(centre.Y, at.Y, 3) << path;
    }
}

// A resize mid-game lays the board out anew, cells included, in the new
// window's board area; through a tiny window and back it is as it was and
// its first pair still plays.
TEST_F(BoardRoomProgram, AResizeMidGameRelaysTheBoardAndKeepsItPlayable) {
    Prepare(40, nullptr);
    Run(Start + Tree("started.json"), 768, 1024);
    fs::remove_all(data);
    Prepare(40, nullptr);
    Run(Start + Tree("phone.json") + "resize 768 1024\nstep 5\n" + Tree("tablet.json") +
        "resize 100 100\nstep 5\nresize 375 667\nstep 5\n" + Tree("back.json") + "tap " + At(FirstCellAt) +
        "\nstep 2\ntap " + At(SecondCellAt) + "\nstep 200\n" + Tree("played.json"));
    const auto phone = Read("phone.json");
    const auto tablet = Read("tablet.json");
    const auto back = Read("back.json");
    ExpectFirstCellsAt(phone);
    EXPECT_GT(RectOf(tablet, FirstCell).Width, 1.4 * RectOf(phone, FirstCell).Width) << "the cells grew";
    // To a tablet's, as in a window started at that size: the window took
    // the tablet's shape, so it is one.
    EXPECT_NEAR(RectOf(tablet, FirstCell).Width, RectOf(Read("started.json"), FirstCell).Width, 0.5);
    EXPECT_NEAR(RectOf(tablet, Viewport).Width, 768, 1);
    EXPECT_LE(RectOf(tablet, Viewport).Top(), RectOf(tablet, View + "TopContainerScore").Y + 0.5);
    EXPECT_GE(RectOf(tablet, Viewport).Y, RectOf(tablet, View + "Toolbar").Top() - 0.5);
    for (const std::string& path : {Viewport, FirstCell}) {
        SCOPED_TRACE(path);
        const Rect was = RectOf(phone, path);
        const Rect is = RectOf(back, path);
        EXPECT_NEAR(is.Y, was.Y, 0.5);
        EXPECT_NEAR(is.Width, was.Width, 0.5);
        EXPECT_NEAR(is.Height, was.Height, 0.5);
    }
    EXPECT_EQ(TextOf(back, Score), "0");
    const std::string played = TextOf(Read("played.json"), Score);
    EXPECT_NE(played, "0") << "the pair 1 9 scored";
    EXPECT_NE(played, "(not shown)");
}

// With the dragging select a drag from an open cell selects (the pair
// plays) without scrolling; the wheel over the board scrolls it, and so
// does a drag from the empty rows below the last.
TEST_F(BoardRoomProgram, ADragFromACellSelectsTheWheelAndADragFromEmptySpaceScroll) {
    Prepare(40, nullptr, {{"drag_select_enabled", 1}});
    // At the bottom the empty rows below the last fill the board's lowest
    // 80 px (from y 85 on this screen): a drag down from there, which may
    // leave the board.
    const Point below{187, 120};
    Run(Start + Tree("top.json") + "drag " + At(FirstCellAt) + " " + At(SecondCellAt) + " 6\nstep 200\n" +
        Tree("dragged.json") + "wheel 187 300 -3\nstep 30\n" + Tree("wheeled.json") +
        "wheel 187 300 -400\nstep 30\n" + Tree("bottom.json") + "drag " + At(below) + " " +
        At({below.X, below.Y - 100}) + " 8\nstep 30\n" + Tree("scrolled.json"));
    const auto top = Read("top.json");
    const auto dragged = Read("dragged.json");
    const auto bottom = Read("bottom.json");
    ExpectFirstCellsAt(top);
    EXPECT_NEAR(RectOf(top, Viewport).Y, 85, 0.5);
    const std::string score = TextOf(dragged, Score);
    EXPECT_NE(score, "0") << "the drag selected the pair";
    EXPECT_NE(score, "(not shown)");
    EXPECT_NEAR(RectOf(dragged, Content).Y, RectOf(top, Content).Y, 0.5) << "and did not scroll";
    EXPECT_GT(RectOf(Read("wheeled.json"), Content).Y, RectOf(dragged, Content).Y + 10)
        << "the wheel scrolled";
    EXPECT_GT(RectOf(bottom, Content).Y, RectOf(dragged, Content).Y + 500) << "to the bottom";
    for (const auto& entry : bottom) {
        const std::string path = entry.value("path", "");
        if (path.find("/CellView(Clone)[") != std::string::npos && path.ends_with("]")) {
            const auto& r = entry["rect"];
            const bool inside = below.X >= r["x"].get<double>() &&
                                below.X <= r["x"].get<double>() + r["width"].get<double>() &&
                                below.Y >= r["y"].get<double>() &&
                                below.Y <= r["y"].get<double>() + r["height"].get<double>();
            EXPECT_FALSE(inside) << "the drag starts on " << path;
        }
    }
    EXPECT_LT(RectOf(Read("scrolled.json"), Content).Y, RectOf(bottom, Content).Y - 10)
        << "the drag from below the last row moved the content back towards the top rows";
}

// With the add button after the last cell and no pair on a long board, the
// hand points at the hint; the hint pressed, the board first scrolls its
// last row (and the add button after it) into view, and only once the
// board stands still does the second hand come to the add button, where it
// points after its delay.
TEST_F(BoardRoomProgram, TheAddHandWaitsForTheBoardToScrollToTheAddButton) {
    Prepare(40, nullptr, {{"new_hint_button_type", 2}, {"first_session_field", NoPairsBoard(40)}});
    const std::string add = Content + "/ScrollCellsContent/AddOnBoard/AddButton";
    const std::string hand = Content + "/ScrollCellsContent/AddOnBoard/Hand2";
    constexpr int Samples = 20;
    std::string script =
        Start + Tree("before.json") + "press " + View + "Toolbar/HintTabPosition/HintButton\n";
    for (int i = 0; i < Samples; ++i) {
        // Every other frame while the board scrolls, then past the hand's delay.
        script += (i < 10 ? "step 2\n" : "step 30\n") + Tree(("t" + std::to_string(i) + ".json").c_str());
    }
    Run(script);
    const auto before = Read("before.json");
    EXPECT_NE(Corvane::Tallyrun::Testing::Find(before, View + "Hands/Hand"), nullptr)
        << "the hand points at the hint";
    EXPECT_LT(RectOf(before, add).Top(), 0) << "the add button starts off screen";
    std::vector<double> ys{RectOf(before, Content).Y};
    std::optional<int> handCame;
    for (int i = 0; i < Samples; ++i) {
        const auto tree = Read(("t" + std::to_string(i) + ".json").c_str());
        ys.push_back(RectOf(tree, Content).Y);
        if (!handCame && Corvane::Tallyrun::Testing::Find(tree, hand)) {
            handCame = i;
        }
    }
    ASSERT_TRUE(handCame);
    // ys[0] is before the press, ys[i + 1] sample i's.
    const std::size_t came = static_cast<std::size_t>(*handCame) + 1;
    EXPECT_GT(ys[came] - ys.front(), 1000) << "the board scrolled down first";
    for (std::size_t i = came + 1; i < ys.size(); ++i) {
        EXPECT_NEAR(ys[i], ys[i - 1], 0.01)
            << "the board still scrolled once the hand came (sample " << i - 1 << ")";
    }
    const auto last = Read(("t" + std::to_string(Samples - 1) + ".json").c_str());
    const Rect button = RectOf(last, add);
    const Rect pointer = RectOf(last, hand);
    EXPECT_GE(button.Y, 0);
    EXPECT_LE(button.Top(), 667);
    EXPECT_GT(pointer.Width, 10) << "the hand points";
    EXPECT_NEAR(Centre(pointer).X, Centre(button).X, 40);
    EXPECT_NEAR(Centre(pointer).Y, Centre(button).Y, 40);
}

// A tablet turned either way mid-game keeps its scroll buttons: after the
// turn the down button shows and scrolls the board six rows.
TEST_F(BoardRoomProgram, AfterATabletTurnsTheScrollButtonsScrollSixRows) {
    const struct {
        const char* Name;
        int Width, Height;
    } starts[] = {{"landscape first", 1024, 768}, {"portrait first", 768, 1024}};
    const std::string down = View + "Toolbar/ScrollButtons/Down";
    for (const auto& start : starts) {
        SCOPED_TRACE(start.Name);
        fs::remove_all(data);
        Prepare(40, nullptr, {{"drag_select_enabled", 1}});
        Run(Start + "resize " + std::to_string(start.Height) + " " + std::to_string(start.Width) +
                "\nstep 30\n" + Tree("turned.json") + "press " + down + "\nstep 30\n" + Tree("down.json"),
            start.Width, start.Height);
        const auto turned = Read("turned.json");
        const auto scrolled = Read("down.json");
        ASSERT_NE(Corvane::Tallyrun::Testing::Find(turned, down), nullptr);
        EXPECT_NEAR(RectOf(turned, Viewport).Width + RectOf(turned, Viewport).X * 2, start.Height, 1)
            << "the board stands in the turned screen";
        const double side = RectOf(turned, FirstCell).Height;
        EXPECT_NEAR(RectOf(scrolled, Content).Y - RectOf(turned, Content).Y, 6 * side, 0.5);
    }
}

} // namespace
