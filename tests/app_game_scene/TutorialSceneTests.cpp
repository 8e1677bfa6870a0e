// The intro tutorial in the game scene over the real project services: a
// how-to-play tutorial started from a running game, skipped, and the road
// back to that game.
#include "app/context/ProjectServices.h"
#include "app_game_scene/GameSceneRun.h"
#include "board/model/BoardModel.h"
#include "engine/KeyCode.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "records/game/GameModelManager.h"
#include "records/user/UserProfileManager.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/BaseSceneController.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/IWindowsManager.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun {
namespace {

// Joins the cell numbers in the order the model lists them, so cells 1, 9, 2 and 3 give "1923".
// Without a manager or a current model the result is an empty string.
std::string BoardDigits() {
    std::string digits;
    const auto models = FindService<Data::GameModelManager>();
    if (const auto board = models ? models->Model() : nullptr) {
        for (const auto& cell : board->Cells()) {
            digits += std::to_string(cell->Number());
        }
    }
    return digits;
}

// Reads the screen id through scene, windows manager and top window. A gap at any of these steps
// gives an empty string, so a test fails on the comparison instead of dereferencing null.
std::string TopScreen() {
    const BaseSceneController* scene = BaseSceneController::ActualSceneController();
    VaneUI::IWindowsManager* windows = scene ? scene->WindowsManager() : nullptr;
    const auto top = windows ? windows->GetTop() : nullptr;
    return top ? top->ScreenId() : "";
}

TEST(TutorialScene, AHowToPlayTutorialSkippedInAGameReturnsToThatGameAsItWas) {
    Testing::GameSceneRun run(375, 667, "1923");
    ASSERT_EQ(TopScreen(), "game_screen");
    const std::string game = BoardDigits();
    ASSERT_EQ(game, "1923") << "the first-session board, opened but not played";
    const auto user = FindService<Data::UserProfileManager>();
    // Equal digits alone cannot tell the kept game from a fresh deal of the same board, so the
    // count of started levels is compared as well.
    const int started = user->TotalStartedLevels();
    const auto tutorial = FindService<GameUi::TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    // As the game's settings window starts its how-to-play entry.
    tutorial->SetPlacement(GameUi::GameHowToPlayPlacement{Gameplay::GameType::Default, nullptr});
    // The placement and the prepared tutorial are both in place before the scene loads again, and
    // the frames that follow let the load finish before the top screen is read.
    FindService<Gameplay::GameManager>()->PrepareTutorial();
    SceneHelper::LoadScene(ProjectScenes::Game);
    run.Frames(60);
    ASSERT_EQ(TopScreen(), "tutorial_screen");
    run.Harness().PressKey(Engine::KeyCode::Escape);
    // No frames run after the key press, so the skip question has to be on top by the time
    // PressKey returns.
    ASSERT_EQ(TopScreen(), "skip_tutorial");
    ASSERT_TRUE(run.Harness().Press("WindowsCanvas/SkipTutorial(Clone)/Card/Skip"));
    run.Frames(60);
    EXPECT_EQ(FindService<Data::GameModelManager>()->GameType(), Gameplay::GameType::Default);
    EXPECT_EQ(BoardDigits(), game);
    EXPECT_EQ(user->TotalStartedLevels(), started)
        << "the unplayed game is kept, not dropped and dealt afresh";
    EXPECT_EQ(TopScreen(), "game_screen");
}

} // namespace
} // namespace Corvane::Tallyrun
