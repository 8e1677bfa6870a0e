#pragma once

#include "base/Subscription.h"
#include "core/engine/ProjectContextComponent.h"
#include "engine/Routine.h"
#include "platform/api/IVaneAppController.h"
#include "records/migration/MigrationServices.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Awards {
class AwardsManager;
class IAwardsContentProvider;
} // namespace Corvane::Awards
namespace Corvane::Core {
class ContextBase;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventTypeController;
class ClientEventsBannersController;
}
namespace Corvane::Tallyrun::Events::Binding {
class EventsCoreWrapper;
struct EventsBindingServices;
} // namespace Corvane::Tallyrun::Events::Binding
namespace Corvane::Tallyrun::Gameplay {
struct GameModeServices;
}
namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Localization {
class ILocalizationListener;
}
namespace Corvane::Net {
class IResourcesProvider;
}
namespace Corvane::Platform {
class AdsStatusBarVisibilityController;
class IConfigController;
}
namespace Corvane::Tallyrun::DataSave {
class IStorageInfoProvider;
class SaveWriteQueue;
template <class T> class DataProvider;
template <class T> class BackupDataProvider;
} // namespace Corvane::Tallyrun::DataSave
namespace Corvane::Tallyrun::Economy {
class IExtendedParamsProvider;
}
namespace Corvane::Tallyrun::Queue {
class VaneQueueManager;
}
namespace Corvane::Tallyrun::Data {
class AnalyticsScoreSender;
class HighScoresFacade;
class LevelStatsManager;
} // namespace Corvane::Tallyrun::Data

namespace Corvane::Tallyrun {

class ConfigControllerCached;

// The game's root context, alive for the whole run: binds the save stacks
// and the first platform modules before consent, waits for consent, then
// runs the start-up routine that builds and binds every other service, one
// group per step, each step waiting for the module the next one needs:
//   0  inside the consent handler        waits for IVaneUtils
//   1  record of metrics, local storage  waits for IVaneAbController
//   2  network, migration of old saves   waits for IConfigController
//   3  the game's records and managers   waits for the support desk
//   4  the rest, in one frame; then IsInitialized() is true.
// A wait has no time-out; one unmet after 600 frames logs once "startup:
// step N waits for T". An error thrown in a step is reported (source
// "Initialization") and ends the routine; IsInitialized() stays false.
class TallyrunProjectContext final : public Core::DI::ProjectContextComponent {
public:
    // What the program hands the context before the first scene loads. The
    // functions are the seams of modules built elsewhere; each default is a
    // stand-in.
    struct Setup {
        // The shipped files (settings, packages).
        std::filesystem::path Assets;
        // Told "startup 0" ... "startup 4" as each step begins and "startup
        // done" at the end; may be empty.
        std::function<void(const std::string&)> Progress;
        // The migration of older saves, run in step 2 before any record
        // manager exists; the default runs the version migration chain.
        std::function<void(const Data::MigrationServices&)> MigrateFilesBeforeInitialization;
        // The typed remote parameters (step 3); the default reads them from
        // the remote configuration through ExtendedParamsProvider.
        std::function<std::shared_ptr<Economy::IExtendedParamsProvider>(
            const std::shared_ptr<Platform::IConfigController>& config,
            const std::shared_ptr<ConfigControllerCached>& cached)>
            MakeExtendedParams;
        // Registers the board's seed sources (step 4) at priorities 10, 20,
        // 30 and 100; the services come from the project context. The
        // default binds the generator wrapper, the first-session provider,
        // the smart seeds and the start conditions over the shipped files.
        std::function<void()> RegisterSeedSources;
        // Applies a screen sleep timeout (-1 never, -2 the system's); empty:
        // the engine's screen (Engine::Screen::SetSleepTimeout).
        std::function<void(std::int32_t)> ApplySleepTimeout;
        // Makes the tutorial manager, kept for the run, and the tutorial
        // analytics sender made with it, and binds both in `context` (step
        // 3). The board presentation builds on the shell's services, so the
        // program hands this in; empty: no tutorial manager.
        std::function<void(Core::ContextBase& context)> BindTutorialManager;
        // Makes and binds the emoji popups' process-wide parts and the
        // digits panel's (step 4, after the view buses); empty: none.
        std::function<void(Core::ContextBase& context)> BindEmojiPopups;
        // Fixes the main thread's random source (the bonus offers and their
        // wheels) so that a scripted run repeats; none draws from entropy.
        std::optional<std::int32_t> Seed;
        // Gives the support desk's tickets their custom fields, once it is
        // ready (step 4); empty: none are set.
        std::function<void()> SetSupportDeskParameters;
        // Makes the player's screen's run-long services (the web mini game)
        // and binds them in `context` (step 4); empty: none.
        std::function<void(Core::ContextBase& context)> BindMeScreen;
        // The event modules in the game's order (step 4); empty: none, as
        // no module exists yet.
        std::function<std::vector<std::shared_ptr<Events::Core::IEventTypeController>>()> EventTypes;
        // Offers new coin bets, which the game never does: tests drive the
        // bet's screens with it.
        bool ExtraChallengeEnabled = false;
    };

