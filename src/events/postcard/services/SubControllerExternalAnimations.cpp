/*
 * Fans news of an event's resources package out to the animation controllers, identifying the
 * package by event id, package id and update time. The current package is looked up in the meta at
 * call time, so the validate and termination checks must run while the meta still names the
 * package going out of use; on an update the caller hands over the old one instead.
 */
#include "events/postcard/services/SubControllerExternalAnimations.h"

#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// PackagesData may be unset, so it is tested before Current is read. Both callers take null as
// nothing to report.
const Core::Records::MasterConfigEventPackage* CurrentResources(const PostcardEventMetaData& meta) {
    if (!meta.PackagesData) {
        return nullptr;
    }
    return Core::Records::MasterConfigEventPackageExt::GetPackage(meta.PackagesData->Current,
                                                                  Core::Records::EventPackageType::Resources);
}

} // namespace

SubControllerExternalAnimations::SubControllerExternalAnimations(Controllers controllers)
    : _controllers(std::move(controllers)) {
    // Null entries are dropped once here, which lets the later loops call through the pointers
    // untested and makes IsEmpty count real controllers only.
    std::erase(_controllers, nullptr);
}

void SubControllerExternalAnimations::Initialize(Core::ICommonEventPackages& packages) {
    for (const auto& controller : _controllers) {
        controller->Initialize(packages);
    }
}

void SubControllerExternalAnimations::SetResourcePackageValidated(const PostcardEventMetaData& meta) {
    if (const auto* package = CurrentResources(meta)) {
        for (const auto& controller : _controllers) {
            controller->OnResourcePackValidated(meta.EventId, package->PackageId, package->UpdatedAtUnix);
        }
    }
}

void SubControllerExternalAnimations::CheckPackageRemovedByUpdate(
    const PostcardEventMetaData& meta, const Core::Records::MasterConfigEventPackage* oldResources) {
    if (oldResources != nullptr) {
        // Reports the replaced package, not the one in the meta, which supplies only the event id.
        Utilized(meta.EventId, *oldResources);
    }
}

void SubControllerExternalAnimations::CheckPackageRemovedByValidate(const PostcardEventMetaData& meta) {
    if (const auto* package = CurrentResources(meta)) {
        Utilized(meta.EventId, *package);
    }
}

void SubControllerExternalAnimations::CheckTermination(const PostcardEventMetaData& meta) {
    CheckPackageRemovedByValidate(meta);
}

void SubControllerExternalAnimations::Utilized(std::uint32_t eventId,
                                               const Core::Records::MasterConfigEventPackage& package) {
    for (const auto& controller : _controllers) {
        controller->OnResourcePackUtilized(eventId, package.PackageId, package.UpdatedAtUnix);
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
