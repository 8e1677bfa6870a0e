// Scene changes and deep links: which scene is active decides what happens
// to a link, and where a game was started from survives the right loads.
#include "app/context/ProjectServices.h"
#include "app/deeplinks/DeepLinkController.h"
#include "core/api/IncorrectSceneException.h"
#include "core/di/ProjectContext.h"
#include "engine/Gamehost.h"
#include "fakes/FakeEventsPublicApi.h"
#include "fakes/FakeTournamentsController.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "platform/utils/VaneUtils.h"
#include "ui/runtime/SceneHelper.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// A project context holding only the deep links' handlers.
class HandlersContext : public Core::DI::ProjectContext {
public:
    // Shares the fixture's fakes instead of copying them, so what the container's services record
    // is what a test reads back from Offered and Opened.
    HandlersContext(std::shared_ptr<Fakes::FakeTournamentsController> tournaments,
                    std::shared_ptr<Fakes::FakeEventsPublicApi> events)
        : _tournaments(std::move(tournaments)), _events(std::move(events)) {}

protected:
    void InitContainer() override {
        BindService<Tournaments::ITournamentsController>(*InternalContext(), _tournaments);
        BindService<Events::IEventsPublicApi>(*InternalContext(), _events);
    }

private:
    std::shared_ptr<Fakes::FakeTournamentsController> _tournaments;
    std::shared_ptr<Fakes::FakeEventsPublicApi> _events;
};

// Gives each test a scripted native host, an engine host with all scenes registered and a context
// bound to the fakes. Members initialise in declaration order before the constructor body runs, so
// the native host is installed before the engine host is built, and the fakes exist by the time
// the template captures them.
class Scenes : public ::testing::Test {
protected:
    explicit Scenes(std::string launchLink = {})
        : native(Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>(
              Fakes::ScriptedNativeHost::Options{false, std::move(launchLink)}))) {
        // Registers each scene under its enum value with an empty loader, so Load can use the same
        // number as the index and a load does nothing but change the active scene.
        for (const auto& scene : EnumNames(ProjectScenes{})) {
            host.RegisterScene(static_cast<int>(scene.Value), std::string(scene.Name), [] {});
        }
        // Captures copies of the shared pointers, not the fixture itself, so the template holds
        // valid fakes even if it is called after this fixture is gone. It must be set before the
        // GetInstance call below, which builds the context from it.
        Core::DI::ProjectContext::SetTemplate(
            [t = tournaments, e = events] { return std::make_shared<HandlersContext>(t, e); });
        Core::DI::ProjectContext::GetInstance<Fakes::FakeVaneAppController>(); // makes the context
    }
    // Switches scene at once, so tests need no frame step after it, unlike the loads made through
    // SceneHelper.
    void Load(ProjectScenes scene) { host.LoadSceneNow(static_cast<int>(scene)); }

    std::shared_ptr<Fakes::ScriptedNativeHost> native;
    Engine::Gamehost host;
    std::shared_ptr<Fakes::FakeTournamentsController> tournaments =
        std::make_shared<Fakes::FakeTournamentsController>();
    std::shared_ptr<Fakes::FakeEventsPublicApi> events = std::make_shared<Fakes::FakeEventsPublicApi>();
    std::shared_ptr<Fakes::FakeVaneAppController> app = std::make_shared<Fakes::FakeVaneAppController>();
    // Tests hand its address to the controller, which is a local of the test body and so is
    // destroyed before this member.
    Base::Event<Platform::AdState> interstitial;
};

// The link goes in through the constructor because the native host must already hold it when a
// test builds its controller.
class LaunchedFromALink : public Scenes {
protected:
    LaunchedFromALink() : Scenes("game://event?eventid=7") {}
};

