/*
 * Draws the prepared board once as coloured blocks, then waits for Escape. StartRoutine takes a
 * flat, row-by-row list from PreparedCells and turns each index into a place on the grid; Update
 * leaves the menu its arguments and loads the menu scene. Services are looked up when needed, and
 * a missing one means an empty board or a return without new arguments.
 */
#include "app/scenes/placeholders/GamePlaceholderView.h"

#include "app/context/ProjectServices.h"
#include "app/scenes/placeholders/PlaceholderCanvas.h"
#include "board/generators/GeneratorParameters.h"
#include "board/generators/GeneratorTutorialIntro.h"
#include "board/model/BoardModel.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "ui/runtime/SceneHelper.h"

#include <array>

namespace Corvane::Tallyrun::Placeholders {

namespace {

// In reference pixels: nine cells and eight gaps take 9 * 36 + 8 * 3 = 348 of the 375 wide screen.
constexpr float CellSize = 36;
constexpr float Spacing = 3;

// Indexed by the cell's number, so the order matters and an index must stay within 0 to 9.
const std::array<Engine::Color, 10> DigitColors{
    Engine::Color::FromBytes(0x3A, 0x3F, 0x4B), // closed
    Engine::Color::FromBytes(0xEB, 0x57, 0x57), Engine::Color::FromBytes(0xF2, 0x99, 0x4A),
    Engine::Color::FromBytes(0xF2, 0xC9, 0x4C), Engine::Color::FromBytes(0x6F, 0xCF, 0x97),
    Engine::Color::FromBytes(0x27, 0xAE, 0x60), Engine::Color::FromBytes(0x56, 0xCC, 0xF2),
    Engine::Color::FromBytes(0x2D, 0x9C, 0xDB), Engine::Color::FromBytes(0x9B, 0x51, 0xE0),
    Engine::Color::FromBytes(0xBB, 0x6B, 0xD9)};

} // namespace

std::vector<GamePlaceholderView::Cell> GamePlaceholderView::PreparedCells() {
    std::vector<Cell> cells;
    const auto models = FindService<Data::GameModelManager>();
    if (!models) {
        return cells;
    }
    if (const auto model = models->Model()) {
        for (const auto& cell : model->Cells()) {
            cells.push_back({cell->Number(), cell->IsClosed()});
        }
    }
    // A model that exists but has no cells also ends up here, not just a missing one.
    if (cells.empty() && models->GameType() == Gameplay::GameType::Tutorial) {
        Generators::GeneratorTutorialIntro tutorial;
        for (const std::int32_t number : tutorial.GeneratePreset(Generators::GeneratorParameters{})) {
            cells.push_back({static_cast<std::uint8_t>(number), false});
        }
    }
    return cells;
}

Engine::Routine GamePlaceholderView::StartRoutine() {
    co_yield BaseSceneController::StartRoutine();
    Engine::RectTransform* screen =
        MakeScreen("GamePlaceholderView", Engine::Color::FromBytes(0x12, 0x16, 0x20));
    const std::vector<Cell> cells = PreparedCells();
    const float boardWidth = Columns * CellSize + (Columns - 1) * Spacing;
    // 213.5 above the centre, so the first row's centres lie at 195.5.
    const float top = 667.0f / 2 - 120;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Index 10 gives column 1, row 1: x = -174 + 18 + 39 = -117 and y = 195.5 - 39 = 156.5.
        const int column = static_cast<int>(i) % Columns;
        const int row = static_cast<int>(i) / Columns;
        const Cell& cell = cells[i];
        // A number above 9 would index past the table, so it gets the closed colour; so does an
        // open 0, through entry 0.
        const Engine::Color color =
            cell.IsClosed || cell.Number > 9 ? DigitColors[0] : DigitColors[cell.Number];
        MakeBlock("Cell", screen, color, CellSize, CellSize,
                  -boardWidth / 2 + CellSize / 2 + column * (CellSize + Spacing),
                  top - CellSize / 2 - row * (CellSize + Spacing));
    }
}

void GamePlaceholderView::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        return;
    }
    if (const auto profile = FindService<Data::GameProfileManager>()) {
        // Stored before the load, so that the menu scene finds them when it starts.
        profile->SetMainWindowArgs(
            std::make_shared<Data::MainWindowArgs>(Gameplay::GameType::Default, true, nullptr));
    }
    SceneHelper::LoadScene(ProjectScenes::Menu);
}

} // namespace Corvane::Tallyrun::Placeholders
