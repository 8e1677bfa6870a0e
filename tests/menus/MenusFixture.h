/*
 * Lets a test open and press the main menu with no real game behind it. Both fakes append to one
 * log, so a test can compare the order of calls across the game and the shell. The fixture's
 * constructor sets the texts, registers the templates, fills the scene and makes the canvas; the
 * first opening then binds the services and initializes the manager. Paths given to the fixture's
 * Press start below the canvas.
 */
#pragma once

#include "base/Event.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/Runtime.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FixedDeviceType.h"
#include "fakes/ServicesProjectContext.h"
#include "menus/main_menu/IMenuGame.h"
#include "menus/main_menu/IMenuShell.h"
#include "menus/main_menu/MainMenuTemplate.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/main_menu/MenuServices.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Fakes of the menus' game and shell sides that log every call, and a
// windows manager over the menus' templates on a device the test picks, the
// menus' services bound in a project context.
namespace Corvane::Tallyrun::Menus::Testing {

using Log = std::vector<std::string>;

// The questions answer from public fields the test sets and leave no entry in the log; the
// commands only log. No command changes a field: after DeleteGameData, SavedBoard is still what
// the test made it.
class FakeMenuGame final : public IMenuGame {
public:
    // Keeps a reference, so the log must outlive the fake.
    explicit FakeMenuGame(Log& log) : _log(log) {}

    bool Started = false;
    bool SavedBoard = false;
    std::int32_t Best = 0;
    std::int32_t PlayTimes = 0;

    bool IsGameConsideredStarted() const override { return Started; }
    bool IsGameExist() const override { return SavedBoard; }
    std::int32_t AllTimeHighScore() const override { return Best; }
    void UpdateHighScore() override { _log.emplace_back("UpdateHighScore"); }
    void DeleteBonusSaveData() override { _log.emplace_back("DeleteBonusSaveData"); }
    void PrepareDefaultGame() override { _log.emplace_back("PrepareDefaultGame"); }
    void ResetDefaultGameId() override { _log.emplace_back("ResetDefaultGameId"); }
    // The flag is part of the entry: true gives "DeleteGameData keep", false "DeleteGameData all".
    void DeleteGameData(bool keep) override {
        _log.push_back(std::string("DeleteGameData ") + (keep ? "keep" : "all"));
    }
    void CountLevelAttempt() override { _log.emplace_back("CountLevelAttempt"); }
    void CountStartedLevel() override { _log.emplace_back("CountStartedLevel"); }
    std::int32_t PlayTimesInCurrentSession() const override { return PlayTimes; }
    void SetLastShowInterNow() override { _log.emplace_back("SetLastShowInterNow"); }
    void OnGameRestarted() override { _log.emplace_back("OnGameRestarted"); }
    void CountEventsLevelLose() override { _log.emplace_back("CountEventsLevelLose"); }
    void SendGameContinue() override { _log.emplace_back("SendGameContinue"); }

private:
    Log& _log;
};

class FakeMenuShell final : public IMenuShell {
public:
    explicit FakeMenuShell(Log& log) : _log(log) {}

    // What ShowInterstitialAd returns. Showing an advert does not raise Interstitial; a test that
    // needs the advert's states invokes the event itself.
    bool AdvertShows = false;
    Base::Event<Platform::AdState> Interstitial;

