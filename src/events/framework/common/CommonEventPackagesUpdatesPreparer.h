#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>
#include <span>

// How a new configuration's packages become an event's waiting updates,
// type by type (banner, resources, localisation, levels): the one in use
// again drops a waiting update; a new one replaces the waiting update;
// the waiting one again changes nothing. `PackagesData` has `Current` (in
// use) and `Update` (waiting for the next start), both of
// MasterConfigEventPackage. The answer is whether `Update` changed (the
// caller saves it then).
namespace Corvane::Tallyrun::Events::Core::CommonEventPackagesUpdatesPreparer {

inline bool SamePackage(const Records::MasterConfigEventPackage* a,
                        const Records::MasterConfigEventPackage* b) {
    return a == nullptr || b == nullptr ? a == b : Records::MasterConfigEventPackageExt::IsEquals(*a, *b);
}

template <typename PackagesData>
bool Prepare(PackagesData& data, std::span<const Records::MasterConfigEventPackage> configPackages,
             Records::EventPackageType type) {
    namespace Ext = Records::MasterConfigEventPackageExt;
    const Records::MasterConfigEventPackage* config = Ext::GetPackage(configPackages, type);
    const Records::MasterConfigEventPackage* current = Ext::GetPackage(data.Current, type);
    auto& updates = data.Update;
    const auto waiting = std::ranges::find_if(
        updates, [type](const auto& p) { return p.PackageType == static_cast<std::uint32_t>(type); });
    const Records::MasterConfigEventPackage* waitingPackage = waiting == updates.end() ? nullptr : &*waiting;
    if (SamePackage(config, current)) {
        if (!waitingPackage) {
            return false;
        }
        updates.erase(waiting);
        return true;
    }
    if (waitingPackage && SamePackage(waitingPackage, config)) {
        return false;
    }
    if (waitingPackage) {
        updates.erase(waiting);
    }
    if (config) {
        updates.push_back(*config);
    }
    return true;
}

// All four types, always; true when any changed.
template <typename PackagesData>
bool Prepare(PackagesData& data, std::span<const Records::MasterConfigEventPackage> configPackages) {
    bool changed = false;
    for (const auto type : {Records::EventPackageType::Banner, Records::EventPackageType::Resources,
                            Records::EventPackageType::Localization, Records::EventPackageType::Levels}) {
        changed = Prepare(data, configPackages, type) || changed;
    }
    return changed;
}

} // namespace Corvane::Tallyrun::Events::Core::CommonEventPackagesUpdatesPreparer
