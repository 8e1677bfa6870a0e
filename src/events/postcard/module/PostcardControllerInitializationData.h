#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/postcard/event/IPostcardWindows.h"
#include "events/postcard/module/PostcardSettingsScriptable.h"
#include "events/postcard/packages/IPostcardEventRegistrations.h"
#include "events/postcard/services/SubControllerExternalAnimations.h"
#include "events/postcard/validation/IPostcardPackageAssets.h"
#include "session/api/platform/IConfigController.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Platform {
class IVaneUtils;
}

namespace Corvane::Tallyrun::Events::Core {
struct EventInitializationData;
}

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardController;

// What the game hands the module once, at start-up. References and every
// pointer outlive the controller; a null pointer takes the default named
// beside it.
struct PostcardControllerInitializationData {
    PostcardSettingsScriptable Settings;
    // Reads the remote switch "events_postcard_enabled".
    Platform::IConfigController& ConfigController;
    // The game's saved-file store: every file of the module.
    LocalDataStorage::LocalStorage& Storage;
    // Reads the free disk space before downloads; null: always enough.
    Platform::IVaneUtils* VaneUtils = nullptr;
    bool IsEnabledByDefault = true;
    // Cloud sync also merges levels only in progress.
    bool IsSyncLevelsInProgress = false;
    SubControllerExternalAnimations::Controllers AnimationControllers{};
    // Null: the framework's package store.
    Core::ICommonEventPackages* Packages = nullptr;
    // Null: the framework's saved packages read as asset bundles.
    IPostcardPackageAssets* Assets = nullptr;
    // Null: nothing is registered (events still launch).
    IPostcardEventRegistrations* Registrations = nullptr;
    // Makes the registrations at Initialize, over the framework's services
    // and this controller; when it answers one, it replaces Registrations.
    std::function<std::unique_ptr<IPostcardEventRegistrations>(const Core::EventInitializationData&,
                                                               PostcardController&)>
        MakeRegistrations{};
    // Null: nothing opens (PostcardNoWindows).
    IPostcardWindows* Windows = nullptr;
    // The framework's UI questions; null: no title, popup or screen.
    Core::IEventTypeProviderUi* Ui = nullptr;
    // Null: links and the win screen's widgets open nothing.
    std::shared_ptr<Core::IEventTypeFeatureDeeplink> Deeplink{};
    std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> Widgets{};
    // Makes the banner side over the live events; empty: no banner shows.
    std::function<std::unique_ptr<IPostcardBanners>(IPostcardBanners::Events)> MakeBanners{};
};

} // namespace Corvane::Tallyrun::Events::Postcard
