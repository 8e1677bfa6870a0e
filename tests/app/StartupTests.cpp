// The project context and its start-up, driven by a scripted device: what
// consent starts, which step runs when, how a wait or a failing step shows,
// and what destruction releases.
#include "app/context/ProjectServices.h"
#include "app/context/TallyrunProjectContext.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "app_run/SavedProfiles.h"
#include "core/api/IVaneAppController.h"
#include "core/di/ProjectContext.h"
#include "core/json/JsonForm.h"
#include "core/log/CLog.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "economy/params/ExtendedParamsValidator.h"
#include "economy/ui/store/StoreRepository.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "fakes/FakeLinkEvents.h"
#include "fakes/RecordingGameErrors.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextFontsController.h"
#include "l10n/api/ILocalizationListener.h"
#include "l10n/themes/ThemeManager.h"
#include "menus/kit/PopupConditions.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/utils/VaneUtils.h"
#include "records/balance/GameSettings.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/scores/HighScoresFacade.h"
#include "records/settings/GameBalanceConstants.h"
#include "records/user/UserProfileManager.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/controller/IGeneratorWrapper.h"
#include "session/seeds/FirstSessionProvider.h"
#include "session/seeds/StartConditionsManager.h"
#include "support/TempFiles.h"
#include "ui/elements/UiElementsController.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// The device sends the player's answer as one message, CConsent, whose JSON body alone tells
// acceptance from refusal.
constexpr const char* ConsentGiven = R"({"consent":true})";
constexpr const char* ConsentRefused = R"({"consent":false})";

// Drives the game as the device would: Open loads the consent scene, Send delivers a device
// message, Frames lets engine time pass. The tests then read what gathered in progress,
// sceneNames, logs and errors. Tests that need a second start wrap StartRun and EndRun in a
// runtime of their own.
class Startup : public ::testing::Test {
protected:
    Startup() {
        host = std::make_unique<Engine::Gamehost>();
        TallyrunProjectContext::Setup setup;
        Configure(std::move(setup));
        // The sink holds a pointer to this fixture, so the destructor has to put the previous sink
        // back before the members go.
        previousSink = Log::SetSink([this](Log::LogType, const std::string& line) { logs.push_back(line); });
        scenes = host->sceneLoaded().Subscribe(
            [this](Engine::Scene scene, Engine::LoadSceneMode) { sceneNames.push_back(scene.name); });
    }
    // The scene subscription goes first, then the engine with the project context in it, and the
    // sink last, so lines logged during teardown still land in logs. The device is a member and
    // outlives the engine here too.
    ~Startup() override {
        scenes = {};
        host.reset();
        Log::SetSink(previousSink);
    }
    // Another start of the game in this process, in `run`: a device over the
    // same data folder, a new engine, the scene names counted afresh. The
    // caller ends it with EndRun before `run` goes.
    void StartRun(const std::shared_ptr<Tests::TempDirectory>& folder) {
        // The device is installed before the engine is made and before Open, so everything
        // start-up asks of the platform is answered from the given folder.
        device = Fakes::InstallScriptedHost(
            std::make_shared<Fakes::ScriptedNativeHost>(folder, Fakes::ScriptedNativeHost::Options{}));
        Configure({});
        host = std::make_unique<Engine::Gamehost>();
        // Tests compare these two lists whole, so lines of an earlier run would make them fail.
        // The logs are not cleared: LogsContaining counts over the whole test, across its runs.
        sceneNames.clear();
        progress.clear();
        scenes = host->sceneLoaded().Subscribe(
            [this](Engine::Scene scene, Engine::LoadSceneMode) { sceneNames.push_back(scene.name); });
    }
    void EndRun() {
        // The pointer is cleared first because the engine owns the object behind it. The device
        // goes last, so it is still there while the context disposes its services.
        context = nullptr;
        scenes = {};
        host.reset();
        device.reset();
    }
    // The shipped settings and the progress lines.
    void Configure(TallyrunProjectContext::Setup setup) {
        // Assets and Progress are overwritten whatever the caller set; other fields, such as
        // EventTypes, pass through. A test with its own assets therefore has to call
        // TallyrunProjectContext::Configure itself.
        setup.Assets = TALLYRUN_ASSETS;
        setup.Progress = [this](const std::string& line) { progress.push_back(line); };
        TallyrunProjectContext::Configure(std::move(setup));
    }

    // Its assertions end only this helper, not the test that called it. A caller that goes on to
    // use context directly has to allow for that.
    void Open() {
        // The scenes are registered first because the next line loads one by its index.
        RegisterProjectScenes(*host);
        host->LoadSceneNow(static_cast<int>(ProjectScenes::Gdpr));
        // The context is looked for among the root objects the engine keeps across scene loads,
        // since it has to outlive the consent scene that brings it in.
        for (Engine::GameObject* kept : host->GetKeptRootGameObjects()) {
            if (auto* found = kept->GetComponent<TallyrunProjectContext>()) {
                context = found;
            }
        }
        ASSERT_NE(context, nullptr);
        ASSERT_EQ(host->reportedExceptions(), 0);
    }
    // Frames of 0.1 s; the configuration's own wait ends after 3 s.
    void Frames(int count) {
        // Device messages are flushed before each step, so a frame sees what the device sent
        // before it. Frames(40) is 4 s of engine time, enough to pass the 3 s configuration wait;
        // Frames(700) is 70 s.
        for (int i = 0; i < count; ++i) {
            device->Flush();
            host->Step(0.1F);
        }
    }
    // Adds one frame after the message, so work that a handler leaves for the next frame has begun
    // when this returns. Count that frame when a test depends on exact timing.
    void Send(const char* message, const char* data) {
        device->EmitAndWait(message, data);
        Frames(1);
    }
    // A player past the tutorial, every module ready, start-up to its end.
    void StartAReturningPlayer() {
        // The profile has to be on disk before start-up reads it; without it the player counts as
        // new and lands in the Game scene instead of the Menu.
        SaveProfileWithTutorialDone(device->PersistentFolder());
        Open();
        ModulesReady();
        Send("CConsent", ConsentGiven);
        Frames(40);
        ASSERT_TRUE(TallyrunProjectContext::IsInitialized());
    }
    // Everything but consent: the A/B groups and the configuration.
    void ModulesReady() {
        Send("CABTestUpdated", "{}");
        // The value of config is itself JSON held in a string, not a nested object, so a
        // configuration with content needs its inner quotes escaped.
        Send("CConfigReceived", R"({"config":"{}"})");
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int LogsContaining(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logs) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Declared first, so it is destroyed last and still records errors reported while the device
    // and the engine go down.
    Fakes::ScopedRecordingGameErrors errors;
    // Installed by the member initialiser, which runs before the constructor body makes the
    // engine.
    std::shared_ptr<Fakes::ScriptedNativeHost> device =
        Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>());
    std::unique_ptr<Engine::Gamehost> host;
    // Borrowed from the engine, which owns the component. It is valid only while host lives, and
    // each Open sets it again.
    TallyrunProjectContext* context = nullptr;
    std::vector<std::string> progress;
    std::vector<std::string> logs;
    std::vector<std::string> sceneNames;
    Log::Sink previousSink;
    // Has to be emptied before host is reset, which is why each teardown in these tests starts
    // with this member.
    Base::Subscription scenes;
};

// A complete start-up, in order. Tests compare progress with the whole list, so a missing,
// repeated or reordered step fails them.
const std::vector<std::string> AllSteps{"startup 0", "startup 1", "startup 2",
                                        "startup 3", "startup 4", "startup done"};

// The modules answer before the refusal and are not asked again, so the later acceptance also
// shows that their early answers are kept.
TEST_F(Startup, RefusedConsentKeepsTheConsentSceneAndALaterAcceptanceGoesOn) {
    Open();
    ModulesReady();
    Send("CConsent", ConsentRefused);
    Frames(5);
    EXPECT_TRUE(progress.empty()) << "nothing starts without consent";
    EXPECT_EQ(sceneNames, std::vector<std::string>{"Gdpr"});

    Send("CConsent", ConsentGiven);
    Frames(40);
    EXPECT_EQ(progress, AllSteps);
    EXPECT_TRUE(TallyrunProjectContext::IsInitialized());
    EXPECT_EQ(sceneNames, (std::vector<std::string>{"Gdpr", "Bootstrap", "Game"}))
        << "a new player's tutorial";

    // progress is not cleared in between, so a start-up that ran twice would show as extra lines
    // after the first six.
    Send("CConsent", ConsentGiven);
    Frames(5);
    EXPECT_EQ(progress, AllSteps) << "a second acceptance starts nothing";
    EXPECT_EQ(sceneNames, (std::vector<std::string>{"Gdpr", "Bootstrap", "Game"}));
    EXPECT_EQ(host->reportedExceptions(), 0);
    // Lists each report with its source and message, so a failure names the culprit instead of
    // giving a bare count.
    for (const auto& report : errors->Reports()) {
        ADD_FAILURE() << report.Source << ": " << report.Message.value_or("");
    }
}

