// The settings windows over a running game, pressed through their buttons:
// sub-settings done goes straight back to the game window, and how to play
// tells the running game before its scene reloads as the tutorial.
#include "app/context/ProjectServices.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "app_game_scene/GameSceneRun.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "menus/api/SettingsWindowSettings.h"
#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "ui/runtime/BaseSceneController.h"
#include "ui/windows/IWindowsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// No scene controller, no windows manager and no open window all give an empty string, so a
// comparison with a screen id fails plainly instead of crashing.
std::string TopScreen() {
    const BaseSceneController* scene = BaseSceneController::ActualSceneController();
    VaneUI::IWindowsManager* windows = scene ? scene->WindowsManager() : nullptr;
    const auto top = windows ? windows->GetTop() : nullptr;
    return top ? top->ScreenId() : "";
}

// A game whose start-up bound the settings windows' services, as the
// program's does.
struct SettingsRun {
    // The board is 36 digits, four full rows of nine. `remote` passes through to the run's remote
    // configuration.
    explicit SettingsRun(const nlohmann::json& remote = nlohmann::json::object())
        : run(
              375, 667, "716434274583295695716543232653215645",
              [](TallyrunProjectContext::Setup& setup) {
                  setup.BindMeScreen = [](Core::ContextBase& context) {
                      BindMeScreen(context, TALLYRUN_ASSETS);
                  };
              },
              0, remote) {}

    // Paths are relative to WindowsCanvas. The assertion returns only from this helper, so a test
    // carries on after a failed press, with the path in the message.
    void Press(const std::string& path) { ASSERT_TRUE(run.Harness().Press("WindowsCanvas/" + path)) << path; }
    void OpenSettings() {
        Press("GameWindowView(Clone)/NavigationBar/Settings");
        // Sixty frames are one second of game time for the window to open.
        run.Frames(60);
        ASSERT_EQ(TopScreen(), "settings");
    }

    GameSceneRun run;
};

TEST(GameSceneSettings, SubSettingsDoneReturnsStraightToTheGameWindow) {
    SettingsRun f;
    ASSERT_EQ(TopScreen(), "game_screen");
    f.OpenSettings();
    f.Press("Settings(Clone)/Rows/SubSettings");
    f.run.Frames(60);
    ASSERT_EQ(TopScreen(), "sub_settings");
    f.Press("SubSettings(Clone)/Header/Done");
    f.run.Frames(60);
    EXPECT_EQ(TopScreen(), "game_screen") << "the settings window is skipped";
    const BaseSceneController* scene = BaseSceneController::ActualSceneController();
    // The top window alone would not show this: settings could still be open underneath the game
    // window.
    EXPECT_FALSE(scene->WindowsManager()->IsOpened(
        Core::TypeKey::ForName(Menus::SettingsWindowControllerName).value()));
}

// The settings and developer windows mirror themselves in Arabic; the
// developer's untranslated captions must still read forward in them.
TEST(GameSceneSettings, InArabicTheDeveloperRowAndPageReadForward) {
    // Declared before the run because start-up reads the language. Locals end in reverse order, so
    // the run is over before LANG is put back.
    const DeviceLanguage arabic("ar_EG.UTF-8");
    SettingsRun f(nlohmann::json{{"runtime_debug_menu", 1}});
    f.OpenSettings();
    EXPECT_EQ(FindMirroredTexts(f.run).Paths, std::vector<std::string>{}) << "in the settings window";
    f.Press("Settings(Clone)/Rows/Developer");
    f.run.Frames(30);
    const MirroredTexts page = FindMirroredTexts(f.run);
    EXPECT_EQ(page.Paths, std::vector<std::string>{}) << "in the developer window";
    // An empty list of mirrored paths would also come from a page that never opened; pressing its
    // Back button proves that it did.
    EXPECT_TRUE(f.run.Harness().Press("WindowsCanvas/SettingsDebug(Clone)/Header/Back"))
        << "the page is open";
}

TEST(GameSceneSettings, HowToPlayRestartsTheTutorialAndHidesTheBoardBeforeTheTutorialScene) {
    SettingsRun f;
    f.OpenSettings();
    // Each entry holds the signal and the screen on top when it was raised, so the order and the
    // moment are checked together. Declared before the subscriptions whose handlers write to it.
    std::vector<std::string> signals;
    const auto gameplay = FindService<Gameplay::ISignalsToGameplayReceiver>();
    const auto view = FindService<Gameplay::ISignalsToViewReceiver>();
    ASSERT_TRUE(gameplay && view);
    const Base::Subscription restart =
        gameplay->SubscribeTutorialRestart([&] { signals.emplace_back("tutorial restart " + TopScreen()); });
    const Base::Subscription hide =
        view->SubscribeHideBoard([&] { signals.emplace_back("hide board " + TopScreen()); });
    f.Press("Settings(Clone)/Rows/HowToPlay");
    // Checked before the test steps any further frames: both signals come from the press itself,
    // while settings is still on top.
    EXPECT_EQ(signals, (std::vector<std::string>{"tutorial restart settings", "hide board settings"}))
        << "both before the game scene goes";
    const auto tutorial = FindService<GameUi::TutorialManager>();
    // Asserted because the next check dereferences the optional.
    ASSERT_TRUE(tutorial->Placement().has_value());
    EXPECT_TRUE(std::holds_alternative<GameUi::GameHowToPlayPlacement>(*tutorial->Placement()))
        << "the tutorial returns to this game";
    f.run.Frames(120);
    EXPECT_EQ(TopScreen(), "tutorial_screen");
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
