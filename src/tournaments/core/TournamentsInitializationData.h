#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Platform {
class IVaneAbController;
class IVaneAppController;
class IConfigController;
class VaneZendesk;
} // namespace Corvane::Platform
namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Net {
class IWebRequestProvider;
class IResourcesProvider;
} // namespace Corvane::Net
namespace Corvane::Awards {
class AwardsManager;
}

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsAppStateSender;
class ITournamentsUiAdapter;
class ITournamentsSoundsAdapter;
class IPlayerAvatarController;
namespace Migration {
struct TournamentsEventProgress;
} // namespace Migration

// The game's own save's progress of a tournament id; null when nothing is
// saved. The module reads it as its own record through
// Migration::TournamentsLegacyProgressDataExtractor.
using GetLegacyProgress =
    std::function<std::shared_ptr<Migration::TournamentsEventProgress>(const std::string&)>;

// Every outside service of the module, handed over once. The services are
// not owned and outlive the module; only the avatar controller and the
// legacy getter may be null.
class TournamentsInitializationData {
public:
    // Throws ArgumentNullException naming the first missing service, tested
    // in the order appStateSender, uiAdapter, abController, soundsAdapter,
    // dataProvider, localStorage, requestsProvider, resourcesProvider,
    // awardsManager, appController, configController, zendesk.
    TournamentsInitializationData(
        ITournamentsAppStateSender* appStateSender, ITournamentsUiAdapter* uiAdapter,
        ITournamentsSoundsAdapter* soundsAdapter, DataManagement::IDataProvider* dataProvider,
        LocalDataStorage::LocalStorage* localStorage, Net::IWebRequestProvider* requestsProvider,
        bool enabledAutorotation, Platform::IVaneAbController* abController,
        Net::IResourcesProvider* resourcesProvider, Awards::AwardsManager* awardsManager,
        Platform::IVaneAppController* appController, Platform::IConfigController* configController,
        Platform::VaneZendesk* zendesk, IPlayerAvatarController* playerAvatarController,
        GetLegacyProgress legacyProgressGetter, bool isNeedRoundBanner, std::string bannerType);

    ITournamentsAppStateSender& AppStateSender() const { return *_appStateSender; }
    Platform::IVaneAbController& AbController() const { return *_abController; }
    ITournamentsUiAdapter& UiAdapter() const { return *_uiAdapter; }
    ITournamentsSoundsAdapter& SoundsAdapter() const { return *_soundsAdapter; }
    Platform::VaneZendesk& Zendesk() const { return *_zendesk; }
    DataManagement::IDataProvider& DataProvider() const { return *_dataProvider; }
    LocalDataStorage::LocalStorage& LocalStorage() const { return *_localStorage; }
    Net::IWebRequestProvider& RequestsProvider() const { return *_requestsProvider; }
    Net::IResourcesProvider& ResourcesProvider() const { return *_resourcesProvider; }
    Awards::AwardsManager& AwardsManager() const { return *_awardsManager; }
    Platform::IVaneAppController& AppController() const { return *_appController; }
    Platform::IConfigController& ConfigController() const { return *_configController; }
    // May be null: avatars are then off.
    IPlayerAvatarController* PlayerAvatarController() const { return _playerAvatarController; }
    // May be empty.
    const GetLegacyProgress& LegacyProgressGetter() const { return _legacyProgressGetter; }
    bool EnabledAutorotation() const { return _enabledAutorotation; }
    bool IsNeedRoundBanner() const { return _isNeedRoundBanner; }
    // "custom" or "standard"; may be empty.
    const std::string& BannerType() const { return _bannerType; }

private:
    ITournamentsAppStateSender* _appStateSender;
    Platform::IVaneAbController* _abController;
    ITournamentsUiAdapter* _uiAdapter;
    ITournamentsSoundsAdapter* _soundsAdapter;
    Platform::VaneZendesk* _zendesk;
    DataManagement::IDataProvider* _dataProvider;
    LocalDataStorage::LocalStorage* _localStorage;
    Net::IWebRequestProvider* _requestsProvider;
    Net::IResourcesProvider* _resourcesProvider;
    Awards::AwardsManager* _awardsManager;
    Platform::IVaneAppController* _appController;
    Platform::IConfigController* _configController;
    IPlayerAvatarController* _playerAvatarController;
    GetLegacyProgress _legacyProgressGetter;
    bool _enabledAutorotation;
    bool _isNeedRoundBanner;
    std::string _bannerType;
};

} // namespace Corvane::Tallyrun::Tournaments
