#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerPackages;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What the banner, resources and localisation validators read of an event's
// downloaded bundle packages. Main thread.
class SnakesAndLaddersBundleSource {
public:
    virtual ~SnakesAndLaddersBundleSource() = default;
    // The bytes of the asset `name` (a data asset's JSON, a text file); none
    // when the bundle cannot be opened or lacks it.
    virtual std::optional<std::vector<std::uint8_t>>
    LoadBytes(const Core::Records::MasterConfigEventPackage& package, std::uint32_t eventId,
              const std::string& name) = 0;
    // False, `resources` untouched, when the bundle cannot be opened; else
    // each value says whether the bundle holds its name.
    virtual bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage& package,
                                         std::uint32_t eventId, std::map<std::string, bool>& resources) = 0;
    // Whether a view template is registered under `name` (views are
    // builders of the game, named by the bundle).
    virtual bool HasViewTemplate(const std::string& name) const = 0;
    // Lets go of bundle assets that nothing holds any more.
    virtual void UnloadUnusedAssets() = 0;
};

// The real source: the framework's packages sub-controller, which must
// outlive it, and the engine's template registry.
class SubControllerPackagesBundles final : public SnakesAndLaddersBundleSource {
public:
    explicit SubControllerPackagesBundles(Core::SubControllerPackages& packages) : _packages(&packages) {}
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage& package,
                                                       std::uint32_t eventId,
                                                       const std::string& name) override;
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage& package,
                                 std::uint32_t eventId, std::map<std::string, bool>& resources) override;
    bool HasViewTemplate(const std::string& name) const override;
    void UnloadUnusedAssets() override;

private:
    Core::SubControllerPackages* _packages;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
