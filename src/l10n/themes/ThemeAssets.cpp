/*
 * Turns a catalog file and the theme files it names into a ThemesCatalog, sprites included.
 * LoadCatalog calls ReadTheme for each file name, and ReadTheme passes the entries of "Settings"
 * through ReadSource to a maker or to ThemeStringKeysSetting. The readers report bad content by
 * throwing Invalid, with `where` growing from file name to setting to key so that the message
 * names the spot. The two public functions catch it and return a failure, so a single refused
 * value costs the whole catalog.
 */
#include "l10n/themes/ThemeAssets.h"

#include "base/EnumNames.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "engine/ColorUtility.h"
#include "engine/image/TextureLoader.h"
#include "l10n/themes/ThemeStringKeysSetting.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Core {
// The spellings ReadStatusBar parses from a theme file. The unnamed parameter only picks the
// overload; in the enum's own namespace, argument-dependent lookup can find it.
constexpr auto EnumNames(StatusBarStyle) {
    return std::to_array<Base::EnumName<StatusBarStyle>>({{StatusBarStyle::Default, "Default"},
                                                          {StatusBarStyle::Light, "Light"},
                                                          {StatusBarStyle::Dark, "Dark"}});
}
} // namespace Corvane::Core

namespace Corvane::Localization::ThemeAssets {

namespace {

using Json = nlohmann::ordered_json;
using Base::Fail;

// Thrown inside the reader and turned into a failure at its edge.
struct Invalid {
    // Complete text with the place in it; it goes into the returned failure unchanged.
    std::string message;
};

Json ReadJson(const std::filesystem::path& file) {
    namespace RegularFile = Corvane::DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        throw Invalid{text.Error().reason == RegularFile::ReadFailure::Missing
                          ? "cannot read " + file.string()
                          : text.Error().message};
    }
    // Depth is tested on the raw text, before a tree is built from it.
    if (Corvane::Json::NestsDeeperThan(*text)) {
        throw Invalid{file.filename().string() + " nests deeper than " +
                      std::to_string(Corvane::Json::MaxDepth) + " levels"};
    }
    // The library's exception stops here, so that callers have just Invalid to catch.
    try {
        return Json::parse(*text);
    } catch (const Json::exception&) {
        throw Invalid{file.filename().string() + " is not valid JSON"};
    }
}

// The test comes before the subscript because operator[] on a const object needs the key to exist.
// The returned reference points into `object`, which must outlive it.
const Json& Member(const Json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name)) {
        throw Invalid{where + ": \"" + name + "\" is missing"};
    }
    return object[name];
}

Engine::Color ParseColor(const Json& value, const std::string& where) {
    // A value of another type and a text that does not parse both fall through to the throw, which
    // quotes the value as JSON.
    if (value.is_string()) {
        if (auto color = Engine::ColorUtility::TryParseHtmlString(value.get<std::string>())) {
            return *color;
        }
    }
    throw Invalid{where + ": " + value.dump() + " is not a colour"};
}

std::vector<ThemeDataColor> ReadColors(const Json& object, const std::string& where) {
    std::vector<ThemeDataColor> colors;
    if (!object.is_object()) {
        throw Invalid{where + ": the colours are not an object"};
    }
    // ordered_json iterates in file order, and the list keeps that order.
    for (const auto& [key, value] : object.items()) {
        colors.push_back({key, ParseColor(value, where + " " + key)});
    }
    return colors;
}

