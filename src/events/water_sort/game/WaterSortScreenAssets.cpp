/*
 * Turns the bytes of a JSON asset into a settings struct, or into a BadAsset failure whose message
 * names the problem. Each reader first demands a JSON object, then starts from the struct's
 * defaults and overwrites only what the asset supplies. The first bad member ends the reading, so
 * a caller gets either a complete struct or a failure, never a half-filled one. The readers share
 * small helpers but no state, so they can be called in any order.
 */
#include "events/water_sort/game/WaterSortScreenAssets.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventAssets {

using Json = nlohmann::json;

std::optional<Json> ParseObject(std::span<const std::uint8_t> bytes) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test turns into an empty result.
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    return json;
}

bool ReadText(const Json& json, const char* name, std::string& into) {
    const auto found = json.find(name);
    // A null text counts as absent, so `into` keeps what the caller put there and the read still
    // succeeds.
    if (found == json.end() || found->is_null()) {
        return true;
    }
    if (!found->is_string()) {
        return false;
    }
    into = found->get<std::string>();
    return true;
}

bool ReadFlag(const Json& json, const char* name, bool& into) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return true;
    }
    // Unlike in ReadText, a null is refused here, because only a missing flag falls back to the
    // default.
    if (!found->is_boolean()) {
        return false;
    }
    into = found->get<bool>();
    return true;
}

std::optional<float> NonNegativeFloat(const Json& json) {
    // The kind is tested first because get<double>() throws on a value that is not a number. The
    // range is compared as a double, before narrowing, so 1e300 is refused and never converted to
    // float.
    if (!json.is_number() || json.get<double>() < 0 ||
        json.get<double>() > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return json.get<float>();
}

Base::Failure<WaterSortAssetFailure> Bad(std::string what) {
    return Base::Fail(WaterSortAssetFailure::BadAsset, std::move(what));
}

Base::Result<WaterSortEventBundleData, WaterSortAssetFailure>
ReadBundleData(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad("the bundle data is not a JSON object");
    }
    WaterSortEventBundleData data;
    // Pairs each JSON member name with the field it fills, so a new path needs a field and a row
    // here. The pointers lead into the local `data`, which has to stay in place until both loops
    // are done.
    const std::pair<const char*, std::string*> texts[] = {
        {"UiSceneSettingsPath", &data.UiSceneSettingsPath},
        {"ThemesPath", &data.ThemesPath},
        {"SoundsPath", &data.SoundsPath},
        {"TutorialsPath", &data.TutorialsPath},
        {"RewardsPath", &data.RewardsPath},
        {"FinishContentLosePath", &data.FinishContentLosePath},
        {"WinScreenWidgetPath", &data.WinScreenWidgetPath},
        {"WalletWidgetDataPath", &data.WalletWidgetDataPath},
        {"WidgetDataPath", &data.WidgetDataPath},
        {"PromoWidgetDataPath", &data.PromoWidgetDataPath},
        {"AppIconScriptableDataPath", &data.AppIconScriptableDataPath},
        {"MoreMovesPopupContentPath", &data.MoreMovesPopupContentPath},
        {"EventScreenScriptableDataPath", &data.EventScreenScriptableDataPath},
        {"EventScreenFlowerScriptableDataPath", &data.EventScreenFlowerScriptableDataPath}};
    for (const auto& [name, into] : texts) {
        if (!ReadText(*json, name, *into)) {
            return Bad(std::string(name) + " is not a text");
        }
    }
    // An absent member keeps the struct's default, so EnableRewardedForWalletWidget stays true
    // unless the asset says otherwise. A number is no flag: "UseRewardedModule": 1 fails the whole
    // asset.
    const std::pair<const char*, bool*> flags[] = {
        {"UseCustomPopupIconFromBundle", &data.UseCustomPopupIconFromBundle},
        {"EnableRewardedForWalletWidget", &data.EnableRewardedForWalletWidget},
        {"UseRewardedModule", &data.UseRewardedModule}};
    for (const auto& [name, into] : flags) {
        if (!ReadFlag(*json, name, *into)) {
            return Bad(std::string(name) + " is not true or false");
        }
    }
    return data;
}

