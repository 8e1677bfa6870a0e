#pragma once

#include "base/Event.h"
#include "session/api/net/IResourceProviderFacade.h"

#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}

namespace Corvane::Net::Content {

// The game's content by resource id (start boards, smart seeds, the bonus
// balance). A registered resource is downloaded ahead; a load answers the
// wanted version once it has been downloaded and validated, until then the
// last validated older download, and the shipped copy when there is
// neither. Which download last passed validation is saved per id ("tags",
// "save/resource_provider_tags_v2.bin"), so it holds across restarts; an
// older download is deleted once a newer one is validated. Main thread only;
// events are raised there, synchronously.
class FallbackWebResourceProviderV2 final : public IResourceProviderFacade {
public:
    static constexpr const char* TagsKey = "save/resource_provider_tags_v2.bin";

    // `webProvider` and `cacheProvider` are normally the one cache decorator
    // over the content server. Missing arguments throw, naming them.
    FallbackWebResourceProviderV2(std::shared_ptr<IResourceProvider> webProvider,
                                  std::shared_ptr<IResourceProvider> streamingAssetsProvider,
                                  std::shared_ptr<ICacheProvider> cacheProvider,
                                  std::shared_ptr<DataManagement::IDataProvider> dataProvider);
    ~FallbackWebResourceProviderV2() override;

    // An empty id is ignored. Registering an id again replaces its descriptor
    // and cancels its running download.
    void RegisterResource(ResourceDescriptorV2 resource) override;
    // Faults only when a provider faults; nothing is reported here.
    Core::Tasks::Task<std::optional<LoadResult>> Load(std::string id,
                                                      Core::Tasks::CancellationToken token) override;
    [[nodiscard]] Base::Subscription
    SubscribeResourceUpdated(std::function<void(const ResourceUpdateArgs&)> handler) override;
    bool HasCached(const std::string& fileName) override;
    void CleanCached(const std::string& fileName) override;

    // The remote path last validated for the id, if any.
    std::optional<std::string> GetStoredResourceId(const std::string& id) const;

    // The download of a registered resource; RegisterResource starts it.
    Core::Tasks::Task<> PreloadAsync(ResourceDescriptorV2 resource);

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Corvane::Net::Content
