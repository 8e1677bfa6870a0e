#include "events/water_sort/assets/WaterSortEventAssets.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventAssets {
namespace {

using Json = nlohmann::json;

std::optional<Json> Parse(std::span<const std::uint8_t> bytes) {
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    return json;
}

// False when the member is there but not a text.
bool Text(const Json& json, const char* name, std::string& into) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return true;
    }
    if (!found->is_string()) {
        return false;
    }
    into = found->get<std::string>();
    return true;
}

bool Flag(const Json& json, const char* name, bool& into) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return true;
    }
    if (!found->is_boolean()) {
        return false;
    }
    into = found->get<bool>();
    return true;
}

Base::Failure<WaterSortAssetFailure> Bad(std::string what) {
    return Base::Fail(WaterSortAssetFailure::BadAsset, std::move(what));
}

} // namespace

Base::Result<WaterSortEventBannerData, WaterSortAssetFailure> ReadBannerData(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the banner data is not a JSON object");
    }
    WaterSortEventBannerData data;
    const std::pair<const char*, std::string*> texts[] = {
        {"BannerPhonePath", &data.BannerPhonePath},
        {"BannerTabletPath", &data.BannerTabletPath},
        {"BannerPhoneSettingsPath", &data.BannerPhoneSettingsPath},
        {"BannerTabletSettingsPath", &data.BannerTabletSettingsPath},
        {"LocalizationsPath", &data.LocalizationsPath},
        {"ThemesPath", &data.ThemesPath}};
    for (const auto& [name, into] : texts) {
        if (!Text(*json, name, *into)) {
            return Bad(std::string(name) + " is not a text");
        }
    }
    return data;
}

Base::Result<WaterSortEventBannerSettings, WaterSortAssetFailure> ReadBannerSettings(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the banner settings are not a JSON object");
    }
    WaterSortEventBannerSettings settings;
    const std::pair<const char*, std::string*> sprites[] = {
        {"BackgroundShadow", &settings.BackgroundShadow}, {"BottomBackgroundImage", &settings.BottomBackgroundImage},
        {"PlantIcon", &settings.PlantIcon},               {"CurrencyIcon", &settings.CurrencyIcon},
        {"CircleImage", &settings.CircleImage},           {"TimerIcon", &settings.TimerIcon}};
    for (const auto& [name, into] : sprites) {
        if (!Text(*json, name, *into)) {
            return Bad(std::string(name) + " is not a text");
        }
    }
    return settings;
}

Base::Result<WaterSortEventBundleData, WaterSortAssetFailure> ReadBundleData(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the bundle data is not a JSON object");
    }
    WaterSortEventBundleData data;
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
        if (!Text(*json, name, *into)) {
            return Bad(std::string(name) + " is not a text");
        }
    }
    const std::pair<const char*, bool*> flags[] = {
        {"UseCustomPopupIconFromBundle", &data.UseCustomPopupIconFromBundle},
        {"EnableRewardedForWalletWidget", &data.EnableRewardedForWalletWidget},
        {"UseRewardedModule", &data.UseRewardedModule}};
    for (const auto& [name, into] : flags) {
        if (!Flag(*json, name, *into)) {
            return Bad(std::string(name) + " is not true or false");
        }
    }
    return data;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventAssets
