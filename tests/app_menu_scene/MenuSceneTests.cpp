// The splash and the menu scene built as the program builds them, over the
// real start-up: which window each scene shows, a return from an event
// level with no events module and to an event's screen, a saved event level's continue-or-restart
// sheet, and a link while a popup covers the menu.
#include "MenuSceneRun.h"
#include "app/context/ProjectServices.h"
#include "app/deeplinks/DeepLinkController.h"
#include "core/di/ContextBase.h"
#include "core/di/ProjectContext.h"
#include "events/framework/binding/EventsAdapterLevels.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events_framework/FakeEventType.h"
#include "fakes/FakeLinkEvents.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/windows/LoaderWindowController.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "session/api/events/EventsCoreGameData.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

TEST(MenuScene, TheSplashShowsWhileStartUpRunsThenTheMenuOpensTheMainMenu) {
    MenuSceneRun run(375, 667);
    ASSERT_TRUE(run.FramesUntil("Bootstrap"));
    run.Frames(1);
    EXPECT_EQ(run.Top(), "splash_window");
    ASSERT_TRUE(run.FramesUntil("Menu")) << "a new player starts in the menu too";
    run.Frames(2);
    EXPECT_EQ(run.Top(), "main_menu");
    EXPECT_TRUE(Menus::MainMenuWindowController::IsMainScreenOnTop());
    EXPECT_TRUE(Menus::MainMenuWindowController::CanShowPopUpOnScene());
}

TEST(MenuScene, ComingBackFromAnEventLevelWithNoEventsModuleOpensTheMainMenu) {
    MenuSceneRun run(375, 667);
    ASSERT_TRUE(run.FramesUntil("Menu"));
    run.Frames(2);
    const auto profile = FindService<Data::GameProfileManager>();
    ASSERT_NE(profile, nullptr);
    Events::EventPlayRequest request;
    request.EventType = static_cast<std::uint32_t>(Gameplay::GameType::Postcard);
    request.EventId = 7;
    profile->SetMainWindowArgs(std::make_shared<Data::MainWindowArgs>(
        Gameplay::GameType::Postcard, false,
        std::make_shared<Events::EventsCoreGameData>(request, nullptr, nullptr)));
    SceneHelper::LoadScene(ProjectScenes::Menu);
    run.Frames(3);
    EXPECT_EQ(run.Scene(), "Menu");
    EXPECT_EQ(run.Top(), "main_menu");
    EXPECT_EQ(profile->GetMainWindowArgs(), nullptr) << "taken";
}

