#pragma once

#include "session/api/net/IResourceProvider.h"

#include <map>
#include <memory>
#include <string>

namespace Corvane::Net {
class CNetwork;
}

namespace Corvane::Net::Content {

// Game content from the content server: resource N is a GET of
// `serverUrl` + "/" + N through the shared request queue (30 s budget, the
// internet check on, no headers of its own). Loads of one address share one
// download: every caller gets the same outcome, and only the first caller's
// token ends it early (then every caller gets none, while the request runs on
// and still reports). A body under 50 bytes counts as no download. Failures
// are reported ("WebResourceProvider.Load", download_error). An empty
// `serverUrl` means no content server: every load is none at once, unreported.
// Main thread only; `network` must outlive the provider's loads.
class WebResourceProvider final : public IResourceProvider {
public:
    static constexpr std::size_t _MinValidBytesCount = 50;
    static constexpr float _Timeout = 30;

    WebResourceProvider(std::shared_ptr<CNetwork> network, std::string serverUrl);

    Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                      Core::Tasks::CancellationToken token) override;

    const std::string& ServerUrl() const { return _serverUrl; }

private:
    using Loads = std::map<std::string, Core::Tasks::Task<std::optional<LoadResult>>>;
    static Core::Tasks::Task<std::optional<LoadResult>> Download(std::shared_ptr<CNetwork> network,
                                                                 std::shared_ptr<Loads> loads,
                                                                 std::string url, std::string resourceName,
                                                                 Core::Tasks::CancellationToken token);

    std::shared_ptr<CNetwork> _network;
    std::string _serverUrl;
    // Running loads by address; an entry leaves when its load ends.
    std::shared_ptr<Loads> _loadingTasks = std::make_shared<Loads>();
};

} // namespace Corvane::Net::Content
