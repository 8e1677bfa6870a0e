#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "daily_challenge/api/IDailyChallengeLevelPreviewProvider.h"
#include "daily_challenge/api/ITallyrunDailyChallengeAppStateSender.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeCalendarDayColorConfig.h"
#include "daily_challenge/core/DailyChallengeSettings.h"
#include "l10n/sound/SoundModels.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Awards {
class AwardsManager;
}
namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::Json {
class IJsonProvider;
}
namespace Corvane::Localization {
class ILocalizationController;
class TextFontsControllerBase;
} // namespace Corvane::Localization
namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::CGAS {
class IRequestsHeadersProvider;
}
namespace Corvane::Platform {
class IVaneAppController;
class IVaneAbController;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeAwardsManager;
class DailyChallengeBackendApi;
class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeCupsProvider;
class DailyChallengeDataController;
class DailyChallengeDataProvider;
class IDailyChallengeAdapterUi;
class DailyChallengeNotificationController;
class DailyChallengeResourceManager;
class DailyChallengeResourcesProvider;
class DailyChallengeSoundController;
class DailyChallengeSyncController;

// What the game hands the module at start-up. Every pointer is required
// (Initialize names the first one missing) but the two marked optional; the
// content fields may be empty.
struct DailyChallengeInitializationData {
    DailyChallengeSettings Settings;
    // The module's sound set, registered with the sound engine at start-up.
    std::shared_ptr<const Sound::ISoundEngineSettings> SoundSettings;
    std::shared_ptr<ITallyrunDailyChallengeAppStateSender> AppStateSender;
    std::shared_ptr<Localization::ILocalizationController> LocalizationController;
    // Optional: headless runs have no fonts; the windows then use their own.
    std::shared_ptr<Localization::TextFontsControllerBase> FontsController;
    std::shared_ptr<Json::IJsonProvider> JsonProvider;
    std::shared_ptr<DailyChallengeNotificationAdapter> NotificationAdapter;
    std::shared_ptr<Platform::IVaneAppController> VaneAppController;
    std::shared_ptr<Platform::IVaneAbController> VaneAbController;
    // Initialised, with the challenges (cups) switched on.
    std::shared_ptr<Awards::AwardsManager> AwardsManager;
    std::shared_ptr<Net::CNetwork> Network;
    std::shared_ptr<CGAS::IRequestsHeadersProvider> Device;
    // The content service's endpoint (none: shipped packs only), the app's
    // version text, the shipped packs and the folder they are read from.
    std::optional<std::string> Endpoint;
    std::string AppVersion;
    std::optional<DailyChallengeLocalContentSettings> LocalContent;
    std::filesystem::path Assets;
    std::function<bool()> HasInternet;
    // With no awards server to bring the cups' pictures, the award kit's
    // drawn cup that shows instead (no offline sign, no toast); null while
    // a server is set.
    std::shared_ptr<Engine::Sprite> CupWithoutServer;
    // The module's files and packs; empty: the game's folders.
    std::filesystem::path ModuleFolder;
    std::filesystem::path PacksFolder;
    bool EnabledAutorotation = false;
    // Optional; the game gives none.
    std::shared_ptr<IDailyChallengeLevelPreviewProvider> LevelPreviewProvider;
    // The theme's day-cell colours; empty: the cells stay white.
    DailyChallengeCalendarDayColorConfig::ColorSource DayColors;
    std::function<void()> InitializedCallback;
};

// The module's single root: builds and wires every sub-controller, binds
// them in DailyChallengeContext, applies the game's level reports to the
// month progress and raises OnDateChanged when the local day changes (the
// frame clock calls Update). Lives until its runtime ends; main thread.
class DailyChallengeController {
public:
    DailyChallengeController();
    ~DailyChallengeController();
    DailyChallengeController(const DailyChallengeController&) = delete;
    DailyChallengeController& operator=(const DailyChallengeController&) = delete;

    // Throws ArgumentNullException naming a missing service, and
    // InvalidOperationException on a second call (the service map refuses
    // a second binding). `self` is what the map hands out as the root.
    void Initialize(DailyChallengeInitializationData data, std::shared_ptr<DailyChallengeController> self);
    bool IsInitialized() const { return _isInitialized; }

