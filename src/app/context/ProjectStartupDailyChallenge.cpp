/*
 * Builds the daily challenge from services that earlier steps left in the shared start-up state,
 * then publishes its parts for the rest of the game. The board source is bound first, behind two
 * switches; the module step then makes the game starter, fills the setup, creates the wrapper and
 * binds the wrapper's sender and controller. A scene object drives the controller each frame, and
 * the wrapper stays in the start-up state.
 */
#include "app/context/DailyChallengeShell.h"
#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/StartGameHelper.h"
#include "app/context/standins/SkippedStep.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/data/PreferencesStore.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DailyChallengeWrapper.h"
#include "daily_challenge/game/StreamingAssetsDcBoardDataProvider.h"
#include "daily_challenge/ui/banner/DailyChallengeMenuBanner.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "menus/me/AvailabilityBoardDataProviderDecorator.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "records/game/GameModelManager.h"
#include "records/save/DataProvider.h"
#include "records/user/UserProfileManager.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IVaneCrashlytics.h"
#include "session/install/GameRecordsInstall.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/SceneHelper.h"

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
    // Weak, because the scene object outlives scene loads and must not keep the controller alive.
    // Until Root is set, or once the controller is gone, Update does nothing.
    std::weak_ptr<DC::DailyChallengeController> Root;

protected:
    void Update() override {
        if (const auto root = Root.lock()) {
            root->Update();
        }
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
    static std::string Strip(const std::string& key) {
        // Only a leading "save/" is cut, which is five characters: "save/day.bin" becomes
        // "day.bin", while "day.bin" and "old/save/day.bin" stay as they are. All four operations
        // go through here, so a key reaches the same file with or without the prefix.
        return key.starts_with("save/") ? key.substr(5) : key;
    }
    DataManagement::FileBinaryDataProvider _files{DataManagement::FileDataType::GameSave, ""};
};

} // namespace

namespace StartupSteps {

// The shipped boards answer only while "customdc" is on; otherwise every
// day's stages are generated and no file is read.
void DailyChallengeBoards(ProjectStartup& s) {
    auto shipped = std::make_shared<DC::StreamingAssetsDcBoardDataProvider>(
        FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>(), s.Setup.Assets);
    // The lambdas below keep their own shared pointers instead of a reference to `s`. The profile
    // and the parameters must therefore be in place before this step, as a later replacement in
    // `s` would not be seen.
    const std::shared_ptr<const Data::UserProfileManager> profile = s.UserProfile;
    const std::shared_ptr<const Economy::ExtendedParamsProvider> params = s.Params.Provider;
    // Both switches are handed over as functions, so each call reads the current flag, not its
    // value at start-up.
    BindService<DC::IBoardDataProvider<Core::DateTime>>(
        s.Context,
        std::make_shared<ModulesImplementation::AvailabilityBoardDataProviderDecorator<Core::DateTime>>(
            std::move(shipped), [profile] { return profile->Dev().IsCustomDcEnabled(); },
            [params] { return params->GetIsCustomDcEnabled(); }));
}

void DailyChallenge(ProjectStartup& s) {
    // The same starter is bound as a service and handed to the module's sender below, so both
    // start games through one object.
    auto start = std::make_shared<StartGameHelper>(StartGameHelper::Services{
        s.UserProfile, s.Records.GameProfile, FindService<Gameplay::GameManager>(), s.Records.Strategies,
        s.Ads, DailyChallengeMenuWindows,
        [](GameStartPlacement placement) { SceneHelper::LoadScene(ProjectScenes::Game, placement); }});
    BindService<StartGameHelper>(s.Context, start);

    DC::DailyChallengeWrapperSetup setup;
    setup.Binary = std::make_shared<SaveFolderBytes>();
    setup.Text = s.Data.Text;
    setup.Params = s.Params.Provider;
    setup.Preferences = [] {
        // The file lies beside the persistent directory, not in it: "/data/app/files" gives
        // "/data/app/preferences.json". A trailing slash would change that, since parent_path
        // would then remove only the slash.
        const fs::path file =
            fs::path(Corvane::Utils::ApplicationUtils::PersistentDirectory()).parent_path() /
            "preferences.json";
        return std::make_shared<DataManagement::PreferencesDataProvider>(
            std::make_shared<Json::LibraryJsonProvider>(),
            std::make_shared<DataManagement::PreferencesStore>(file));
    };
    setup.LogException = [](const std::exception& error) {
        // Looked up at each report, so a service bound later is still found; with none bound the
        // error is dropped.
        if (const auto crashlytics = FindService<Platform::IVaneCrashlytics>()) {
            crashlytics->LogException(error.what(), "");
        }
    };
    setup.Initialization = DailyChallengeInitialization(s);
    setup.Sender = DailyChallengeSenderServices(s, start);
    // The setup is moved from here, so every field must be filled before this line. The binds
    // below take their objects from the finished wrapper.
    s.DailyChallenge = std::make_shared<DC::DailyChallengeWrapper>(std::move(setup));
    BindService<DC::DailyChallengeWrapper>(s.Context, s.DailyChallenge);
    BindService<DC::ITallyrunDailyChallengeAppStateSender>(s.Context, s.DailyChallenge->AppStateSender());
    BindService<DC::DailyChallengeController>(s.Context, s.DailyChallenge->Controller());
    // The main menu's card; each menu scene puts it in its strip.
    BindService<DC::DailyChallengeMenuBanner>(s.Context, std::make_shared<DC::DailyChallengeMenuBanner>());

    Engine::GameObject* go = Engine::GameObject::Create("DailyChallengeController");
    go->AddComponent<DailyChallengeRootUpdater>()->Root = s.DailyChallenge->Controller();
    Engine::Object::DontDestroyOnLoad(go);
    // Records were made in an earlier step, before this sender existed, so it is filled in now.
    s.Records.Modes->DailyChallenge = s.DailyChallenge->AppStateSender();
    if (s.Setup.DailyChallengeDay) {
        // The returned subscription is kept in `s`; dropping it would end the watch at once. It is
        // declared after the wrapper there, so it is destroyed first.
        s.DailyChallengeDay = StartDayAtMainMenu(*s.Setup.DailyChallengeDay, s.DailyChallenge);
    }
    StandIns::Done("daily challenge");
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
