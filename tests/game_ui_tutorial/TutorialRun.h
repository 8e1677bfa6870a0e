#pragma once

#include "core/runtime/Runtime.h"
#include "engine/HeadlessHarness.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/RecordingAnalytics.h"
#include "game_ui/board/tutorial/TutorialController.h"
#include "game_ui/board/tutorial/TutorialIntro.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "session/headless/HeadlessGame.h"
#include "support/TempFiles.h"
#include "ui/runtime/UpdateProvider.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi::Testing {

// What the game told the views, as the tutorial window would hear it.
struct ShownTexts {
    std::string Title;
    std::string Description;
    std::string Step;
};

// The intro tutorial over the real board engine and game controller: a
// tutorial game in memory, saving to a temporary folder, on an offscreen
// engine host whose frames (1/60 s) drive the game's clock. The board's view
// is stood in for where the game waits for it: a removal of rows is
// reported processed in the frame after it. Texts are the step keys
// themselves unless a test gives others; the analytics are recorded. Each
// run has a runtime of its own, so runs made one after the other in a test
// start afresh.
class TutorialRun {
public:
    // `remote`: the remote configuration as the device sends it.
    explicit TutorialRun(const nlohmann::json& remote = nlohmann::json::object(),
                         std::optional<PlacementInfo> placement = InstallPlacement{});
    ~TutorialRun();
    TutorialRun(const TutorialRun&) = delete;
    TutorialRun& operator=(const TutorialRun&) = delete;

    // Makes the tutorial's controller and starts the game; the first step
    // runs.
    void Start();
    void Frames(int count);
    // Taps the cell at (row, column) of the live board, as the board's
    // input does, and runs two frames.
    void Tap(int row, int column);
    // Both cells of a pair, then frames until the game's steps are over.
    void MatchPair(int rowA, int columnA, int rowB, int columnB);
    void PressAdd();
    // Frames until the game's steps are over (at most 10 s).
    void Settle();

    TutorialIntro& Intro() const;
    int Step() const { return Intro().Step(); }
    Gameplay::CellId CellAt(int row, int column) const;
    // The digits of the board's cells in reading order, '*' before a closed one.
    std::string BoardText() const;
    bool IsMatchable(int rowA, int columnA, int rowB, int columnB) const;
    // "event screen action misclicks" of each tutorial event, in order.
    std::vector<std::string> TutorialEvents() const;

    Core::InstalledRuntime Runtime;
    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    Tests::TempDirectory Dir;
    Fakes::ScopedRecordingAnalytics Analytics;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Fakes::FakeLocalizationController> Texts =
        std::make_shared<Fakes::FakeLocalizationController>();
    std::unique_ptr<Gameplay::Headless::HeadlessGame> Game;
    std::shared_ptr<Gameplay::BoardAllowance> Allowance = std::make_shared<Gameplay::BoardAllowance>();
    std::shared_ptr<Gameplay::GameController> Controller;
    std::shared_ptr<TutorialManager> Manager;
    Utils::UpdateProvider* Update = nullptr;
    std::unique_ptr<TutorialController> Tutorial;
    // Scenes the tutorial and its manager asked for, as "Game tutorial" or
    // "Menu".
    std::vector<std::string> Loads;
    std::vector<ShownTexts> Shown;
    // The frame of the last removal of rows and of the last cells added.
    int RowsRemovedFrame = -1;
    int CellsAddedFrame = -1;
    // While set, removals stay unprocessed until ReleaseRemovals.
    bool HoldRemovals = false;
    void ReleaseRemovals();
    bool GameWon = false;

private:
    void Load(ProjectScenes scene, std::optional<GameStartPlacement> start);

    std::vector<Base::Subscription> _subscriptions;
    std::vector<std::function<void()>> _heldRemovals;
};

} // namespace Corvane::Tallyrun::GameUi::Testing
