#pragma once

#include "events/framework/common/EventKitBundleAssets.h"
#include "events/holiday/packages/IHolidayPackageAssets.h"

namespace Corvane::Tallyrun::Events::Preparation {

// The real assets: the framework's saved packages read as asset bundles by
// its reader (SubControllerPackages::BundleReader), which outlives it; views
// are the builders registered in Engine::TemplateRegistry.
class SubControllerPackageAssets final : public Core::EventKitBundleAssets<IHolidayPackageAssets> {
public:
    using EventKitBundleAssets::EventKitBundleAssets;
    std::shared_ptr<Engine::Sprite> GetSprite(const Package& package, std::uint32_t eventId,
                                              const std::string& name) override;
    bool HasView(const std::string& name) const override { return Core::EventKitIsRegisteredView(name); }
};

} // namespace Corvane::Tallyrun::Events::Preparation