// The modules are ready before consent, so nothing is left to wait for; what still runs later does
// so by the start-up's own pacing and not for want of an answer.
TEST_F(Startup, WithEveryModuleReadyOnlyStepZeroRunsInsideTheConsentHandler) {
    Open();
    ModulesReady();
    // Subscribed after the project context, so it runs right after its handler.
    std::optional<std::vector<std::string>> insideHandler;
    const auto app = Core::DI::ProjectContext::TryGetInstance<Platform::IVaneAppController>();
    ASSERT_NE(app, nullptr);
    // The subscription is kept in a local declared after insideHandler, so it ends before the
    // variable its lambda writes to.
    const Base::Subscription after = app->ConsentAccepted().Subscribe([&](bool) {
        // Keeps the first snapshot only; progress goes on growing in the frames that follow.
        if (!insideHandler) {
            insideHandler = progress;
        }
    });
    Send("CConsent", ConsentGiven);
    ASSERT_TRUE(insideHandler);
    EXPECT_EQ(*insideHandler, std::vector<std::string>{"startup 0"});
    Frames(40);
    EXPECT_EQ(progress, AllSteps);
}

// Sends the configuration but not the A/B answer, so one module alone holds start-up back.
TEST_F(Startup, AnUnansweredABInitKeepsTheSplashAndLogsTheWaitOnce) {
    Open();
    Send("CConfigReceived", R"({"config":"{}"})");
    Send("CConsent", ConsentGiven);
    // 70 s of engine time, far past the 3 s after which the configuration's own wait ends, so a
    // time-out on the A/B groups of similar length would show.
    Frames(700);
    // The line of step 1 is there although the step is still waiting: a step prints its line when
    // it begins, not when it ends.
    EXPECT_EQ(progress, (std::vector<std::string>{"startup 0", "startup 1"}));
    EXPECT_EQ(context->StartupStep(), 1);
    EXPECT_TRUE(context->IsStartupRunning());
    EXPECT_FALSE(TallyrunProjectContext::IsInitialized());
    EXPECT_EQ(sceneNames.back(), "Bootstrap") << "the splash stays";
    // Hundreds of waiting frames give a single line, so the wait is logged on entry and not on
    // each frame.
    EXPECT_EQ(LogsContaining("startup: step 1 waits for IVaneAbController"), 1);

    Send("CABTestUpdated", "{}");
    Frames(40);
    EXPECT_EQ(progress, AllSteps) << "the wait has no time-out: a late answer goes on";
}

TEST_F(Startup, AStepThatThrowsIsReportedOnceAndStopsTheStartUp) {
    // The device fails the language query of step 3's localisation.
    device->Answer("VaneUtils", "GetPreferredLanguages",
                   [](std::span<const Platform::NativeArg>) -> Platform::NativeValue {
                       throw std::runtime_error("language parameters unreadable");
                   });
    Open();
    ModulesReady();
    Send("CConsent", ConsentGiven);
    Frames(40);
    // The line of step 3 is printed before its work fails; step 4 and the closing line never come.
    EXPECT_EQ(progress, (std::vector<std::string>{"startup 0", "startup 1", "startup 2", "startup 3"}));
    EXPECT_FALSE(TallyrunProjectContext::IsInitialized());
    // A failed start-up counts neither as initialised nor as running, unlike one that waits, which
    // still counts as running.
    EXPECT_FALSE(context->IsStartupRunning());
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "Initialization");
    // Looks for part of the thrown text only, so the report may put words of its own around the
    // message.
    EXPECT_NE(reports[0].Message.value_or("").find("parameters unreadable"), std::string::npos);
    EXPECT_EQ(sceneNames.back(), "Bootstrap");
    EXPECT_EQ(host->reportedExceptions(), 0) << "reported, not thrown into the frame";
}

