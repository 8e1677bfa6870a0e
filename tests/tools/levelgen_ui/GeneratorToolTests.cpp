/*
 * Drives the level generator's screen as a user would and checks the model and the widgets behind
 * it. The fixture builds a GeneratorTool on a headless screen with a stub in place of the
 * play-testing bot, so win rates are known in advance. Run feeds pointer and key events to the
 * harness as a text script, pumps queued work and steps frames; after that the tests read
 * Tool->Model() for state and Tool->Screen() for what is displayed. Pointer positions come from
 * the laid-out widgets through Centre and At. The last test goes through the command-line entry
 * point instead.
 */
#include "board/BoardFixture.h"
#include "core/runtime/CTime.h"
#include "engine/Clipboard.h"
#include "engine/Cursor.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/GoldenImage.h"
#include "tools/ToolsFixture.h"
#include "tools/levelgen/ui/BoardCellStyle.h"
#include "tools/levelgen/ui/DragResize.h"
#include "tools/levelgen/ui/GeneratorBoardView.h"
#include "tools/levelgen/ui/GeneratorCellView.h"
#include "tools/levelgen/ui/GeneratorControlsPanelView.h"
#include "tools/levelgen/ui/GeneratorDialogView.h"
#include "tools/levelgen/ui/GeneratorLogsPanelView.h"
#include "tools/levelgen/ui/GeneratorTool.h"
#include "tools/levelgen/ui/IntField.h"
#include "tools/levelgen/ui/LevelGenUiProgram.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Tools::LevelGen;
using Corvane::Core::Tasks::Task;
using Engine::Vector2;
using ToolsTests::TempDirectory;
using RunResults = GeneratorTestsRunner::RunResults;
namespace PlayTest = Corvane::Tallyrun::Tools::PlayTest;

// The repository's assets, where the shipped board style is.
std::filesystem::path Assets() {
    return TALLYRUN_ASSETS;
}

// The harness opens a window of this size, and the log panel's right edge is checked against
// ScreenWidth. The session picture is drawn at this size too, so a change here also needs a new
// reference picture.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 720;

// Wins `percent` of every run's games.
GeneratorTestsRunner::BotRunner WinningBot(int percent) {
    // Captured by value, because the tool keeps the returned runner long after this call has
    // ended.
    return [percent](const Gameplay::BoardModel&, int tries, int adds,
                     PlayTest::PlayTestRunner::GamesProgress, Core::Tasks::CancellationToken) {
        RunResults results;
        for (int i = 0; i < tries; ++i) {
            // The wins come first and the comparison stays in integers: 95 percent of 100 tries
            // makes games 0 to 94 wins. A share that is not whole is rounded up, so 50 percent of
            // 3 tries gives 2 wins.
            results.push_back(ToolsTests::Game(i * 100 < percent * tries, adds));
        }
        // The task is complete from the start. Progress is not reported and the cancellation token
        // is not looked at, so no test has to wait for a bot.
        return Task<RunResults>::FromResult(std::move(results));
    };
}

