/*
 * Turns the JSON index objects of a package into plain structs, one reader per struct. Each reader
 * goes member by member through the JsonFields helpers, and none judges whether the result is
 * usable. PackagesController does that afterwards through IsDataValid for the Banner and Resources
 * indexes, and takes the promo widget as read.
 */
#include "events/holiday/packages/PackageObjectsJson.h"

#include "events/holiday/module/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Preparation {

using namespace JsonFields;

EventPreparationData PackageObjectsJson::ReadData(const Json& json) {
    EventPreparationData d;
    // Fills the part inherited from EventKitResourcesPaths; required paths such as
    // UiSceneSettingsPath are not set by the lines below.
    d.ReadResourcesPaths(json);
    d.TutorialsAnyLevelPath = Text(json, "TutorialsAnyLevelPath");
    d.TutorialsScorePointsPath = Text(json, "TutorialsScorePointsPath");
    d.FinishContentWinPath = Text(json, "FinishContentWinPath");
    d.FieldSettingsPath = Text(json, "FieldSettingsPath");
    d.SoundEngineSettingsPath = Text(json, "SoundEngineSettingsPath");
    d.PromoWithGradientBackgroundPath = Text(json, "PromoWithGradientBackgroundPath");
    d.AppIconScriptablePath = Text(json, "AppIconScriptablePath");
    d.WidgetIconScriptablePath = Text(json, "WidgetIconScriptablePath");
    d.NeedCustomActionSheet = Flag(json, "needCustomActionSheet");
    d.HasAvatarsSupport = Flag(json, "hasAvatarsSupport");
    // The cast keeps a number outside the enumeration as it is. A 9, for instance, matches none of
    // the Needs tests in EventPreparationData, so it asks for no promo paths, just as None does.
    d.PromoPopupType =
        static_cast<EventPreparationPromoPopupType>(Whole<std::int32_t>(json, "promoPopupType"));
    d.PromoPopupWithGradientContentType = static_cast<EventPreparationPromoPopupWithGradientContentType>(
        Whole<std::int32_t>(json, "promoPopupWithGradientContentType"));
    if (const Json* gradient = ObjectMember(json, "promoPopupGradientSettings")) {
        d.PromoPopupGradientSettings = ReadGradientSettings(*gradient);
    }
    d.UseCustomPopupIconFromBundle = Flag(json, "useCustomPopupIconFromBundle");
    return d;
}

EventPreparationBannerData PackageObjectsJson::ReadBannerData(const Json& json) {
    EventPreparationBannerData banner;
    banner.BannerPhonePath = Text(json, "BannerPhonePath");
    banner.BannerTabletPath = Text(json, "BannerTabletPath");
    banner.LocalizationTextFilesPath = Text(json, "LocalizationTextFilesPath");
    banner.ThemesProviderPath = Text(json, "ThemesProviderPath");
    banner.SoundEngineSettingsPath = Text(json, "SoundEngineSettingsPath");
    return banner;
}

EventPreparationGradientSettings PackageObjectsJson::ReadGradientSettings(const Json& json) {
    EventPreparationGradientSettings settings;
    // Points keep the order of the array and are not sorted here; without the array the list stays
    // empty.
    if (const Json* points = ArrayMember(json, "GradientPoints")) {
        for (const Json& point : *points) {
            settings.GradientPoints.push_back({Float(point, "Position", 0), Text(point, "ColorKey")});
        }
    }
    settings.Angle = Float(json, "Angle", 0);
    return settings;
}

EventPreparationPromoWidgetScriptable PackageObjectsJson::ReadPromoWidget(const Json& json) {
    EventPreparationPromoWidgetScriptable widget;
    widget.Sprite = Text(json, "Sprite");
    widget.Background = Text(json, "Background");
    // The colour already in the struct goes in as the fallback: opaque white for the title, white
    // at 0.8 alpha for the text.
    widget.TitleColor = Colour(json, "TitleColor", widget.TitleColor);
    widget.TextColor = Colour(json, "TextColor", widget.TextColor);
    return widget;
}

EventPreparationSpriteScriptable PackageObjectsJson::ReadSprite(const Json& json) {
    return {Text(json, "Sprite")};
}

} // namespace Corvane::Tallyrun::Events::Preparation
