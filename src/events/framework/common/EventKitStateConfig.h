#pragma once

#include "events/framework/common/CommonEventPackagesInitialSelector.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The packages an event instance starts with, written back into its meta's
// packages record (its Current and Update lists): the initial selector's
// choice among the saved, the waiting and the configured ones. Saves nothing.
template <class TPackagesData>
void SelectStartPackages(TPackagesData& data, std::span<const Records::MasterConfigEventPackage> configured,
                         ICommonEventPackages& packages) {
    const std::vector<Records::MasterConfigEventPackage> update(data.Update.begin(), data.Update.end());
    const auto selection =
        CommonEventPackagesInitialSelector::SelectPackages(data.Current, update, configured, packages);
    data.Current.clear();
    for (const auto& package : selection.NewCurrentPackages) {
        if (package) {
            data.Current.push_back(*package);
        }
    }
    data.Update.assign(selection.NewUpdatePackages.begin(), selection.NewUpdatePackages.end());
}

// The configured duration (0 without a meta) taken into the meta record
// until the balance has fixed it; true when it changed, for the caller to
// save.
template <class TFlag, class TMeta>
bool TakeConfiguredDuration(TMeta& meta, const Records::MasterConfigEvent& config) {
    const std::uint32_t duration = config.Meta ? config.Meta->DurationSec : 0;
    if (meta.Duration == duration || (meta.Flags & static_cast<std::uint64_t>(TFlag::BalanceApplied)) != 0) {
        return false;
    }
    meta.Duration = duration;
    return true;
}

} // namespace Corvane::Tallyrun::Events::Core
