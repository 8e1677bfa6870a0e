#pragma once

#include <string>

namespace Corvane::Tallyrun::Events {

// The events framework's public entry for deep links: offers the link to the
// enabled event types in their order until one accepts it and opens its
// screen.
class IEventsPublicApi {
public:
    virtual ~IEventsPublicApi() = default;
    // True when an event type took the link (its screen opens); false when
    // none did. Nothing else is handed back.
    virtual bool TryOpenByDeeplink(const std::string& url) = 0;
};

} // namespace Corvane::Tallyrun::Events
