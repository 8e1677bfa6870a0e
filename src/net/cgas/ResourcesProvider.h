#pragma once

#include "net/api/CGASRequest.h"
#include "net/api/IResourcesProvider.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/RequestResourceModel.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Json {
class IJsonProvider;
}
namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IConfigController;
}

namespace Corvane::CGAS {

class CGASServerLink;
class IRequestsHeadersProvider;

// The content service's client: resources by id, answered from the cache in
// <persistent>/cgas_cache/ when it can (then checked for a newer version in
// the background, the checks of 0.1 s gathered into one request), else asked
// of the service. With an empty link it is offline: cached copies still
// answer, everything else fails at once, and nothing is sent or retried.
// Main thread only; every callback runs on the main thread, and none after
// its handle's Cancel().
class ResourcesProvider final : public Net::IResourcesProvider {
public:
    static constexpr std::int32_t _DefaultRequestsQueueSize = 4;
    static constexpr float _FileExistsTimeoutSeconds = 5;
    static constexpr float _AccumulatingUpdateRequestsInterval = 0.1f;

    // What tests replace; the defaults are this device's.
    struct Environment {
        std::filesystem::path PersistentFolder;
        CacheController::WorkRunner WorkRunner;
        // Network reachability; absent counts as reachable.
        std::function<bool()> HasInternet;
    };

    // The configuration, the network and the headers provider must outlive
    // the provider. Creates the "[CGAS]RequestHelper" object, and, with a
    // link, asks the coordinator at once.
    ResourcesProvider(Platform::IConfigController& configController,
                      std::shared_ptr<const CGASServerLink> serverLink,
                      std::shared_ptr<const Json::IJsonProvider> jsonProvider,
                      std::shared_ptr<const IRequestsHeadersProvider> requestsHeadersProvider,
                      std::shared_ptr<Net::CNetwork> network, std::int32_t requestsQueueSize,
                      Environment environment);
    ~ResourcesProvider() override;
    ResourcesProvider(const ResourcesProvider&) = delete;
    ResourcesProvider& operator=(const ResourcesProvider&) = delete;

    bool IsResourceCached(std::string_view resourceId) override;
    std::shared_ptr<Net::CGASRequest>
    GetResourceAsBytesArray(std::string_view resourceId, std::function<void(const Bytes&)> onSuccess,
                            std::function<void()> onFailed, std::function<void(const Bytes&)> onRetrySuccess,
                            int priority) override;
    std::shared_ptr<Net::CGASRequest>
    GetResourcesAsBytesArrays(const std::vector<std::string>& resourceIds,
                              std::function<void(const BytesById&)> onSuccess,
                              std::function<void(const std::vector<std::string>&)> onFailed,
                              std::function<void(const BytesById&)> onRetrySuccess, int priority) override;
    // Found: the path, and an update check; else a request without callbacks.
    std::optional<std::string> GetResourcePath(std::string_view resourceId) override;
    std::shared_ptr<Net::IResourceRequest>
    GetResourcePathAsync(std::string_view resourceId, std::function<void(const std::string&)> onSuccess,
                         std::function<void()> onFailed,
                         std::function<void(const std::string&)> onRetrySuccess, int priority) override;
    // onSuccess may run more than once, each time with every path found so far.
    std::shared_ptr<Net::CGASRequest>
    GetResourcesPathsAsync(const std::vector<std::string>& resourceIds,
                           std::function<void(const std::map<std::string, std::string>&)> onSuccess,
                           std::function<void(const std::vector<std::string>&)> onFailed,
                           std::function<void(const std::map<std::string, std::string>&)> onRetrySuccess,
                           int priority);
    void InvalidateResource(std::string_view resourceId) override;

    bool Offline() const;
    CacheController& Cache();

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Corvane::CGAS
