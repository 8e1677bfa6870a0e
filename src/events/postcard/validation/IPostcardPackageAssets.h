#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
class AssetBundleReader;
}

namespace Corvane::Tallyrun::Events::Postcard {

// Named assets of an event's downloaded Banner, Resources or Localization
// package. Names come from downloaded data: they are only looked up in the
// package's own index. Main thread.
class IPostcardPackageAssets {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    virtual ~IPostcardPackageAssets() = default;
    // The bytes of the asset, or none when the package cannot be opened or
    // lacks it.
    virtual std::optional<std::vector<std::uint8_t>>
    GetAssetBytes(const Package& package, std::uint32_t eventId, const std::string& name) = 0;
    // For each name whether the package holds it; none when the package
    // cannot be read.
    virtual std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) = 0;
    // A view path names a builder the module registers, never package data.
    virtual bool HasView(const std::string& name) const = 0;
};

// The real assets: the framework's saved packages read as asset bundles by
// its reader (SubControllerPackages::BundleReader), which outlives it; views
// are the builders of Engine::TemplateRegistry.
class PostcardPackageAssets final : public IPostcardPackageAssets {
public:
    explicit PostcardPackageAssets(Core::AssetBundleReader& reader) : _reader(&reader) {}
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package& package, std::uint32_t eventId,
                                                           const std::string& name) override;
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) override;
    bool HasView(const std::string& name) const override;

private:
    Core::AssetBundleReader* _reader;
};

} // namespace Corvane::Tallyrun::Events::Postcard