Base::Result<WaterSortEventScreenSettings, WaterSortAssetFailure>
ReadEventScreenSettings(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad("the event screen settings are not a JSON object");
    }
    const auto colors = json->find("FlaskColors");
    if (colors == json->end() || !colors->is_array() || colors->empty()) {
        return Bad("the event screen settings have no FlaskColors");
    }
    WaterSortEventScreenSettings settings;
    for (const Json& color : *colors) {
        // Negative numbers and fractions are not unsigned and fail the first test. The value is
        // compared in 64 bits because 4294967296 cut to 32 bits would become 0 and pass as a
        // colour.
        if (!color.is_number_unsigned() || color.get<std::uint64_t>() > 0xFFFFFF) {
            return Bad("a colour of FlaskColors is not 0 to 16777215 (0xRRGGBB)");
        }
        settings.FlaskColors.Colors.push_back(color.get<std::uint32_t>());
    }
    const auto angles = json->find("LayersAngles");
    // Absent or null angles keep the default list, whereas an empty list is refused below.
    if (angles == json->end() || angles->is_null()) {
        return settings;
    }
    if (!angles->is_array() || angles->empty()) {
        return Bad("LayersAngles is not a list of angles");
    }
    // Without this, the asset's angles would be appended behind the defaults and the lookup by
    // layer count would still find the defaults first.
    settings.LayersAngles.clear();
    for (const Json& angle : *angles) {
        if (!angle.is_number() || angle.get<double>() < 0) {
            return Bad("an angle of LayersAngles is not a number of zero or more");
        }
        const float degrees = angle.get<float>();
        // Tested after narrowing to float, so an angle such as 89.9999999, which rounds to 90, is
        // held too. The flag accumulates over the list: [80, 95, 60] becomes {80, 89, 60} with the
        // flag set, and the later 60 does not reset it.
        settings.LayersAnglesClamped |= degrees >= 90;
        settings.LayersAngles.push_back(degrees >= 90 ? WaterSortEventScreenSettings::MaxLayerAngle
                                                      : degrees);
    }
    return settings;
}

Base::Result<WaterSortEventScreenFlowerSettings, WaterSortAssetFailure>
ReadEventScreenFlowerSettings(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad("the event screen's garden settings are not a JSON object");
    }
    WaterSortEventScreenFlowerSettings settings;
    // Answers true for an absent time, which keeps its default, and false for a bad one, leaving
    // `into` unchanged. A null counts as bad.
    const auto seconds = [&json](const char* name, float& into) {
        const auto found = json->find(name);
        if (found == json->end()) {
            return true;
        }
        const auto read = NonNegativeFloat(*found);
        into = read.value_or(into);
        return read.has_value();
    };
    const auto pauses = json->find("FlowerStatesSkeletal");
    if (pauses != json->end()) {
        if (!pauses->is_array()) {
            return Bad("the garden's \"FlowerStatesSkeletal\" is not a list of pauses");
        }
        for (const Json& entry : *pauses) {
            float pause = WaterSortEventScreenFlowerSettings::DefaultPauseBeforeAnimation;
            // An object without the member takes the default pause, so [{},
            // {"PauseBeforeAnimation": 2}] reads as 1.25 and 2. An entry that is not an object
            // gets the default here as well, and it is the is_object() test below that refuses it.
            const auto found = entry.is_object() ? entry.find("PauseBeforeAnimation") : entry.end();
            const auto read = found != entry.end() ? NonNegativeFloat(*found) : std::optional<float>(pause);
            if (!entry.is_object() || !read) {
                return Bad("the garden's \"FlowerStatesSkeletal\" holds an entry without a pause in seconds");
            }
            pause = *read;
            settings.FlowerStatesSkeletal.push_back(pause);
        }
    }
    // The chain stops at the first member that fails, and all of them share one message.
    if (!ReadText(*json, "FlowerTemplates", settings.FlowerTemplates) ||
        !seconds("PauseBeforeRaysEffect", settings.PauseBeforeRaysEffect) ||
        !seconds("PauseBeforeGlowEffect", settings.PauseBeforeGlowEffect) ||
        !seconds("DelayBeforeWateringFlowerStart", settings.DelayBeforeWateringFlowerStart) ||
        !seconds("DelayBeforeFlowerGrowStart", settings.DelayBeforeFlowerGrowStart) ||
        !seconds("DelayBeforeFlowerGrowSound", settings.DelayBeforeFlowerGrowSound)) {
        return Bad("the garden's settings hold a template that is not a text or a time that is not seconds");
    }
    if (const auto offset = json->find("FlowerOffset"); offset != json->end()) {
        const auto coordinate = [&offset](const char* axis) -> std::optional<float> {
            // A missing axis counts as 0, so {"x": -12.5} shifts by -12.5 and 0. Offsets may be
            // negative, which is why the limit is on the absolute value and NonNegativeFloat is
            // not used.
            const Json value = offset->value(axis, Json(0));
            if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<float>::max()) {
                return std::nullopt;
            }
            return value.get<float>();
        };
        // value() throws on anything but an object, so the kind is checked before either axis is
        // read.
        const auto x = offset->is_object() ? coordinate("x") : std::nullopt;
        const auto y = offset->is_object() ? coordinate("y") : std::nullopt;
        if (!x || !y) {
            return Bad("the garden's \"FlowerOffset\" is not an x and a y");
        }
        settings.FlowerOffsetX = *x;
        settings.FlowerOffsetY = *y;
    }
    return settings;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventAssets
