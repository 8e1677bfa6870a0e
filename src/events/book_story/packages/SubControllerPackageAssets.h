#pragma once

#include "events/book_story/packages/IBookPackageAssets.h"

namespace Corvane::Tallyrun::Events::Core {
class SubControllerPackages;
}

namespace Corvane::Tallyrun::Events::BookStory {

// The real assets: the framework's saved packages read as asset bundles.
// The sub-controller outlives it.
class SubControllerPackageAssets final : public IBookPackageAssets {
public:
    explicit SubControllerPackageAssets(Core::SubControllerPackages& packages) : _packages(packages) {}
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package& package, std::uint32_t eventId,
                                                           const std::string& name) override;
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) override;

private:
    Core::SubControllerPackages& _packages;
};

} // namespace Corvane::Tallyrun::Events::BookStory
