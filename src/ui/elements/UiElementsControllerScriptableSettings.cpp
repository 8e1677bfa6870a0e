/*
 * Looks up button layouts and styles by kind, and loads the settings from a JSON file. The loader
 * reads the text, parses it without exceptions and fills each entry through the small field
 * readers. Those readers throw Invalid on a bad value, and the loader turns that into an error
 * result, so one bad field rejects the whole file.
 */
#include "ui/elements/UiElementsControllerScriptableSettings.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "ui/elements/emojis/EmojiCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::UiElements {

// Null entries are skipped, and of two entries with the same kind the later one is never reached.
// The result is the shared entry itself, not a copy, so a change made through it shows for every
// user of these settings.
std::shared_ptr<VaneButtonLayout>
UiElementsControllerScriptableSettings::GetButtonLayouts(ButtonLayoutType type) const {
    for (const auto& layout : ButtonLayouts) {
        if (layout && layout->Layout == type) {
            return layout;
        }
    }
    return nullptr;
}

std::shared_ptr<VaneButtonStyle>
UiElementsControllerScriptableSettings::GetButtonStyle(ButtonStyle style) const {
    for (const auto& entry : ButtonStyles) {
        if (entry && entry->Style == style) {
            return entry;
        }
    }
    return nullptr;
}

namespace {

using Json = nlohmann::json;

// Carries a message from the field readers up to LoadUiElementsSettings, which catches it; it is
// not meant to leave this file.
struct Invalid {
    std::string message;
};

// Only a missing field gives the fallback. A value that is present but is not a string, or names
// no known enumerator, throws, so a misspelt name is reported instead of quietly becoming the
// default.
template <Base::NamedEnum E>
E EnumField(const Json& object, const char* name, E fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    if (object[name].is_string()) {
        if (auto value = Base::ParseEnum<E>(object[name].get<std::string>())) {
            return *value;
        }
    }
    throw Invalid{where + ": \"" + name + "\" has no known value"};
}

template <typename T>
T NumberField(const Json& object, const char* name, T fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    const Json& value = object[name];
    // An integral T accepts only numbers written as integers, so 50.0 is refused as well as 50.5.
    // A floating-point T accepts both 24 and 24.5.
    if (!value.is_number() || (std::is_integral_v<T> && !value.is_number_integer())) {
        throw Invalid{where + ": \"" + name + "\" is not a number of its kind"};
    }
    return value.get<T>();
}

bool FlagField(const Json& object, const char* name, bool fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    // Nothing is converted: 1 or "true" in quotes is an error.
    if (!object[name].is_boolean()) {
        throw Invalid{where + ": \"" + name + "\" is true or false"};
    }
    return object[name].get<bool>();
}

// A missing block returns default-made keys. Inside a block that is present, each missing key
// becomes an empty text, and a key that is not a string throws with the block's name in the
// message.
VaneButtonStyle::ButtonColorsData ColorKeys(const Json& object, const char* name, const std::string& where) {
    VaneButtonStyle::ButtonColorsData keys;
    if (!object.contains(name)) {
        return keys;
    }
    const Json& entry = object[name];
    const auto text = [&](const char* field) {
        if (!entry.contains(field)) {
            return std::string();
        }
        if (!entry[field].is_string()) {
            throw Invalid{where + " " + name + ": \"" + field + "\" is not a text"};
        }
        return entry[field].get<std::string>();
    };
    keys.BackgroundColorKey = text("Background");
    keys.TextColorKey = text("Text");
    keys.ShadowColorKey = text("Shadow");
    return keys;
}

} // namespace

Base::Result<std::shared_ptr<UiElementsControllerScriptableSettings>, UiElementsSettingsError>
LoadUiElementsSettings(const std::filesystem::path& file) {
    namespace RegularFile = Corvane::DataManagement::RegularFile;
    // The read is bounded by the settings size limit and follows links.
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        // A missing file gets a message with its full path; other read failures keep the reader's
        // own message.
        return Base::Fail(UiElementsSettingsError::Unreadable,
                          text.Error().reason == RegularFile::ReadFailure::Missing
                              ? "cannot read " + file.string()
                              : text.Error().message);
    }
    const std::string where = file.filename().string();
    try {
        // Nesting is measured on the raw text before the parser sees it. Text that nests too deep
        // and text with bad syntax both end as a discarded value, which is not an object and so
        // fails the next test.
        const Json document = Corvane::Json::NestsDeeperThan(*text) ? Json(Json::value_t::discarded)
                                                                    : Json::parse(*text, nullptr, false);
        if (!document.is_object()) {
            throw Invalid{where + " does not hold the kit's settings"};
        }
        auto settings = std::make_shared<UiElementsControllerScriptableSettings>();
        for (const Json& entry : document.value("ButtonLayouts", Json::array())) {
            auto layout = std::make_shared<VaneButtonLayout>();
            // Read first because its name goes into the messages for the other fields, as in:
            // kit.json Large: "Height" is not a number of its kind. The value set by the new
            // layout object serves as the fallback.
            layout->Layout = EnumField(entry, "Layout", layout->Layout, where);
            const std::string at = where + " " + std::string(Base::NameOf(layout->Layout));
            layout->Height = NumberField(entry, "Height", layout->Height, at);
            layout->TextHeight = NumberField(entry, "TextHeight", layout->TextHeight, at);
            layout->TextPadding = NumberField(entry, "TextPadding", layout->TextPadding, at);
            layout->BackgroundPixelPerUnitMultiplier = NumberField(
                entry, "BackgroundPixelPerUnitMultiplier", layout->BackgroundPixelPerUnitMultiplier, at);
            layout->ShadowPixelPerUnitMultiplier =
                NumberField(entry, "ShadowPixelPerUnitMultiplier", layout->ShadowPixelPerUnitMultiplier, at);
            layout->FontStyle = EnumField(entry, "FontStyle", layout->FontStyle, at);
            settings->ButtonLayouts.push_back(std::move(layout));
        }
        for (const Json& entry : document.value("ButtonStyles", Json::array())) {
            auto style = std::make_shared<VaneButtonStyle>();
            style->Style = EnumField(entry, "Style", style->Style, where);
            const std::string at = where + " " + std::string(Base::NameOf(style->Style));
            style->NormalColors = ColorKeys(entry, "NormalColors", at);
            // The fallback is a literal true here, while PressedColorsAlpha falls back to the
            // value of the new style object.
            style->UseNormalColorsWithAlpha = FlagField(entry, "UseNormalColorsWithAlpha", true, at);
            style->PressedColorsAlpha =
                NumberField(entry, "PressedColorsAlpha", style->PressedColorsAlpha, at);
            style->PressedColors = ColorKeys(entry, "PressedColors", at);
            style->DisabledColors = ColorKeys(entry, "DisabledColors", at);
            settings->ButtonStyles.push_back(std::move(style));
        }
        settings->EnableSegmentedControlsScaleAnimation =
            FlagField(document, "EnableSegmentedControlsScaleAnimation", true, where);
        // Not read from the file: the catalogue always comes from the default one.
        settings->Emojis = EmojiCatalogue::Default();
        return settings;
    } catch (const Invalid& invalid) {
        return Base::Fail(UiElementsSettingsError::Invalid, invalid.message);
    } catch (const Json::exception&) {
        return Base::Fail(UiElementsSettingsError::Invalid, where + " holds a value of the wrong type");
    }
}

} // namespace Corvane::UiElements
