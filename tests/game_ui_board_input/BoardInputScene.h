#pragma once

#include "board/model/BoardModel.h"
#include "engine/HeadlessHarness.h"
#include "engine/Vector2.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/view/BoardSceneTree.h"
#include "records/api/IGameModelManager.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
class InputListener;
}

namespace Corvane::Tallyrun::GameUi::Testing {

// Holds one board and gives it out.
class OneModelManager final : public Data::IGameModelManager {
public:
    std::shared_ptr<Gameplay::BoardModel> Board;

    Gameplay::GameType GameType() const override { return Gameplay::GameType::Default; }
    const std::string& GameId() const override { return _id; }
    std::shared_ptr<Gameplay::BoardModel> Model() const override { return Board; }
    void PrepareData(Gameplay::GameType, const std::string&) override {}
    bool Exists(Gameplay::GameType, const std::string&) const override { return true; }
    void Save() override {}
    void SetModel(std::shared_ptr<Gameplay::BoardModel> model) override { Board = std::move(model); }
    void DeleteData(bool) override {}

private:
    std::string _id = "test";
};

// A board 9 wide and 40 rows tall on the real scroll controller, in the
// board's scene tree on a 400 × 800 screen with 100 units free above and
// below the board area; no inertia.
// Row texts: a digit is an open cell, '.' a closed 3, '_' a pattern
// placeholder; rows past the given ones are open digits. Cell ids are the
// reading-order indexes. The cell views sit in the cells rectangle of the
// scroll content, under the touch area that carries the input listener.
class BoardInputScene {
public:
    static constexpr int Rows = 40;

    explicit BoardInputScene(const std::vector<std::string>& rows);
    ~BoardInputScene();

    // The centre of a cell's view, in screen points.
    Engine::Vector2 CellPoint(int row, int col) const;
    // The one-unit gap right of a cell.
    Engine::Vector2 GapPoint(int row, int col) const;
    // A point outside the board area.
    static Engine::Vector2 OffPoint() { return {200, 40}; }
    // Gives the view of (row, col) an id no board cell has.
    void SetForeignId(int row, int col, std::uint32_t id);
    CellController* GetView(Gameplay::CellId id) const;
    float ContentY() const;
    void ScrollToTop();

    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(400, 800, 160)};
    std::shared_ptr<Gameplay::SignalsToView> Signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::GameEvents> Events = std::make_shared<Gameplay::GameEvents>();
    std::shared_ptr<OneModelManager> Models = std::make_shared<OneModelManager>();
    BoardSceneTree Tree;
    BoardScrollViews Views;
    std::unique_ptr<BoardScrollController> Scroll;
    InputListener* Listener = nullptr;

private:
    std::map<std::uint32_t, std::unique_ptr<CellController>> _cells;
    std::vector<CellView*> _views;
};

} // namespace Corvane::Tallyrun::GameUi::Testing
