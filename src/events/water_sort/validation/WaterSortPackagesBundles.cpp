/*
 * Answers the validators' questions about a bundle by passing the package's type and id to the
 * packages sub-controller.
 */
#include "events/framework/controller/SubControllerPackages.h"
#include "events/water_sort/validation/IWaterSortBundles.h"

#include <map>

namespace Corvane::Tallyrun::Events::WaterSort {

std::optional<std::vector<std::uint8_t>>
WaterSortPackagesBundles::LoadBytes(const Core::Records::MasterConfigEventPackage& package, std::uint32_t eventId,
                                    const std::string& name) {
    // The resource is dereferenced and copied into the result, so the caller owns its bytes.
    const auto bytes = _packages->GetBundleResource<std::vector<std::uint8_t>>(package.PackageType,
                                                                               package.PackageId, eventId, name);
    return bytes ? std::optional<std::vector<std::uint8_t>>(*bytes) : std::nullopt;
}

bool WaterSortPackagesBundles::Holds(const Core::Records::MasterConfigEventPackage& package, std::uint32_t eventId,
                                     const std::string& path) {
    // The path starts as false and is the only key. Both the call and the entry must come out
    // true, so a bundle that opens without the asset still gives false.
    std::map<std::string, bool> resources{{path, false}};
    return _packages->TryCheckBundleResourcesExists(package.PackageType, package.PackageId, eventId, resources) &&
           resources[path];
}

} // namespace Corvane::Tallyrun::Events::WaterSort
