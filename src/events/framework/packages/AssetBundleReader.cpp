/*
 * Opens saved packages as asset bundles and checks which named resources they hold. A missing file
 * is told apart from an unreadable one before loading, so that just the latter is reported to
 * analytics.
 */
#include "events/framework/packages/AssetBundleReader.h"

#include "engine/packages/PackageAssetBundle.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/paths/PackagesUtils.h"

namespace Corvane::Tallyrun::Events::Core {

std::shared_ptr<Engine::AssetBundle> AssetBundleReader::LoadBundle(std::uint32_t packageType,
                                                                   std::uint32_t packageId,
                                                                   std::uint32_t eventId) const {
    if (!PathFilesUtils::IsFileExistsDownloadable(
            PackagesUtils::GetPackagePathSave(packageType, packageId))) {
        return nullptr;
    }
    const auto path = PackagesUtils::GetPackagePathSaveFull(packageType, packageId);
    auto bundle = Engine::PackageAssetBundle::LoadFromFile(path);
    // For event 7, type 2 and package 31 the reported object is "package_7_2_31".
    if (!bundle) {
        Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
            path.string(), Analytics::ExceptionReason::read_exception,
            "package_" + std::to_string(eventId) + "_" + std::to_string(packageType) + "_" +
                std::to_string(packageId),
            "the saved file is not a resource package");
    }
    // The bundle is still loaded here, so the caller must unload it.
    return bundle;
}

bool AssetBundleReader::TryCheckResourcesExistsReal(std::uint32_t packageType, std::uint32_t packageId,
                                                    std::uint32_t eventId,
                                                    std::map<std::string, bool>& resources) const {
    const auto bundle = LoadBundle(packageType, packageId, eventId);
    if (!bundle) {
        return false;
    }
    // The caller's map supplies the names, and each old value is overwritten.
    for (auto& [name, present] : resources) {
        present = Holds(*bundle, name);
    }
    // No asset was handed out, so everything loaded can go too; LoadResource passes false to keep
    // its result alive.
    bundle->Unload(true);
    return true;
}

} // namespace Corvane::Tallyrun::Events::Core
