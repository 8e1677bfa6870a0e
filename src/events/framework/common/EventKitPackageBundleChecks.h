#pragma once

#include "events/framework/common/ICommonEventBundles.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The looks into an event's bundle that the modules' validators share.
namespace Corvane::Tallyrun::Events::Core::EventKitPackageBundles {

// The bundle of `package` opens and holds an asset at `path`; an empty path
// is never held (and not looked up).
bool Holds(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
           std::uint32_t eventId, const std::string& path);

// The banner view at `bannerPath`: "Has no BannerView path" when the path
// is empty, "Has no BannerView" when no view template has its name; null
// when there is one.
const char* BannerViewMissing(const ICommonEventBundles& bundles, const std::string& bannerPath);

// A path of a bundle's data and the failure message when it is empty.
using NamedPath = std::pair<const std::string*, const char*>;

// The message of the first empty path, in the order given; null when every
// path is given.
const char* FirstEmpty(std::span<const NamedPath> paths);

// The scene settings, themes and sounds that a resources bundle's data
// names and the module loads at once, path by path: each given ("Has no
// UiSceneSettingsPath", "Has no ThemesPath", "Has no SoundsPath") and held
// by the bundle ("Has no SceneSettings", "Has no Themes", "Has no Sounds");
// "" when all three are.
std::string CheckLoadedAssets(ICommonEventBundles& bundles, const Records::MasterConfigEventPackage& package,
                              std::uint32_t eventId, const std::string& sceneSettingsPath,
                              const std::string& themesPath, const std::string& soundsPath);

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

} // namespace Corvane::Tallyrun::Events::Core::EventKitPackageBundles