// Each start is a run of the game of its own: a runtime, a device, an engine.
TEST_F(Startup, DestructionDisposesOnlyWhatStartUpMadeSoFar) {
    // Holding the folder here lets devices of later runs open the same data after the first device
    // has gone.
    const auto folder = device->DataFolder();
    Open();
    scenes = {};
    host.reset();
    EXPECT_TRUE(TallyrunProjectContext::DisposedOnDestroy().empty()) << "before consent nothing exists";
    {
        // A run's state, such as IsInitialized, belongs to the installed runtime. It has to be
        // declared before StartRun and outlive EndRun, hence the enclosing block.
        const Core::InstalledRuntime run;
        StartRun(folder);
        Open();
        Send("CConsent", ConsentGiven); // the A/B groups never come: start-up waits in step 1
        Frames(3);
        // If Open failed, context is null and the test has still come this far; -2 then makes the
        // comparison fail instead of following a null pointer.
        EXPECT_EQ(context != nullptr ? context->StartupStep() : -2, 1);
        EndRun();
        // Read while run is still in scope, after EndRun has destroyed the context. The queue
        // manager already exists during step 1; the other three entries of the full list come
        // later.
        EXPECT_EQ(TallyrunProjectContext::DisposedOnDestroy(), std::vector<std::string>{"queue manager"});
    }
    {
        const Core::InstalledRuntime run;
        StartRun(folder);
        StartAReturningPlayer();
        EndRun();
        // The vectors are compared in order, so swapping two disposals fails this even when the
        // same services are released.
        EXPECT_EQ(TallyrunProjectContext::DisposedOnDestroy(),
                  (std::vector<std::string>{"high scores facade", "analytics score sender", "queue manager",
                                            "ads status bar"}))
            << "once started up, in this order";
    }
}

// The game started, closed and started again in one process, over the same
// data folder: the second project context runs every step again, with
// nothing of the first in its way.
TEST_F(Startup, AStartUpRunsToItsEndAgainAfterTheFirstContextIsTornDown) {
    const auto folder = device->DataFolder();
    // The engine and device the fixture made are dropped unused, so both starts go through
    // StartRun in the same way.
    scenes = {};
    host.reset();
    device.reset();
    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        const Core::InstalledRuntime run;
        StartRun(folder);
        StartAReturningPlayer();
        EXPECT_EQ(progress, AllSteps);
        EXPECT_TRUE(TallyrunProjectContext::IsInitialized());
        EXPECT_EQ(sceneNames, (std::vector<std::string>{"Gdpr", "Bootstrap", "Menu"}));
        const auto user = FindService<Data::UserProfileManager>();
        EXPECT_TRUE(user && user->Profile().IsTutorialComplete) << "the saved profile is read each time";
        EXPECT_EQ(host->reportedExceptions(), 0);
        EndRun();
        EXPECT_EQ(TallyrunProjectContext::DisposedOnDestroy(),
                  (std::vector<std::string>{"high scores facade", "analytics score sender", "queue manager",
                                            "ads status bar"}));
    }
    // The loop's runtimes are gone by now, so this asks the fixture's own runtime, in which no
    // context was opened.
    EXPECT_FALSE(TallyrunProjectContext::IsInitialized()) << "the test's own runtime never started up";
}

TEST_F(Startup, AReturningPlayerReachesTheMenuWithTheDefaultGamePrepared) {
    SaveProfileWithTutorialDone(device->PersistentFolder());
    Open();
    ModulesReady();
    Send("CConsent", ConsentGiven);
    Frames(40);
    EXPECT_EQ(sceneNames, (std::vector<std::string>{"Gdpr", "Bootstrap", "Menu"}));
    const auto profile = FindService<Data::GameProfileManager>();
    const auto models = FindService<Data::GameModelManager>();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(models, nullptr);
    // Null is the state after the menu has consumed its arguments, so the same check works again
    // after the return from the game.
    EXPECT_EQ(profile->GetMainWindowArgs(), nullptr) << "the menu took the arguments and cleared them";
    EXPECT_EQ(models->GameType(), Gameplay::GameType::Default) << "the default game is prepared";

    // The menu's start, as its button starts a game.
    SceneHelper::LoadScene(ProjectScenes::Game, GameStartPlacement::mainScreen);
    // A few frames let the requested scene load take effect before its name is read.
    Frames(3);
    EXPECT_EQ(sceneNames.back(), "Game");
    // The key goes down for one frame and is then released, as a real press would be; the next
    // frames carry out the scene change.
    host->QueueKey(Engine::KeyCode::Escape, true);
    Frames(1);
    host->QueueKey(Engine::KeyCode::Escape, false);
    Frames(3);
    EXPECT_EQ(sceneNames.back(), "Menu");
    EXPECT_EQ(profile->GetMainWindowArgs(), nullptr) << "back from the game: given and taken again";
}

