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
};

} // namespace Corvane::Tallyrun::Events::Core
