/*
 * Turns the settings asset's JSON text into PostcardScreenSettingsValues, leaving a default
 * wherever a field is missing or has the wrong type. ReadScreenSettings walks the object once, and
 * its two helpers keep a bad field from throwing, so one bad field costs no more than itself. The
 * lists it fills are the ones ColoursFor and DecorationFor search.
 */
#include "events/postcard/ui/screen/PostcardScreenSettings.h"

#include "engine/ColorUtility.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// Leaves `into` untouched unless the key holds a string that parses, which is how the caller's
// default colour survives.
void ReadColour(const nlohmann::json& entry, const char* key, Engine::Color& into) {
    const auto found = entry.find(key);
    if (found != entry.end() && found->is_string()) {
        if (const auto colour = Engine::ColorUtility::TryParseHtmlString(found->get<std::string>())) {
            into = *colour;
        }
    }
}

// A negative, fractional or quoted number reads as 0, just as a missing key does: -3, 2.5 and "7"
// all give 0.
std::uint32_t Number(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_unsigned() ? found->get<std::uint32_t>() : 0;
}

} // namespace

std::optional<PostcardScreenSettingsValues> ReadScreenSettings(std::string_view json) {
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below instead of throwing.
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object()) {
        return std::nullopt;
    }
    PostcardScreenSettingsValues looks;
    looks.SelectedItemDifficult = Number(settings, "SelectedItemDifficult");
    const auto fade = settings.find("WithFade");
    looks.WithFade = fade != settings.end() && fade->is_boolean() && fade->get<bool>();
    if (const auto backgrounds = settings.find("Backgrounds");
        backgrounds != settings.end() && backgrounds->is_array()) {
        for (const nlohmann::json& entry : *backgrounds) {
            const auto name = entry.is_object() ? entry.find("TemplateTransform") : entry.end();
            if (entry.is_object() && name != entry.end() && name->is_string() &&
                !name->get<std::string>().empty()) {
                looks.Backgrounds.push_back({Number(entry, "BackgroundId"), name->get<std::string>()});
            }
        }
    }
    const auto list = settings.find("Difficulties");
    // Without difficulties the other values still count, and ColoursFor answers an empty list with
    // its defaults.
    if (list == settings.end() || !list->is_array()) {
        return looks;
    }
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) {
            continue;
        }
        PostcardViewerRules::DifficultySetting setting;
        setting.Difficulty = Number(entry, "Difficulty");
        ReadColour(entry, "BackgroundColor", setting.Colours.Background);
        ReadColour(entry, "MainColor", setting.Colours.Main);
        ReadColour(entry, "ProgressBackgroundColor", setting.Colours.ProgressBackground);
        // Asset order is kept because ColoursFor takes the first match and falls back on the last
        // entry.
        looks.Difficulties.push_back(setting);
    }
    return looks;
}

} // namespace Corvane::Tallyrun::Events::Postcard
