#pragma once

#include "events/holiday/packages/IHolidayPackageAssets.h"

namespace Corvane::Tallyrun::Events::Core {
class AssetBundleReader;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The real assets: the framework's saved packages read as asset bundles by
// its reader (SubControllerPackages::BundleReader), which outlives it; views
// are the builders registered in Engine::TemplateRegistry.
class SubControllerPackageAssets final : public IHolidayPackageAssets {
public:
    explicit SubControllerPackageAssets(Core::AssetBundleReader& reader) : _reader(reader) {}
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package& package, std::uint32_t eventId,
                                                           const std::string& name) override;
    std::shared_ptr<Engine::Sprite> GetSprite(const Package& package, std::uint32_t eventId,
                                              const std::string& name) override;
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) override;
    bool HasView(const std::string& name) const override;

private:
    Core::AssetBundleReader& _reader;
};

} // namespace Corvane::Tallyrun::Events::Preparation
