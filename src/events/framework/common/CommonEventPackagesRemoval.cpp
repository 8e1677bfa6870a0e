#include "events/framework/common/CommonEventPackagesRemoval.h"

#include "events/framework/common/ICommonEventPackages.h"

namespace Corvane::Tallyrun::Events::Core {

void RemoveEventPackages(ICommonEventPackages* packages,
                         std::span<const Records::MasterConfigEventPackage> current,
                         std::span<const Records::MasterConfigEventPackage> updates) {
    if (!packages) {
        return;
    }
    for (const auto& package : current) {
        packages->RemovePackage(package);
    }
    for (const auto& package : updates) {
        packages->RemovePackageUpdate(package);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
