#include "events/framework/common/ICommonEventBundles.h"

#include "engine/TemplateRegistry.h"
#include "events/framework/packages/SubControllerPackages.h"

namespace Corvane::Tallyrun::Events::Core {

std::optional<std::vector<std::uint8_t>>
CommonEventPackagesBundles::LoadBytes(const Records::MasterConfigEventPackage& package, std::uint32_t eventId,
                                      const std::string& name) {
    const auto bytes = _packages->GetBundleResource<std::vector<std::uint8_t>>(
        package.PackageType, package.PackageId, eventId, name);
    return bytes ? std::optional<std::vector<std::uint8_t>>(*bytes) : std::nullopt;
}

bool CommonEventPackagesBundles::TryCheckResourcesExists(const Records::MasterConfigEventPackage& package,
                                                         std::uint32_t eventId,
                                                         std::map<std::string, bool>& resources) {
    return _packages->TryCheckBundleResourcesExists(package.PackageType, package.PackageId, eventId,
                                                    resources);
}

bool CommonEventPackagesBundles::HasViewTemplate(const std::string& name) const {
    return Engine::TemplateRegistry::Find(name) != nullptr;
}

// The reader unloads every bundle before a read returns, and a loaded asset
// goes when its last holder lets go: there is nothing left to release.
void CommonEventPackagesBundles::UnloadUnusedAssets() {}

} // namespace Corvane::Tallyrun::Events::Core