// Coming back from an event game opens that event's screen; a finished
// team race (not left with back) and an event that ended meanwhile open the
// main menu.
TEST(MenuScene, ComingBackFromAnEventGameOpensItsEventScreenOrTheMainMenu) {
    struct Case {
        const char* Name;
        Gameplay::GameType Type;
        bool Back;
        bool ScreenOpens;
        bool Asked;
        const char* Top;
    };
    const Case cases[] = {
        {"a running event", Gameplay::GameType::Postcard, false, true, true, ""},
        {"an event that ended meanwhile", Gameplay::GameType::Postcard, false, false, true, "main_menu"},
        {"a finished team race", Gameplay::GameType::TeamRace, false, true, false, "main_menu"},
        {"a team race left with back", Gameplay::GameType::TeamRace, true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        struct Module {
            explicit Module(std::uint32_t id) : Type("screens", id, "1.0.0", Log) {}
            std::vector<std::string> Log;
            Events::Core::Testing::FakeEventType Type;
        };
        auto module = std::make_shared<Module>(static_cast<std::uint32_t>(c.Type));
        module->Type.ScreenOpens = c.ScreenOpens;
        MenuSceneRun run(375, 667, {}, [module](TallyrunProjectContext::Setup& setup) {
            // The fake alone answers for its type: no module of the game's.
            setup.EventModules = {};
            setup.EventTypes = {std::shared_ptr<Events::Core::IEventTypeController>(module, &module->Type)};
        });
        ASSERT_TRUE(run.FramesUntil("Menu"));
        run.Frames(2);
        const auto profile = FindService<Data::GameProfileManager>();
        ASSERT_NE(profile, nullptr);
        Events::EventPlayRequest request;
        request.EventType = static_cast<std::uint32_t>(c.Type);
        request.EventId = 7;
        profile->SetMainWindowArgs(std::make_shared<Data::MainWindowArgs>(
            c.Type, c.Back, std::make_shared<Events::EventsCoreGameData>(request, nullptr, nullptr)));
        module->Log.clear();
        SceneHelper::LoadScene(ProjectScenes::Menu);
        run.Frames(3);
        EXPECT_EQ(run.Scene(), "Menu");
        const bool asked =
            std::ranges::find(module->Log, std::to_string(request.EventType) +
                                               " OpenEventScreen 7 g_event_gamescreen") != module->Log.end();
        EXPECT_EQ(asked, c.Asked);
        EXPECT_EQ(run.Top(), c.Top) << "the fake's screen is no window";
    }
}

// An event level saved with progress asks over the menu whether to go on
// (the sheet, as every window, sets the status bar); continuing plays the
// saved game from the events' screen, restarting plays it afresh.
TEST(MenuScene, ASavedEventLevelAsksToContinueOrRestartAndEachButtonStartsItsGame) {
    struct Case {
        const char* Button;
        float Progress;
    };
    for (const Case c : {Case{"Content/Continue", 0.5F}, Case{"Content/Restart", 0.0F}}) {
        SCOPED_TRACE(c.Button);
        MenuSceneRun run(375, 667);
        ASSERT_TRUE(run.FramesUntil("Menu"));
        run.Frames(2);
        const auto wrapper = FindService<Events::Binding::EventsCoreWrapper>();
        const auto models = FindService<Data::GameModelManager>();
        ASSERT_TRUE(wrapper && models);
        models->PrepareData(Gameplay::GameType::Postcard, "5_lvl");
        models->Save();

        run.Device().ClearCalls();
        wrapper->Levels().RequestLevelStart(
            {.EventType = 107, .EventId = 5, .LevelId = "lvl", .Progress = 0.5F});
        run.Frames(30);
        ASSERT_EQ(run.Top(), "select_continue_sheet");
        EXPECT_EQ(run.Device().CallsOf("ShowStatusBar").size() + run.Device().CallsOf("HideStatusBar").size(),
                  1u)
            << "the sheet sets the status bar as it opens";
        EXPECT_EQ(run.Scene(), "Menu") << "the sheet waits for the choice";
        ASSERT_TRUE(run.Harness().Press(std::string("WindowsCanvas/ActionSheet(Clone)/") + c.Button));
        ASSERT_TRUE(run.FramesUntil("Game"));
        EXPECT_EQ(SceneHelper::GameScenePlacement(), GameStartPlacement::liveopsScreen);
        EXPECT_EQ(models->GameType(), Gameplay::GameType::Postcard);
        EXPECT_EQ(models->GameId(), "5_lvl");
        const auto profile = FindService<Data::GameProfileManager>();
        ASSERT_NE(profile, nullptr);
        const auto data = profile->CurrentGameData();
        ASSERT_NE(data, nullptr);
        EXPECT_FLOAT_EQ(data->LevelProgress(), c.Progress);
    }
}

// A link that comes while a popup covers the main menu waits for the popup
// to close, then goes to the events once.
TEST(MenuScene, ALinkWaitsWhileAPopupCoversTheMainMenuAndIsRoutedWhenItCloses) {
    Fakes::FakeLinkEvents events;
    MenuSceneRun run(375, 667, {},
                     [&events](TallyrunProjectContext::Setup& setup) { setup.EventTypes = events.Types(); });
    ASSERT_TRUE(run.FramesUntil("Menu"));
    run.Frames(15);
    const auto links = FindService<DeepLinkController>();
    ASSERT_NE(links, nullptr);
    run.Windows()->Open<Menus::LoaderWindowController>(true);
    run.Frames(2);
    links->OnApplicationDeepLinkActivated("game://event?eventid=3");
    run.Frames(5);
    EXPECT_TRUE(events.Offered().empty()) << "not over the popup";
    EXPECT_EQ(links->DeepLink(), std::optional<std::string>("game://event?eventid=3")) << "kept";
    run.Windows()->Back();
    run.Frames(15);
    EXPECT_EQ(events.Offered(), std::vector<std::string>{"game://event?eventid=3"});
    EXPECT_FALSE(links->DeepLink().has_value());
    run.Frames(15);
    links->OnApplicationDeepLinkActivated("game://event?eventid=4");
    EXPECT_EQ(events.Offered(),
              (std::vector<std::string>{"game://event?eventid=3", "game://event?eventid=4"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