// Start-up binds what a game needs of the board, the economy and the
// analytics; the bests roll their periods at each scene change.
TEST_F(Startup, BindsTheSeedSourcesCoinsStoreAndAnalyticsForTheGame) {
    ASSERT_NO_FATAL_FAILURE(StartAReturningPlayer());
    const auto wrapper = FindService<Generators::IGeneratorWrapper>();
    ASSERT_NE(wrapper, nullptr) << "the seed sources are registered";
    EXPECT_NE(FindService<Generators::FirstSessionProvider>(), nullptr);
    EXPECT_NE(FindService<Gameplay::StartConditionsManager>(), nullptr);
    EXPECT_NE(FindService<Coins::ICoinsFacade>(), nullptr);
    EXPECT_NE(FindService<Economy::StoreRepository>(), nullptr);
    EXPECT_NE(FindService<Economy::ExtendedParamsValidator>(), nullptr);
    EXPECT_NE(FindService<Platform::IGameAnalyticsSender>(), nullptr);
    const auto highScores = FindService<Data::HighScoresFacade>();
    ASSERT_NE(highScores, nullptr);
    // The win screen's popup rule, made over the bound coins at this lookup.
    EXPECT_NE(std::dynamic_pointer_cast<UI::PopupConditions>(FindService<UI::IPopupConditions>()), nullptr);
    EXPECT_NE(FindService<Platform::IVaneDeeplinkProvider>(), nullptr);
    // A default game with default settings has to yield a board with a width, which shows that the
    // seed sources work together and are not merely bound.
    const auto [parameters, seed] =
        wrapper->GetParameters(Gameplay::GameType::Default, GameSettings{}, 0, 9, std::nullopt, {});
    EXPECT_GT(parameters.Width, 0) << "a first field can be made";
}

// Every text component reads the one controller start-up made, over the
// shipped language files; the context takes it away again.
TEST_F(Startup, TheShippedTextsAndFontsAreTheProgramsLocalisation) {
    ASSERT_NO_FATAL_FAILURE(StartAReturningPlayer());
    const auto controller = FindService<Localization::LocalizationController>();
    ASSERT_NE(controller, nullptr);
    // The service and the static accessor have to give the same object, because text components
    // reach the controller through the accessor.
    EXPECT_EQ(Localization::LocalizationControllerBase::Instance(), controller);
    // The expected text comes from the shipped language files, so rewording that entry there means
    // changing it here too.
    EXPECT_EQ(controller->GetValueByKey("win_newgame"), "New game");
    EXPECT_NE(FindService<Localization::ILanguageDetector>(), nullptr);
    EXPECT_NE(FindService<Localization::ILocalizationListener>(), nullptr);
    const auto fonts = FindService<Localization::TextFontsControllerBase>();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(Localization::TextFontsControllerBase::Instance(), fonts);
    for (const Fakes::GameErrorReport& report : errors->Reports()) {
        ADD_FAILURE() << "reported: " << report.Source << " " << report.Object.value_or("") << " "
                      << report.Message.value_or("");
    }

    host.reset();
    // The locals above still hold both controllers, so null here shows that the context cleared
    // the accessors, not that the objects died.
    EXPECT_EQ(Localization::ILocalizationController::Instance(), nullptr);
    EXPECT_EQ(Localization::TextFontsControllerBase::Instance(), nullptr);
}

