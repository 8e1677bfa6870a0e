#pragma once

#include "base/Subscription.h"
#include "net/CNetworkRequestModel.h"
#include "net/CNetworkRequestType.h"
#include "net/IWebRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

class CNetworkRequestHelper;

using WebRequestFactory =
    std::function<std::unique_ptr<IWebRequest>(CNetworkRequestType, const std::string& url)>;

struct CNetworkOptions {
    // The transport of each attempt; the engine's HTTP client when empty.
    WebRequestFactory TransportFactory;
    // Network reachability; the application's when empty.
    std::function<bool()> HasInternet;
    // The wait before the n-th retry; missing entries repeat the last one,
    // zeros (or none) retry at once.
    std::vector<float> RetryBackoffSeconds{0.5f, 1, 2, 4, 8};
    // The overall deadline of a request whose model sets no budget of its
    // own: every attempt, wait and back-off together, in frame time; 0 for none.
    float DeadlineSeconds = 60;
    // The longest wait before a retry that a reply's Retry-After may ask for;
    // a longer one waits this long.
    float MaxRetryAfterSeconds = 30;
    // When set, an attempt that moves no byte for this long (frame time)
    // ends as a connection error and is retried, as the transport's own
    // stall limit (WebRequestLimits, whole seconds of wall clock) ends one:
    // a test holds a reply past a stall limit without waiting for the clock.
    // Unset, only the transport's limit applies.
    std::optional<float> StallSeconds;
    // A "[NTWK]RequestHelper" object that ticks the queue each frame, made
    // when an engine host is current. Without it the owner calls Tick.
    bool CreateDriver = true;
};

// The shared, prioritised HTTP request queue. At most `limit` requests run
// at once; the rest wait ordered by priority (higher first; among equals the
// latest placed first). A failed attempt is retried up to five times after a
// back-off (longer when the reply's Retry-After asks, up to a cap), within
// the request's time budget (the queue's deadline when the model gives none).
// A request goes out at the next Tick (the frame's pump), never inside the
// call that queued it. Replies of 300-499 are final, except 408 and 429: the same request would
// get the same answer. Exactly one callback reports
// each accepted request, unless it is aborted or the application quits
// before it starts. Main thread only; callbacks may submit and abort.
class CNetwork {
public:
    static constexpr std::uint8_t _DefaultConcurrentRequestsAvailable = 7;
    static constexpr int _RetryAttempts = 5;
    static constexpr const char* HelperObjectName = "[NTWK]RequestHelper";
    static constexpr const char* RequestHeaderConnection = "connection";
    static constexpr const char* RequestHeaderConnectionValue = "keep-alive";
    static constexpr const char* RequestHeaderKeepAlive = "keep-alive";
    static constexpr const char* RequestHeaderKeepAliveValue = "timeout=600, max=1000";

    explicit CNetwork(std::uint8_t concurrentRequestsAvailable = _DefaultConcurrentRequestsAvailable,
                      CNetworkOptions options = {});
    ~CNetwork();
    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;

    // The request id, or 0 when the request was refused at once (quitting, a
    // URL that is not absolute http or https with a host, no reachability
    // with InternetCheck); its failure callback has then already run. A model
    // without a download handler factory is a programmer error
    // (ArgumentException).
    std::uint64_t Post(std::shared_ptr<const CNetworkRequestModel> model);
    std::uint64_t Get(std::shared_ptr<const CNetworkRequestModel> model);
    // Cancels a running, waiting or backing-off request; no callback follows.
    void Abort(std::uint64_t id);

    std::int32_t RequestsInProcessNow() const { return static_cast<std::int32_t>(_requestsInProcess.size()); }
    // Accepted requests not running yet, those held for the next Tick included.
    std::size_t WaitingCount() const { return _submitted.size() + _waitList.size(); }
    bool HasInternet() const;

    // One frame of `deltaSeconds` (unscaled frame time).
    void Tick(float deltaSeconds);

    // Set when the application begins quitting; never cleared within a
    // runtime (a later runtime starts unquit).
    static bool IsQuit();
    static void SetQuit();

private:
    struct Request;
    using RequestPtr = std::shared_ptr<Request>;

    std::uint64_t Submit(CNetworkRequestType type, std::shared_ptr<const CNetworkRequestModel> model);
    void Place(const RequestPtr& request);
    void Execute(const RequestPtr& request);
    void SetHeaders(Request& request);
    bool TimeOutUnfinished(Request& request);
    // Aborts an attempt quiet for the options' StallSeconds; true when it did.
    bool AbortStalled(Request& request, float deltaSeconds) const;
    void FillFreeSlots();
    void PlaceSubmitted();
    void Fail(const Request& request, CNetworkRequestFailedReason reason, std::int64_t code);
    static void ReleaseAttempt(Request& request, bool keepHandler);
    float BackoffBefore(std::uint8_t retry, const ResponseHeaders& reply) const;

    std::uint8_t _concurrentRequestsAvailable;
    CNetworkOptions _options;
    // Accepted since the last Tick and not yet placed.
    std::vector<RequestPtr> _submitted;
    std::vector<RequestPtr> _waitList;
    std::map<std::uint64_t, RequestPtr> _requestsInProcess;
    std::vector<RequestPtr> _backingOff;
    std::uint64_t _requestsCreated = 0;
    Base::Subscription _tick;
    Base::Subscription _quitting;
};

} // namespace Corvane::Net
