#include "app/context/ProjectStartup.h"

#include "app/api/IGlobalParametersController.h"
#include "app/context/ProjectServices.h"
#include "app/context/StartGameHelper.h"
#include "app/context/standins/SkippedStep.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "app/screens/ActionSheetWindowController.h"
#include "awards/manager/AwardsManager.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/data/PreferencesStore.h"
#include "core/di/ProjectContext.h"
#include "core/engine/ScreenUtils.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DailyChallengeWrapper.h"
#include "daily_challenge/ui/DailyChallengeVanePopupData.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "l10n/api/IPlaybackController.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/SoundModels.h"
#include "l10n/sound/SoundSettingsAssets.h"
#include "net/ServerSettings.h"
#include "net/cgas/DefaultRequestsHeadersProvider.h"
#include "platform/api/IVaneCrashlytics.h"
#include "platform/api/StartupReport.h"
#include "records/save/DataProvider.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/game_ads/AdsManagerTallyrun.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/install/GameRecordsInstall.h"
#include "session/preparation/GameManager.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/WindowsManager.h"

#include <filesystem>

// The daily challenge's lines of step 4: its boards, then the module.
namespace Corvane::Tallyrun {

namespace {

namespace DC = DailyChallenge;
namespace fs = std::filesystem;

// The frame clock of the module root: its date check runs once a frame on
// a scene object kept across scene loads.
class DailyChallengeRootUpdater final : public Engine::Behaviour {
public:
    std::weak_ptr<DC::DailyChallengeController> Root;

protected:
    void Update() override {
        if (const auto root = Root.lock()) {
            root->Update();
        }
    }
};

// Shipped daily boards come with their packs; none ship, so every day's
// stages are generated.
class NoDailyBoards final : public DC::IBoardDataProvider<Core::DateTime> {
public:
    Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>> GetBoardData(const Core::DateTime&) override {
        return Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>>::FromResult(nullptr);
    }
};

// The game's save folder under the keys the module names ("save/…").
class SaveFolderBytes final : public DataManagement::IBinaryDataProvider {
public:
    std::optional<Bytes> GetData(const std::string& key) const override { return _files.GetData(Strip(key)); }
    bool SaveData(const std::string& key, std::span<const std::uint8_t> data) override {
        return _files.SaveData(Strip(key), data);
    }
    bool RemoveData(const std::string& key) override { return _files.RemoveData(Strip(key)); }
    std::string GetSaveKey(const std::string& key) const override { return _files.GetSaveKey(Strip(key)); }

private:
    static std::string Strip(const std::string& key) { return key.starts_with("save/") ? key.substr(5) : key; }
    DataManagement::FileBinaryDataProvider _files{DataManagement::FileDataType::GameSave, ""};
};

VaneUI::IWindowsManager* MenuWindows() {
    if (!SceneHelper::IsMenuScene()) {
        return nullptr;
    }
    const auto windows = Core::DI::ProjectContext::TryGetInstance<IMenuSceneWindows>();
    return windows ? windows->WindowsManager() : nullptr;
}

// The something-went-wrong popup, in the menu scene only: its first button
// closes it, its second opens the help centre.
void ShowSomethingWrong(std::shared_ptr<Platform::IVaneZendesk> supportDesk) {
    VaneUI::IWindowsManager* windows = MenuWindows();
    if (!windows) {
        return;
    }
    DC::DailyChallengeVanePopupData data = DC::DailyChallengeVanePopupDataProvider::GetSmthWrongPopupData();
    const auto click = [] {
        if (const auto sounds = FindService<Sound::IPlaybackController>()) {
            sounds->PlaySound("UIMainButtonsPressed", 0);
        }
    };
    data.Button1Data.ButtonClick = [click] {
        click();
        if (VaneUI::IWindowsManager* open = MenuWindows()) {
            open->Close<UiElements::VanePopupController>(true);
        }
    };
    if (data.Button2Data) {
        data.Button2Data->ButtonClick = [click, supportDesk] {
            click();
            if (supportDesk) {
                supportDesk->ShowHelpCenter(0);
            }
        };
    }
    windows->Open<UiElements::VanePopupController>(static_cast<const UiElements::VanePopupData&>(data), true);
}

DC::DailyChallengeAppStateSenderServices SenderServices(ProjectStartup& s, std::shared_ptr<StartGameHelper> start) {
    DC::DailyChallengeAppStateSenderServices services;
    services.GameManager = FindService<Gameplay::GameManager>();
    services.GameModelManager = s.Records.GameModel;
    services.GameProfileManager = s.Records.GameProfile;
    services.GlobalParametersController = FindService<IGlobalParametersController>();
    services.BoardDataProvider = FindService<DC::IBoardDataProvider<Core::DateTime>>();
    services.Errors = StartupSteps::Errors();
    services.IsDcLoTypeNew = [params = s.Params.Provider] { return params->GetIsDcLoTypeNew(); };
    services.SessionNumber = [app = s.App] { return app->SessionNumber(); };
    services.StartGameWithInterstitial = [start](Gameplay::GameType type, GameStartPlacement placement,
                                                 std::shared_ptr<Gameplay::IGameData> data, bool hasProgress,
                                                 bool restart) {
        start->StartGameWithInterstitial(type, placement, std::move(data), hasProgress, restart);
    };
    // The calendar, whose play button anchors the sheet, comes with the
    // daily challenge's screens; until then the sheet slides up.
    services.OpenActionSheet = [](std::function<void()> restart, std::function<void()> resume) {
        if (VaneUI::IWindowsManager* windows = MenuWindows()) {
            ActionSheetWindowController::Open(*windows, nullptr, std::move(resume), std::move(restart));
        }
    };
    services.ShowSomethingWrongPopup = [desk = s.SupportDesk] { ShowSomethingWrong(desk); };
    services.AnyLevelLose = [](bool value) {
        if (const auto events = FindService<Events::Binding::EventsCoreWrapper>()) {
            events->AnyLevelLose(value);
        }
    };
    return services;
}

DC::DailyChallengeInitializationData Initialization(ProjectStartup& s) {
    DC::DailyChallengeInitializationData data;
    data.Settings = DC::DailyChallengeSettings::Read(s.Setup.Assets);
    const fs::path sounds = s.Setup.Assets / "settings" / "sounds" / "daily_challenge_sounds.json";
    if (auto set = Sound::SoundSettingsAssets::Load(s.Setup.Assets, sounds)) {
        data.SoundSettings = std::move(set).Value();
    } else {
        // Reported; the module then plays no sounds of its own.
        data.SoundSettings = std::make_shared<Sound::SoundEngineSettingsDynamic>(
            std::vector<Sound::SoundModel>{}, std::vector<Sound::MusicPlaylist>{}, 127);
        Platform::ReportStartupFailure(StartupSteps::Errors().get(), Platform::ExceptionReason::no_file,
                                       sounds.filename().string(),
                                       "cannot read " + sounds.string() + ": " + set.Error().message);
    }
    data.LocalizationController = s.Localization.Controller;
    data.NotificationAdapter = FindService<DC::DailyChallengeNotificationAdapter>();
    data.VaneAppController = s.App;
    data.VaneAbController = s.AbController;
    data.AwardsManager = s.Awards.Manager;
    data.Network = s.Network.Requests;
    data.Device = std::make_shared<CGAS::DefaultRequestsHeadersProvider>(s.App, s.Localization.Listener);
    data.Endpoint = Net::ServerSettings::GetLink(data.Settings.ServerLink);
    data.AppVersion = Engine::Application::version();
    data.LocalContent = DC::DailyChallengeLocalContentSettings::Read(s.Setup.Assets);
    data.Assets = s.Setup.Assets;
    data.HasInternet = [] { return Corvane::Utils::ApplicationUtils::IsInternetConnection(); };
    data.EnabledAutorotation = Corvane::Utils::ScreenUtils::IsTablet();
    return data;
}

// The day is asked for as the calendar would, once, when the main menu
// first opens and the day's pack is in place: a first start puts the
// shipped packs in the cache over its first frames, with no event of its
// own, so the day's pack is looked for once a frame, for a few seconds at
// most (then the start reports the missing pack as any start would).
class DayStartAtMainMenu : public std::enable_shared_from_this<DayStartAtMainMenu> {
public:
    DayStartAtMainMenu(Core::DateTime day, std::shared_ptr<DC::DailyChallengeWrapper> module)
        : _day(day), _module(std::move(module)) {
        _menuOpened = VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
            [this](const VaneUI::WindowControllerPtr& window, VaneUI::IWindowsManager&) {
                if (dynamic_cast<const Menus::MainMenuWindowController*>(window.get())) {
                    _menuOpened.Reset();
                    NextFrame(std::make_shared<int>(0));
                }
            });
    }

private:
    static constexpr int FramesToWait = 300;

