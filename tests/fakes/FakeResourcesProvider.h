#pragma once

#include "net/api/IResourcesProvider.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// A content service whose cache the test fills and whose requests it
// completes by hand (Succeed, Fail), as the main thread would deliver them.
class FakeResourcesProvider final : public Net::IResourcesProvider {
public:
    struct Request {
        std::string ResourceId;
        std::function<void(const std::string&)> OnSuccess;
        std::function<void()> OnFailed;
        std::function<void(const std::string&)> OnRetrySuccess;
        int Priority = 0;
        bool Cancelled = false;
    };

    // resource id -> local path of the cached copy
    std::map<std::string, std::string, std::less<>> Cached;
    // resource id -> bytes that GetResourceAsBytesArray delivers at once
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> Bytes;
    // the ids asked for as bytes, in order
    std::vector<std::string> AskedBytes;
    std::vector<std::string> Invalidated;
    std::vector<std::shared_ptr<Request>> Requests;

    bool IsResourceCached(std::string_view resourceId) override { return Cached.contains(resourceId); }
    std::optional<std::string> GetResourcePath(std::string_view resourceId) override;
    std::shared_ptr<Net::IResourceRequest>
    GetResourcePathAsync(std::string_view resourceId, std::function<void(const std::string&)> onSuccess,
                         std::function<void()> onFailed,
                         std::function<void(const std::string&)> onRetrySuccess, int priority) override;
    // The resource's Bytes at once, or fails at once without them.
    std::shared_ptr<Net::CGASRequest> GetResourceAsBytesArray(
        std::string_view resourceId, std::function<void(const std::vector<std::uint8_t>&)> onSuccess,
        std::function<void()> onFailed, std::function<void(const std::vector<std::uint8_t>&)>, int) override;
    std::shared_ptr<Net::CGASRequest>
    GetResourcesAsBytesArrays(const std::vector<std::string>& resourceIds,
                              std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
                              std::function<void(const std::vector<std::string>&)> onFailed,
                              std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
                              int) override;
    void InvalidateResource(std::string_view resourceId) override;

    // Caches the resource at `path` and calls the request's success.
    void Succeed(std::size_t request, const std::string& path);
    void Fail(std::size_t request);
};

} // namespace Corvane::Fakes