    // Before the first scene; a later context keeps the setup it was made with.
    // The setup is the current runtime's, as are the flags below.
    static void Configure(Setup setup);
    // The "ProjectContext" template the core makes the context from.
    static void RegisterTemplate();

    // The current runtime's.
    static bool IsInitialized();
    static bool IsQuitting();

    // The step that ran last (-1 before consent) and whether the routine runs.
    int StartupStep() const { return _step; }
    bool IsStartupRunning() const;
    // What the destruction disposed, in order ("queue manager", ...).
    static const std::vector<std::string>& DisposedOnDestroy();

protected:
    void InitContainer() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    struct Startup;

    void BindDataProviders();
    void CreateExtraChallenge();
    void OnGdprAccepted(bool accepted);
    void OnAppQuiting();
    void OnRemoveUserData(const Platform::RemoveUserDataCallback& callback);
    void OnConfigUpdated();
    void ForceSave();
    void ValidateParams();
    void RegisterSeedSources();
    void CreateResourceProvider();
    void CreateLocalization();
    std::shared_ptr<Net::IResourcesProvider> CreateCgas(const std::shared_ptr<Localization::ILocalizationListener>& listener);
    void CreateNotifications();
    void AttachUiElements();
    void AddSoundSettings();
    void CreateTheme();
    void CreateAwards();
    void CreateRateUs();
    void CreateRewarded();
    void CreateAvatars();
    void CreateEvents();
    Events::Binding::EventsBindingServices EventsBindingServices();

    Engine::Routine Initialization();
    // Runs one step, reporting what it throws; false when it threw.
    bool RunStep(int step, void (TallyrunProjectContext::*body)());
    Engine::WaitUntil WaitFor(int step, const char* typeName, std::function<bool()> ready);
    void Step0();
    void Step1();
    void Step2();
    void Step3();
    void Step4();

    // Configure's setup and the flags, kept by the runtime.
    struct Statics;
    static Statics& State();

    Setup _setup;
    int _step = -1;
    Engine::Coroutine _routine;
    std::shared_ptr<Platform::IVaneAppController> _vaneAppController;
    std::shared_ptr<DataSave::SaveWriteQueue> _saveQueue;
    std::shared_ptr<DataSave::DataProvider<std::string>> _textProvider;
    std::shared_ptr<DataSave::DataProvider<std::vector<std::uint8_t>>> _binaryProvider;
    std::shared_ptr<DataSave::BackupDataProvider<std::vector<std::uint8_t>>> _backupBinaryProvider;
    std::shared_ptr<DataSave::IStorageInfoProvider> _storageInfo;
    std::shared_ptr<Queue::VaneQueueManager> _queueManager;
    std::shared_ptr<Data::HighScoresFacade> _highScoresFacade;
    std::unique_ptr<Awards::IAwardsContentProvider> _awardsContent;
    std::shared_ptr<Awards::AwardsManager> _awardsManager;
    std::shared_ptr<Events::Binding::EventsCoreWrapper> _eventsCore;
    Base::Subscription _eventsStatusBar;
    std::shared_ptr<Gameplay::GameModeServices> _gameModes;
    std::shared_ptr<Events::Core::ClientEventsBannersController> _eventsBanners;
    std::unique_ptr<Data::AnalyticsScoreSender> _analyticsScoreSender;
    std::shared_ptr<Data::LevelStatsManager> _levelStatsManager;
    std::unique_ptr<Startup> _startup;
    std::unique_ptr<Platform::AdsStatusBarVisibilityController> _adsStatusBar;
    Base::Subscription _consent;
    Base::Subscription _quitting;
    Base::Subscription _removeUserData;
    Base::Subscription _configUpdated;
    Base::Subscription _sessionState;
    Base::Subscription _activeSceneChanged;
    Base::Subscription _languageChanged;
    Base::Subscription _screenOpened;
};

} // namespace Corvane::Tallyrun
