#pragma once

#include "events/framework/records/MasterConfig.h"

#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The packages of the events filed as finished at start, for the caller to
// remove: the ones in use as packages, the downloaded updates as updates (a
// package's removal leaves its update on disk).
struct TerminatedEventPackages {
    std::vector<Records::MasterConfigEventPackage> Current;
    std::vector<Records::MasterConfigEventPackage> Update;

    // Appends one event's packages record (its `Current` and `Update`).
    template <class PackagesData> void Add(const PackagesData& packages) {
        Current.insert(Current.end(), packages.Current.begin(), packages.Current.end());
        Update.insert(Update.end(), packages.Update.begin(), packages.Update.end());
    }
};

} // namespace Corvane::Tallyrun::Events::Core
