#pragma once

#include "engine/web/WebRequest.h"
#include "net/CNetworkResults.h"
#include "net/HttpHeaders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

// A new download handler for each attempt.
using DownloadHandlerFactory = std::function<std::shared_ptr<Engine::DownloadHandler>()>;

// What a caller asks of the request queue. Immutable once made; the queue
// shares it for the request's whole life.
struct CNetworkRequestModel {
    CNetworkRequestModel(std::string url, DownloadHandlerFactory downloadHandlerProvider = {},
                         std::int32_t priority = 0, std::optional<RequestHeaders> headers = std::nullopt,
                         std::optional<std::vector<std::uint8_t>> data = std::nullopt,
                         float timeOutSeconds = 0,
                         std::function<void(const CNetworkRequestSucceedResult&)> onSuccess = {},
                         std::function<void(const CNetworkRequestFailedResult&)> onFailed = {},
                         bool internetCheck = true, bool disposeDownloadHandlerAfterSuccess = true)
        : Url(std::move(url)), DownloadHandlerProvider(std::move(downloadHandlerProvider)),
          Priority(priority), Headers(std::move(headers)), Data(std::move(data)),
          TimeOutSeconds(timeOutSeconds), OnSuccess(std::move(onSuccess)), OnFailed(std::move(onFailed)),
          InternetCheck(internetCheck),
          DisposeDownloadHandlerAfterSuccess(disposeDownloadHandlerAfterSuccess) {}

    const std::string Url;
    const DownloadHandlerFactory DownloadHandlerProvider;
    // Higher runs first.
    const std::int32_t Priority;
    const std::optional<RequestHeaders> Headers;
    const std::optional<std::vector<std::uint8_t>> Data;
    // The budget of all attempts together, in seconds; 0 for none.
    const float TimeOutSeconds;
    const std::function<void(const CNetworkRequestSucceedResult&)> OnSuccess;
    const std::function<void(const CNetworkRequestFailedResult&)> OnFailed;
    // Refuse at once when the device has no network reachability.
    const bool InternetCheck;
    // False hands the handler to the caller with the success result.
    const bool DisposeDownloadHandlerAfterSuccess;
};

// Download handler factories for request models.
namespace CNetworkDownloadHandlerProviders {

// One shared factory of in-memory handlers.
const DownloadHandlerFactory& BufferHandlerProvider();
// Handlers that stream into `path` through "<path>.part" (see DownloadHandlerFile).
DownloadHandlerFactory FileHandlerProvider(std::string path);

} // namespace CNetworkDownloadHandlerProviders

} // namespace Corvane::Net
