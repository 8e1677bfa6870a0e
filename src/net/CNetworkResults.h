#pragma once

#include "base/EnumNames.h"
#include "engine/web/WebRequest.h"
#include "net/HttpHeaders.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Net {

enum class CNetworkRequestFailedReason : std::int32_t {
    Undefined = 0,
    DownloadHandlerDisposed = 1,
    TimeOut = 2,
    NoInternet = 3,
    ResponseCode = 4,
    MaxRetryAttemptsAchieved = 5,
};

constexpr auto EnumNames(CNetworkRequestFailedReason) {
    using R = CNetworkRequestFailedReason;
    return std::to_array<Base::EnumName<R>>({{R::Undefined, "Undefined"},
                                             {R::DownloadHandlerDisposed, "DownloadHandlerDisposed"},
                                             {R::TimeOut, "TimeOut"},
                                             {R::NoInternet, "NoInternet"},
                                             {R::ResponseCode, "ResponseCode"},
                                             {R::MaxRetryAttemptsAchieved, "MaxRetryAttemptsAchieved"}});
}

struct CNetworkRequestSucceedResult {
    std::string Url;
    Net::ResponseHeaders ResponseHeaders;
    std::int64_t ResponseCode = 0;
    // Attempts made minus one (0 to 5).
    std::int32_t RetriesDone = 0;
    // The successful attempt's duration in frame time.
    float LastAttemptSeconds = 0;
    // The body. Released after the success callback unless the model keeps it.
    std::shared_ptr<Engine::DownloadHandler> DownloadHandler;
};

struct CNetworkRequestFailedResult {
    CNetworkRequestFailedResult(CNetworkRequestFailedReason reason, std::int64_t responseCode = -1,
                                std::string url = "not_set")
        : Url(std::move(url)), ResponseCode(responseCode), Reason(reason) {}

    std::string Url;
    // -1 when the failure is not an HTTP answer.
    std::int64_t ResponseCode;
    CNetworkRequestFailedReason Reason;
};

} // namespace Corvane::Net
