// The controller's doors on the framework's package store, apart from the
// rest of the controller: the store's header is costly to compile.
#include "events/framework/packages/SubControllerPackages.h"
#include "events/postcard/module/PostcardController.h"

namespace Corvane::Tallyrun::Events::Postcard {

std::optional<Core::LevelPackBytes> PostcardController::LevelPackBytes(std::uint32_t type, std::uint32_t id,
                                                                       std::uint32_t hash) const {
    Core::SubControllerPackages* packages = CoreInitializationData().Packages;
    return packages ? packages->GetCvrResourceBytes(type, id, hash) : std::nullopt;
}

Core::ICommonEventPackages* PostcardController::Packages() {
    return _packagesDoor.Get(_initializationData.Packages, CoreInitializationData().Packages);
}

IPostcardPackageAssets* PostcardController::Assets() {
    if (_initializationData.Assets) {
        return _initializationData.Assets;
    }
    if (!_assets && CoreInitializationData().Packages) {
        _assets = std::make_unique<PostcardPackageAssets>(CoreInitializationData().Packages->BundleReader());
    }
    return _assets.get();
}

} // namespace Corvane::Tallyrun::Events::Postcard