// Step 1 registers the six level counters in one call; the support desk
// start-up waits for carries the player's language in its tickets.
TEST_F(Startup, RegistersTheLevelCountersAndGivesTheSupportDeskTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(StartAReturningPlayer());
    const auto registered = device->CallsOf("RegisterMetrics");
    // Six separate calls would fail here even if their contents were right.
    ASSERT_EQ(registered.size(), 1u);
    std::string counters;
    // The pairs follow one rule: a key ending in _s lasts for session, one ending in _ns for
    // sessionNs, and one without either ending for lifetime.
    for (const auto& [key, ttl] : {std::pair{"p_lev_start_s", "session"},
                                   {"p_lev_start_ns", "sessionNs"},
                                   {"p_lev_finish_s", "session"},
                                   {"p_lev_finish_ns", "sessionNs"},
                                   {"p_lev_start", "lifetime"},
                                   {"p_lev_finish", "lifetime"}}) {
        // Rebuilds the payload character by character, with a space after each colon and a comma
        // before every entry but the first. The comparison is on text, so a change of spacing or
        // key order in the product fails here.
        counters += std::string(counters.empty() ? "" : ",") + R"({"key": ")" + key +
                    R"(","value": 0,"ttl": ")" + ttl + R"(","type": "Int"})";
    }
    EXPECT_EQ(registered[0].TextArg(0), "[" + counters + "]");

    const auto desk = FindService<Platform::IVaneZendesk>();
    ASSERT_NE(desk, nullptr);
    // Sends a ticket through the bound service so that the payload can be read back from the
    // device's recorded calls.
    desk->SendTicketWithoutUI(0, std::nullopt);
    const auto tickets = device->CallsOf("SendTicketWithoutUI");
    ASSERT_EQ(tickets.size(), 1u);
    const auto payload = nlohmann::json::parse(tickets[0].TextArg(0).value_or(""));
    // A field that is absent makes at throw, which fails the test, so a ticket without the
    // language or the Cuid cannot pass unnoticed.
    EXPECT_EQ(payload.at("8490070238106"), FindService<Localization::LocalizationController>()->GetActual());
    EXPECT_EQ(payload.at("360012974318"), device->Host().Cuid());
}

TEST_F(Startup, RemovingTheUsersDataClearsTheProfileAndAnswersTheDevice) {
    SaveProfileWithTutorialDone(device->PersistentFolder());
    Open();
    ModulesReady();
    Send("CConsent", ConsentGiven);
    Frames(40);
    const auto user = FindService<Data::UserProfileManager>();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->Profile().IsTutorialComplete);
    Send("CDeleteUserData", "");
    // Read through the pointer fetched before the removal: the manager stays the same object and
    // its profile is replaced in place.
    EXPECT_FALSE(user->Profile().IsTutorialComplete) << "a fresh profile";
    EXPECT_EQ(device->CallsOf("DeleteUserDataFinished").size(), 1u);

    // The next start does not bring the old profile back.
    const auto folder = device->DataFolder();
    // The first start ran in the fixture's own runtime; the second gets a new one over the same
    // folder, so only what is on disk can carry over.
    EndRun();
    const Core::InstalledRuntime run;
    StartRun(folder);
    // Spelled out instead of calling StartAReturningPlayer, because that helper saves a finished
    // tutorial and would itself bring back the profile this test expects to be gone.
    Open();
    ModulesReady();
    Send("CConsent", ConsentGiven);
    Frames(40);
    ASSERT_TRUE(TallyrunProjectContext::IsInitialized());
    const auto restarted = FindService<Data::UserProfileManager>();
    ASSERT_NE(restarted, nullptr);
    EXPECT_FALSE(restarted->Profile().IsTutorialComplete) << "the removed profile stays removed";
    EndRun();
}

// The steps whose modules are built run: their lines say done, none says
// skipped; the kit's controller is bound over its shipped settings.
TEST_F(Startup, TheSoundSettingsTheBalanceUpdateAndTheThemesRun) {
    // Set before start-up begins, since the lines counted below are written while it runs.
    Log::CLog::SetLog("[startup]", true);
    ASSERT_NO_FATAL_FAILURE(StartAReturningPlayer());
    for (const char* step : {"sound settings", "balance update", "themes", "avatars"}) {
        // Both counts are needed: one done line shows that the step ran once, and no skipped line
        // shows that it was not passed over as well.
        EXPECT_EQ(LogsContaining(std::string("startup: ") + step + " done"), 1) << step;
        EXPECT_EQ(LogsContaining(std::string("startup: skipped ") + step), 0) << step;
    }
    EXPECT_EQ(Localization::ThemeManager::ThemeStatic(), 0) << "a new choice is the default theme";
    EXPECT_NE(FindService<Sound::IPlaybackController>(), nullptr);
    const auto kit = UiElements::UiElementsController::Find();
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(kit->Settings()->ButtonStyles.empty());
    for (const Fakes::GameErrorReport& report : errors->Reports()) {
        ADD_FAILURE() << "reported: " << report.Source << " " << report.Message.value_or("");
    }
}