// Follows one link from construction in the consent scene to the menu: kept in Gdpr, kept in
// Bootstrap, offered to the events once in Menu, then gone.
TEST_F(LaunchedFromALink, TheLinkSurvivesConsentAndBootstrapAndTheMenuRoutesItOnce) {
    Load(ProjectScenes::Gdpr);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=7");
    EXPECT_FALSE(native->CallsOf("ResetDeeplink").empty()) << "the platform forgets the link it handed over";
    Load(ProjectScenes::Bootstrap);
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=7");
    Load(ProjectScenes::Menu);
    // The menu's first window is the main screen but not yet marked subscribed.
    links.SetMainScreen(DeepLinkController::MainScreen{[] { return true; }, [] { return false; }});
    // With true the link is routed although the subscribed callback answers false. A link that
    // arrives while the menu is open is kept under the same answers, as the last row of the case
    // table below shows.
    links.ActivateDeepLink(true);
    EXPECT_EQ(events->Offered, std::vector<std::string>{"game://event?eventid=7"});
    EXPECT_EQ(links.DeepLink(), std::nullopt);
    // Offered is not cleared in between, so a second routing would make its size 2.
    links.ActivateDeepLink(true);
    EXPECT_EQ(events->Offered.size(), 1u) << "taken once";
}

// A new player's start-up goes to a game first: the link it was opened
// with waits there and the menu routes it when the player comes back.
TEST_F(LaunchedFromALink, TheLinkWaitsThroughAGameUntilTheMenu) {
    Load(ProjectScenes::Bootstrap);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    // The controller already holds the link when the game loads. That is what saves it: a link
    // that first arrives during a game is dropped.
    Load(ProjectScenes::Game);
    // Runs a few frames so that work waiting on frames gets its chance to lose or route the link
    // before the check.
    host.StepFrames(3, 1.0F / 60);
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=7");
    Load(ProjectScenes::Menu);
    links.SetMainScreen(DeepLinkController::MainScreen{[] { return true; }, {}});
    links.ActivateDeepLink(true);
    EXPECT_EQ(events->Offered, std::vector<std::string>{"game://event?eventid=7"});
}

// The menu scene routes it again when its windows close.
TEST_F(LaunchedFromALink, WhenTheMenuOpensAnotherScreenFirstTheLinkWaitsForTheMainScreen) {
    Load(ProjectScenes::Bootstrap);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    Load(ProjectScenes::Menu);
    // The callback captures this flag by reference, so changing it later changes what the
    // controller sees without setting the main screen again.
    bool mainOnTop = false;
    links.SetMainScreen(DeepLinkController::MainScreen{[&] { return mainOnTop; }, {}});
    links.ActivateDeepLink(true);
    EXPECT_TRUE(events->Offered.empty());
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=7");
    mainOnTop = true;
    // The subscribed callback was left empty, and that does not hold the link back once the main
    // screen is on top.
    links.ActivateDeepLink(false);
    EXPECT_EQ(events->Offered, std::vector<std::string>{"game://event?eventid=7"});
    EXPECT_EQ(links.DeepLink(), std::nullopt);
}

// The controller took the launch link when it was built and had the platform reset it, so a later
// look at the platform finds an empty string. Regaining focus makes that look, and the empty
// answer replaces the kept link.
TEST_F(LaunchedFromALink, RegainingFocusInBootstrapClearsTheKeptLink) {
    Load(ProjectScenes::Bootstrap);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    app->GamehostFocusChanged().Invoke(false);
    // The focus event's effect is checked after two frames, here and below, so that work it leaves
    // to a routine has run.
    host.StepFrames(2, 1.0F / 60);
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=7") << "losing focus does nothing";
    app->GamehostFocusChanged().Invoke(true);
    host.StepFrames(2, 1.0F / 60);
    EXPECT_EQ(links.DeepLink(), std::nullopt)
        << "the platform has no link any more: the empty arrival clears it";
    Load(ProjectScenes::Menu);
    links.ActivateDeepLink(true);
    EXPECT_TRUE(events->Offered.empty());
}

