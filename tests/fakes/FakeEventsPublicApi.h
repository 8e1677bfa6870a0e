#pragma once

#include "events/framework/api/IEventsPublicApi.h"

#include <string>
#include <vector>

namespace Corvane::Fakes {

// The events framework's deep-link entry, recording what it was offered.
class FakeEventsPublicApi final : public Tallyrun::Events::IEventsPublicApi {
public:
    std::vector<std::string> Offered;

    bool TryOpenByDeeplink(const std::string& url) override {
        Offered.push_back(url);
        return true;
    }
};

} // namespace Corvane::Fakes
