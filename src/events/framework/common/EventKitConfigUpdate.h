#pragma once

#include "events/framework/common/CommonEventConfigParts.h"
#include "events/framework/common/CommonEventPackagesController.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/MasterConfigRules.h"

#include <vector>

// The steps of a running event's UpdateConfig that every module takes alike;
// the module keeps the order, its duration rule and what else it takes.
// Main thread.
namespace Corvane::Tallyrun::Events::Core::EventKitConfigUpdate {

// Whether the event takes `config`: never once it is over (`isOver`:
// terminated or finished), nor the configuration it holds; on yes `held`
// becomes `config`.
inline bool Take(bool isOver, Records::MasterConfigEvent& held, const Records::MasterConfigEvent& config) {
    if (isOver || Records::MasterConfigEventExt::IsEquals(&held, &config)) {
        return false;
    }
    held = config;
    return true;
}

// Hands the event's waiting updates (`data.Update`, after the module's
// preparation) to its packages controller to download. The controller gets
// a copy: a download that ends at once may change `data.Update`.
template <class PackagesData>
void DownloadUpdates(const PackagesData& data, CommonEventPackagesController& packages) {
    const std::vector<Records::MasterConfigEventPackage> updates(data.Update.begin(), data.Update.end());
    packages.SetNewUpdates(updates);
}

// The start conditions begin again with the configuration's (built by
// `make`, the module's factory) while the event has not passed them.
template <class Make>
void RestartConditions(bool passed, CommonEventStartConditions& conditions, const Make& make,
                       const Records::MasterConfigEvent& config) {
    if (!passed) {
        conditions.Restart(ConditionsOf(make, config));
    }
}

} // namespace Corvane::Tallyrun::Events::Core::EventKitConfigUpdate