// Links held by the platform the controller is given; it forgets a link once
// handed over.
class LinkPlatform final : public Platform::IVaneStaticUtils {
public:
    bool IsDarkMode() override { return false; }
    float GetDeviceScale() override { return 1; }
    std::string GetLaunchParametersJson() override { return "{}"; }
    // Reading leaves Link in place and ResetDeeplink alone empties it, so an empty Link in a test
    // proves that the controller asked for the reset.
    std::string GetDeeplink() override { return Link; }
    void ResetDeeplink() override { Link.clear(); }
    bool IsDebugBuild() override { return false; }
    bool IsDebugModuleApi() override { return false; }
    std::string Link;
};

TEST_F(Scenes, TheLaunchLinkAndTheLinkAfterFocusReturnsComeFromThePlatformGiven) {
    Load(ProjectScenes::Bootstrap);
    // Declared before the controller, which keeps using it after construction: the link set later
    // on this same object is picked up when focus returns.
    LinkPlatform platform;
    platform.Link = "game://event?eventid=9";
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(), platform);
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=9");
    EXPECT_TRUE(platform.Link.empty()) << "the platform forgets the link it handed over";
    // Link 9 is still waiting at this point. Link 4 takes its place instead of queueing behind it,
    // so the menu offers 4 alone.
    platform.Link = "game://event?eventid=4";
    app->GamehostFocusChanged().Invoke(true);
    host.StepFrames(2, 1.0F / 60);
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=4");
    EXPECT_TRUE(platform.Link.empty());
    Load(ProjectScenes::Menu);
    links.ActivateDeepLink(true);
    EXPECT_EQ(events->Offered, std::vector<std::string>{"game://event?eventid=4"});
}

// Checks both that the link is not held during the game and that a later menu load does not bring
// it back.
TEST_F(Scenes, ALinkArrivingDuringAGameIsDroppedForGood) {
    Load(ProjectScenes::Game);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    links.OnApplicationDeepLinkActivated("game://event?eventid=3");
    EXPECT_EQ(links.DeepLink(), std::nullopt);
    Load(ProjectScenes::Menu);
    links.ActivateDeepLink(true);
    EXPECT_TRUE(events->Offered.empty());
    EXPECT_TRUE(tournaments->Opened.empty());
}

TEST_F(Scenes, InTheMenuALinkGoesToAnActiveTournamentFirstElseToTheEvents) {
    Load(ProjectScenes::Menu);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    // The four flags after the name set up the situation; the last three say where the link must
    // end up, and exactly one of them is true in each row.
    struct Case {
        const char* Name;
        bool Active;
        bool TournamentTakes;
        bool MainOnTop;
        bool Subscribed;
        bool Tournament;
        bool Events;
        bool Kept;
    };
    // In the third row, for example, the tournament is active but refuses, so Opened must stay
    // empty, Offered must hold one link and nothing is kept. The two rows that keep the link stand
    // last, so no routing row begins with a leftover from an earlier one.
    const Case cases[] = {
        {"an active tournament takes it", true, true, true, true, true, false, false},
        {"no active tournament: the events", false, true, true, true, false, true, false},
        {"an active tournament that refuses it: the events", true, false, true, true, false, true, false},
        {"a popup over the main menu: kept", true, true, false, true, false, false, true},
        {"the top window not subscribed: kept", true, true, true, false, false, false, true},
    };
    // One controller serves all rows, so the fakes' records are cleared for each row to make the
    // counts below its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        tournaments->Active = c.Active;
        tournaments->TakesLinks = c.TournamentTakes;
        tournaments->Opened.clear();
        events->Offered.clear();
        // The callbacks refer to the current row and are replaced before the next link arrives.
        links.SetMainScreen(
            DeepLinkController::MainScreen{[&c] { return c.MainOnTop; }, [&c] { return c.Subscribed; }});
        links.OnApplicationDeepLinkActivated("game://tournament?id=1");
        EXPECT_EQ(tournaments->Opened.size(), c.Tournament ? 1u : 0u);
        EXPECT_EQ(events->Offered.size(), c.Events ? 1u : 0u);
        EXPECT_EQ(links.DeepLink().has_value(), c.Kept);
    }
}