// The theme chosen in an earlier run is the theme of this one from its
// start; a saved choice that does not read is reported once and the
// default theme is used.
TEST_F(Startup, TheSavedThemeChoiceAppliesAtStartUpAndADamagedOneGivesTheDefault) {
    const struct {
        const char* Name;
        // The damaged text stops right after the colon, so it cannot be parsed as JSON.
        const char* Saved;
        int Theme;
        std::size_t Reports;
    } cases[] = {
        {"dark", R"({"CurrentTheme":1})", 1, 0},
        {"damaged", R"({"CurrentTheme":)", 0, 1},
    };
    const auto folder = device->DataFolder();
    scenes = {};
    host.reset();
    device.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Core::InstalledRuntime run;
        // A recorder for each case, so the single report of the damaged case is not added to those
        // of another.
        const Fakes::ScopedRecordingGameErrors reports;
        StartRun(folder);
        // Written after StartRun, which makes the device whose folder is used, and before start-up
        // reads it. The unnamed stream closes at the end of the statement, so the text is on disk
        // by then, and it replaces the file of the previous case.
        std::ofstream(device->PersistentFolder() / Localization::ThemeManager::DATA_KEY) << c.Saved;
        StartAReturningPlayer();
        EXPECT_EQ(Localization::ThemeManager::ThemeStatic(), c.Theme);
        EXPECT_EQ(Localization::ThemeManager::ThemeName(), c.Theme == 1 ? "Dark" : "Light");
        EXPECT_EQ(reports->Reports().size(), c.Reports);
        EXPECT_EQ(sceneNames.back(), "Menu") << "the game runs on";
        EndRun();
    }
}

// The remote configuration names a balance package that an earlier run
// installed in the modules' data folder and that no longer reads: the game
// plays on the built-in balance, the failure reported once.
TEST_F(Startup, AnInstalledBalancePackageThatFailsItsCheckGivesTheDefaultsWithOneReport) {
    namespace fs = std::filesystem;
    const auto folder = device->DataFolder();
    // This first run leaves a finished tutorial in the folder, which is why the second reaches the
    // Menu without saving a profile.
    ASSERT_NO_FATAL_FAILURE(StartAReturningPlayer());
    EndRun();
    const Core::InstalledRuntime run;
    const Fakes::ScopedRecordingGameErrors reports;
    StartRun(folder);
    const fs::path package = folder->Path() / "CorvaneData/resources/game/game_balance/4.cvr";
    fs::create_directories(package.parent_path());
    std::ofstream(package, std::ios::binary) << "not a package";
    // Stores the installed version through the same kind of provider and key the game uses. Three
    // things have to agree: the file name 4.cvr, this saved value and balance_version 4 in the
    // configuration sent below.
    DataSave::DataProvider<std::string>(
        std::make_shared<DataSave::JsonProviderTallyrun>(),
        std::make_shared<DataSave::DiskOperationsSafeDecorator<std::string>>(
            std::make_shared<DataSave::FileDiskOperationsString>(device->PersistentFolder(), nullptr)))
        .SetValue<std::string>(GameBalanceConstants::GameBalanceVersionKey, "4.cvr");
    Open();
    Send("CABTestUpdated", "{}");
    // ModulesReady is not used because it sends an empty configuration, which would name no
    // package.
    Send("CConfigReceived", R"({"config":"{\"balance_version\":4}"})");
    Send("CConsent", ConsentGiven);
    Frames(40);
    ASSERT_TRUE(TallyrunProjectContext::IsInitialized());
    EXPECT_TRUE(fs::exists(package)) << "the installed package stays";
    const auto profile = FindService<Data::GameProfileManager>();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->GameSettings(), nullptr);
    // Compared by value with a default-constructed object, so one field taken from the broken
    // package would fail it.
    EXPECT_EQ(*profile->GameSettings(), GameSettings());
    ASSERT_EQ(reports->Reports().size(), 1u);
    EXPECT_EQ(reports->Reports()[0].Object, "GameSettings");
    EXPECT_EQ(sceneNames.back(), "Menu") << "the game runs on";
    EXPECT_EQ(host->reportedExceptions(), 0);
    EndRun();
}

