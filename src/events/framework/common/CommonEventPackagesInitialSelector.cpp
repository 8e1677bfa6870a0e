#include "events/framework/common/CommonEventPackagesInitialSelector.h"

#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core::CommonEventPackagesInitialSelector {

namespace {

using Records::MasterConfigEventPackageExt::IsEquals;

const Package* FirstOfType(std::span<const Package> packages, std::uint32_t type) {
    const auto it = std::ranges::find(packages, type, &Package::PackageType);
    return it == packages.end() ? nullptr : &*it;
}

bool IsDownloaded(const Package& package, ICommonEventPackages& packages) {
    return packages.IsPackageDownloaded(package, true);
}

} // namespace

void RemovePackage(const Package& package, ICommonEventPackages& packages,
                   std::vector<Package>* packagesToRemove) {
    if (packagesToRemove) {
        packagesToRemove->push_back(package);
    } else {
        packages.RemovePackage(package);
    }
}

AppliedUpdate ApplyPackageUpdate(const Package* current, const Package* update, const Package& config,
                                 ICommonEventPackages& packages, std::vector<Package>* packagesToRemove) {
    if (!current) {
        return {config, std::nullopt};
    }
    if (IsEquals(*current, config)) {
        if (IsDownloaded(*current, packages)) {
            if (update) {
                RemovePackage(*update, packages, packagesToRemove);
            }
            return {config, std::nullopt};
        }
        if (!update) {
            return {config, std::nullopt};
        }
        if (update->PackageId != config.PackageId) {
            RemovePackage(*update, packages, packagesToRemove);
            return {config, std::nullopt};
        }
        if (IsDownloaded(*update, packages)) {
            return {*update, config};
        }
        return {config, std::nullopt};
    }

    Package settled = *current;
    if (update && !IsEquals(*update, config)) {
        if (update->PackageId == config.PackageId) {
            if (IsDownloaded(*update, packages)) {
                RemovePackage(settled, packages, packagesToRemove);
                settled = *update;
            } else {
                RemovePackage(*update, packages, packagesToRemove);
            }
        } else {
            RemovePackage(*update, packages, packagesToRemove);
        }
    }
    if (IsDownloaded(config, packages) || settled.PackageId != config.PackageId ||
        !IsDownloaded(settled, packages)) {
        RemovePackage(settled, packages, packagesToRemove);
        return {config, std::nullopt};
    }
    return {settled, config};
}

Selection SelectPackages(std::span<const Package> currentPackages, std::span<const Package> updatePackages,
                         std::span<const Package> configPackages, ICommonEventPackages& packages,
                         std::span<const Records::EventPackageType> ignorePackageTypes, bool autoRemove) {
    Selection selection;
    selection.NewCurrentPackages.resize(configPackages.size());
    if (!autoRemove) {
        selection.PackagesToRemove.emplace();
    }
    std::vector<Package>* toRemove = selection.PackagesToRemove ? &*selection.PackagesToRemove : nullptr;
    for (std::size_t i = 0; i < configPackages.size(); ++i) {
        const Package& configured = configPackages[i];
        if (FirstOfType(configPackages, configured.PackageType) != &configured) {
            continue;
        }
        const Package* current = FirstOfType(currentPackages, configured.PackageType);
        const Package* update = FirstOfType(updatePackages, configured.PackageType);
        const auto type = static_cast<Records::EventPackageType>(configured.PackageType);
        if (std::ranges::find(ignorePackageTypes, type) != ignorePackageTypes.end()) {
            if (current) {
                selection.NewCurrentPackages[i] = *current;
            }
            if (update) {
                RemovePackage(*update, packages, toRemove);
            }
            continue;
        }
        AppliedUpdate applied = ApplyPackageUpdate(current, update, configured, packages, toRemove);
        selection.NewCurrentPackages[i] = std::move(applied.NewCurrent);
        if (applied.NewUpdate) {
            selection.NewUpdatePackages.push_back(std::move(*applied.NewUpdate));
        }
    }
    return selection;
}

} // namespace Corvane::Tallyrun::Events::Core::CommonEventPackagesInitialSelector
