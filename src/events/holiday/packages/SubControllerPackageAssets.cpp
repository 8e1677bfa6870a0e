/*
 * Fetches a sprite by passing the package's type and id, the event id and the sprite name to the
 * inherited bundle reader, with no check or cache of its own.
 */
#include "events/holiday/packages/SubControllerPackageAssets.h"

#include "events/framework/packages/AssetBundleReader.h"

namespace Corvane::Tallyrun::Events::Preparation {

std::shared_ptr<Engine::Sprite> SubControllerPackageAssets::GetSprite(const Package& package,
                                                                      std::uint32_t eventId,
                                                                      const std::string& name) {
    return Reader().GetResource<Engine::Sprite>(package.PackageType, package.PackageId, eventId, name);
}

} // namespace Corvane::Tallyrun::Events::Preparation
