// Where a tutorial was started from, the roads back, and the step texts'
// keys by the remote settings.
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/core/RoutineManager.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingGameErrors.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "game_ui/board/tutorial/TutorialStepTextKeyProvider.h"
#include "game_ui/board/tutorial/TutorialTest.h"
#include "session/api/BoardInputCommands.h"
#include "session/api/IGameData.h"
#include "session/input/BoardAllowance.h"
#include "ui/runtime/UpdateProvider.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The windows a return waits for, known to it by their class names: stand-ins
// under those names, as the window system would open them.
namespace Corvane::Tallyrun::GameUi {
class GameWindowController final : public Fakes::FakeWindowController {
public:
    GameWindowController() : FakeWindowController("game_screen") {}
};
} // namespace Corvane::Tallyrun::GameUi
namespace Corvane::Tallyrun::Menus {
class MainMenuWindowController final : public Fakes::FakeWindowController {
public:
    MainMenuWindowController() : FakeWindowController("main_menu") {}
};
} // namespace Corvane::Tallyrun::Menus

namespace Corvane::Tallyrun::GameUi {
namespace {

// Holds just enough data to tell one game from another: a fixed level id and nothing to save or to
// draw. The first test makes two of these with equal content to show that equality looks at the
// object and not at its id.
class DayData final : public Gameplay::IGameData {
public:
    std::optional<std::string> LevelId() const override { return "2024-05-06"; }
    std::optional<std::string> SaveDataKey() const override { return std::nullopt; }
    float LevelProgress() const override { return 0; }
    void SetLevelProgress(float) override {}
    std::shared_ptr<const Gameplay::IBoardData> BoardData() const override { return nullptr; }
};

TEST(TutorialPlacements, TextsAnalyticsNamesAndValueEquality) {
    const auto day = std::make_shared<DayData>();
    struct Case {
        PlacementInfo Placement;
        std::string Text;
        std::string Analytics;
    };
    // An enum prints as its number, so Daily gives 1 and a default-made placement gives 0. Game
    // data prints as its level id, and absent data leaves nothing between the equals sign and the
    // comma instead of a word such as null.
    const Case cases[] = {
        {InstallPlacement{}, "InstallPlacement { AnalyticsString = install }", "install"},
        {MenuHowToPlayPlacement{}, "MenuHowToPlayPlacement { AnalyticsString = howtoplay }", "howtoplay"},
        {MeHowToPlayPlacement{}, "MeHowToPlayPlacement { AnalyticsString = howtoplay }", "howtoplay"},
        {GameHowToPlayPlacement{Gameplay::GameType::Daily, day},
         "GameHowToPlayPlacement { GameType = 1, GameData = 2024-05-06, AnalyticsString = howtoplay }",
         "howtoplay"},
        {GameHowToPlayPlacement{},
         "GameHowToPlayPlacement { GameType = 0, GameData = , AnalyticsString = howtoplay }", "howtoplay"},
    };
    // ToString names the type of placement while AnalyticsString can't tell the three how-to-play
    // kinds apart, so the failure message adds the full text.
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.Placement), c.Text);
        EXPECT_EQ(AnalyticsString(c.Placement), c.Analytics) << c.Text;
    }
    const PlacementInfo game = GameHowToPlayPlacement{Gameplay::GameType::Daily, day};
    EXPECT_EQ(game, PlacementInfo(GameHowToPlayPlacement{Gameplay::GameType::Daily, day}));
    EXPECT_NE(game, PlacementInfo(GameHowToPlayPlacement{Gameplay::GameType::Default, day}));
    EXPECT_NE(game,
              PlacementInfo(GameHowToPlayPlacement{Gameplay::GameType::Daily, std::make_shared<DayData>()}))
        << "game data compares by identity";
    // The variant's alternative counts as well: both report howtoplay, yet a return from one opens
    // the menu's settings and from the other the player's screen.
    EXPECT_NE(PlacementInfo(MenuHowToPlayPlacement{}), PlacementInfo(MeHowToPlayPlacement{}))
        << "two kinds with the same name";
    // The binding goes by position, so this holds the order of the parts: type first, then data.
    const auto [type, data] = GameHowToPlayPlacement{Gameplay::GameType::Daily, day};
    EXPECT_EQ(type, Gameplay::GameType::Daily);
    EXPECT_EQ(data, day);
}

