/*
 * Stores the services the game hands to the module and refuses to be built without a required one.
 * The pointers are copied first and tested in the constructor's body, so a finished object has no
 * null among them and its accessors can return references without testing again.
 */
#include "tournaments/core/TournamentsInitializationData.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Tournaments {

namespace {

// Taking const void* lets one function test every service type, even those only forward-declared,
// because the pointer is never dereferenced.
void Require(const void* service, const char* name) {
    if (service == nullptr) {
        throw Base::ArgumentNullException(name);
    }
}

} // namespace

// The initialisers follow the order of the members in the class, not that of the parameters.
TournamentsInitializationData::TournamentsInitializationData(
    ITournamentsAppStateSender* appStateSender, ITournamentsUiAdapter* uiAdapter,
    ITournamentsSoundsAdapter* soundsAdapter, DataManagement::IDataProvider* dataProvider,
    LocalDataStorage::LocalStorage* localStorage, Net::IWebRequestProvider* requestsProvider,
    bool enabledAutorotation, Platform::IVaneAbController* abController,
    Net::IResourcesProvider* resourcesProvider, Awards::AwardsManager* awardsManager,
    Platform::IVaneAppController* appController, Platform::IConfigController* configController,
    Platform::VaneZendesk* zendesk, IPlayerAvatarController* playerAvatarController,
    GetLegacyProgress legacyProgressGetter, bool isNeedRoundBanner, std::string bannerType)
    : _appStateSender(appStateSender), _abController(abController), _uiAdapter(uiAdapter),
      _soundsAdapter(soundsAdapter), _zendesk(zendesk), _dataProvider(dataProvider),
      _localStorage(localStorage), _requestsProvider(requestsProvider), _resourcesProvider(resourcesProvider),
      _awardsManager(awardsManager), _appController(appController), _configController(configController),
      _playerAvatarController(playerAvatarController), _legacyProgressGetter(std::move(legacyProgressGetter)),
      _enabledAutorotation(enabledAutorotation), _isNeedRoundBanner(isNeedRoundBanner),
      _bannerType(std::move(bannerType)) {
    // The first null wins: with uiAdapter and zendesk both missing, the exception names uiAdapter.
    // The avatar controller is left out because its accessor returns a pointer that callers must
    // test. A new service returned by reference needs its own line here.
    Require(appStateSender, "appStateSender");
    Require(uiAdapter, "uiAdapter");
    Require(abController, "abController");
    Require(soundsAdapter, "soundsAdapter");
    Require(dataProvider, "dataProvider");
    Require(localStorage, "localStorage");
    Require(requestsProvider, "requestsProvider");
    Require(resourcesProvider, "resourcesProvider");
    Require(awardsManager, "awardsManager");
    Require(appController, "appController");
    Require(configController, "configController");
    Require(zendesk, "zendesk");
}

} // namespace Corvane::Tallyrun::Tournaments
