#pragma once

#include "app/demo/BoardSceneObjects.h"
#include "board/model/CellId.h"
#include "board/model/MatchInfo.h"
#include "engine/HeadlessHarness.h"
#include "engine/Vector2.h"
#include "fakes/FakeConfigController.h"
#include "session/headless/HeadlessGame.h"
#include "support/TempFiles.h"

#include <memory>
#include <string>

namespace Corvane::Engine {
class Image;
}

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

namespace Corvane::Tallyrun::GameUi {
class BoardViewController;
class CellController;
} // namespace Corvane::Tallyrun::GameUi

namespace Corvane::Tallyrun::GameUi::Testing {

// The digits of the intro tutorial's board, five wide, as a board in Base64
// for the game's first field. `cells` has one character per cell: '.' the
// tutorial's digit open, 'c' it closed; fewer characters give fewer cells.
std::string TutorialBoard(const std::string& cells);

// The board side of a game scene over a real game (its controller, event
// hub and view bus), built by the board's scene objects inside an active
// game scene on a 400 × 800 screen. The remote parameters come from
// `Config`, set before Build.
class BoardControllerScene {
public:
    static constexpr double Frame = 1.0 / 100.0;

    BoardControllerScene();
    ~BoardControllerScene();

    // Makes the game and the board's objects, with the dragging select or
    // the simple one; Start does it when it has not been done.
    void Build(bool dragSelect = false);
    // Starts a default game on `board`.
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

    const BoardSceneTree& Tree() const { return Objects->Tree(); }
    const std::shared_ptr<BoardViewController>& Controller() const { return Objects->ViewController(); }
    CellController* View(Gameplay::CellId id) const;
    // The centre of a cell view, in screen points.
    Engine::Vector2 CellPoint(Gameplay::CellId id) const;
    Gameplay::MatchInfo MatchOf(Gameplay::CellId a, Gameplay::CellId b) const;
    // A second controller over the same board objects whose white cover is
    // `cover`, initialised.
    std::shared_ptr<BoardViewController> ControllerWithCover(Engine::Image* cover);

    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(400, 800, 160)};
    Tests::TempDirectory Dir;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::unique_ptr<Gameplay::Headless::HeadlessGame> Game;
    std::shared_ptr<Economy::ExtendedParamsProvider> Params;
    std::unique_ptr<BoardSceneObjects> Objects;

private:
    std::shared_ptr<IBoardStyleProviderCreator> _styles;
};

} // namespace Corvane::Tallyrun::GameUi::Testing