// Shipped files of which one sound set names a clip that is not there: the
// clip is reported once, the set's other sounds stay, and the game runs.
TEST_F(Startup, AMissingSoundFileIsReportedOnceAndTheGameRunsOn) {
    namespace fs = std::filesystem;
    const Tests::TempDirectory assets;
    const fs::path shipped = TALLYRUN_ASSETS;
    // Mirrors the shipped tree with real directories only along the path to the sound settings,
    // and links for the rest. Entries named settings or sounds are skipped at each level, since a
    // link there would lead writes into the shipped tree.
    for (const fs::path& from : {shipped, shipped / "settings", shipped / "settings" / "sounds"}) {
        fs::create_directories(assets.Path() / fs::relative(from, shipped));
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path to = assets.Path() / fs::relative(entry.path(), shipped);
            if (!fs::exists(to) && entry.path().filename() != "settings" &&
                entry.path().filename() != "sounds" && entry.path().filename() != "game_sounds.json") {
                fs::create_symlink(entry.path(), to);
            }
        }
    }
    // The loop also skips the top-level sounds folder because of its name, so it is linked here;
    // nothing is written into it.
    fs::create_symlink(shipped / "sounds", assets.Path() / "sounds");
    nlohmann::json sounds =
        nlohmann::json::parse(std::ifstream(shipped / "settings" / "sounds" / "game_sounds.json"));
    // Only the first clip of the first set is redirected, so the other sounds still resolve to
    // shipped files.
    sounds["Sounds"][0]["Clips"][0]["File"] = "sounds/not_shipped.wav";
    // The loop left this file out, so this makes a new one; had it been linked, the write would
    // have changed the shipped settings.
    std::ofstream(assets.Path() / "settings" / "sounds" / "game_sounds.json") << sounds.dump();

    TallyrunProjectContext::Setup setup;
    setup.Progress = [this](const std::string& line) { progress.push_back(line); };
    setup.Assets = assets.Path();
    // Goes past the fixture's Configure, which would set Assets back to the shipped folder.
    TallyrunProjectContext::Configure(std::move(setup));
    ASSERT_NO_FATAL_FAILURE(StartAReturningPlayer());
    EXPECT_EQ(LogsContaining("not_shipped.wav"), 1);
    EXPECT_EQ(sceneNames.back(), "Menu");
    EXPECT_EQ(host->reportedExceptions(), 0);
}

TEST_F(Startup, TheLaunchLinkReachesTheEventsOneFrameAfterTheMenuOpens) {
    scenes = {};
    host.reset();
    device.reset();
    // The launch link is an option given when the device is made, so the fixture's device has to
    // be replaced, and the engine is taken down before it.
    device = Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>(
        Fakes::ScriptedNativeHost::Options{false, "game://event?eventid=7"}));
    Fakes::FakeLinkEvents events;
    TallyrunProjectContext::Setup setup;
    setup.EventTypes = events.Types();
    Configure(std::move(setup));
    host = std::make_unique<Engine::Gamehost>();
    SaveProfileWithTutorialDone(device->PersistentFolder());
    std::vector<std::string> atMenuLoad;
    // Takes the place of the fixture's subscription, so it has to record the scene names itself
    // besides noting what had been offered when the Menu loaded.
    scenes = host->sceneLoaded().Subscribe([&](Engine::Scene scene, Engine::LoadSceneMode) {
        sceneNames.push_back(scene.name);
        if (scene.name == "Menu") {
            atMenuLoad = events.Offered();
        }
    });
    Open();
    ModulesReady();
    Send("CConsent", ConsentGiven);
    Frames(40);
    // Asserted first because atMenuLoad would also be empty if the Menu had never loaded, and the
    // next expectation would then prove nothing.
    ASSERT_EQ(sceneNames, (std::vector<std::string>{"Gdpr", "Bootstrap", "Menu"}));
    EXPECT_TRUE(atMenuLoad.empty()) << "not before the menu's first window";
    // The whole list is compared, so a link offered twice fails as well as one never offered.
    EXPECT_EQ(events.Offered(), std::vector<std::string>{"game://event?eventid=7"});
}

TEST_F(Startup, TheEventsFrameworkRunsWithNoEventTypes) {
    TallyrunProjectContext::Setup setup;
    setup.EventModules = {}; // the game's table is not empty
    Configure(std::move(setup));
    ASSERT_NO_FATAL_FAILURE(StartAReturningPlayer());
    EXPECT_EQ(LogsContaining("events: 0 event types"), 1);
    // With no types to run, the framework is still created and bound, so code that looks it up
    // does not have to handle its absence.
    EXPECT_NE(FindService<Events::Binding::EventsCoreWrapper>(), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