// A rect on the screen (origin bottom-left): the tool's canvas draws one
// unit to a pixel over the screen.
Engine::Rect ScreenRect(const Engine::RectTransform& rect) {
    // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// Gives the point in the same screen pixels that the pointer commands of a script take, so a test
// can aim at a widget without knowing the layout.
Vector2 Centre(const Engine::Component& part) {
    const Engine::Rect r = ScreenRect(*part.rectTransform());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The order of the members matters: Style is loaded before the constructor body hands it to the
// tool, and Tool stands after Harness so that it would also be destroyed before it.
struct ToolFixture : ::testing::Test {
    TempDirectory Dir;
    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(ScreenWidth, ScreenHeight, 96)};
    std::shared_ptr<const GeneratorCellStyle> Style = LoadBoardCellStyle(Assets());
    std::unique_ptr<GeneratorTool> Tool;

    ToolFixture() {
        GeneratorTool::Options options;
        options.BotRunner = WinningBot(95);
        options.Layout.CellStyle = Style;
        Tool = std::make_unique<GeneratorTool>(std::move(options));
        // Frames pass before the test body starts, so the tool has been updated on the screen by
        // the time positions are read.
        Harness.Step(2);
    }
    ~ToolFixture() override {
        // Pumped before the reset, so that whatever runs here still finds the tool alive.
        ToolsTests::Pump();
        Tool.reset();
    }
    // View and model share one index, counted row by row with nine cells to a row: 13 is row 1,
    // column 4, counting both from 0.
    GeneratorCellView& CellView(int i) { return *Tool->Screen().Cells[static_cast<std::size_t>(i)]; }
    GeneratorCellModel& Cell(int i) { return Tool->Model().Board().Cell(i); }
    const GeneratorControlsPanelView::Parts& Controls() { return Tool->Screen().Controls->GetParts(); }
    std::string Label(const Engine::TextComponent* label) { return label->text(); }
    void Run(const std::string& script) {
        std::istringstream in(script);
        // A failed ASSERT leaves Run but not the test that called it, so the script is printed to
        // show which step went wrong.
        ASSERT_TRUE(Harness.RunScript(in)) << script;
        // Work queued by the script is finished first and then shown by the frames, so callers can
        // check model and widgets right after Run.
        ToolsTests::Pump();
        Harness.Step(2);
    }
    // Needs at least one entry in the log; back() on an empty list is undefined.
    const GeneratorLogger::LogEntry& LastEntry() { return Tool->Model().Logger().Entries().back(); }
};

// std::to_string writes six decimals, so a centre between two pixels keeps its fraction: {640,
// 360.5} becomes "640.000000 360.500000".
std::string At(Vector2 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

TEST_F(ToolFixture, TheGridTakesItsSizeFromTheScreen) {
    EXPECT_EQ(Tool->Model().Board().Width(), 9);
    EXPECT_EQ(Tool->Model().Board().Height(), 12);
    EXPECT_EQ(Tool->Screen().Cells.size(), 9u * 12u);
}

TEST_F(ToolFixture, CellsShowTheirStateAndTheLabelCountsThem) {
    const auto& style = Style;
    // Digit n has its sprite at index n - 1, so 7 is at 6. Without this check a missing sprite
    // would make the comparison below one of null with null.
    ASSERT_TRUE(style->Digits[6]);
    auto* board = Tool->Screen().Board;
    auto* label = board->gameObject()->GetComponentInChildren<Engine::TextComponent>();
    EXPECT_EQ(Label(label), "Active cells: 0");
    // Zero is a number without a digit, while std::nullopt, used further down, takes the number
    // away. Both leave the digit hidden.
    Cell(0).SetNumber(std::uint8_t{0});
    Cell(1).SetNumber(std::uint8_t{7});
    Harness.Step();
    // The sprite a cell shows, or null when it shows no digit.
    const auto digitShown = [this](int i) -> const Engine::Sprite* {
        // The search has to include inactive objects: a cell without a digit has its image
        // switched off, and the lookup would otherwise find nothing to dereference.
        auto* image = CellView(i).gameObject()->GetComponentInChildren<Engine::Image>(true);
        return image->gameObject()->activeSelf() ? image->sprite() : nullptr;
    };
    const auto background = [this](int i) {
        return CellView(i).transform()->GetChild(0)->gameObject()->GetComponent<Engine::Graphic>()->color();
    };
    EXPECT_EQ(digitShown(0), nullptr); // the placeholder: background only
    EXPECT_EQ(background(0), style->DefaultBackgroundColor);
    EXPECT_EQ(digitShown(1), style->Digits[6].get());
    Cell(1).SetNumber(std::nullopt);
    // No frame is stepped after the change, so the view has to follow the model at once.
    EXPECT_EQ(digitShown(1), nullptr);

    // A click toggles; a drag with the button held paints every cell it enters.
    Run("tap " + At(Centre(CellView(4))) + "\n");
    EXPECT_TRUE(Cell(4).IsActive());
    Run("tap " + At(Centre(CellView(4))) + "\n");
    EXPECT_FALSE(Cell(4).IsActive());
    // The button goes down outside the grid, so cell 9 is painted by being entered and not by
    // being pressed.
    const Vector2 from = Centre(CellView(9)) - Vector2{30, 0}; // just left of the grid
    Run("drag " + At(from) + " " + At(Centre(CellView(13))) + " 20\n");
    for (int i = 9; i <= 13; ++i) {
        EXPECT_TRUE(Cell(i).IsActive()) << i;
    }
    EXPECT_FALSE(Cell(14).IsActive());
    // These are cells 9 to 13. Cell 4 was toggled off again, and giving cells 0 and 1 numbers did
    // not make them active.
    EXPECT_EQ(Label(label), "Active cells: 5");
    EXPECT_EQ(background(9), style->SelectedBackgroundColor);
    // A drag that starts on a cell paints that cell as well.
    Run("drag " + At(Centre(CellView(18))) + " " + At(Centre(CellView(20))) + " 20\n");
    for (int i = 18; i <= 20; ++i) {
        EXPECT_TRUE(Cell(i).IsActive()) << i;
    }
    // Cell 17 ends the row above and 21 is the next cell in the same row, so the paint neither ran
    // over the end nor wrapped.
    EXPECT_FALSE(Cell(17).IsActive());
    EXPECT_FALSE(Cell(21).IsActive());
}

TEST_F(ToolFixture, WithoutDigitSpritesTheDigitsAreText) {
    // The old tool goes first. Assigning the new one directly would build it while the old one was
    // still on the same harness.
    Tool.reset();
    GeneratorTool::Options options;
    options.Layout.CellStyle = PlainCellStyle();
    Tool = std::make_unique<GeneratorTool>(std::move(options));
    Cell(2).SetNumber(std::uint8_t{4});
    Cell(3).SetNumber(std::uint8_t{0});
    const auto text = [this](int i) {
        auto* label = CellView(i).gameObject()->GetComponentInChildren<Engine::TextComponent>(true);
        // A switched-off label counts as empty text, so the zero below passes whether the view
        // hides the label or clears it.
        return label->gameObject()->activeSelf() ? label->text() : std::string();
    };
    EXPECT_EQ(text(2), "4");
    EXPECT_EQ(text(3), "");
}

TEST_F(ToolFixture, TheDialogHidesBeforeItsActionAndDropsItsListeners) {
    GeneratorDialogView& dialog = *Tool->Screen().Dialog;
    std::vector<std::string> seen;
    // The first child is what appears and disappears; the dialog object itself is not what the
    // test watches.
    const auto* shade = dialog.transform()->GetChild(0)->gameObject();
    // The callback looks at the shade when it runs, so a plain "confirm" in the list proves that
    // the dialog was hidden before the action started.
    Tool->Model().Dialog().Show(
        "Sure?", [&] { seen.push_back(shade->activeSelf() ? "confirm while shown" : "confirm"); },
        [&] { seen.push_back("deny"); });
    EXPECT_TRUE(shade->activeSelf());
    auto buttons = shade->GetComponentsInChildren<Engine::Button>();
    ASSERT_EQ(buttons.size(), 2u);
    Engine::Button* confirm = buttons[0];
    Engine::Button* deny = buttons[1];
    confirm->onClick().Invoke();
    EXPECT_FALSE(shade->activeSelf());
    // One click clears both buttons. A listener left over on deny would add a second "deny" after
    // the next Show.
    EXPECT_TRUE(confirm->onClick().Empty());
    EXPECT_TRUE(deny->onClick().Empty());
    // An empty confirm action is accepted, as this call shows.
    Tool->Model().Dialog().Show("Again?", {}, [&] { seen.push_back("deny"); });
    deny->onClick().Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"confirm", "deny"}));
    EXPECT_FALSE(shade->activeSelf());
}

