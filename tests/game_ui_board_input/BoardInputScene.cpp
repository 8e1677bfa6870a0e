/*
 * Builds a 9-column board with its real scroll controller, but with a plain style and hand-made
 * cell views, so that input can be tried without the whole game. The constructor makes the scene
 * tree, the model and the scroll controller, then one view and one cell controller per cell. Views
 * are kept in reading order, which lets the point helpers turn a row and column into an index,
 * while GetView looks controllers up by cell id.
 */
#include "game_ui_board_input/BoardInputScene.h"

#include "board/model/BoardData.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/cells/CellViewTemplate.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"

namespace Corvane::Tallyrun::GameUi::Testing {

using Engine::GameObject;

namespace {

// Every colour key gets the same grey and the digits get blank 4 × 4 sprites, since the scene is
// about positions and ids, not looks. Sprites go in from 1 to 9, so digit d sits at index d - 1.
std::shared_ptr<ScriptableBoardStyle> PlainStyle() {
    std::vector<ScriptableBoardStyle::ColorContainer> colors;
    for (const auto& entry : EnumNames(BoardStyleColorKey{})) {
        colors.push_back({entry.Value, Engine::Color(0.5f, 0.5f, 0.5f, 1)});
    }
    std::vector<std::shared_ptr<Engine::Sprite>> numbers;
    for (int d = 1; d <= 9; ++d) {
        auto sprite =
            Engine::Sprite::Create(Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false),
                                   Engine::Rect{0, 0, 4, 4});
        sprite->SetName("num_" + std::to_string(d));
        numbers.push_back(sprite);
    }
    return std::make_shared<ScriptableBoardStyle>(std::move(colors), nullptr, std::move(numbers));
}

// Makes 360 cells. Index 12 is row 1, column 3: if that row was given, its fourth character
// decides, otherwise the cell is an open 4. A given row needs nine characters, because the column
// is not checked against its length.
std::shared_ptr<Gameplay::BoardModel> MakeBoard(const std::vector<std::string>& rows) {
    Gameplay::BoardData::CellList list;
    for (int i = 0; i < BoardInputScene::Rows * 9; ++i) {
        const auto row = static_cast<std::size_t>(i / 9);
        const char c =
            row < rows.size() ? rows[row][static_cast<std::size_t>(i % 9)] : static_cast<char>('1' + i % 9);
        const bool closed = c == '.' || c == '_';
        // A '.' keeps the number 3 although it is closed; a '_' is closed with number 0.
        const int number = c == '.' ? 3 : c == '_' ? 0 : c - '0';
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(number), closed, 0));
    }
    auto data =
        std::make_shared<Gameplay::BoardData>(9, std::move(list), Gameplay::BoardRules{}, std::nullopt,
                                              std::nullopt, 0, 0, Gameplay::MatchSettings::Everything);
    return std::make_shared<Gameplay::BoardModel>(data, Gameplay::BoardModel::Settings{});
}

} // namespace

// The order matters: the model is in the manager before the scroll controller is made and before
// it is announced, and the board size is set before the loop reads CellViewSize.
BoardInputScene::BoardInputScene(const std::vector<std::string>& rows) {
    Tree = BuildBoardSceneTree({400, 800}, 100, 100);
    Views = Tree.ScrollViews();
    // Without inertia the content does not glide on after a release, so a scroll measured right
    // after a path comes from the finger alone.
    Views.ScrollRect->SetInertia(false);
    Listener = Tree.Listener;
    Harness.Step();

    Models->Board = MakeBoard(rows);
    Scroll = std::make_unique<BoardScrollController>(Views, Models, Signals, Signals, Events);
    Signals->SendInitModel(Models->Board);
    const auto& cells = Models->Board->Cells();
    Scroll->UpdateBoardSize(static_cast<int>(cells.size()));
    const auto style = PlainStyle();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CellView* view = CellViewTemplate::Create(Views.ScrollCellsContent, nullptr);
        // Stored for placeholders too, so that row * 9 + col stays a valid index for every slot.
        _views.push_back(view);
        // As on the game's board, a placeholder has no view: its slot stays
        // a hole, whose point CellPoint still gives.
        if (cells[i]->IsPattern()) {
            view->gameObject()->SetActive(false);
        }
        view->SetID(cells[i]->Id());
        auto controller = std::make_unique<CellController>(view, 1.0f);
        controller->Initialize({cells[i]}, Models->Board->FindPos(static_cast<int>(i)),
                               Scroll->CellViewSize(), style);
        _cells.emplace(cells[i]->Id(), std::move(controller));
    }
    // Past the return to the top of the board that was not scrollable
    // before its size came.
    Harness.Step(30, 0.01f);
}

// The scroll controller goes first, while the scene objects it was given still exist. Draining
// repeats until the dispatcher's queue is empty, so work queued by this scene cannot run in a
// later test.
BoardInputScene::~BoardInputScene() {
    Scroll.reset();
    for (GameObject* go : Harness.host().GetRootGameObjects()) {
        Engine::Object::DestroyImmediate(go);
    }
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
}

// Corners 0 and 2 are diagonal, so their average is the centre. They are read at call time and
// therefore move with the scrolled content.
Engine::Vector2 BoardInputScene::CellPoint(int row, int col) const {
    const auto corners = _views[static_cast<std::size_t>(row * 9 + col)]->RectTransform->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

Engine::Vector2 BoardInputScene::GapPoint(int row, int col) const {
    const auto corners = _views[static_cast<std::size_t>(row * 9 + col)]->RectTransform->GetWorldCorners();
    return {corners[2].x + 0.5f, (corners[0].y + corners[2].y) / 2};
}

// Only the view's id changes; the controller stays in the map under the cell's own id.
void BoardInputScene::SetForeignId(int row, int col, std::uint32_t id) {
    _views[static_cast<std::size_t>(row * 9 + col)]->SetID(id);
}

// A controller counts only while its view still carries the id asked for. After SetForeignId(2, 8,
// 999), id 26 is found but its view says 999, and 999 is no key, so both give null.
CellController* BoardInputScene::GetView(Gameplay::CellId id) const {
    const auto found = _cells.find(id);
    return found == _cells.end() || found->second->View()->ID() != id.Value ? nullptr : found->second.get();
}

float BoardInputScene::ContentY() const {
    return Views.ScrollContent->anchoredPosition().y;
}

// A normalized y of 1 is the top; the extra frame lets the new position take effect before points
// are read.
void BoardInputScene::ScrollToTop() {
    Views.ScrollRect->SetNormalizedPosition({0, 1});
    Harness.Step();
}

} // namespace Corvane::Tallyrun::GameUi::Testing
