/*
 * Builds a buffered request whose callbacks are wrapped in a test of a weak owner, and takes the
 * body out of its reply. The weak pointer does not keep the owner alive. Both callbacks must be
 * callable, as the wrappers invoke them without a null test.
 */
#include "net/OwnedBufferRequest.h"

#include <utility>

namespace Corvane::Net {

std::shared_ptr<CNetworkRequestModel>
OwnedBufferRequest(std::weak_ptr<const void> owner, std::string url, RequestHeaders headers,
                   std::optional<std::vector<std::uint8_t>> data, float timeOutSeconds,
                   std::function<void(const CNetworkRequestSucceedResult&)> onSuccess,
                   std::function<void(const CNetworkRequestFailedResult&)> onFailed,
                   bool disposeDownloadHandlerAfterSuccess) {
    return std::make_shared<CNetworkRequestModel>(
        std::move(url), CNetworkDownloadHandlerProviders::BufferHandlerProvider(), 0, std::move(headers),
        std::move(data), timeOutSeconds,
        [owner, onSuccess = std::move(onSuccess)](const CNetworkRequestSucceedResult& result) {
            if (!owner.expired()) {
                onSuccess(result);
            } else if (result.DownloadHandler) {
                // With the owner gone nobody is left to call TakeBody, so the handler is released
                // here.
                result.DownloadHandler->Dispose();
            }
        },
        [owner, onFailed = std::move(onFailed)](const CNetworkRequestFailedResult& result) {
            if (!owner.expired()) {
                onFailed(result);
            }
        },
        true, disposeDownloadHandlerAfterSuccess);
}

std::vector<std::uint8_t> TakeBody(const CNetworkRequestSucceedResult& result) {
    // A reply without a handler gives an empty body, not an error.
    if (!result.DownloadHandler) {
        return {};
    }
    return result.DownloadHandler->TakeData();
}

} // namespace Corvane::Net
