/*
 * Loads the module's settings from the assets folder and falls back to defaults on bad input. Read
 * fetches the bytes and passes them to FromJsonText, which fills a default-made struct key by key
 * through ReadKey. Only then can Read load the default catalog, because its path comes from those
 * settings.
 */
#include "avatars/core/AvatarsSettings.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "core/data/RegularFile.h"

#include <nlohmann/json.hpp>

namespace Corvane::Avatars {

namespace {

constexpr std::string_view Source = "avatars_settings";

// Leaves value untouched when the key is absent or of another kind, so the struct's default
// stands: "enabledSwipes": 1 is no boolean and changes nothing.
template <class T> void ReadKey(const nlohmann::json& object, const char* key, T& value) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    // Must stay ahead of the unsigned branch, because std::is_unsigned_v<bool> is true as well.
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) {
            value = found->get<bool>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) {
            value = found->get<std::string>();
        }
    } else if constexpr (std::is_unsigned_v<T>) {
        // A negative or fractional number is not an unsigned one to the parser, so -3 or 2.5 keeps
        // the default.
        if (found->is_number_unsigned()) {
            value = found->get<T>();
        }
    } else if (found->is_number_integer()) {
        value = found->get<T>();
    }
}

// Shipped files may be linked into place.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file, std::size_t maxBytes) {
    auto read =
        DataManagement::RegularFile::TryReadAll(file, maxBytes, DataManagement::RegularFile::Links::Follow);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read).Value();
}

} // namespace

AvatarsSettings AvatarsSettings::FromJsonText(std::string_view text) {
    AvatarsSettings settings;
    // The false turns parser exceptions off: broken or empty text gives a discarded value, which
    // fails the object test below just as a valid "[]" does.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        AvatarsAnalytics::SendGameHandledException(Source, "parse_error");
        return settings;
    }
    ReadKey(object, "preloadedBasicAvatarsCount", settings.PreloadedBasicAvatarsCount);
    ReadKey(object, "enabledSwipes", settings.EnabledSwipes);
    ReadKey(object, "enabledFocusToWidget", settings.EnabledFocusToWidget);
    ReadKey(object, "defaultCatalog", settings.DefaultCatalogPath);
    ReadKey(object, "defaultAvatar", settings.DefaultAvatarPath);
    ReadKey(object, "timeoutConfig", settings.TimeoutConfigSeconds);
    ReadKey(object, "timeoutPackage", settings.TimeoutPackageSeconds);
    return settings;
}

AvatarsSettings AvatarsSettings::Read(const std::filesystem::path& assets) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(
        assets / "settings" / "avatars_settings.json", DataManagement::RegularFile::Limits::SettingsJson);
    if (!bytes) {
        AvatarsAnalytics::SendGameHandledException(Source, "no_data");
        return {};
    }
    // The bytes have no terminating zero, so the view carries their size. It need not outlive the
    // call, as the settings copy their strings.
    AvatarsSettings settings =
        FromJsonText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // An empty path would name the assets folder itself, so no read is tried.
    if (!settings.DefaultCatalogPath.empty()) {
        settings.DefaultCatalog =
            ReadBytes(assets / settings.DefaultCatalogPath, DataManagement::RegularFile::Limits::Package);
    }
    return settings;
}

} // namespace Corvane::Avatars
