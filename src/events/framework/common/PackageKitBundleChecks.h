#pragma once

#include "events/framework/common/ICommonEventBundles.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The looks into an event's bundle that the modules' validators share.
namespace Corvane::Tallyrun::Events::Core::PackageKitBundles {

// The bundle of `package` opens and holds an asset at `path`.
bool Holds(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
           std::uint32_t eventId, const std::string& path);

// How a failed look is worded.
struct MissingTexts {
    // The bundle does not open.
    std::string_view Unopened;
    // Around the first path the bundle lacks.
    std::string_view Before;
    std::string_view After;
};

// One look for all of `paths` (a path named twice is looked up once); the
// failure message of the first one missing, in the order given, or "" when
// the bundle holds them all.
std::string FirstMissing(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
                         std::uint32_t eventId, std::span<const std::string* const> paths,
                         const MissingTexts& texts);

} // namespace Corvane::Tallyrun::Events::Core::PackageKitBundles