TEST_F(ToolFixture, TheLogPanelShowsColoursScrollsClearsAndCopies) {
    GeneratorLogger& logger = Tool->Model().Logger();
    // Entries from building the tool would shift the lines counted below.
    logger.Clear();
    GeneratorLogsPanelView& logs = *Tool->Screen().Logs;
    EXPECT_EQ(logs.Text(), "");
    logger.Log("plain");
    logger.LogWarn("careful");
    logger.LogError("broken");
    std::istringstream lines(logs.Text());
    std::vector<std::string> shown;
    for (std::string line; std::getline(lines, line);) {
        shown.push_back(line);
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].find("<color"), std::string::npos);
    // rfind with position 0 looks at the start of the line alone, so this reads "begins with": the
    // colour tag stands before the bracket that opens the entry.
    EXPECT_EQ(shown[1].rfind("<color=#da7600>[", 0), 0u) << shown[1];
    EXPECT_EQ(shown[2].rfind("<color=#b70000>[", 0), 0u) << shown[2];

    auto* scroll = logs.gameObject()->GetComponentInChildren<Engine::ScrollRect>();
    for (int i = 0; i < 40; ++i) {
        logger.Log("line " + std::to_string(i));
    }
    Harness.Step(); // laid out: the text is taller than the view
    // A vertical position of 1 is the top and 0 the bottom, so the view is moved away from the end
    // before the next entry arrives.
    scroll->SetNormalizedPosition({0, 1});
    logger.Log("newest");
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f); // not in the same frame
    Harness.Step();
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-4);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4);

    logger.Clear();
    logger.Log("one");
    logger.LogError("two");
    auto buttons = logs.gameObject()->GetComponentsInChildren<Engine::Button>();
    // The clear button comes first and the copy button second; the indices below depend on that
    // order.
    ASSERT_EQ(buttons.size(), 2u);
    buttons[1]->onClick().Invoke(); // copy
    // The clipboard gets the logger's plain text and not the panel's, which carries colour tags.
    // The kind of entry is written as a word there.
    EXPECT_EQ(Engine::Clipboard::GetText(), logger.PlainTextOfAll());
    EXPECT_NE(Engine::Clipboard::GetText().find("] [Error] two"), std::string::npos);
    buttons[0]->onClick().Invoke(); // clear
    EXPECT_TRUE(logger.Entries().empty());
    EXPECT_EQ(logs.Text(), "");
}

