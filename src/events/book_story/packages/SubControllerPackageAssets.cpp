#include "events/book_story/packages/SubControllerPackageAssets.h"

#include "events/framework/packages/SubControllerPackages.h"

namespace Corvane::Tallyrun::Events::BookStory {

std::optional<std::vector<std::uint8_t>> SubControllerPackageAssets::GetAssetBytes(const Package& package,
                                                                                   std::uint32_t eventId,
                                                                                   const std::string& name) {
    auto bytes = _packages.GetBundleResource<std::vector<std::uint8_t>>(package.PackageType,
                                                                        package.PackageId, eventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    return *bytes;
}

std::optional<std::map<std::string, bool>>
SubControllerPackageAssets::CheckResourcesExist(const Package& package, std::uint32_t eventId,
                                                const std::vector<std::string>& names) {
    std::map<std::string, bool> resources;
    for (const auto& name : names) {
        resources.emplace(name, false);
    }
    if (!_packages.TryCheckBundleResourcesExists(package.PackageType, package.PackageId, eventId,
                                                 resources)) {
        return std::nullopt;
    }
    return resources;
}

} // namespace Corvane::Tallyrun::Events::BookStory
