#pragma once

#include "net/CNetworkRequestModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

// An in-memory request whose callbacks run only while `owner` lives: a
// reply that arrives after its owner is gone is dropped (its kept handler
// released), so a client destroyed mid-request is never called.
std::shared_ptr<CNetworkRequestModel>
OwnedBufferRequest(std::weak_ptr<const void> owner, std::string url, RequestHeaders headers,
                   std::optional<std::vector<std::uint8_t>> data, float timeOutSeconds,
                   std::function<void(const CNetworkRequestSucceedResult&)> onSuccess,
                   std::function<void(const CNetworkRequestFailedResult&)> onFailed,
                   bool disposeDownloadHandlerAfterSuccess);

// The body of a reply whose handler the caller kept; the handler is
// released either way.
std::vector<std::uint8_t> TakeBody(const CNetworkRequestSucceedResult& result);

} // namespace Corvane::Net
