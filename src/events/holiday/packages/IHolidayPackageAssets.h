#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Events::Preparation {

// Named assets of an event's downloaded Banner or Resources package. Names
// come from downloaded data: they are only ever looked up in the package's
// own index. Main thread.
class IHolidayPackageAssets {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    virtual ~IHolidayPackageAssets() = default;
    // The bytes of a file asset (JSON, PNG), or none.
    virtual std::optional<std::vector<std::uint8_t>>
    GetAssetBytes(const Package& package, std::uint32_t eventId, const std::string& name) = 0;
    // A picture of the package as a sprite, or null.
    virtual std::shared_ptr<Engine::Sprite> GetSprite(const Package& package, std::uint32_t eventId,
                                                      const std::string& name) = 0;
    // For each name whether the package holds it; none when the package
    // cannot be read.
    virtual std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) = 0;
    // Whether a view (banner, screen, contents, widgets) of that name can
    // be built: a view path names a builder the module registers, never
    // data in the package.
    virtual bool HasView(const std::string& name) const = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
