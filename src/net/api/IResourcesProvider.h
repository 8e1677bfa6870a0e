#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Net {

// A request started by IResourcesProvider::GetResourcePathAsync. Dropping the
// handle does not cancel it; Cancel() does, and no callback runs afterwards.
class IResourceRequest {
public:
    virtual ~IResourceRequest() = default;
    virtual void Cancel() = 0;
};

class CGASRequest;

// The content service's resources by resource id, kept in a local cache.
// Main thread only; every callback arrives on the main thread.
class IResourcesProvider {
public:
    virtual ~IResourcesProvider() = default;

    // The local cache holds a copy of the resource.
    virtual bool IsResourceCached(std::string_view resourceId) = 0;
    // The cached copy's local path, with a check for a newer version
    // scheduled; without a copy none, and a request (priority 0) starts.
    virtual std::optional<std::string> GetResourcePath(std::string_view resourceId) = 0;
    // Fetches the resource from the cache or the service. onSuccess or
    // onFailed runs once; onRetrySuccess when a later silent retry succeeds.
    virtual std::shared_ptr<IResourceRequest>
    GetResourcePathAsync(std::string_view resourceId, std::function<void(const std::string& path)> onSuccess,
                         std::function<void()> onFailed,
                         std::function<void(const std::string& path)> onRetrySuccess, int priority) = 0;
    // The resource's bytes, from the cache (in a later frame) or the service.
    // onSuccess or onFailed runs; onRetrySuccess when a later silent retry
    // downloads it.
    virtual std::shared_ptr<CGASRequest> GetResourceAsBytesArray(
        std::string_view resourceId, std::function<void(const std::vector<std::uint8_t>&)> onSuccess,
        std::function<void()> onFailed, std::function<void(const std::vector<std::uint8_t>&)> onRetrySuccess,
        int priority) = 0;
    // Several resources (distinct ids): onSuccess may run more than once,
    // each time with every resource delivered so far; onFailed with the ids
    // that failed.
    virtual std::shared_ptr<CGASRequest> GetResourcesAsBytesArrays(
        const std::vector<std::string>& resourceIds,
        std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)> onSuccess,
        std::function<void(const std::vector<std::string>&)> onFailed,
        std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)> onRetrySuccess,
        int priority) = 0;
    // Forgets the cached copy, so that the next request downloads it again.
    virtual void InvalidateResource(std::string_view resourceId) = 0;
};

} // namespace Corvane::Net