TEST_F(ToolFixture, DraggingTheHandleStopsWhereTheShrinkingPanelReachesItsMinimum) {
    DragResize& handle = *Tool->Screen().LogsHandle;
    Engine::RectTransform* logs = Tool->Screen().LogsPanel;
    Engine::RectTransform* board = Tool->Screen().BoardPanel;
    // Taken before the drag, since the checks below compare changes and not fixed positions.
    const float handleX = handle.rectTransform()->anchoredPosition().x;
    const float logsWidth = logs->rect().width;
    const float boardWidth = board->sizeDelta().x;
    const Vector2 start = Centre(handle);
    Run("move " + At(start) + "\n");
    EXPECT_TRUE(handle.IsPointerInside());
    ASSERT_TRUE(Engine::Cursor::Current().image);
    EXPECT_EQ(Engine::Cursor::Current().hotspot, (Vector2{8, 8}));

    // Far to the right: the log panel stops at 100.
    Run("drag " + At(start) + " " + At(start + Vector2{1000, 0}) + " 10\n");
    EXPECT_FLOAT_EQ(logs->rect().width, 100);
    // The handle and the board move by what the log panel gave up, not by the 1000 pixels of the
    // pointer. If they followed the pointer, the panels would no longer meet.
    const float moved = logsWidth - 100;
    EXPECT_FLOAT_EQ(handle.rectTransform()->anchoredPosition().x, handleX + moved);
    EXPECT_FLOAT_EQ(board->sizeDelta().x, boardWidth + moved);
    // The log panel keeps its right edge.
    EXPECT_FLOAT_EQ(ScreenRect(*logs).x + ScreenRect(*logs).width, static_cast<float>(ScreenWidth));

    // Leaving the handle after the drag has ended must also give the normal cursor back.
    Run("move 20 20\n");
    EXPECT_FALSE(handle.IsPointerInside());
    EXPECT_FALSE(handle.IsDragged());
    EXPECT_FALSE(Engine::Cursor::Current().image);
}

