/*
 * Fills in a missing balance and replaces the two package lists of one event's saved record.
 */
#include "events/holiday/module/EventPackagesDataController.h"

namespace Corvane::Tallyrun::Events::Preparation {

std::shared_ptr<EventPackagesPersistantData> EventPackagesDataController::Create() {
    auto data = std::make_shared<EventPackagesPersistantData>();
    ValidateData(*data);
    return data;
}

void EventPackagesDataController::ValidateData(EventPackagesPersistantData& data) {
    if (!data.balance) {
        data.balance = std::make_shared<EventBalance>();
    }
}

const EventBalance& EventPackagesDataController::Balance() {
    // Checked on each read, so the dereference below holds even if the record has lost its
    // balance.
    ValidateData(Record());
    return *Record().balance;
}

// Both lists go out in a single save. The flags are left alone.
void EventPackagesDataController::SetPackages(Serialization::Array<Package> current,
                                              Serialization::List<Package> update) {
    Record().packagesCurrent = std::move(current);
    Record().packagesUpdate = std::move(update);
    Save();
}

} // namespace Corvane::Tallyrun::Events::Preparation
