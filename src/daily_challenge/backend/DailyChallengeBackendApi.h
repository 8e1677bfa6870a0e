#pragma once

#include "core/runtime/DateTime.h"
#include "core/runtime/FallbackData.h"
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/core/DailyChallengeSettings.h"
#include "net/CNetwork.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Corvane::CGAS {
class IRequestsHeadersProvider;
}
namespace Corvane::Platform {
class IVaneAbController;
class IVaneAppController;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::DailyChallenge {

// The daily challenge's only client of the content service: the catalogue
// of month contents ("api/v1/dc-content") and the pack files, from a content
// host or from the packs shipped with the game. Every request goes through
// the shared request queue (its retries, back-off, body limit and keep-alive
// rewrite); every answer comes back on the main thread, and exactly one of a
// request's two callbacks runs, unless the caller passed none. Holds no state
// but its collaborators, which must outlive it; a reply that arrives after
// it is gone is dropped. Main thread.
class DailyChallengeBackendApi {
public:
    struct Services {
        const DailyChallengeSettings& Settings;
        Net::CNetwork& Network;
        Platform::IVaneAppController& App;
        Platform::IVaneAbController& Ab;
        // The device's memory and window size for the headers.
        const CGAS::IRequestsHeadersProvider& Device;
    };
    // response none on 304; serverTime 0 when unknown; hash the reply's etag
    // (the sent one on 304).
    using ConfigRequestResult =
        std::function<void(std::shared_ptr<DailyChallengeBackendResponseModel> response,
                           std::uint32_t serverTime, const std::string& hash)>;
    using FallbackHandler = std::function<void(const std::shared_ptr<Core::IFallbackData>&)>;
    using SuccessHandler = std::function<void(const Net::CNetworkRequestSucceedResult&)>;
    using FailureHandler = std::function<void(const Net::CNetworkRequestFailedResult&)>;

    static constexpr const char* ContentPath = "api/v1/dc-content";
    static constexpr const char* ModuleVersion = "3.1.4";

    explicit DailyChallengeBackendApi(Services services);

    // Asks for the catalogue of the months from `fromDate` to `toDate` (date
    // stamps). Without an endpoint nothing is sent: onError at once with
    // "Undefined" and -1 (logged once a run). onErrorAttempt never runs.
    void RequestContent(const std::optional<std::string>& url, const std::string& configHash,
                        const std::string& appVersion, std::uint32_t fromDate, std::uint32_t toDate,
                        FallbackHandler onError, FallbackHandler onErrorAttempt,
                        ConfigRequestResult onComplete);
    // One pack from a content host; the queue's results handed through.
    void RequestResource(const std::string& url, const std::string& appVersion, SuccessHandler onSuccess,
                         FailureHandler onFailed);
    // One shipped pack file, read directly and answered at the next
    // dispatcher drain with the queue's result types (200 with the bytes, or
    // Undefined with -1 for a file that cannot be read).
    void RequestLocalResource(const std::string& path, SuccessHandler onSuccess, FailureHandler onFailed);

    // The catalogue request's headers, in wire order. A value holding a
    // control character is left out (logged).
    Net::RequestHeaders GetContentHeaders(const std::string& appVersion, const std::string& configHash,
                                          std::uint32_t fromDate, std::uint32_t toDate);
    Net::RequestHeaders GetResourceHeaders(const std::string& appVersion);

    struct ParsedContent {
        std::shared_ptr<DailyChallengeBackendResponseModel> Response;
        std::string Hash;
    };
    // A validated reply with its etag, or the fallback record of its failure
    // (a reply that raised an error while read also sends "dc_error").
    static std::variant<ParsedContent, std::shared_ptr<Core::IFallbackData>>
    TryParseContent(const Net::CNetworkRequestSucceedResult& result, bool useCustomCvr);

    // "X-Vane-Time" as unsigned 32-bit decimal seconds; 0 when absent or no
    // such number.
    static std::uint32_t ServerTime(const Net::ResponseHeaders& headers);
    // "{month}_{year}" of a date stamp.
    static std::string MonthYear(std::uint32_t stamp);
    // `base` and `path` joined with exactly one "/".
    static std::string JoinUrl(const std::string& base, const std::string& path);

private:
    void AddHeader(Net::RequestHeaders& headers, const char* name, std::string value);
    std::optional<std::string> UserAgent(const std::string& appVersion);

    Services _services;
    // Replies after the client is gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _loggedNoEndpoint = false;
};

} // namespace Corvane::Tallyrun::DailyChallenge
