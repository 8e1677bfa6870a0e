/*
 * Answers each request for content with an immediate failure. The request methods run onFailed
 * inside the call itself and then return null, so a caller sees its failure handler finish before
 * it has a request object to store. The success and progress callbacks are left unnamed because
 * they are not used.
 */
#include "net/OfflineResourcesProvider.h"

#include "net/api/CGASRequest.h"

namespace Corvane::Net {

std::shared_ptr<IResourceRequest>
OfflineResourcesProvider::GetResourcePathAsync(std::string_view, std::function<void(const std::string&)>,
                                               std::function<void()> onFailed,
                                               std::function<void(const std::string&)>, int) {
    if (onFailed) {
        onFailed();
    }
    return nullptr;
}

std::shared_ptr<CGASRequest> OfflineResourcesProvider::GetResourceAsBytesArray(
    std::string_view, std::function<void(const std::vector<std::uint8_t>&)>, std::function<void()> onFailed,
    std::function<void(const std::vector<std::uint8_t>&)>, int) {
    if (onFailed) {
        onFailed();
    }
    return nullptr;
}

std::shared_ptr<CGASRequest> OfflineResourcesProvider::GetResourcesAsBytesArrays(
    const std::vector<std::string>& resourceIds,
    std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
    std::function<void(const std::vector<std::string>&)> onFailed,
    std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>, int) {
    // An empty list has nothing to report, so no callback runs. Otherwise the whole list comes
    // back as failed: for {"a", "b"} onFailed gets both.
    if (onFailed && !resourceIds.empty()) {
        onFailed(resourceIds);
    }
    return nullptr;
}

} // namespace Corvane::Net
