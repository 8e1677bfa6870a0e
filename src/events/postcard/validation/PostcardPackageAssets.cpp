/*
 * Looks up a package's resources through the bundle reader and views through the engine's template
 * registry, turning a failed lookup into an empty result or false. Nothing is kept between calls.
 */
#include "engine/TemplateRegistry.h"
#include "events/framework/packages/AssetBundleReader.h"
#include "events/postcard/validation/IPostcardPackageAssets.h"

namespace Corvane::Tallyrun::Events::Postcard {

std::optional<std::vector<std::uint8_t>>
PostcardPackageAssets::GetAssetBytes(const Package& package, std::uint32_t eventId, const std::string& name) {
    const auto bytes = _reader->GetResource<std::vector<std::uint8_t>>(package.PackageType, package.PackageId,
                                                                       eventId, name);
    return bytes ? std::optional<std::vector<std::uint8_t>>(*bytes) : std::nullopt;
}

std::optional<std::map<std::string, bool>>
PostcardPackageAssets::CheckResourcesExist(const Package& package, std::uint32_t eventId,
                                           const std::vector<std::string>& names) {
    // Names start as absent, and a name listed twice gets one entry because emplace leaves an
    // existing key alone.
    std::map<std::string, bool> resources;
    for (const std::string& name : names) {
        resources.emplace(name, false);
    }
    // An empty result means the check itself failed, which differs from a map whose entries are
    // false.
    if (!_reader->TryCheckResourcesExistsReal(package.PackageType, package.PackageId, eventId, resources)) {
        return std::nullopt;
    }
    return resources;
}

bool PostcardPackageAssets::HasView(const std::string& name) const {
    return !name.empty() && Engine::TemplateRegistry::Find(name) != nullptr;
}

} // namespace Corvane::Tallyrun::Events::Postcard
