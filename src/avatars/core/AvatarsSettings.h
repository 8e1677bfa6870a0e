#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Avatars {

// The module's settings asset, assets/settings/avatars_settings.json.
// Missing keys keep these defaults; the catalog and picture are paths under
// the assets folder.
struct AvatarsSettings {
    std::uint32_t PreloadedBasicAvatarsCount = 0;
    bool EnabledSwipes = false;
    bool EnabledFocusToWidget = true;
    std::string DefaultCatalogPath;
    std::string DefaultAvatarPath;
    std::int32_t TimeoutConfigSeconds = 15;
    std::int32_t TimeoutPackageSeconds = 180;
    // The default catalog's bytes, read with the settings; none without one.
    std::optional<std::vector<std::uint8_t>> DefaultCatalog;

    float TimeoutConfig() const { return static_cast<float>(TimeoutConfigSeconds); }
    float TimeoutPackage() const { return static_cast<float>(TimeoutPackageSeconds); }

    // settings/avatars_settings.json under `assets` and its default catalog.
    // A file that is missing or no JSON object is reported (the module's
    // handled exception, source "avatars_settings") and gives the defaults;
    // a key of the wrong kind keeps its default. A catalog that cannot be
    // read leaves DefaultCatalog empty.
    static AvatarsSettings Read(const std::filesystem::path& assets);
    static AvatarsSettings FromJsonText(std::string_view text);
};

} // namespace Corvane::Avatars
