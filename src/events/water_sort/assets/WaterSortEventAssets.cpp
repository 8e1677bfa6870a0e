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

std::optional<WaterSortPopupPageData> Page(const Json& json) {
    WaterSortPopupPageData page;
    if (!json.is_object() || !Text(json, "LocalizationKey", page.LocalizationKey) ||
        !Text(json, "Picture", page.Picture) || !Flag(json, "AppIcon", page.AppIcon)) {
        return std::nullopt;
    }
    return page;
}

// The asset's one member of texts, `name`, read into `into`.
template <typename Data>
Base::Result<Data, WaterSortAssetFailure> OneText(std::span<const std::uint8_t> bytes, const char* what,
                                                  const char* name, std::string Data::*into) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad(std::string(what) + " is not a JSON object");
    }
    Data data;
    if (!Text(*json, name, data.*into)) {
        return Bad(std::string(name) + " is not a text");
    }
    return data;
}

} // namespace

Base::Result<WaterSortEventBannerData, WaterSortAssetFailure>
ReadBannerData(std::span<const std::uint8_t> bytes) {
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

Base::Result<WaterSortEventBannerSettings, WaterSortAssetFailure>
ReadBannerSettings(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the banner settings are not a JSON object");
    }
    WaterSortEventBannerSettings settings;
    const std::pair<const char*, std::string*> sprites[] = {
        {"BackgroundShadow", &settings.BackgroundShadow},
        {"BottomBackgroundImage", &settings.BottomBackgroundImage},
        {"PlantIcon", &settings.PlantIcon},
        {"CurrencyIcon", &settings.CurrencyIcon},
        {"CircleImage", &settings.CircleImage},
        {"TimerIcon", &settings.TimerIcon}};
    for (const auto& [name, into] : sprites) {
        if (!Text(*json, name, *into)) {
            return Bad(std::string(name) + " is not a text");
        }
    }
    return settings;
}

Base::Result<WaterSortEventBundleData, WaterSortAssetFailure>
ReadBundleData(std::span<const std::uint8_t> bytes) {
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

Base::Result<WaterSortTutorialPagesData, WaterSortAssetFailure>
ReadTutorialPages(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the tutorial pages are not a JSON object");
    }
    WaterSortTutorialPagesData data;
    const auto pages = json->find("TutorialPages");
    if (pages == json->end() || pages->is_null()) {
        return data;
    }
    if (!pages->is_array()) {
        return Bad("TutorialPages is not a list");
    }
    for (const Json& item : *pages) {
        auto page = Page(item);
        if (!page) {
            return Bad("a tutorial page is not an object of texts");
        }
        data.TutorialPages.push_back(std::move(*page));
    }
    return data;
}

Base::Result<WaterSortRewardPagesData, WaterSortAssetFailure>
ReadRewardPages(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the reward pages are not a JSON object");
    }
    WaterSortRewardPagesData data;
    const auto solo = json->find("AwardPageSolo");
    if (solo == json->end() || solo->is_null()) {
        return data;
    }
    data.AwardPageSolo = Page(*solo);
    if (!data.AwardPageSolo) {
        return Bad("AwardPageSolo is not an object of texts");
    }
    return data;
}

Base::Result<WaterSortFinishContentData, WaterSortAssetFailure>
ReadFinishContent(std::span<const std::uint8_t> bytes) {
    auto data = OneText(bytes, "the time-over content", "Picture", &WaterSortFinishContentData::Picture);
    if (!data) {
        return data;
    }
    const auto json = Parse(bytes);
    const auto height = json->find("Height");
    if (height != json->end() && !height->is_null()) {
        if (!height->is_number() || height->get<double>() < 0) {
            return Bad("Height is not a number of zero or more");
        }
        data->Height = height->get<float>();
    }
    return data;
}

Base::Result<WaterSortAppIconData, WaterSortAssetFailure> ReadAppIcon(std::span<const std::uint8_t> bytes) {
    return OneText(bytes, "the app icon data", "AppIconForPopups", &WaterSortAppIconData::AppIconForPopups);
}

WaterSortModuleSettings ReadModuleSettings(std::span<const std::uint8_t> bytes) {
    WaterSortModuleSettings settings;
    const auto json = Parse(bytes);
    if (!json) {
        return settings;
    }
    // Each member on its own: one of another kind leaves the others read.
    Flag(*json, "BannerEnableDefaultValue", settings.Adverts.BannerEnableDefaultValue);
    Flag(*json, "InterstitialEnableDefaultValue", settings.Adverts.InterstitialEnableDefaultValue);
    Flag(*json, "UseOpenFade", settings.UseOpenFade);
    std::string ease;
    if (Text(*json, "OpenFadeEase", ease) && !ease.empty()) {
        settings.OpenFadeEase = ease;
    }
    if (const auto duration = json->find("OpenFadeDuration");
        duration != json->end() && duration->is_number() && duration->get<double>() >= 0) {
        settings.OpenFadeDuration = duration->get<float>();
    }
    return settings;
}

