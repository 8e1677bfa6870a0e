#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/records/MasterConfig.h"

#include <optional>
#include <span>
#include <vector>

// When an event instance is created: which version of each configured
// package the event uses now, which newer one waits as a cold update, and
// which saved packages go. Of two configured packages of one type the first
// is used; the later ones get an empty slot and are not touched.
namespace Corvane::Tallyrun::Events::Core::CommonEventPackagesInitialSelector {

using Package = Records::MasterConfigEventPackage;

struct Selection {
    // One slot per configured package, in configuration order.
    std::vector<std::optional<Package>> NewCurrentPackages;
    std::vector<Package> NewUpdatePackages;
    // None with autoRemove: the removals happened during the selection.
    std::optional<std::vector<Package>> PackagesToRemove;
};

struct AppliedUpdate {
    std::optional<Package> NewCurrent;
    std::optional<Package> NewUpdate;
};

Selection SelectPackages(std::span<const Package> currentPackages, std::span<const Package> updatePackages,
                         std::span<const Package> configPackages, ICommonEventPackages& packages,
                         std::span<const Records::EventPackageType> ignorePackageTypes = {},
                         bool autoRemove = true);

// The decision for one package type; `current` and `update` may be null.
// Removals go to `packagesToRemove`, or at once when it is null.
AppliedUpdate ApplyPackageUpdate(const Package* current, const Package* update, const Package& config,
                                 ICommonEventPackages& packages, std::vector<Package>* packagesToRemove);

void RemovePackage(const Package& package, ICommonEventPackages& packages,
                   std::vector<Package>* packagesToRemove);

} // namespace Corvane::Tallyrun::Events::Core::CommonEventPackagesInitialSelector
