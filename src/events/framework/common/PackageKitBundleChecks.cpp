/*
 * Answers whether paths exist in an event's bundle by handing the bundles service a map of path to
 * false and reading the flags back after the call.
 */
#include "events/framework/common/PackageKitBundleChecks.h"

#include <map>

namespace Corvane::Tallyrun::Events::Core::PackageKitBundles {

bool Holds(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
           std::uint32_t eventId, const std::string& path) {
    std::map<std::string, bool> resources{{path, false}};
    // A bundle that does not open and one that lacks the path both give false; FirstMissing words
    // the two differently.
    return bundles.TryCheckResourcesExists(package, eventId, resources) && resources[path];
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
    // Walks the span because the map is sorted by path: with "b" then "a" given and both absent,
    // the message names "b".
    for (const std::string* path : paths) {
        if (!resources[*path]) {
            return std::string(texts.Before) + *path + std::string(texts.After);
        }
    }
    return {};
}

} // namespace Corvane::Tallyrun::Events::Core::PackageKitBundles