Base::Result<WaterSortWalletWidgetData, WaterSortAssetFailure>
ReadWalletWidget(std::span<const std::uint8_t> bytes) {
    return OneText(bytes, "the wallet widget data", "CurrencyIcon", &WaterSortWalletWidgetData::CurrencyIcon);
}

Base::Result<WaterSortMoreMovesContentData, WaterSortAssetFailure>
ReadMoreMovesContent(std::span<const std::uint8_t> bytes) {
    return OneText(bytes, "the get-more-moves content", "View", &WaterSortMoreMovesContentData::View);
}

Base::Result<WaterSortEventScreenSettings, WaterSortAssetFailure>
ReadEventScreenSettings(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the event screen settings are not a JSON object");
    }
    const auto colors = json->find("FlaskColors");
    if (colors == json->end() || !colors->is_array() || colors->empty()) {
        return Bad("the event screen settings have no FlaskColors");
    }
    WaterSortEventScreenSettings settings;
    for (const Json& color : *colors) {
        if (!color.is_number_unsigned() || color.get<std::uint64_t>() > 0xFFFFFF) {
            return Bad("a colour of FlaskColors is not 0 to 16777215 (0xRRGGBB)");
        }
        settings.FlaskColors.Colors.push_back(color.get<std::uint32_t>());
    }
    const auto angles = json->find("LayersAngles");
    if (angles == json->end() || angles->is_null()) {
        return settings;
    }
    if (!angles->is_array() || angles->empty()) {
        return Bad("LayersAngles is not a list of angles");
    }
    settings.LayersAngles.clear();
    for (const Json& angle : *angles) {
        if (!angle.is_number() || angle.get<double>() < 0) {
            return Bad("an angle of LayersAngles is not a number of zero or more");
        }
        const float degrees = angle.get<float>();
        settings.LayersAnglesClamped |= degrees >= 90;
        settings.LayersAngles.push_back(degrees >= 90 ? WaterSortEventScreenSettings::MaxLayerAngle
                                                      : degrees);
    }
    return settings;
}

Base::Result<WaterSortEventScreenFlowerSettings, WaterSortAssetFailure>
ReadEventScreenFlowerSettings(std::span<const std::uint8_t> bytes) {
    const auto json = Parse(bytes);
    if (!json) {
        return Bad("the event screen's garden settings are not a JSON object");
    }
    WaterSortEventScreenFlowerSettings settings;
    const auto seconds = [&json](const char* name, float& into) {
        const auto found = json->find(name);
        if (found == json->end()) {
            return true;
        }
        if (!found->is_number() || found->get<double>() < 0) {
            return false;
        }
        into = found->get<float>();
        return true;
    };
    const auto pauses = json->find("FlowerStatesSkeletal");
    if (pauses != json->end()) {
        if (!pauses->is_array()) {
            return Bad("the garden's \"FlowerStatesSkeletal\" is not a list of pauses");
        }
        for (const Json& entry : *pauses) {
            float pause = WaterSortEventScreenFlowerSettings::DefaultPauseBeforeAnimation;
            const auto found = entry.is_object() ? entry.find("PauseBeforeAnimation") : entry.end();
            if (!entry.is_object() ||
                (found != entry.end() && (!found->is_number() || found->get<double>() < 0))) {
                return Bad("the garden's \"FlowerStatesSkeletal\" holds an entry without a pause in seconds");
            }
            if (found != entry.end()) {
                pause = found->get<float>();
            }
            settings.FlowerStatesSkeletal.push_back(pause);
        }
    }
    if (!Text(*json, "FlowerTemplates", settings.FlowerTemplates) ||
        !seconds("PauseBeforeRaysEffect", settings.PauseBeforeRaysEffect) ||
        !seconds("PauseBeforeGlowEffect", settings.PauseBeforeGlowEffect) ||
        !seconds("DelayBeforeWateringFlowerStart", settings.DelayBeforeWateringFlowerStart) ||
        !seconds("DelayBeforeFlowerGrowStart", settings.DelayBeforeFlowerGrowStart) ||
        !seconds("DelayBeforeFlowerGrowSound", settings.DelayBeforeFlowerGrowSound)) {
        return Bad("the garden's settings hold a template that is not a text or a time that is not seconds");
    }
    if (const auto offset = json->find("FlowerOffset"); offset != json->end()) {
        if (!offset->is_object() || !offset->value("x", Json(0)).is_number() ||
            !offset->value("y", Json(0)).is_number()) {
            return Bad("the garden's \"FlowerOffset\" is not an x and a y");
        }
        settings.FlowerOffsetX = offset->value("x", 0.0f);
        settings.FlowerOffsetY = offset->value("y", 0.0f);
    }
    return settings;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventAssets
