/*
 * Ties the awards' content requests to the OpsContent kind and the "awards" subfolder;
 * invalidation is started as a detached task, so the caller goes on without waiting for its
 * result.
 */
#include "awards/images/IAwardsContentProvider.h"

#include "core/data/FileDataType.h"
#include "core/tasks/DetachedTasks.h"

namespace Corvane::Awards {

CvcsAwardsContentProvider::CvcsAwardsContentProvider(std::shared_ptr<Platform::IVaneAppController> app,
                                                     std::shared_ptr<Net::CNetwork> network)
    : _provider(std::move(app), std::move(network), DataManagement::FileDataType::OpsContent, "awards") {}

void CvcsAwardsContentProvider::InvalidateContent(const std::string& contentRelativePath) {
    Core::Tasks::Forget(_provider.InvalidateContent(contentRelativePath));
}

} // namespace Corvane::Awards
