#pragma once

#include "events/framework/common/IEventKitPackageAssets.h"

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
class IHolidayPackageAssets : public Core::IEventKitPackageAssets {
public:
    // A picture of the package as a sprite, or null.
    virtual std::shared_ptr<Engine::Sprite> GetSprite(const Package& package, std::uint32_t eventId,
                                                      const std::string& name) = 0;
    // Whether a view (banner, screen, contents, widgets) of that name can
    // be built: a view path names a builder the module registers, never
    // data in the package.
    virtual bool HasView(const std::string& name) const = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
