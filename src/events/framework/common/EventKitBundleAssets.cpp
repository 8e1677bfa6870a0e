#include "events/framework/common/EventKitBundleAssets.h"

#include "engine/TemplateRegistry.h"
#include "events/framework/packages/AssetBundleReader.h"

namespace Corvane::Tallyrun::Events::Core {

std::optional<std::vector<std::uint8_t>>
EventKitBundleAssetBytes(AssetBundleReader& reader, const Records::MasterConfigEventPackage& package,
                         std::uint32_t eventId, const std::string& name) {
    const auto bytes =
        reader.GetResource<std::vector<std::uint8_t>>(package.PackageType, package.PackageId, eventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    return *bytes;
}

std::optional<std::map<std::string, bool>>
EventKitBundleAssetsExist(AssetBundleReader& reader, const Records::MasterConfigEventPackage& package,
                          std::uint32_t eventId, const std::vector<std::string>& names) {
    std::map<std::string, bool> resources;
    for (const auto& name : names) {
        resources.emplace(name, false);
    }
    if (!reader.TryCheckResourcesExistsReal(package.PackageType, package.PackageId, eventId, resources)) {
        return std::nullopt;
    }
    return resources;
}

bool EventKitIsRegisteredView(const std::string& name) {
    return !name.empty() && Engine::TemplateRegistry::Find(name) != nullptr;
}

} // namespace Corvane::Tallyrun::Events::Core
