#pragma once

#include "events/holiday/module/EventPreparationFieldSettings.h"
#include "events/holiday/module/EventPreparationSpritesSettings.h"

#include <nlohmann/json_fwd.hpp>

// The field settings as JSON objects of an event's Resources package: keys
// are the field names ("background", "landscapeSize", "items", "lighting",
// "sortingIndex"...), two floats are {"x", "y"}, colours {"r", "g", "b",
// "a"}, enumerations their numbers, pictures picture names of the package.
// A member of the wrong type counts as missing, and a JSON null in an array
// as a null entry, so the checks report them; reading never throws.
namespace Corvane::Tallyrun::Events::Preparation::FieldSettingsJson {

EventPreparationFieldSettings ReadFieldSettings(const nlohmann::json& json);
EventPreparationFieldTabletSettings ReadTabletSettings(const nlohmann::json& json);
EventPreparationItemsSettings ReadItemsSettings(const nlohmann::json& json);
EventPreparationSpritesSettings ReadSpritesSettings(const nlohmann::json& json);
EventPreparationSpritesGroupsSettings ReadSpritesGroupsSettings(const nlohmann::json& json);

} // namespace Corvane::Tallyrun::Events::Preparation::FieldSettingsJson
