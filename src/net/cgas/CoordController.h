#pragma once

#include "base/Event.h"
#include "net/BaseServerLink.h"
#include "net/cgas/IRequestsHeadersProvider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {
class CNetwork;
}

namespace Corvane::CGAS {

class CacheController;

// The content service's list of content hosts: read from the cached "coord"
// file at once, then asked of the coordinator (GET <link>coord) at every
// start and, after each failed attempt, again after the link's delays in
// turn (the last one repeating) until a reply gives a list. The waits run on
// the unscaled frame clock. Main thread only; every collaborator must outlive
// the controller's requests.
class CoordController {
public:
    static constexpr const char* _CoordApi = "coord";

    CoordController(std::shared_ptr<Net::CNetwork> network,
                    std::shared_ptr<const Net::BaseServerLink> serverLink, CacheController& cacheController,
                    std::function<bool()> hasInternet,
                    std::shared_ptr<const IRequestsHeadersProvider> requestsHeadersProvider);
    ~CoordController();

    const std::optional<std::vector<std::string>>& CDNs() const;
    bool HasCDNs() const;
    Base::Event<>& OnCDNsUpdated();

    // Nothing while a coordinator request runs.
    void RequestCoordUntilGot();
    void ResetRequestCoordCooldown();
    void RefreshCDNs();

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Corvane::CGAS
