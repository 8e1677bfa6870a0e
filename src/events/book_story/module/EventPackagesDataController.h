/*
 * Wraps one event's package record: the getters expose the record's own lists, and the setters
 * replace a whole list and save.
 */
#pragma once

#include "events/book_story/records/EventPackagesModel.h"
#include "events/shared/SessionSavingWrapper.h"

#include <memory>

namespace Corvane::Tallyrun::Events::BookStory {

// One event's packages in use and the newer ones waiting. Every setter
// writes, also when nothing changed.
class EventPackagesDataController final : public Shared::SessionSavingWrapper<EventPackagesModel> {
public:
    using Package = Core::Records::MasterConfigEventPackage;

    // Refers to the live record, so a later setter changes what the holder sees; copy the list to
    // keep the old one.
    const Serialization::Array<Package>& PackagesCurrent() { return Record().PackagesCurrent; }
    void SetPackagesCurrent(Serialization::Array<Package> packages);
    const Serialization::List<Package>& PackagesUpdate() { return Record().PackagesUpdate; }
    void SetPackagesUpdate(Serialization::List<Package> packages);
    void SetPackages(Serialization::Array<Package> current, Serialization::List<Package> update);
    // Empties both lists in one write; the record itself remains, unlike after DeleteRecord.
    void ClearPackagesData() { SetPackages({}, {}); }

protected:
    std::shared_ptr<EventPackagesModel> Create() override { return std::make_shared<EventPackagesModel>(); }
    void ValidateData(EventPackagesModel&) override {}
};

} // namespace Corvane::Tallyrun::Events::BookStory
