/*
 * Plays whole boards through the game controller and the board's scene objects on a headless
 * screen, from pointer input to cell states, scroll position and rendered pictures. Each test
 * writes its board as rows of text, which Board() turns into the Base64 string that starts the
 * field of a BoardPlay fixture. The tests then step the harness, in frames of 10 ms for the longer
 * waits, so that an animation is at a known point when something is checked. A fixture owns its
 * harness, folder, configuration and game, and its destructor also empties the main-thread queue,
 * which is shared by the whole process.
 */
#include "app/demo/BoardSceneObjects.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardData.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "fakes/FakeConfigController.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/drag/BoardViewDragLine.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/window/background/BoardViewBackground.h"
#include "records/game/GameModelManager.h"
#include "session/api/TouchTypeInfo.h"
#include "session/headless/HeadlessGame.h"
#include "session/signals/SignalsToGameplay.h"
#include "support/GoldenImage.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Gameplay::CellId;

// A board in Base64 for the game's first field, nine wide. Row texts: a
// digit is an open cell, '.' a closed 3, '_' a pattern placeholder.
std::string Board(const std::vector<std::string>& rows,
                  std::optional<Gameplay::BitArray> pattern = std::nullopt) {
    // Ids run on from row to row, so in full rows the cell at row r and column c has id 9r + c. A
    // row starting "1._" gives an open 1, a closed 3 and a closed 0 with ids 0, 1 and 2.
    Gameplay::BoardData::CellList list;
    std::uint32_t id = 0;
    for (const std::string& row : rows) {
        for (const char c : row) {
            const bool closed = c == '.' || c == '_';
            const int number = c == '.' ? 3 : c == '_' ? 0 : c - '0';
            list.push_back(std::make_shared<Gameplay::BoardCellData>(id++, static_cast<std::uint8_t>(number),
                                                                     closed, 0));
        }
    }
    // The width is given here and not taken from the texts, so a row that is not nine characters
    // long shifts the cells after it into other columns.
    const Gameplay::BoardData data(9, std::move(list), Gameplay::BoardRules(), std::nullopt,
                                   std::move(pattern), std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, Gameplay::BoardDataSerializer::NoAddsCount);
}

// A game on the real game controller with the board's scene objects on a
// 375 × 667 screen, drawn with the shipped style and pictures.
class BoardPlay {
public:
    explicit BoardPlay(bool dragSelect) {
        // The scene is entered before the game exists, and the game is built before the scene
        // objects, which are handed a reference to it.
        EnterEmptyGameScene(Harness.host());
        Game = std::make_unique<Gameplay::Headless::HeadlessGame>(Dir.Path(), Config);
        auto params = std::dynamic_pointer_cast<const Economy::ExtendedParamsProvider>(
            Game->Services().ExtendedParamsProvider);
        auto styles = std::make_shared<BoardStyleProviderCreator>(
            std::make_shared<AbScriptableBoardStyle>(ScriptableBoardStyle::Load(
                std::filesystem::path(TALLYRUN_ASSETS) / "settings/board_style.json",
                std::filesystem::path(TALLYRUN_ASSETS) / "board")),
            params, std::make_shared<UnconfiguredThemedStyleStore>(), [] { return false; });
        BoardSceneOptions options;
        options.DragSelect = dragSelect;
        Objects = std::make_unique<BoardSceneObjects>(*Game, std::move(styles),
                                                      BoardTemplates::LoadSprites(TALLYRUN_ASSETS), options);
        Harness.Step();
    }
    ~BoardPlay() {
        // The scene objects refer to the game and go first. Both are reset by hand so that they
        // are gone before the root objects are destroyed below, which member destruction would be
        // too late for.
        Objects.reset();
        Game.reset();
        for (Engine::GameObject* go : Harness.host().GetRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        // A drained action may post another one, so this repeats until nothing is pending. Actions
        // left behind would still be queued when the next fixture starts.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }

    void Start(const std::string& board) {
        Objects->Start("00000000323", board);
        Advance(1.5);
    }
    // The cast cuts off the fraction, so a half is added to round: 0.29 s times 100 is slightly
    // under 29 in a double and would otherwise lose a frame.
    void Advance(double seconds) { Harness.Step(static_cast<int>(seconds * 100 + 0.5), 0.01f); }
    // Takes the middle of two opposite corners. The cell must have a view at this moment, because
    // the result of GetView is used without a check.
    Engine::Vector2 CellPoint(CellId id) const {
        const auto corners = Objects->ViewController()->GetView(id)->View()->RectTransform->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Asks the model, not the view, so it can be true before the picture has changed. An id
    // without a cell gives false as well.
    bool IsClosed(CellId id) const {
        const auto cell = Game->Services().GameModelManager->Model()->FindCell(id);
        return cell && cell->IsClosed();
    }

    // Members are built in this order and destroyed in reverse: the harness is there before
    // everything else and goes last, and the folder and configuration exist before the game takes
    // them.
    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    Tests::TempDirectory Dir;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::unique_ptr<Gameplay::Headless::HeadlessGame> Game;
    std::unique_ptr<BoardSceneObjects> Objects;
};

// Cells 0 and 1 hold 1 and 9, neighbours that add up to ten; this is the pair the test picks.
const std::vector<std::string> PairBoard = {"193456782", "456782345", "678234567"};

TEST(BoardPlay, TwoCellsPickedWithEitherSelectAreMatched) {
    for (const bool dragSelect : {false, true}) {
        SCOPED_TRACE(dragSelect ? "dragging select" : "simple select");
        BoardPlay play(dragSelect);
        play.Start(Board(PairBoard));
        ASSERT_NE(play.Objects->ViewController()->GetView(0), nullptr);
        EXPECT_FALSE(play.IsClosed(0));
        if (dragSelect) {
            // The drag line follows the finger from the first cell.
            const Engine::Vector2 from = play.CellPoint(0);
            const Engine::Vector2 to = play.CellPoint(1);
            play.Harness.host().QueuePointer({Engine::PointerInput::Phase::Down, 0, from});
            play.Harness.Step();
            // Six moves cover the way in equal parts, each in a frame of its own, and the last one
            // lands on the centre of cell 1.
            for (int i = 1; i <= 6; ++i) {
                play.Harness.host().QueuePointer(
                    {Engine::PointerInput::Phase::Move, 0, from + (to - from) * (i / 6.0f)});
                play.Harness.Step();
            }
            // Checked while the finger is still down, since the touch type is expected to be None
            // again after the lift.
            EXPECT_EQ(play.Objects->TouchTypes()->Type, TouchType::Dragging);
            EXPECT_TRUE(play.Objects->DragLine()->Line()->gameObject()->activeInHierarchy());
            play.Harness.host().QueuePointer({Engine::PointerInput::Phase::Up, 0, to});
            play.Harness.Step();
        } else {
            play.Harness.Tap(play.CellPoint(0));
            play.Harness.Tap(play.CellPoint(1));
        }
        play.Advance(1);
        EXPECT_TRUE(play.IsClosed(0));
        EXPECT_TRUE(play.IsClosed(1));
        EXPECT_EQ(play.Objects->ViewController()->GetView(1)->CurrentState(), CellViewState::Closed);
        // Both ways of selecting must end with no touch in progress and with vertical scrolling
        // on.
        EXPECT_EQ(play.Objects->TouchTypes()->Type, TouchType::None);
        EXPECT_TRUE(play.Objects->Scroll().ScrollRect()->vertical());
    }
}

TEST(BoardPlay, APatternedBoardOnItsMesh) {
    // A diamond of playable cells, nine by nine.
    Gameplay::BitArray diamond;
    std::vector<std::string> rows;
    for (int row = 0; row < 9; ++row) {
        std::string text;
        for (int col = 0; col < 9; ++col) {
            // Row 0 has only column 4, row 4 has all nine columns, and the whole diamond has 41
            // cells.
            const bool playable = std::abs(row - 4) + std::abs(col - 4) <= 4;
            // The bits are added in the order in which Board() hands out ids, so bit n belongs to
            // cell n.
            diamond.push_back(playable);
            // The remainder is 0 to 8, so the digit is 1 to 9: row 0, column 4 gives 28, remainder
            // 1, digit 2.
            text += playable ? static_cast<char>('1' + (row * 4 + col * 7) % 9) : '_';
        }
        rows.push_back(text);
    }
    BoardPlay play(false);
    play.Start(Board(rows, diamond));
    EXPECT_TRUE(play.Objects->Tree().CustomBackground->gameObject()->activeInHierarchy());
    Testing::ExpectMatchesGolden(play.Harness.target(), "board_patterned_mesh.png", 4, 40);
}

TEST(BoardPlay, AScrolledThreeHundredRowBoardDuringAnAdd) {
    // Closed rows with three open rows at the end: the add copies those.
    std::vector<std::string> rows(297, ".........");
    // These bring the board to 300 rows, or 2700 cells, with the open ones at ids 2673 to 2699.
    for (const char* row : {"123456789", "234567891", "345678912"}) {
        rows.emplace_back(row);
    }
    BoardPlay play(false);
    play.Start(Board(rows));
    EXPECT_TRUE(play.Objects->Scroll().IsScrollEnabled());
    play.Game->Gameplay()->SendAddPointsClick();
    // The scan of the copied cells; the board scrolls to its end and the
    // copies are caught appearing.
    play.Advance(1.5);
    // The normalized position is 1 at the top and 0 at the bottom.
    EXPECT_LT(play.Objects->Scroll().ScrollRect()->verticalNormalizedPosition(), 0.01f);
    Testing::ExpectMatchesGolden(play.Harness.target(), "board_scrolled_add.png", 4, 40);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
