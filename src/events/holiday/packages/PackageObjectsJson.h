#pragma once

#include "events/holiday/packages/EventPreparationBannerData.h"
#include "events/holiday/packages/EventPreparationData.h"
#include "events/holiday/packages/EventPreparationPromoWidgetScriptable.h"
#include "events/holiday/packages/EventPreparationSpriteScriptable.h"

#include <nlohmann/json_fwd.hpp>

// The packages' index objects as JSON assets: keys are the field names,
// a leading underscore dropped ("UiSceneSettingsPath", "hasAvatarsSupport",
// "promoPopupType"), enumerations their numbers, colours {"r","g","b","a"}.
// A member of the wrong type counts as missing; reading never throws.
namespace Corvane::Tallyrun::Events::Preparation::PackageObjectsJson {

EventPreparationData ReadData(const nlohmann::json& json);
EventPreparationBannerData ReadBannerData(const nlohmann::json& json);
EventPreparationGradientSettings ReadGradientSettings(const nlohmann::json& json);
EventPreparationPromoWidgetScriptable ReadPromoWidget(const nlohmann::json& json);
EventPreparationSpriteScriptable ReadSprite(const nlohmann::json& json);

} // namespace Corvane::Tallyrun::Events::Preparation::PackageObjectsJson
