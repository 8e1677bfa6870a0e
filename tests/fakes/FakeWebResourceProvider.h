#pragma once

#include "session/api/net/IResourceProvider.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// Content downloads answered from a table: a resource the table holds
// arrives at once, any other fails (none), as when offline. Every request
// is kept in order.
class FakeWebResourceProvider final : public Net::IResourceProvider {
public:
    std::map<std::string, std::vector<std::uint8_t>> Resources;
    std::vector<std::string> Requests;

    Core::Tasks::Task<std::optional<Net::LoadResult>> Load(const std::string& resourceName,
                                                           Core::Tasks::CancellationToken) override {
        Requests.push_back(resourceName);
        const auto it = Resources.find(resourceName);
        if (it == Resources.end()) {
            co_return std::nullopt;
        }
        co_return Net::LoadResult{it->second, resourceName};
    }
};

} // namespace Corvane::Fakes