// The roads back after a how-to-play tutorial, each action in a log; the
// window the road waits for opens a few frames after the scene change.
TEST(TutorialPlacements, ReturnTakesThePlayerBackToWhereTheTutorialStarted) {
    const auto day = std::make_shared<DayData>();
    struct Case {
        const char* Name;
        std::optional<PlacementInfo> Placement;
        // The window that comes on top, if any.
        std::function<void(Fakes::FakeWindowsManager&)> Open;
        // Compared whole and in order, so an extra, missing or early action fails the case.
        std::vector<std::string> Log;
    };
    // The rows differ in how far the road goes. Install ends with the menu's scene, while the
    // other kinds add one last action that needs a window. The fifth row repeats the menu's
    // placement without opening one, so its log must stop after the load.
    const Case cases[] = {
        {"a game's settings",
         GameHowToPlayPlacement{Gameplay::GameType::Daily, day},
         [](Fakes::FakeWindowsManager& m) { m.Push<GameWindowController>(); },
         {"prepare 1 2024-05-06", "load Game", "game settings"}},
        {"the first tutorial", InstallPlacement{}, {}, {"menu args", "load Menu"}},
        {"the menu's settings",
         MenuHowToPlayPlacement{},
         [](Fakes::FakeWindowsManager& m) { m.Push<Menus::MainMenuWindowController>(); },
         {"menu args", "load Menu", "menu settings"}},
        {"the player's screen",
         MeHowToPlayPlacement{},
         [](Fakes::FakeWindowsManager& m) { m.Push<Menus::MainMenuWindowController>(); },
         {"menu args", "load Menu", "me tab"}},
        {"no main menu: the wait runs out", MenuHowToPlayPlacement{}, {}, {"menu args", "load Menu"}},
        {"no placement", std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Host, window manager and log are made anew in each case, so a window or log entry left
        // by one row can't count for the next.
        Engine::HeadlessHarness harness;
        auto* windows = Engine::GameObject::Create("Windows")->AddComponent<Fakes::FakeWindowsManager>();
        windows->Add<GameWindowController>([] { return std::make_shared<GameWindowController>(); });
        windows->Add<Menus::MainMenuWindowController>(
            [] { return std::make_shared<Menus::MainMenuWindowController>(); });
        std::vector<std::string> log;
        TutorialManager::Services roads;
        // The services write to the log instead of acting, which turns the order of calls into
        // text. Daily with the shared day becomes prepare 1 2024-05-06; a null pointer would give
        // none in place of the id.
        roads.PrepareGame = [&log](Gameplay::GameType type, std::shared_ptr<Gameplay::IGameData> data) {
            log.push_back("prepare " + std::to_string(static_cast<int>(type)) + " " +
                          (data ? data->LevelId().value_or("") : "none"));
        };
        roads.SetDefaultMainWindowArgs = [&log] { log.emplace_back("menu args"); };
        roads.LoadScene = [&log](ProjectScenes scene, std::optional<GameStartPlacement> start) {
            log.push_back(std::string("load ") + (scene == ProjectScenes::Game ? "Game" : "Menu") +
                          (start ? " with a placement" : ""));
        };
        roads.ActiveWindows = [windows] { return windows; };
        roads.OpenGameSettings = [&log](VaneUI::IWindowsManager&) { log.emplace_back("game settings"); };
        roads.OpenMenuSettings = [&log](VaneUI::IWindowsManager&) { log.emplace_back("menu settings"); };
        roads.OpenMeTab = [&log](VaneUI::IWindowsManager&) { log.emplace_back("me tab"); };
        roads.Routines = Corvane::Utils::RoutineManager::Instance();
        TutorialManager manager(std::move(roads));
        // Read before SetPlacement below, as that replaces the default.
        EXPECT_TRUE(manager.IsInstallPlacement()) << "a new manager's placement";
        manager.SetPlacement(c.Placement);
        manager.Return();
        // Two frames pass with no window open, so the road must really wait; looking once inside
        // Return would miss the window pushed next.
        harness.Step(2);
        if (c.Open) {
            c.Open(*windows);
        }
        // Runs past the longest wait. Where a window came, its last action is in the log by then;
        // where none came, the ten extra frames would show an action made after giving up.
        harness.Step(TutorialManager::WindowWaitFrames + 10);
        EXPECT_EQ(log, c.Log);
    }
}

TEST(TutorialPlacements, TheStepTextsKeysFollowTheDragAndAddSettingsOnlyInSteps1And5) {
    struct Case {
        nlohmann::json Remote;
        std::string Step1;
        std::string Step5;
    };
    // Drag affects step 1 alone and the number settings step 5 alone, so the last row gets both
    // endings. Generator type 1 gives the remaining numbers text; type 2 with the fixed count
    // gives the more numbers text. The fixed count without a generator type changes nothing.
    const Case cases[] = {
        {nlohmann::json::object(), "tutorial_step_1_description", "tutorial_step_5_description"},
        {{{"drag_select_enabled", 1}}, "tutorial_step_1_description_drag", "tutorial_step_5_description"},
        {{{"number_generator_type", 1}},
         "tutorial_step_1_description",
         "tutorial_step_5_description_remaining_numbers"},
        {{{"number_generator_type", 2}, {"random_plus_fixed_count_enabled", 1}},
         "tutorial_step_1_description",
         "tutorial_step_5_description_more_numbers"},
        {{{"random_plus_fixed_count_enabled", 1}},
         "tutorial_step_1_description",
         "tutorial_step_5_description"},
        {{{"drag_select_enabled", 1}, {"number_generator_type", 1}},
         "tutorial_step_1_description_drag",
         "tutorial_step_5_description_remaining_numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Remote.dump());
        auto config = std::make_shared<Fakes::FakeConfigController>();
        config->Values = c.Remote;
        config->Load();
        const Economy::ExtendedParamsProvider params(config, config, nullptr);
        const auto keys = TutorialStepTextKeyProviderFactory::CreateProvider(params);
        for (int step = 1; step <= 6; ++step) {
            const std::string base = "tutorial_step_" + std::to_string(step);
            EXPECT_EQ(keys->GetStepNumberTextKey(step), base);
            EXPECT_EQ(keys->GetStepTitleTextKey(step), base + "_title");
            const std::string description = step == 1 ? c.Step1 : step == 5 ? c.Step5 : base + "_description";
            EXPECT_EQ(keys->GetStepDescriptionTextKey(step), description);
        }
    }
}

// A drag setting should be 0 or 1. With 2 the factory still returns a provider, which uses the key
// without the drag ending, and the error service hears of it.
TEST(TutorialPlacements, ABadDragSettingIsReportedOnceAndGivesTheBaseKeys) {
    Fakes::ScopedRecordingGameErrors errors;
    auto config = std::make_shared<Fakes::FakeConfigController>();
    config->Values = {{"drag_select_enabled", 2}};
    config->Load();
    Economy::ExtendedParamsProvider params(config, config, errors.Shared());
    // Turned on before the factory reads the settings, so that the read can report.
    params.SetShouldSendErrorsToAnalytics(true);
    const auto keys = TutorialStepTextKeyProviderFactory::CreateProvider(params);
    EXPECT_EQ(keys->GetStepDescriptionTextKey(1), "tutorial_step_1_description");
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Message.value_or(""), "Incorrect bool value: 2");
}

TEST(TutorialPlacements, TheSmallestTutorialForbidsUnselectingAndCompletesAfterFiveSeconds) {
    Engine::HeadlessHarness harness;
    auto* update = Engine::GameObject::Create("Update")->AddComponent<Utils::UpdateProvider>();
    auto allowance = std::make_shared<Gameplay::BoardAllowance>();
    TutorialTest tutorial(allowance, *update);
    int completed = 0;
    // Subscribed before Start and held in a local until the test ends, so the count covers the
    // whole life of the tutorial.
    const auto subscription = tutorial.Completed().Subscribe([&completed](TutorialBase&) { ++completed; });
    tutorial.Start();
    EXPECT_FALSE(allowance->IsAllowed(Gameplay::BoardInputCommandUnselect()));
    // At 60 frames a second, 290 frames are about 4.83 s, just short of the five seconds.
    harness.Step(290);
    EXPECT_EQ(completed, 0);
    // Now 310 frames, about 5.17 s: the end falls between the two checks.
    harness.Step(20);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(allowance->IsAllowed(Gameplay::BoardInputCommandUnselect())) << "its rule went with it";
    // Another 400 frames are more than a further five seconds, so a timer that started over would
    // count a second completion.
    harness.Step(400);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