std::vector<ThemeDataSprite> ReadSprites(const std::filesystem::path& assets, const Json& object,
                                         const std::string& where) {
    std::vector<ThemeDataSprite> sprites;
    if (!object.is_object()) {
        throw Invalid{where + ": the sprites are not an object"};
    }
    for (const auto& [key, value] : object.items()) {
        // Member also proves that `value` is an object, which the subscripts by name further down
        // rely on.
        const Json& file = Member(value, "File", where + " " + key);
        if (!file.is_string()) {
            throw Invalid{where + " " + key + ": \"File\" is not a text"};
        }
        Engine::Vector4 border;
        if (value.contains("Border")) {
            // The shape is checked before a number is converted: [16, 16, 16] or a text among the
            // four refuses the theme.
            const Json& b = value["Border"];
            if (!b.is_array() || b.size() != 4 || !b[0].is_number() || !b[1].is_number() ||
                !b[2].is_number() || !b[3].is_number()) {
                throw Invalid{where + " " + key + ": \"Border\" is four numbers (left, bottom, right, top)"};
            }
            border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        }
        ThemeDataSprite sprite;
        sprite.Key = key;
        // The picture is read from under `assets`, while the name handed on is the text as the
        // theme file has it, such as "sprites/panel.png".
        sprite.Value = Engine::TextureLoader::SpriteOrPlaceholder(
            Engine::TextureLoader::FromPngFile((assets / file.get<std::string>()).string()),
            file.get<std::string>(), 100, border);
        if (value.contains("PPUMultiplier")) {
            if (!value["PPUMultiplier"].is_number()) {
                throw Invalid{where + " " + key + ": \"PPUMultiplier\" is not a number"};
            }
            sprite.PPUMultiplier = value["PPUMultiplier"].get<float>();
        }
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// A missing name means Default, but a present one must parse: a misspelt style is refused and does
// not quietly become Default.
Core::StatusBarStyle ReadStatusBar(const Json& theme, const char* name, const std::string& where) {
    if (!theme.contains(name)) {
        return Core::StatusBarStyle::Default;
    }
    const Json& value = theme[name];
    if (value.is_string()) {
        if (auto style = Base::ParseEnum<Core::StatusBarStyle>(value.get<std::string>())) {
            return *style;
        }
    }
    throw Invalid{where + ": \"" + name + "\" is not Default, Light or Dark"};
}

// Sections left out give empty lists. The name is read first because `at` needs it to place later
// messages, as in "light.json UiElements Label".
SettingSource ReadSource(const std::filesystem::path& assets, const Json& entry, const std::string& where) {
    SettingSource source;
    const Json& kind = Member(entry, "Setting", where);
    if (!kind.is_string()) {
        throw Invalid{where + ": \"Setting\" is not a text"};
    }
    source.Name = kind.get<std::string>();
    const std::string at = where + " " + source.Name;
    if (entry.contains("Colors")) {
        source.Colors = ReadColors(entry["Colors"], at);
    }
    if (entry.contains("Sprites")) {
        source.Sprites = ReadSprites(assets, entry["Sprites"], at);
    }
    if (entry.contains("States")) {
        if (!entry["States"].is_object()) {
            throw Invalid{at + ": the states are not an object"};
        }
        for (const auto& [key, value] : entry["States"].items()) {
            // No conversion is tried: 1 or the text "true" is refused.
            if (!value.is_boolean()) {
                throw Invalid{at + " " + key + ": a state is true or false"};
            }
            source.States.push_back({key, value.get<bool>()});
        }
    }
    return source;
}

// "ThemeName" is required, while the status bar styles, common lists and settings may be left out.
// `file` is used as given; `assets` serves the sprites alone.
std::shared_ptr<ThemeSettings> ReadTheme(const std::filesystem::path& assets,
                                         const std::filesystem::path& file, const SettingMakers& makers) {
    const Json theme = ReadJson(file);
    const std::string where = file.filename().string();
    auto settings = std::make_shared<ThemeSettings>();
    const Json& name = Member(theme, "ThemeName", where);
    if (!name.is_string()) {
        throw Invalid{where + ": \"ThemeName\" is not a text"};
    }
    settings->ThemeName = name.get<std::string>();
    settings->DefaultStatusBarStyle = ReadStatusBar(theme, "DefaultStatusBarStyle", where);
    settings->AlternativeStatusBarStyle = ReadStatusBar(theme, "AlternativeStatusBarStyle", where);
    if (theme.contains("CommonColors")) {
        settings->CommonColors = ReadColors(theme["CommonColors"], where);
    }
    if (theme.contains("CommonSprites")) {
        settings->CommonSprites = ReadSprites(assets, theme["CommonSprites"], where);
    }
    if (theme.contains("Settings")) {
        if (!theme["Settings"].is_array()) {
            throw Invalid{where + ": \"Settings\" is not a list"};
        }
        // The order of this list matters: ThemeSettings asks its settings from first to last, and
        // the first that has a key answers.
        for (const Json& entry : theme["Settings"]) {
            SettingSource source = ReadSource(assets, entry, where);
            // Built before `source` is moved into the maker, since a failure's message still needs
            // the name.
            const std::string at = where + " " + source.Name;
            if (auto maker = makers.find(source.Name); maker != makers.end()) {
                auto made = maker->second(std::move(source));
                if (!made) {
                    throw Invalid{at + ": " + made.Error().message};
                }
                settings->Settings.push_back(std::move(*made));
            } else {
                settings->Settings.push_back(std::make_shared<ThemeStringKeysSetting>(
                    source.Name, std::move(source.Colors), std::move(source.Sprites),
                    std::move(source.States)));
            }
        }
    }
    return settings;
}

} // namespace

// Applies the same checks to one entry as a theme file gets. Invalid sits in the unnamed
// namespace, where callers could not catch it by type, so it is turned into a result here.
Base::Result<SettingSource, ThemeAssetsError> ReadSettingSource(const std::filesystem::path& assets,
                                                                const Json& entry, const std::string& where) {
    try {
        return ReadSource(assets, entry, where);
    } catch (const Invalid& invalid) {
        return Fail(ThemeAssetsError::Invalid, invalid.message);
    }
}

Base::Result<ThemesCatalog, ThemeAssetsError> LoadCatalog(const std::filesystem::path& assets,
                                                          const std::filesystem::path& catalogFile,
                                                          const SettingMakers& makers) {
    try {
        // Unreadable is kept for a catalog file that does not exist. A missing theme file surfaces
        // through ReadJson as Invalid.
        if (!std::filesystem::exists(catalogFile)) {
            return Fail(ThemeAssetsError::Unreadable, "cannot read " + catalogFile.string());
        }
        const Json catalog = ReadJson(catalogFile);
        const std::string where = catalogFile.filename().string();
        ThemesCatalog result;
        const Json& index = Member(catalog, "DefaultThemeIndex", where);
        const Json& themes = Member(catalog, "Themes", where);
        if (!index.is_number_integer() || !themes.is_array()) {
            throw Invalid{where + ": \"DefaultThemeIndex\" is a whole number and \"Themes\" a list"};
        }
        result.DefaultThemeIndex = index.get<int>();
        for (const Json& entry : themes) {
            if (entry.is_null()) {
                // A null keeps its place so that later indexes match the list: in ["light.json",
                // null, "dark.json"] the dark theme is 2.
                result.Themes.push_back(nullptr);
            } else if (entry.is_string()) {
                // Theme files are looked for beside the catalog file, unlike sprites, which are
                // looked for under `assets`.
                result.Themes.push_back(
                    ReadTheme(assets, catalogFile.parent_path() / entry.get<std::string>(), makers));
            } else {
                throw Invalid{where + ": a theme entry is a file name or null"};
            }
        }
        // Runs after the loop because it needs the finished list. For [null, "dark.json"] index 0
        // is refused, as its entry is null, and 1 passes. Contains is asked first so that the
        // subscript is reached just for an index in the list.
        if (!result.Contains(result.DefaultThemeIndex) ||
            !result.Themes[static_cast<std::size_t>(result.DefaultThemeIndex)]) {
            throw Invalid{where + ": \"DefaultThemeIndex\" names no theme"};
        }
        return result;
    } catch (const Invalid& invalid) {
        return Fail(ThemeAssetsError::Invalid, invalid.message);
    }
}

} // namespace Corvane::Localization::ThemeAssets
