#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleSource.h"

#include "engine/TemplateRegistry.h"
#include "events/framework/controller/SubControllerPackages.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

std::optional<std::vector<std::uint8_t>>
SubControllerPackagesBundles::LoadBytes(const Core::Records::MasterConfigEventPackage& package,
                                        std::uint32_t eventId, const std::string& name) {
    const auto bytes = _packages->GetBundleResource<std::vector<std::uint8_t>>(
        package.PackageType, package.PackageId, eventId, name);
    return bytes ? std::optional<std::vector<std::uint8_t>>(*bytes) : std::nullopt;
}

bool SubControllerPackagesBundles::TryCheckResourcesExists(
    const Core::Records::MasterConfigEventPackage& package, std::uint32_t eventId,
    std::map<std::string, bool>& resources) {
    return _packages->TryCheckBundleResourcesExists(package.PackageType, package.PackageId, eventId,
                                                    resources);
}

bool SubControllerPackagesBundles::HasViewTemplate(const std::string& name) const {
    return Engine::TemplateRegistry::Find(name) != nullptr;
}

// The reader unloads every bundle before a read returns, and a loaded asset
// goes when its last holder lets go: there is nothing left to release.
void SubControllerPackagesBundles::UnloadUnusedAssets() {}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