    void LoadGameScene(GameStartPlacement placement) override {
        // The placement is logged as its enum number, so expected entries change if the enum is
        // reordered.
        _log.push_back("LoadGameScene " + std::to_string(static_cast<int>(placement)));
    }
    bool ShowInterstitialAd(const std::string& placement) override {
        _log.push_back("ShowInterstitialAd " + placement);
        return AdvertShows;
    }
    Base::Event<Platform::AdState>& InterstitialStateChanged() override { return Interstitial; }
    void GoToBackground() override { _log.emplace_back("GoToBackground"); }
    void PlayClickSound() override { _log.emplace_back("PlayClickSound"); }

private:
    Log& _log;
};

// A menu test's windows, in a runtime of its own (so fixtures made one after
// the other in one test start afresh). The services are bound on the first
// Open, so a test changes them before.
class MenusFixture {
public:
    // `texts` are the language's texts by key, there before the templates
    // are made.
    explicit MenusFixture(const Engine::DeviceProfile& device = Engine::DeviceProfile::ForWindow(375, 667,
                                                                                                 160),
                          const std::vector<std::pair<std::string, std::string>>& texts = {})
        : harness(device) {
        for (const auto& [key, text] : texts) {
            localization->SetText(key, text);
        }
        services->Localization = localization.Controller();
        // Each set of templates is registered before it is added to the scene.
        MainMenuTemplate::Register();
        MenuWindowsTemplates::Register();
        MainMenuTemplate::AddTo(*scene);
        MenuWindowsTemplates::AddMenuWindowsTo(*scene);
        MenuWindowsTemplates::AddSkipTutorialTo(*scene);
        manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        // Hands out the manager through a handle asked at each call, not through a pointer copied
        // once.
        services->WindowsManager = [handle = Engine::Handle<VaneUI::WindowsManager>(
                                        manager)]() -> VaneUI::IWindowsManager* { return handle.Get(); };
        harness.Step(1);
    }
    // Runs before any member is destroyed, so the windows go while the services, the harness and
    // the runtime are still there.
    ~MenusFixture() {
        if (VaneUI::WindowsManager* windows = manager) {
            Engine::Object::DestroyImmediate(windows->gameObject());
        }
    }

    // Only the first call does anything, so the menu can be opened again without a second
    // initialization. The context is installed before the manager is initialized, so the services
    // are in place by the time a window opens.
    void Bind() {
        if (bound) {
            return;
        }
        bound = true;
        Fakes::ServicesProjectContext<MenuServices>::Install(services);
        // The device type is asked here, at the first opening, and passed on as a fixed answer.
        // The list holds the one scene that the constructor filled.
        manager->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                            std::make_shared<Fakes::FixedDeviceType>(Utils::ScreenUtils::IsTablet()), nullptr,
                            manager->MakeStack());
    }
    std::shared_ptr<MainMenuWindowController> OpenMainMenu() {
        Bind();
        menu = manager->Open<MainMenuWindowController>();
        // Past its fade in.
        harness.Step(10);
        return menu;
    }
    // Null when the manager has no view of this type.
    MainMenuWindowView* View() const {
        return manager->GetView(Core::TypeKey::Of<MainMenuWindowView>()) != nullptr
                   ? dynamic_cast<MainMenuWindowView*>(
                         manager->GetView(Core::TypeKey::Of<MainMenuWindowView>()))
                   : nullptr;
    }
    // Empty when no window is open, so a comparison in a test fails with a readable message
    // instead of following a null pointer.
    std::string Top() const {
        const auto top = manager->GetTop();
        return top ? top->ScreenId() : std::string();
    }
    // Presses a button of the open windows by its path below the canvas.
    void Press(const std::string& path) {
        // A failed assertion leaves only this method, not the test that called it; the test goes
        // on with the next line. After a press that worked, ten frames let its effects run.
        ASSERT_TRUE(harness.Press("WindowsCanvas/" + path)) << path;
        harness.Step(10);
    }

    // The order of the members counts. The runtime and the harness come first and go last; the log
    // stands before the fakes that refer to it, and the fakes before the services built from them.
    Core::InstalledRuntime runtime;
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    Log log;
    std::shared_ptr<FakeMenuGame> game = std::make_shared<FakeMenuGame>(log);
    std::shared_ptr<FakeMenuShell> shell = std::make_shared<FakeMenuShell>(log);
    std::shared_ptr<MenuServices> services = std::make_shared<MenuServices>(game, shell);
    std::shared_ptr<VaneUI::UiSceneSettings> scene = std::make_shared<VaneUI::UiSceneSettings>();
    VaneUI::WindowsManager* manager = nullptr;
    std::shared_ptr<MainMenuWindowController> menu;
    bool bound = false;
};

// Inline, so that all test sources including this header share one definition of each path. The
// "(Clone)" part belongs to the instance's name in the tree and must be spelled out.
inline const std::string StartButton = "MainMenuView(Clone)/Content/Buttons/Start/StartButton";
inline const std::string ContinueButton =
    "MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton";
inline const std::string RestartButton = "MainMenuView(Clone)/Content/Buttons/ContinueRestart/RestartButton";
inline const std::string ConfirmRestart = "GameRestart(Clone)/Card/Restart";
inline const std::string CancelRestart = "GameRestart(Clone)/Card/Cancel";

} // namespace Corvane::Tallyrun::Menus::Testing
