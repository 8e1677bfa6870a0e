#pragma once

#include "base/Event.h"
#include "session/api/net/IResourceProviderFacade.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// A resource provider that answers each load at once with the bytes the test
// put under the id (none when it put nothing), or fails the load when told to.
class FakeResourceProvider final : public Net::IResourceProviderFacade {
public:
    void RegisterResource(Net::ResourceDescriptorV2 descriptor) override {
        Registered.push_back(std::move(descriptor));
    }
    Core::Tasks::Task<std::optional<Net::LoadResult>> Load(std::string id,
                                                           Core::Tasks::CancellationToken) override {
        ++Loads;
        if (FailLoads) {
            return Core::Tasks::Task<std::optional<Net::LoadResult>>::FromException(
                std::make_exception_ptr(std::runtime_error("load failed")));
        }
        std::optional<Net::LoadResult> result;
        if (const auto it = Resources.find(id); it != Resources.end()) {
            const auto name = Names.find(id);
            result = Net::LoadResult{it->second, name != Names.end() ? name->second : id};
        }
        return Core::Tasks::Task<std::optional<Net::LoadResult>>::FromResult(std::move(result));
    }
    Base::Subscription
    SubscribeResourceUpdated(std::function<void(const Net::ResourceUpdateArgs&)> handler) override {
        return Updated.Subscribe(std::move(handler));
    }
    bool HasCached(const std::string&) override { return false; }
    void CleanCached(const std::string&) override {}
    // Puts new bytes under the id and announces them, as a download would.
    void Update(const std::string& id, std::vector<std::uint8_t> bytes) {
        Resources[id] = std::move(bytes);
        Net::ResourceUpdateArgs args;
        args.Descriptor.Id = id;
        Updated.Invoke(args);
    }

    std::vector<Net::ResourceDescriptorV2> Registered;
    std::map<std::string, std::vector<std::uint8_t>> Resources;
    // The path each load reports for the id's copy; the id itself when not set.
    std::map<std::string, std::string> Names;
    bool FailLoads = false;
    int Loads = 0;
    Base::Event<const Net::ResourceUpdateArgs&> Updated;
};

} // namespace Corvane::Fakes
