#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerPackages;

// What a module's bundle validators read of an event's downloaded asset
// bundles, always with the package's own type and id and the event id.
// Main thread.
class ICommonEventBundles {
public:
    virtual ~ICommonEventBundles() = default;
    // The bytes of the asset `name` (a data asset's JSON, a text file); none
    // when the bundle cannot be opened or lacks it.
    virtual std::optional<std::vector<std::uint8_t>>
    LoadBytes(const Records::MasterConfigEventPackage& package, std::uint32_t eventId,
              const std::string& name) = 0;
    // False, `resources` untouched, when the bundle cannot be opened; else
    // each value says whether the bundle holds its name.
    virtual bool TryCheckResourcesExists(const Records::MasterConfigEventPackage& package,
                                         std::uint32_t eventId, std::map<std::string, bool>& resources) = 0;
    // A view template is registered under `name` (views are builders of the
    // game that a bundle names).
    virtual bool HasViewTemplate(const std::string& name) const = 0;
    // Lets go of bundle assets that nothing holds any more.
    virtual void UnloadUnusedAssets() = 0;
};

// The real one: the framework's packages sub-controller, which must outlive
// it, and the engine's template registry.
class CommonEventPackagesBundles final : public ICommonEventBundles {
public:
    explicit CommonEventPackagesBundles(SubControllerPackages& packages) : _packages(&packages) {}
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Records::MasterConfigEventPackage& package,
                                                       std::uint32_t eventId,
                                                       const std::string& name) override;
    bool TryCheckResourcesExists(const Records::MasterConfigEventPackage& package, std::uint32_t eventId,
                                 std::map<std::string, bool>& resources) override;
    bool HasViewTemplate(const std::string& name) const override;
    void UnloadUnusedAssets() override;

private:
    SubControllerPackages* _packages;
};

} // namespace Corvane::Tallyrun::Events::Core
