#include "events/holiday/packages/SubControllerPackageAssets.h"

#include "engine/TemplateRegistry.h"
#include "events/framework/packages/AssetBundleReader.h"

namespace Corvane::Tallyrun::Events::Preparation {

std::optional<std::vector<std::uint8_t>> SubControllerPackageAssets::GetAssetBytes(const Package& package,
                                                                                   std::uint32_t eventId,
                                                                                   const std::string& name) {
    auto bytes =
        _reader.GetResource<std::vector<std::uint8_t>>(package.PackageType, package.PackageId, eventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    return *bytes;
}

std::shared_ptr<Engine::Sprite> SubControllerPackageAssets::GetSprite(const Package& package,
                                                                      std::uint32_t eventId,
                                                                      const std::string& name) {
    return _reader.GetResource<Engine::Sprite>(package.PackageType, package.PackageId, eventId, name);
}

std::optional<std::map<std::string, bool>>
SubControllerPackageAssets::CheckResourcesExist(const Package& package, std::uint32_t eventId,
                                                const std::vector<std::string>& names) {
    std::map<std::string, bool> resources;
    for (const auto& name : names) {
        resources.emplace(name, false);
    }
    if (!_reader.TryCheckResourcesExistsReal(package.PackageType, package.PackageId, eventId, resources)) {
        return std::nullopt;
    }
    return resources;
}

bool SubControllerPackageAssets::HasView(const std::string& name) const {
    return !name.empty() && Engine::TemplateRegistry::Find(name) != nullptr;
}

} // namespace Corvane::Tallyrun::Events::Preparation
