#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

// The named assets of an event's downloaded package. Names come from
// downloaded data: they are only ever looked up in the package's own index.
// Main thread.
class IBookPackageAssets {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    virtual ~IBookPackageAssets() = default;
    // The bytes of a file asset (JSON), or none.
    virtual std::optional<std::vector<std::uint8_t>>
    GetAssetBytes(const Package& package, std::uint32_t eventId, const std::string& name) = 0;
    // Which of `names` the package holds (absent ones false); none when it
    // cannot tell (no readable package).
    virtual std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) = 0;
};

} // namespace Corvane::Tallyrun::Events::BookStory
