#pragma once

#include "net/cgas/RequestResourceModel.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Net {
class BaseServerLink;
class CNetwork;
} // namespace Corvane::Net

namespace Corvane::CGAS {

class CacheController;
class CoordController;
class IRequestsHeadersProvider;
class RequestHelper;

// The content client's request logic: one content request (POST
// <link>content, the ids with the entity tags held) per request, then the
// listed resources downloaded one after another from the coordinator's hosts
// (the next host after a time-out or a wrong CRC-32), stored in the cache and
// delivered. At most `RequestsQueueSize` content requests are in flight (below
// 1: no limit); the others wait, served by priority. A caller's failed
// request is repeated silently after each of the link's delays. Main thread
// only; the routines run on the request helper and stop with it.
class ResourceRequests {
public:
    struct InitData {
        std::shared_ptr<const Net::BaseServerLink> ServerLink;
        CacheController* Cache = nullptr;
        std::shared_ptr<const IRequestsHeadersProvider> RequestsHeadersProvider;
        std::shared_ptr<Net::CNetwork> Network;
        RequestHelper* Helper = nullptr;
        CoordController* Coord = nullptr;
        // Network reachability; absent counts as reachable.
        std::function<bool()> HasInternet;
        std::int32_t RequestsQueueSize = 4;
    };

    // Every pointer must outlive this object.
    explicit ResourceRequests(InitData data);
    ~ResourceRequests();
    ResourceRequests(const ResourceRequests&) = delete;
    ResourceRequests& operator=(const ResourceRequests&) = delete;

    void RequestResource(const RequestResourceModel& model);

    std::int32_t RequestsInProcess() const;
    std::size_t WaitingRequests() const;
    // Retry chains running now.
    std::size_t RunningRetries() const;

    // No retry after these answers.
    static bool NeedRetryByCode(std::int64_t responseCode);

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Corvane::CGAS
