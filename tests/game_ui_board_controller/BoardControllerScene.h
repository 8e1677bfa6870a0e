#pragma once

#include "board/model/CellId.h"
#include "engine/HeadlessHarness.h"
#include "engine/Vector2.h"
#include "fakes/FakeConfigController.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "session/headless/HeadlessGame.h"
#include "support/TempFiles.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

namespace Corvane::Tallyrun::GameUi {
class BoardView;
class CellController;
class CellViewFactory;
class InputListener;
class ScreenImprovementsWrapper;
} // namespace Corvane::Tallyrun::GameUi

namespace Corvane::Tallyrun::GameUi::Testing {

// The digits of the intro tutorial's board, five wide, as a board in Base64
// for the game's first field. `cells` has one character per cell: '.' the
// tutorial's digit open, 'c' it closed; fewer characters give fewer cells.
std::string TutorialBoard(const std::string& cells);

// The board side of a game scene over a real game: the real game
// controller, event hub and view bus, the scroll controller, the pooled
// board view and its factory, and the board view controller, built in the
// scene start's order inside an active game scene on a 400 × 800 screen.
// The remote parameters come from `Config`, set before Start.
class BoardControllerScene {
public:
    BoardControllerScene();
    ~BoardControllerScene();

    // Builds the board objects and starts a default game on `board`.
    void Start(const std::string& board);
    // Runs frames of 1/100 s for `seconds`.
    void Advance(double seconds);
    // Runs frames until `done` or `maxSeconds`; false when it never held.
    template <typename F> bool AdvanceUntil(F done, double maxSeconds = 10) {
        for (double t = 0; t < maxSeconds; t += Frame) {
            if (done()) {
                return true;
            }
            Harness.Step(1, static_cast<float>(Frame));
        }
        return done();
    }
    double Now() const;

    CellController* View(Gameplay::CellId id) const;
    // The centre of a cell view, in screen points.
    Engine::Vector2 CellPoint(Gameplay::CellId id) const;
    Gameplay::MatchInfo MatchOf(Gameplay::CellId a, Gameplay::CellId b) const;

    static constexpr double Frame = 1.0 / 100.0;

    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(400, 800, 160)};
    Tests::TempDirectory Dir;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::unique_ptr<Gameplay::Headless::HeadlessGame> Game;
    std::shared_ptr<Economy::ExtendedParamsProvider> Params;
    std::shared_ptr<ScreenImprovementsWrapper> Improvements;
    BoardScrollViews ScrollViews;
    BoardViewControllerViews UiData;
    std::unique_ptr<BoardScrollController> Scroll;
    std::shared_ptr<CellViewFactory> Factory;
    std::shared_ptr<GameUi::BoardView> BoardView;
    std::shared_ptr<BoardViewController> Controller;
    InputListener* Listener = nullptr;
    Engine::GameObject* Root = nullptr;
};

} // namespace Corvane::Tallyrun::GameUi::Testing
