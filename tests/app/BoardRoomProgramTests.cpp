// The board under the game window in the running game, pressed through its
// buttons from headless scripts: the room the advert banner and the toolbar
// leave it, its scroll buttons, drags and the add hand on a long board.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string Start = "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 120\n";

// A first game of `rows` full rows of nines with one "1 9" pair at the start.
std::string LongBoard(int rows) {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    for (int i = 0; i < rows * 9; ++i) {
        const std::uint8_t digit = i == 0 ? 1 : (i % 2 ? 9 : 7);
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), digit, false, 0));
    }
    const BoardData board(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                          MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(board, 5);
}

class BoardRoomProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    void Prepare(int rows, const nlohmann::json& host, nlohmann::json config = nlohmann::json::object()) {
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        fs::create_directories(data / "native");
        config["first_session_enabled"] = 1;
        config["first_session_field"] = LongBoard(rows);
        std::ofstream(data / "native" / "remote_config.json") << config.dump();
        if (!host.is_null()) std::ofstream(data / "native" / "host.json") << host.dump();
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

TEST_F(BoardRoomProgram, Explore) {
    Prepare(40, {{"banner", true}});
    Run(Start + "press " + View + "NavigationBar/Settings\nstep 30\ntree /tmp/gw4/t.json\nscreenshot /tmp/gw4/t.png\n", 768, 1024);
}

} // namespace
