#pragma once

#include "core/di/ContextBase.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Corvane::Json {
class IJsonProvider;
}
namespace Corvane::Localization {
class ILocalizationListener;
}
namespace Corvane::Platform {
class IConfigController;
class IGameErrorsAndExceptionsAnalyticsSender;
class IVaneAppController;
} // namespace Corvane::Platform
namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Net::Content {
class WebResourceProvider;
}

// The network and the content the game reads through it.
namespace Corvane::Net {

class CNetwork;
class IResourceProviderFacade;
class IResourcesProvider;
class IWebRequestProvider;
class ServerSettingsScrObj;

struct ServerSettingsInstallDeps {
    std::filesystem::path Assets;
    // The player's own server settings are beside it, in "native/".
    std::filesystem::path Persistent;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Sets the server links and transfer limits: the shipped settings, under the
// player's own (DATA/native/server_settings.json). A missing or broken
// shipped file is reported and the game runs with no server; a broken own
// file is reported and the shipped settings stay.
// Answers the settings it set.
std::shared_ptr<ServerSettingsScrObj> Install(const ServerSettingsInstallDeps& deps);

struct Network {
    std::shared_ptr<CNetwork> Requests;
    std::shared_ptr<IWebRequestProvider> WebRequests;
};

// Binds the request queue and the engine's web requests (their helper
// object is kept across scenes).
Network InstallNetwork(Core::ContextBase& context);

struct ContentInstallDeps {
    std::shared_ptr<CNetwork> Network;
    std::filesystem::path Assets;
    // Where the downloads are cached.
    std::filesystem::path GameResources;
    // The records of what was downloaded.
    std::shared_ptr<DataManagement::IDataProvider> Binary;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    // What the server-settings install set; null reads as no app bundle.
    std::shared_ptr<const ServerSettingsScrObj> Settings;
};

struct ContentChain {
    std::shared_ptr<Net::Content::WebResourceProvider> Web;
    std::shared_ptr<IResourceProviderFacade> Facade;
};

// The game's content chain: the content server ("GameContent" link; none
// set means nothing downloads), one cache of its downloads, the shipped
// files, the fallback facade over them, and the package reader.
ContentChain Install(Core::ContextBase& context, const ContentInstallDeps& deps);

struct CgasInstallDeps {
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<CNetwork> Network;
    std::shared_ptr<const Json::IJsonProvider> Json;
    std::filesystem::path Persistent;
    // Its request headers carry this listener's language.
    std::shared_ptr<Localization::ILocalizationListener> Listener;
};

// The content service's client ("CGAS" server link; none set keeps it
// offline), bound by type and as the resources provider.
std::shared_ptr<IResourcesProvider> Install(Core::ContextBase& context, const CgasInstallDeps& deps);

} // namespace Corvane::Net
