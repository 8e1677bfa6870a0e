/*
 * Creates the network and content services at start-up and binds them in the context. The settings
 * Install has to run before the content Install, which reads its server address through
 * ServerSettings::GetLink and takes the app bundle from the settings object returned.
 * InstallNetwork makes the CNetwork that the content and CGAS installs receive in their deps.
 */
#include "net/install/NetInstall.h"

#include "core/data/RegularFile.h"
#include "core/di/ServiceBinding.h"
#include "core/log/CLog.h"
#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/web/WebRequest.h"
#include "net/CNetwork.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "net/ServerSettings.h"
#include "net/ServerSettingsScrObj.h"
#include "net/api/ICvrReader.h"
#include "net/api/IPreloadProvider.h"
#include "net/cgas/CGASServerLink.h"
#include "net/cgas/DefaultRequestsHeadersProvider.h"
#include "net/cgas/ResourcesProvider.h"
#include "net/content/CacheResourceProviderDecorator.h"
#include "net/content/ContentConstants.h"
#include "net/content/CvrReader.h"
#include "net/content/FallbackWebResourceProvider.h"
#include "net/content/FallbackWebResourceProviderV2.h"
#include "net/content/StreamingAssetsFileProvider.h"
#include "net/content/WebResourceProvider.h"
#include "platform/api/StartupReport.h"
#include "session/api/net/IResourceProviderFacade.h"

namespace Corvane::Net {

using Core::DI::BindService;

std::shared_ptr<ServerSettingsScrObj> Install(const ServerSettingsInstallDeps& deps) {
    const std::filesystem::path file = deps.Assets / "settings" / ServerSettingsScrObj::AssetName;
    auto loaded = ServerSettingsScrObj::Load(file);
    // With no shipped settings the player's own file is not looked at. An empty settings object is
    // set and returned, so the caller still gets a non-null pointer.
    if (!loaded) {
        Platform::ReportStartupFailure(deps.Errors.get(), Platform::ExceptionReason::no_file,
                                       file.filename().string(),
                                       "cannot read " + file.string() + ": " + loaded.Error().message);
        auto empty = std::make_shared<ServerSettingsScrObj>();
        ServerSettings::Init(empty);
        return empty;
    }
    // The folder is a sibling of Persistent: /data/app/files leads to /data/app/native. The path
    // is made absolute first because a relative one of a single part, such as "files", has an
    // empty parent.
    const std::filesystem::path local =
        std::filesystem::absolute(deps.Persistent).parent_path() / "native" / ServerSettingsScrObj::AssetName;
    namespace RegularFile = DataManagement::RegularFile;
    if (auto localText = RegularFile::TryReadText(local, RegularFile::Limits::NativeJson)) {
        // The shipped file is read a second time, now as text, because the merge works on the two
        // texts and not on the object loaded above.
        auto shippedText =
            RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
        // If this second read fails, the settings already loaded stand in for the merge, and the
        // player's file has no effect.
        auto merged = shippedText ? ServerSettingsScrObj::FromJson(*shippedText, *localText)
                                  : ServerSettingsScrObj::LoadResult(loaded);
        if (merged) {
            // Only a merge that succeeded replaces loaded, so the calls to Value() below find a
            // value on every path.
            loaded = std::move(merged);
        } else {
            Platform::ReportStartupFailure(deps.Errors.get(), Platform::ExceptionReason::invalid_value,
                                           local.filename().string(),
                                           "cannot use " + local.string() + ": " + merged.Error().message);
        }
    } else if (localText.Error().reason != RegularFile::ReadFailure::Missing) {
        // A missing own file is passed over in silence. Any other read failure is reported, and
        // the shipped settings stay in use.
        Platform::ReportStartupFailure(deps.Errors.get(), Platform::ExceptionReason::read_exception,
                                       local.filename().string(), localText.Error().message);
    }
    Engine::WebRequest::SetLimits(loaded.Value()->TransportLimits());
    ServerSettings::Init(loaded.Value());
    return loaded.Value();
}

Network InstallNetwork(Core::ContextBase& context) {
    Network made;
    made.Requests = std::make_shared<CNetwork>(std::uint8_t{7});
    BindService<CNetwork>(context, made.Requests);
    Engine::GameObject* requestHelper = Engine::GameObject::Create("RequestHelper");
    // The web request provider is given a component of this object, so the object must not go away
    // when a scene is unloaded.
    Engine::Object::DontDestroyOnLoad(requestHelper);
    made.WebRequests =
        std::make_shared<GamehostWebRequestProvider>(requestHelper->AddComponent<CNetworkRequestHelper>());
    BindService<IWebRequestProvider>(context, made.WebRequests);
    return made;
}

ContentChain Install(Core::ContextBase& context, const ContentInstallDeps& deps) {
    const auto& settings = deps.Settings;
    // With no link the address is empty, yet the whole chain is still built and bound, so users of
    // these services resolve them the same way offline.
    const std::string server =
        ServerSettings::GetLink(std::string(Content::ContentConstants::ServerLinkName)).value_or("");
    // Under the "[Content]" log switch, off by default: an offline start says nothing.
    if (server.empty() && Log::CLog::IsLog("[Content]")) {
        Log::Write(Log::LogType::Log, "content: no content server set, the shipped content is used");
    }
    ContentChain made;
    made.Web = std::make_shared<Content::WebResourceProvider>(
        deps.Network, Content::ContentConstants::GetUrl(server, settings ? settings->AppBundle() : ""));
    BindService<Content::WebResourceProvider>(context, made.Web);
    // This one cache, wrapped round made.Web, goes to both fallback providers below. A separate
    // cache for each would split the record of what has been downloaded into GameResources.
    auto cache = std::make_shared<Content::CacheResourceProviderDecorator>(made.Web, deps.GameResources);
    auto shipped = std::make_shared<Content::StreamingAssetsFileProvider>(deps.Assets);
    auto first = std::make_shared<Content::FallbackWebResourceProvider>(cache, shipped, cache, deps.Binary);
    // The same object is bound under both interfaces, so preloading and reading go through one
    // provider.
    BindService<IResourceProvider>(context, first);
    BindService<IPreloadProvider>(context, first);
    auto facade =
        std::make_shared<Content::FallbackWebResourceProviderV2>(cache, shipped, cache, deps.Binary);
    made.Facade = facade;
    BindService<IResourceProviderFacade>(context, facade);
    BindService<ICvrReader>(context, std::make_shared<Content::CvrReader>(deps.Errors));
    return made;
}

std::shared_ptr<IResourcesProvider> Install(Core::ContextBase& context, const CgasInstallDeps& deps) {
    auto link = std::make_shared<CGAS::CGASServerLink>(CGAS::CGASServerLink::FromServerSettings());
    auto headers = std::make_shared<CGAS::DefaultRequestsHeadersProvider>(deps.App, deps.Listener);
    CGAS::ResourcesProvider::Environment environment;
    environment.PersistentFolder = deps.Persistent;
    // deps.Config is dereferenced here and must not be null.
    auto provider = std::make_shared<CGAS::ResourcesProvider>(
        *deps.Config, std::move(link), deps.Json, std::move(headers), deps.Network,
        CGAS::ResourcesProvider::_DefaultRequestsQueueSize, std::move(environment));
    // Both bindings share one provider, so requests made through either type reach the same
    // object.
    BindService<CGAS::ResourcesProvider>(context, provider);
    BindService<IResourcesProvider>(context, provider);
    return provider;
}

} // namespace Corvane::Net