// A click comes after showing and must not count as the end of the interstitial; links get through
// again after closed.
TEST_F(Scenes, AnInterstitialOnScreenDropsALinkUntilItCloses) {
    Load(ProjectScenes::Menu);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    interstitial.Invoke(Platform::AdState::showing);
    interstitial.Invoke(Platform::AdState::clicked);
    links.OnApplicationDeepLinkActivated("game://event?eventid=1");
    EXPECT_TRUE(events->Offered.empty());
    interstitial.Invoke(Platform::AdState::closed);
    // No main screen was set in this test, and the link is still routed at once in the menu.
    links.OnApplicationDeepLinkActivated("game://event?eventid=1");
    EXPECT_EQ(events->Offered.size(), 1u);
}

// Bootstrap is used because a link is kept there instead of routed, which leaves something for the
// empty one to clear.
TEST_F(Scenes, AnEmptyLinkClearsAKeptOne) {
    Load(ProjectScenes::Bootstrap);
    DeepLinkController links(app, &interstitial, *::Corvane::Utils::RoutineManager::Instance(),
                             Platform::VaneStaticUtils::Implementation());
    links.OnApplicationDeepLinkActivated("game://event?eventid=1");
    EXPECT_EQ(links.DeepLink(), "game://event?eventid=1");
    links.OnApplicationDeepLinkActivated("");
    EXPECT_EQ(links.DeepLink(), std::nullopt);
}

// The placement goes from dcCalendar, through a menu load that passes winScreen and changes
// nothing, to no value after a game load without one.
TEST_F(Scenes, TheMenuKeepsTheGamePlacementAndAGameWithoutOneClearsIt) {
    Load(ProjectScenes::Menu);
    SceneHelper::LoadScene(ProjectScenes::Game, GameStartPlacement::dcCalendar);
    // A load asked for through SceneHelper is checked after one frame, here and after the two
    // loads below.
    host.StepFrames(1, 1.0F / 60);
    EXPECT_TRUE(SceneHelper::IsGameScene());
    EXPECT_EQ(SceneHelper::GameScenePlacement(), GameStartPlacement::dcCalendar);
    SceneHelper::LoadScene(ProjectScenes::Menu, GameStartPlacement::winScreen);
    host.StepFrames(1, 1.0F / 60);
    EXPECT_TRUE(SceneHelper::IsMenuScene());
    EXPECT_EQ(SceneHelper::GameScenePlacement(), GameStartPlacement::dcCalendar)
        << "only a game load changes it";
    SceneHelper::LoadScene(ProjectScenes::Game);
    host.StepFrames(1, 1.0F / 60);
    EXPECT_EQ(SceneHelper::GameScenePlacement(), std::nullopt);
}

// The menu has index 2 and the game index 3, and the message carries both, followed by the
// caller's name with brackets added.
TEST_F(Scenes, BoardOperationsOutsideTheGameSceneAreRefusedWithTheSceneIndexes) {
    Load(ProjectScenes::Menu);
    try {
        SceneHelper::ThrowIfNotGameScene("OnAddButtonClickedAsync");
        // Reached when nothing was thrown; without it a missing exception would let the test pass
        // unnoticed.
        ADD_FAILURE() << "the menu passed as the game scene";
    } catch (const IncorrectSceneException& e) {
        EXPECT_STREQ(e.what(), "Idx is 2, must be 3 (OnAddButtonClickedAsync())");
    }
    Load(ProjectScenes::Game);
    EXPECT_NO_THROW(SceneHelper::ThrowIfNotGameScene("OnAddButtonClickedAsync"));
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