    // Out of the window's opening, and again each frame while the pack is missing.
    void NextFrame(std::shared_ptr<int> frames) {
        Core::GamehostMainThreadDispatcher::EnqueueNextDrain([self = weak_from_this(), module = _module, day = _day,
                                                              frames] {
            const auto wrapper = module.lock();
            if (!wrapper) {
                return;
            }
            DC::DailyChallengeController& root = *wrapper->Controller();
            const auto file = root.DataController()->GetFileByDateWithRepeatableReplacement(day);
            if ((!file || !root.CacheManager()->IsFileAndDataExists(&*file)) && ++*frames < FramesToWait) {
                if (const auto start = self.lock()) {
                    start->NextFrame(frames);
                }
                return;
            }
            wrapper->AppStateSender()->RequestLevelStart(day, root.GetProgressForDay(day), DC::PlayClickSource::calendar,
                                                         false);
        });
    }

    Core::DateTime _day;
    std::weak_ptr<DC::DailyChallengeWrapper> _module;
    Base::Subscription _menuOpened;
};

} // namespace

namespace StartupSteps {

void DailyChallengeBoards(ProjectStartup& s) {
    BindService<DC::IBoardDataProvider<Core::DateTime>>(s.Context, std::make_shared<NoDailyBoards>());
}

void DailyChallenge(ProjectStartup& s) {
    auto start = std::make_shared<StartGameHelper>(StartGameHelper::Services{
        s.UserProfile, s.Records.GameProfile, FindService<Gameplay::GameManager>(), s.Records.Strategies, s.Ads,
        MenuWindows, [](GameStartPlacement placement) { SceneHelper::LoadScene(ProjectScenes::Game, placement); }});
    BindService<StartGameHelper>(s.Context, start);

    DC::DailyChallengeWrapperSetup setup;
    setup.Binary = std::make_shared<SaveFolderBytes>();
    setup.Text = s.Data.Text;
    setup.Params = s.Params.Provider;
    setup.Preferences = [] {
        const fs::path file =
            fs::path(Corvane::Utils::ApplicationUtils::PersistentDirectory()).parent_path() / "preferences.json";
        return std::make_shared<DataManagement::PreferencesDataProvider>(
            std::make_shared<Json::LibraryJsonProvider>(), std::make_shared<DataManagement::PreferencesStore>(file));
    };
    setup.LogException = [](const std::exception& error) {
        if (const auto crashlytics = FindService<Platform::IVaneCrashlytics>()) {
            crashlytics->LogException(error.what(), "");
        }
    };
    // The cups' tab shows with the calendar it leads to, which comes with
    // the daily challenge's screens; until then the awards screen keeps its
    // events alone.
    setup.ShowCups = false;
    setup.Initialization = Initialization(s);
    setup.Sender = SenderServices(s, start);
    s.DailyChallenge = std::make_shared<DC::DailyChallengeWrapper>(std::move(setup));
    BindService<DC::DailyChallengeWrapper>(s.Context, s.DailyChallenge);
    BindService<DC::ITallyrunDailyChallengeAppStateSender>(s.Context, s.DailyChallenge->AppStateSender());
    BindService<DC::DailyChallengeController>(s.Context, s.DailyChallenge->Controller());

    Engine::GameObject* go = Engine::GameObject::Create("DailyChallengeController");
    go->AddComponent<DailyChallengeRootUpdater>()->Root = s.DailyChallenge->Controller();
    Engine::Object::DontDestroyOnLoad(go);
    s.Records.Modes->DailyChallenge = s.DailyChallenge->AppStateSender();
    if (s.Setup.DailyChallengeDay) {
        BindService<DayStartAtMainMenu>(
            s.Context, std::make_shared<DayStartAtMainMenu>(*s.Setup.DailyChallengeDay, s.DailyChallenge));
    }
    StandIns::Done("daily challenge");
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
