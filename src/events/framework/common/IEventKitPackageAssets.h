#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The named assets of an event's downloaded package, as every module's
// validators read them; a module's own interface adds what else it asks
// (pictures, views). Names come from downloaded data: they are only ever
// looked up in the package's own index. Main thread.
class IEventKitPackageAssets {
public:
    using Package = Records::MasterConfigEventPackage;
    virtual ~IEventKitPackageAssets() = default;
    // The bytes of a file asset (JSON, PNG), or none when the package cannot
    // be opened or lacks it.
    virtual std::optional<std::vector<std::uint8_t>>
    GetAssetBytes(const Package& package, std::uint32_t eventId, const std::string& name) = 0;
    // Which of `names` the package holds (absent ones false); none when it
    // cannot tell (no readable package).
    virtual std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
