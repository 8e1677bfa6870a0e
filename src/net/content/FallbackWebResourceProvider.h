#pragma once

#include "net/api/IPreloadProvider.h"
#include "session/api/net/IResourceProvider.h"

#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}

namespace Corvane::Net::Content {

// The first fallback facade (the store's configuration): resources are
// loaded by their versioned remote name. A cached file answers as it is;
// while a preloaded version is not there yet, the last validated download of
// the same resource answers, and before any the shipped copy. Which download
// last passed validation is saved per key ("save/resource_provider_tags.bin");
// the older file is deleted once a newer one is validated. Main thread only.
class FallbackWebResourceProvider final : public IResourceProvider,
                                          public IPreloadProvider,
                                          public ICacheProvider {
public:
    static constexpr const char* TagsKey = "save/resource_provider_tags.bin";

    // Missing arguments throw, naming them.
    FallbackWebResourceProvider(std::shared_ptr<IResourceProvider> webProvider,
                                std::shared_ptr<IResourceProvider> streamingAssetsProvider,
                                std::shared_ptr<ICacheProvider> cacheProvider,
                                std::shared_ptr<DataManagement::IDataProvider> dataProvider);
    ~FallbackWebResourceProvider() override;

    // A name neither cached nor preloaded is none, reported ("No data").
    Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                      Core::Tasks::CancellationToken token) override;
    [[nodiscard]] Base::Subscription
    SubscribePreloadFinished(std::function<void(const PreloadResult&)> handler) override;
    void Preload(ResourceDescriptor resource) override;
    Core::Tasks::Task<> PreloadAsync(ResourceDescriptor resource) override;
    bool HasCached(const std::string& fileName) override;
    void CleanCached(const std::string& fileName) override;

    std::optional<std::string> GetTag(const std::string& tagName) const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Corvane::Net::Content
