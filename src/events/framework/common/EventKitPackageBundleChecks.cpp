/*
 * Looks up assets in an event's bundles by path and turns the first failure into a message for the
 * caller. Success is told differently by return type: CheckLoadedAssets and FirstMissing give an
 * empty string, BannerViewMissing and FirstEmpty give null. Lookups in a package pass a map of
 * path to found flag to the bundles and read the answers back from it.
 */
#include "events/framework/common/EventKitPackageBundleChecks.h"

#include <map>
#include <tuple>

namespace Corvane::Tallyrun::Events::Core::EventKitPackageBundles {

bool Holds(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
           std::uint32_t eventId, const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // The entry starts as false, so success needs both the call to return true and this path to be
    // marked as found.
    std::map<std::string, bool> resources{{path, false}};
    return bundles.TryCheckResourcesExists(package, eventId, resources) && resources[path];
}

const char* BannerViewMissing(const ICommonEventBundles& bundles, const std::string& bannerPath) {
    if (bannerPath.empty()) {
        return "Has no BannerView path";
    }
    return bundles.HasViewTemplate(bannerPath) ? nullptr : "Has no BannerView";
}

const char* FirstEmpty(std::span<const NamedPath> paths) {
    for (const auto& [path, noPath] : paths) {
        if (path->empty()) {
            return noPath;
        }
    }
    return nullptr;
}

std::string CheckLoadedAssets(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
                              std::uint32_t eventId, const std::string& sceneSettingsPath,
                              const std::string& themesPath, const std::string& soundsPath) {
    const std::tuple<const std::string*, const char*, const char*> loaded[] = {
        {&sceneSettingsPath, "Has no UiSceneSettingsPath", "Has no SceneSettings"},
        {&themesPath, "Has no ThemesPath", "Has no Themes"},
        {&soundsPath, "Has no SoundsPath", "Has no Sounds"}};
    for (const auto& [path, noPath, noAsset] : loaded) {
        // Holds refuses an empty path too; testing it first tells a path the data never named from
        // an asset the bundle lacks.
        if (path->empty()) {
            return noPath;
        }
        if (!Holds(bundles, package, eventId, *path)) {
            return noAsset;
        }
    }
    return {};
}

std::string FirstMissing(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
                         std::uint32_t eventId, std::span<const std::string* const> paths,
                         const MissingTexts& texts) {
    std::map<std::string, bool> resources;
    for (const std::string* path : paths) {
        resources.emplace(*path, false);
    }
    if (!bundles.TryCheckResourcesExists(package, eventId, resources)) {
        return std::string(texts.Unopened);
    }
    // The walk follows `paths` because the map is sorted by key: with `b` and `a` both missing,
    // given in that order, the message names `b`.
    for (const std::string* path : paths) {
        if (!resources[*path]) {
            return std::string(texts.Before) + *path + std::string(texts.After);
        }
    }
    return {};
}

} // namespace Corvane::Tallyrun::Events::Core::EventKitPackageBundles
