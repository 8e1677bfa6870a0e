#pragma once

#include "base/Subscription.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "session/api/net/IResourceProvider.h"
#include "session/api/net/LoadResult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Net {

// A resource the provider keeps up to date: downloaded from the remote path
// when there is one, else (or until then) read from the shipped path below
// the game's assets.
struct ResourceDescriptorV2 {
    std::string Id;
    std::optional<std::string> RemotePath;
    std::string ShippedPath;
    // When set, a downloaded copy is kept only if this accepts its bytes.
    std::function<bool(std::span<const std::uint8_t>)> Validator;
};

// What a ResourceUpdated listener hears: the resource, and whether its wanted
// version is still not available as a validated download.
struct ResourceUpdateArgs {
    ResourceDescriptorV2 Descriptor;
    bool HasValidationErrors = false;
};

// The game's content by resource id: the validated download of the wanted
// version, else the last validated older one, else the shipped copy. The
// cache side works on remote paths.
class IResourceProviderFacade : public ICacheProvider {
public:
    virtual void RegisterResource(ResourceDescriptorV2 descriptor) = 0;
    // Completes on the main thread with the best copy available
    // (downloaded, cached or shipped), or none when there is none at all; a
    // failure of the load faults the task.
    virtual Core::Tasks::Task<std::optional<LoadResult>> Load(std::string id,
                                                              Core::Tasks::CancellationToken token) = 0;
    // Raised for a registered resource when listeners should load it again:
    // once at once (what is available now), then with the download's outcome.
    [[nodiscard]] virtual Base::Subscription
    SubscribeResourceUpdated(std::function<void(const ResourceUpdateArgs&)> handler) = 0;
};

} // namespace Corvane::Net
