/*
 * Turns the Me list's JSON text into MeSettings, or into a failure that tells broken JSON from a
 * wrong shape. ReadMeSettings checks the root first, then walks the elements and the templates in
 * file order, using the small readers above it for optional fields. Structure is strict and fields
 * are lenient: one entry without a whole-number Type fails the entire read, while a missing or
 * mistyped field keeps its default.
 */
#include "menus/me/MeSettings.h"

#include "engine/ColorUtility.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::ModulesImplementation {

namespace {

using Json = nlohmann::json;

// Writes the field only when the key exists with a matching JSON kind, so "Height": "40" leaves
// Height alone. On a value that is not an object, find returns end, and nothing is read.
template <typename T> void Read(const Json& object, const char* key, T& field) {
    const auto found = object.find(key);
    if (found == object.end())
        return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string())
            field = found->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean())
            field = found->get<bool>();
    } else {
        if (found->is_number())
            field = found->get<T>();
    }
}

// A missing, empty or non-string name gives an unset reference, with no lookup by name.
Engine::TemplateReference Template(const Json& object, const char* key) {
    std::string name;
    Read(object, key, name);
    return name.empty() ? Engine::TemplateReference{} : Engine::TemplateReference::ByName(name);
}

void ReadElement(const Json& json, UiElements::MeWindowElementSettingsBase& settings) {
    settings.ControlTemplate = Template(json, "ControlTemplate");
    Read(json, "Height", settings.Height);
    std::string color;
    Read(json, "SpriteBackColor", color);
    // A text that does not parse as a colour keeps the default one.
    if (auto parsed = Engine::ColorUtility::TryParseHtmlString(color))
        settings.SpriteBackColor = *parsed;
    Read(json, "LocalizationKeyTitle", settings.LocalizationKeyTitle);
    Read(json, "LocalizationKeySubtitile", settings.LocalizationKeySubtitile);
    Read(json, "GroupId", settings.GroupId);
    Read(json, "GroupOrder", settings.GroupOrder);
    Read(json, "LocalizationKeyContentTitle", settings.LocalizationKeyContentTitle);
    Read(json, "ShowContentHeaderSeparator", settings.ShowContentHeaderSeparator);
}

} // namespace

Base::Result<MeSettings, MeSettingsFailure> ReadMeSettings(std::string_view json) {
    // The false argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded())
        return Base::Fail(MeSettingsFailure::NotJson, "the Me list is not JSON");
    // The object test must come first, because value() throws on other kinds. An absent list
    // counts as empty, so {} reads as settings without entries.
    if (!root.is_object() || !root.value("Elements", Json::array()).is_array() ||
        !root.value("Templates", Json::array()).is_array()) {
        return Base::Fail(MeSettingsFailure::BadShape, "the Me list needs the lists Elements and Templates");
    }
    MeSettings settings;
    for (const Json& entry : root.value("Elements", Json::array())) {
        // The contains test guards the lookup after it, since [] on a const object needs an
        // existing key. A Type of 3 passes; 3.0 and "3" do not.
        if (!entry.is_object() || !entry.contains("Type") || !entry["Type"].is_number_integer()) {
            return Base::Fail(MeSettingsFailure::BadShape, "every Me entry needs a whole-number Type");
        }
        MeSettingsElement element;
        element.Type = static_cast<MeSettingsElementType>(entry["Type"].get<std::int32_t>());
        // Fills the settings object the element made for itself. Moving the element into the list
        // moves the pointer, so that object stays the same one.
        ReadElement(entry.value("Settings", Json::object()), *element.Settings);
        Read(entry.value("Settings", Json::object()), "Sprite", element.SpriteName);
        settings.Elements.push_back(std::move(element));
    }
    for (const Json& entry : root.value("Templates", Json::array())) {
        if (!entry.is_object() || !entry.contains("Type") || !entry["Type"].is_number_integer()) {
            return Base::Fail(MeSettingsFailure::BadShape,
                              "every Me page template needs a whole-number Type");
        }
        settings.Templates.push_back({static_cast<MeSettingsElementType>(entry["Type"].get<std::int32_t>()),
                                      Template(entry, "ContentPhone"), Template(entry, "ContentTablet")});
    }
    return settings;
}

} // namespace Corvane::Tallyrun::ModulesImplementation
