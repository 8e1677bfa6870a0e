#pragma once

#include "events/framework/records/MasterConfig.h"

#include <span>

namespace Corvane::Tallyrun::Events::Core {

class ICommonEventPackages;

// Takes an event's packages out of `packages` (null: there is nothing to
// take them from): each of `current` as a package in use, each of `updates`
// as a downloaded update, which removed as a package would stay on disk.
void RemoveEventPackages(ICommonEventPackages* packages,
                         std::span<const Records::MasterConfigEventPackage> current,
                         std::span<const Records::MasterConfigEventPackage> updates);

// The same for a module's packages record, its Current and its Update (null
// before the event has one).
template <class PackagesRecord>
void RemoveEventPackages(ICommonEventPackages* packages, const PackagesRecord* record) {
    if (record) {
        RemoveEventPackages(packages, record->Current, record->Update);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