TEST_F(ToolFixture, BadInputChangesNothing) {
    Tool->SelectFolder(Dir.Path().string());
    IntField& level = *Controls().LevelNumber;
    // One backspace empties the field, because the level number is the single digit 1. The text
    // "abc" stays visible while the model keeps its last valid number.
    Run("tap " + At(Centre(*level.Input())) + "\n" + "key backspace\n" + "type abc\n" + "key return\n");
    EXPECT_EQ(Tool->Model().Controls().LevelNumber(), 1);
    EXPECT_EQ(level.Input()->text(), "abc");

    // A folder that cannot be made: a log error, the folder stays.
    const std::string before = Tool->Folder();
    // A plain file now stands where a directory would be needed, so creating "levels" below it has
    // to fail.
    std::ofstream(Dir.Path() / "file") << "x";
    Tool->SelectFolder((Dir.Path() / "file" / "levels").string());
    EXPECT_EQ(LastEntry().Type, GeneratorLogger::Type::Error);
    EXPECT_NE(LastEntry().Message.find("Cannot create the folder"), std::string::npos);
    EXPECT_EQ(Tool->Folder(), before);
    EXPECT_EQ(Tool->Model().Controls().SelectedDirectory(), "/" + Dir.Path().filename().string() + "/");

    // A stored board larger than the grid: logged, cut, no crash.
    auto big = BoardTests::MakeBoard(std::string(9 * 12 + 9, '1'));
    // Stored as level 1, which is still the selected level because "abc" was refused, so the
    // reload picks up this board.
    Tool->Model().Storage().StoreBoardData(1, big->DataPtr(), 5);
    Tool->Model().Storage().Commit();
    Tool->Model().Controls().OnReloadClicked();
    Harness.Step();
    bool logged = false;
    for (const auto& entry : Tool->Model().Logger().Entries()) {
        logged |= entry.Type != GeneratorLogger::Type::Log && entry.Message.find("grid") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(Tool->Model().Board().ActiveCellsCount(), 9 * 12);
}

TEST_F(ToolFixture, TheFolderIsChosenInTheDialog) {
    const std::string folder = (Dir.Path() / "chosen").string();
    Run("tap " + At(Centre(*Controls().SelectFolder)) + "\n");
    Engine::InputField* path = Tool->Screen().DialogPath;
    ASSERT_TRUE(path->gameObject()->activeInHierarchy());
    Run("tap " + At(Centre(*path)) + "\ntype " + folder + "\n");
    auto buttons = Tool->Screen().Dialog->gameObject()->GetComponentsInChildren<Engine::Button>();
    // The first button confirms. The folder is created by this step and the label then shows the
    // last part of its path.
    Run("tap " + At(Centre(*buttons[0])) + "\n");
    EXPECT_EQ(Tool->Folder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Label(Controls().FolderLabel), "/chosen/");
    EXPECT_FALSE(path->gameObject()->activeInHierarchy());
}

// The tool after a scripted session: a painted shape, generated digits, a
// warning and an error in the log, and the play tests' win rate.
TEST_F(ToolFixture, AScriptedSessionLooksRight) {
    // The log shows local times of day: a fixed one, in a fixed zone.
    setenv("TZ", "UTC", 1);
    // The C library reads TZ again here, so this has to come before any time is written to the
    // log.
    tzset();
    Core::CTime::SetUtcNow(Core::DateTime(2026, 12, 26, 14, 30, 5, Core::DateTimeKind::Utc));
    Tool->SelectFolder((Dir.Path() / "levels").string());
    Harness.Step();
    // Paint three rows and a half by dragging along them.
    std::string script;
    // Rows 0 to 2 are painted to column 8 and row 3 to column 4, which makes 3 * 9 + 5 = 32 cells.
    for (int row = 0; row < 4; ++row) {
        const int last = row == 3 ? 4 : 8;
        const Vector2 from = Centre(CellView(row * 9)) - Vector2{30, 0};
        script += "drag " + At(from) + " " + At(Centre(CellView(row * 9 + last))) + " 24\n";
    }
    script += "tap " + At(Centre(*Controls().TriesCount->Input())) + "\n";
    // Enough to empty a field of up to four digits; a digit left over would stand in front of the
    // 100 typed next.
    for (int i = 0; i < 4; ++i) {
        script += "key backspace\n";
    }
    script += "type 100\nkey return\n";
    Run(script);
    EXPECT_EQ(Tool->Model().Board().ActiveCellsCount(), 32);
    EXPECT_EQ(Tool->Model().Controls().TriesCount(), 100);
    Run("tap " + At(Centre(*Controls().Generate)) + "\n");
    int numbered = 0;
    for (int i = 0; i < 32; ++i) {
        numbered += Cell(i).Number() ? 1 : 0;
    }
    EXPECT_EQ(numbered, 32);
    EXPECT_FLOAT_EQ(Tool->Model().Controls().WinRate(), 0.95f);
    EXPECT_EQ(Label(Controls().WinRate), "Win Rate: 95 %");

    // The generator picks a random seed; the picture shows fixed digits in
    // the generated cells so that it stays the same from run to run.
    for (int i = 0; i < 32; ++i) {
        // Stays within 1 to 9, so no cell falls back to the placeholder. Cell 0 gets 1, cell 1
        // gets 5 and cell 9 gets 1 + 37 % 9 = 2: each row starts one digit further on.
        Cell(i).SetNumber(static_cast<std::uint8_t>(1 + (i * 4 + i / 9) % 9));
    }
    GeneratorLogger& logger = Tool->Model().Logger();
    logger.Clear();
    logger.Log("Board generated");
    logger.LogWarn("Win rate close to the target");
    logger.LogError("Could not write level 2");
    Harness.Step(3);
    Testing::ExpectMatchesGolden(Harness.target(), "levelgen_ui_session.png", 8, 1500);
    // The fixed time is shared by the whole process, so it is handed back for the tests that
    // follow.
    Core::CTime::UseSystemClock();
}

TEST(LevelGenUiProgram, RunsAScriptHeadless) {
    TempDirectory dir;
    const auto script = dir.Path() / "run.script";
    const auto shot = dir.Path() / "shot.png";
    // The stream is a temporary and closes at the end of this statement, so the script is on disk
    // before the program opens it.
    std::ofstream(script) << "# paint two cells of the first row\ndrag 560 640 650 640 10\nstep 2\n";
    // The paths are kept in named strings because argv holds bare pointers into them.
    const std::string levels = (dir.Path() / "levels").string();
    const std::string scriptText = script.string();
    const std::string shotText = shot.string();
    const char* argv[] = {"tallyrun-levelgen-ui", "--dir",        levels.c_str(),  "--headless", "--script",
                          scriptText.c_str(),     "--screenshot", shotText.c_str()};
    std::ostringstream out, err;
    const std::string assets = (Assets()).string();
    EXPECT_EQ(RunLevelGenUiProgram(8, argv, out, err, assets, WinningBot(50)), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(std::filesystem::is_directory(levels));

    const char* bad[] = {"tallyrun-levelgen-ui", "--script", scriptText.c_str()};
    std::ostringstream out2, err2;
    // A script without --headless is refused with code 2, and the message names the missing
    // option.
    EXPECT_EQ(RunLevelGenUiProgram(3, bad, out2, err2, assets), 2);
    EXPECT_NE(err2.str().find("--headless"), std::string::npos);
}

} // namespace
