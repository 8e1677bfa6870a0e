#pragma once

#include "net/api/IResourceProviderFacade.h"

#include <filesystem>
#include <map>
#include <string>

namespace Corvane::Tallyrun {

// The resource provider until the content chain exists: every resource is
// its shipped copy below the assets folder, read when loaded; nothing is
// ever downloaded, so no update is ever announced. A missing file loads as
// no data; an id never registered is its own shipped path.
class ShippedResourceProvider final : public Net::IResourceProviderFacade {
public:
    explicit ShippedResourceProvider(std::filesystem::path assets);

    void RegisterResource(Net::ResourceDescriptorV2 descriptor) override;
    Core::Tasks::Task<std::optional<Net::LoadResult>> Load(std::string id,
                                                           Core::Tasks::CancellationToken token) override;
    [[nodiscard]] Base::Subscription
    SubscribeResourceUpdated(std::function<void(const Net::ResourceDescriptorV2&)> handler) override;

private:
    std::filesystem::path _assets;
    std::map<std::string, std::string> _shippedPaths;
};

} // namespace Corvane::Tallyrun
