#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerPackages;
}

namespace Corvane::Tallyrun::Events::WaterSort {

// What the banner, resources and localisation validators read of an event's
// downloaded bundles, always with the package's own type and id and the
// event id. Main thread.
class IWaterSortBundles {
public:
    virtual ~IWaterSortBundles() = default;
    // The bytes of the asset `name`; none when the bundle cannot be opened
    // or lacks it.
    virtual std::optional<std::vector<std::uint8_t>>
    LoadBytes(const Core::Records::MasterConfigEventPackage& package, std::uint32_t eventId,
              const std::string& name) = 0;
    // The bundle opens and holds an asset at `path`.
    virtual bool Holds(const Core::Records::MasterConfigEventPackage& package, std::uint32_t eventId,
                       const std::string& path) = 0;
};

// The real one: the framework's packages sub-controller, which must outlive it.
class WaterSortPackagesBundles final : public IWaterSortBundles {
public:
    explicit WaterSortPackagesBundles(Core::SubControllerPackages& packages) : _packages(&packages) {}
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage& package,
                                                       std::uint32_t eventId, const std::string& name) override;
    bool Holds(const Core::Records::MasterConfigEventPackage& package, std::uint32_t eventId,
               const std::string& path) override;

private:
    Core::SubControllerPackages* _packages;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
