/*
 * Gives typed access to one event's package record, with each yes-or-no property kept as a bit of
 * a single flags word. The bit accessors go through Flag and SetFlag, which read and rewrite the
 * whole word in the cached record. Changing a flag does not save, while replacing the package
 * lists does.
 */
#pragma once

#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/shared/SessionSavingWrapper.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Preparation {

// One event's packages in use, the newer ones waiting, and the package flags.
class EventPackagesDataController final : public Shared::SessionSavingWrapper<EventPackagesPersistantData> {
public:
    using Package = Core::Records::MasterConfigEventPackage;

    // Refers to the list inside the cached record, so SetPackages changes what a held reference
    // shows. Copy the list if the old content is still needed.
    const Serialization::Array<Package>& PackagesCurrent() { return Record().packagesCurrent; }
    const Serialization::List<Package>& PackagesUpdate() { return Record().packagesUpdate; }
    std::uint64_t FlagsEnum() { return Record().flags; }
    // Replaces the whole word, including the bits behind the named accessors. Use those to change
    // a single property.
    void SetFlagsEnum(std::uint64_t flags) { Record().flags = flags; }
    bool BannerLoaded() { return Flag(PreparationEventPackagesFlags::BannerLoaded); }
    void SetBannerLoaded(bool value) { SetFlag(PreparationEventPackagesFlags::BannerLoaded, value); }
    bool ResourcesLoaded() { return Flag(PreparationEventPackagesFlags::ResourcesLoaded); }
    void SetResourcesLoaded(bool value) { SetFlag(PreparationEventPackagesFlags::ResourcesLoaded, value); }
    bool IsBalanceSet() { return Flag(PreparationEventPackagesFlags::IsBalanceSet); }
    void SetIsBalanceSet(bool value) { SetFlag(PreparationEventPackagesFlags::IsBalanceSet, value); }
    bool NeedCustomActionSheet() { return Flag(PreparationEventPackagesFlags::NeedCustomActionSheet); }
    void SetNeedCustomActionSheet(bool value) {
        SetFlag(PreparationEventPackagesFlags::NeedCustomActionSheet, value);
    }
    bool IsLevelsModeMigrated() { return Flag(PreparationEventPackagesFlags::IsLevelsModeMigrated); }
    void SetIsLevelsModeMigrated(bool value) {
        SetFlag(PreparationEventPackagesFlags::IsLevelsModeMigrated, value);
    }
    // Older versions' balance header (a default one when none was stored).
    const EventBalance& Balance();

    // Both stored as given; saves.
    void SetPackages(Serialization::Array<Package> current, Serialization::List<Package> update);
    // Saves.
    void ClearPackagesData() { SetPackages({}, {}); }

protected:
    std::shared_ptr<EventPackagesPersistantData> Create() override;
    void ValidateData(EventPackagesPersistantData& data) override;

private:
    bool Flag(std::uint64_t bit) { return (FlagsEnum() & bit) != 0; }
    // The bit is a mask: with flags 4, setting 1 gives 5, and clearing 4 from that leaves 1.
    void SetFlag(std::uint64_t bit, bool value) {
        SetFlagsEnum(value ? FlagsEnum() | bit : FlagsEnum() & ~bit);
    }
};

} // namespace Corvane::Tallyrun::Events::Preparation
