/*
 * Passes each package call straight on to the sub-controller, turning the caller's reference into
 * the pointer it takes. The door keeps no state and adds no checks, so results come back
 * unchanged.
 */
#include "events/framework/common/ICommonEventPackages.h"

#include "events/framework/packages/SubControllerPackages.h"

namespace Corvane::Tallyrun::Events::Core {

void SubControllerPackagesDoor::RequestDownloadPackage(const Records::MasterConfigEventPackage& package,
                                                       EventPackageDownloadCallbackDelegate onDone,
                                                       const Analytics::AnalyticsEventMeta& eventMeta,
                                                       bool useColdUpdate, bool isOnNewSession,
                                                       EventPackageDownloadCallbackDelegate onAttemptFailed) {
    // The two callbacks share a type, as do the two flags, so a swapped pair would still compile;
    // keep the order in step with the sub-controller's signature. The address is that of the
    // caller's own record, as no copy is made here.
    _packages->RequestDownloadPackage(&package, std::move(onDone), eventMeta, useColdUpdate, isOnNewSession,
                                      std::move(onAttemptFailed));
}

void SubControllerPackagesDoor::RequestForceLastAttempt(const Records::MasterConfigEventPackage& package,
                                                        const Analytics::AnalyticsEventMeta& eventMeta) {
    _packages->RequestForceLastAttempt(&package, eventMeta);
}

void SubControllerPackagesDoor::AbortDownloadPackage(const Records::MasterConfigEventPackage& package) {
    _packages->AbortDownloadPackage(&package);
}

bool SubControllerPackagesDoor::IsPackageDownloaded(const Records::MasterConfigEventPackage& package,
                                                    bool withVersionCheck) {
    return _packages->IsPackageDownloaded(&package, withVersionCheck);
}

bool SubControllerPackagesDoor::IsPackageUpdateDownloaded(const Records::MasterConfigEventPackage& package) {
    return _packages->IsPackageUpdateDownloaded(&package);
}

void SubControllerPackagesDoor::RemovePackage(const Records::MasterConfigEventPackage& package) {
    _packages->RemovePackage(&package);
}

// Overrides the interface's default, which would only call RemovePackage; without this the
// sub-controller's own handling of damaged packages would be bypassed.
void SubControllerPackagesDoor::RemoveDamagedPackage(const Records::MasterConfigEventPackage& package) {
    _packages->RemoveDamagedPackage(&package);
}

// Kept apart from RemovePackage: the sub-controller has separate calls for a package and for its
// update.
void SubControllerPackagesDoor::RemovePackageUpdate(const Records::MasterConfigEventPackage& package) {
    _packages->RemovePackageUpdate(&package);
}

std::optional<std::vector<std::uint8_t>>
SubControllerPackagesDoor::GetCvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId,
                                               std::string_view name) const {
    // Looks up by type and id alone, so a caller needs no configuration record here.
    return _packages->GetCvrResourceBytes(packageType, packageId, name);
}

} // namespace Corvane::Tallyrun::Events::Core
