// The result screen's picture of the board as played, as a player sees it:
// every digit drawn with the same weight as on the board, only smaller.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardData.h"
#include "engine/Texture2D.h"
#include "engine/image/TextureLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string PreviewGameWindow = "WindowsCanvas/GameWindowView(Clone)/";
const std::string PreviewBoard = "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/";
const std::string PreviewCells = PreviewBoard + "CellView(Clone)";
const std::string PreviewPicture =
    "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/BoardRow/BoardPlace/BoardPicture/Board";

// A square of a saved picture in its own pixels, from its top-left corner.
struct PreviewSquare {
    double X, Y, Side;
};

// The square of a tree entry's rect in a picture `height` pixels tall (the
// tree's rects count up from the bottom edge).
PreviewSquare SquareOf(const nlohmann::json& entry, int height) {
    const nlohmann::json& r = entry["rect"];
    return {r.value("x", 0.0), height - r.value("y", 0.0) - r.value("height", 0.0), r.value("width", 0.0)};
}

double Lightness(const Engine::Texture2D& picture, int x, int y) {
    // The texture's rows count up from the bottom.
    const Engine::Color c = picture.GetPixel(x, picture.height() - 1 - y);
    return (c.r + c.g + c.b) / 3.0;
}

// The ink of a digit in the middle of `cell` (its outer fifth left out, so
// no grid line counts), in pixels of full ink `ink` on paper `paper`.
double InkOf(const Engine::Texture2D& picture, const PreviewSquare& cell, double paper, double ink) {
    const int from = static_cast<int>(std::lround(cell.Side / 5));
    const int to = static_cast<int>(std::lround(cell.Side * 4 / 5));
    double sum = 0;
    for (int y = from; y < to; ++y) {
        for (int x = from; x < to; ++x) {
            const double light =
                Lightness(picture, static_cast<int>(cell.X) + x, static_cast<int>(cell.Y) + y);
            sum += std::clamp((paper - light) / (paper - ink), 0.0, 1.0);
        }
    }
    return sum;
}

class ResultPreviewProgram : public PlayerProgram {};

// A board of every digit, won from the developer menu: each digit's ink in
// the preview is its ink on the board scaled by the preview's area, within a
// tenth (a picture scaled while drawn kept or dropped a digit's stems by
// where they fell between its pixels, so 1, 2 and 7 came out heavier than
// the rest), at a phone's and a tablet's size.
TEST_F(ResultPreviewProgram, EveryDigitOfThePreviewKeepsItsWeightOnTheBoard) {
    struct Case {
        int Width, Height;
    };
    for (const Case& c : {Case{375, 667}, Case{768, 1024}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        std::filesystem::remove_all(data);
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        nlohmann::json config{{"runtime_debug_menu", 1}, {"first_session_enabled", 1}};
        config["first_session_field"] =
            Gameplay::BoardDataSerializer::SerializeToBase64(OpenBoard("123456789"), std::uint8_t{1});
        std::ofstream(data / "native" / "remote_config.json") << config.dump();
        const auto outcome = Play(
            "step 10\npress WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 60\n" +
                Tree("game.json") + Shot("game.png") + "press " + PreviewGameWindow +
                "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton\nstep 600\n" + Tree("win.json") +
                Shot("win.png"),
            c.Width, c.Height);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto game = Engine::TextureLoader::FromPngFile(Picture("game.png"));
        const auto won = Engine::TextureLoader::FromPngFile(Picture("win.png"));
        ASSERT_TRUE(game && won);
        const nlohmann::json result = Read("win.json");
        const nlohmann::json* picture = Find(result, PreviewPicture);
        ASSERT_NE(picture, nullptr) << outcome.Out;
        const PreviewSquare preview = SquareOf(*picture, c.Height);
        const nlohmann::json played = Read("game.json");
        // The picture is of the cells' area, as wide as it is, from its
        // top-left corner.
        const nlohmann::json* area = Find(played, PreviewBoard + "CellsContainerAreaWithoutBorders");
        ASSERT_NE(area, nullptr);
        const PreviewSquare origin = SquareOf(*area, c.Height);
        const double scale = preview.Side / origin.Side;
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE("digit " + std::to_string(i + 1));
            const nlohmann::json* at = Find(played, PreviewCells + "[" + std::to_string(i) + "]");
            ASSERT_NE(at, nullptr);
            const PreviewSquare cell = SquareOf(*at, c.Height);
            double paper = 0, ink = 1;
            for (int y = 0; y < static_cast<int>(cell.Side); ++y) {
                for (int x = 0; x < static_cast<int>(cell.Side); ++x) {
                    const double light =
                        Lightness(**game, static_cast<int>(cell.X) + x, static_cast<int>(cell.Y) + y);
                    paper = std::max(paper, light);
                    ink = std::min(ink, light);
                }
            }
            ASSERT_GT(paper - ink, 0.3) << "the digit is drawn";
            const PreviewSquare small{preview.X + (cell.X - origin.X) * scale,
                                      preview.Y + (cell.Y - origin.Y) * scale, cell.Side * scale};
            const double expected = InkOf(**game, cell, paper, ink) * scale * scale;
            EXPECT_NEAR(InkOf(**won, small, paper, ink), expected, expected / 10);
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