    // Once a frame: a changed local date raises OnDateChanged once.
    void Update();

    Base::Event<>& OnDateChanged() { return _onDateChanged; }
    Base::Event<>& OnContentUpdated() { return _onContentUpdated; }
    Core::DateTime LastRequestedLevelDate = Core::DateTime::MinValue();

    const DailyChallengeInitializationData& InitializationData() const { return _data; }
    DailyChallengeDataController* DataController() const { return _dataController.get(); }
    DailyChallengeResourceManager* ResourceManager() const { return _resourceManager.get(); }
    DailyChallengeCacheManager* CacheManager() const { return _cacheManager.get(); }
    DailyChallengeResourcesProvider* ResourcesProvider() const { return _resourcesProvider.get(); }
    DailyChallengeSyncController* Sync() const { return _sync.get(); }
    DailyChallengeCalendarDataController* Calendar() const { return _calendar.get(); }
    DailyChallengeSoundController* SoundController() const { return _sound.get(); }
    DailyChallengeAwardsManager* Cups() const { return _cups.get(); }
    DailyChallengeCupsProvider* CupsProvider() const { return _cupsProvider.get(); }
    bool UseCustomImageForDays() const { return _data.Settings.UseCustomImagesForDays; }
    // The game's side of the module's windows: the scene that shows them
    // sets it as it binds them (null until then, and where none does).
    const std::shared_ptr<IDailyChallengeAdapterUi>& AdapterUi() const { return _adapterUi; }
    void SetAdapterUi(std::shared_ptr<IDailyChallengeAdapterUi> adapter) { _adapterUi = std::move(adapter); }

    LoadingState GetPackLoadingState() const;
    float GetProgressForDay(const Core::DateTime& date) const;
    // False and 0 before Initialize.
    bool IsAvailableDaysInCurrentMonth() const;
    int GetCompletedDaysForMonth(const Core::DateTime& date) const;
    std::vector<Core::DateTime> GetCompletedMonthsDates() const;
    std::vector<std::pair<Core::DateTime, int>> GetAllAvailableMonthsDates() const;
    int GetAvailableDays() const;
    void RestartLevelFromLoseScreen();
    void ForceUpdateContentForMonth(const Core::DateTime& date);
    // While an animation runs the screen keeps its orientation; only when
    // initialised and the game lets the module turn the screen (tablets).
    void DisableAutorotation() const;
    void EnableAutorotation() const;

    // Before any root exists: deletes the content records and the packs the
    // cache record names, keeping the day progress ("ModuleData").
    static void ClearCacheManagerData(const std::filesystem::path& moduleFolder,
                                      const std::filesystem::path& packsFolder);
    static void ClearCacheManagerData();
    // A failed delete is reported as "dc_error" and the file stays.
    static void TryToRemoveFile(const std::filesystem::path& path);

private:
    void CreateControllers();
    void BindServices(std::shared_ptr<DailyChallengeController> self);
    void Subscribe();
    void OnMonthProgressChanged(const Core::DateTime& date);
    void OnCupRetry();

    DailyChallengeInitializationData _data;
    std::shared_ptr<IDailyChallengeAdapterUi> _adapterUi;
    std::unique_ptr<DailyChallengeDataProvider> _provider;
    std::shared_ptr<DailyChallengeDataController> _dataController;
    std::shared_ptr<DailyChallengeCalendarDataController> _calendar;
    std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
    std::shared_ptr<DailyChallengeResourcesProvider> _resourcesProvider;
    std::unique_ptr<DailyChallengeBackendApi> _backend;
    std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
    std::unique_ptr<DailyChallengeAwardsManager> _cups;
    std::shared_ptr<DailyChallengeCupsProvider> _cupsProvider;
    std::shared_ptr<DailyChallengeSoundController> _sound;
    std::shared_ptr<DailyChallengeNotificationController> _notifications;
    std::unique_ptr<DailyChallengeSyncController> _sync;
    Core::DateTime _today;
    bool _isInitialized = false;
    Base::Event<> _onDateChanged;
    Base::Event<> _onContentUpdated;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::DailyChallenge
