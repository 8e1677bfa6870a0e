/*
 * Forwards to the framework's shared preparer and adds only the saving of a changed record.
 */
#include "events/postcard/packages/PostcardEventPackagesUpdatesPreparer.h"

#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"

namespace Corvane::Tallyrun::Events::Postcard::PostcardEventPackagesUpdatesPreparer {

namespace Common = Core::CommonEventPackagesUpdatesPreparer;

void Prepare(PostcardEventPackagesData& packagesData,
             std::span<const Core::Records::MasterConfigEventPackage> configPackages,
             const std::function<void()>& saveCommon) {
    // The preparer runs first, so the updates are recorded even when saveCommon is empty.
    if (Common::Prepare(packagesData, configPackages) && saveCommon) {
        saveCommon();
    }
}

// Saves nothing: a caller that gets true has to store the record itself.
bool Prepare(PostcardEventPackagesData& packagesData,
             std::span<const Core::Records::MasterConfigEventPackage> configPackages,
             Core::Records::EventPackageType packageType) {
    return Common::Prepare(packagesData, configPackages, packageType);
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardEventPackagesUpdatesPreparer
