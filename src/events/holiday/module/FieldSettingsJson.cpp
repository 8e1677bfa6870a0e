/*
 * Turns the JSON of a package's field, tablet, sprites and groups settings into the structs that
 * the checks work on. Each reader fills a default-built struct member by member through the
 * JsonFields helpers, and the field reader hands its nested items object to ReadItemsSettings. No
 * reader runs IsDataValid, so a caller gets the data unchecked.
 */
#include "events/holiday/module/FieldSettingsJson.h"

#include "events/holiday/module/JsonFields.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Json = nlohmann::json;

using namespace JsonFields;

// The enums have a fixed 32-bit base, so any number read can be cast and is kept: a sizeType of 7
// stays 7 though no enumerator has that value, and code that switches on it can meet such numbers.
EventPreparationItemSettings ReadItem(const Json& json) {
    EventPreparationItemSettings item;
    item.id = Whole<std::uint32_t>(json, "id");
    item.color = Colour(json, "color", item.color);
    item.position = Vector(json, "position");
    item.originalSize = Vector(json, "originalSize");
    item.sortingIndex = Whole<std::int32_t>(json, "sortingIndex");
    item.animationType = static_cast<AnimationType>(Whole<std::int32_t>(json, "animationType"));
    item.sizeType = static_cast<SizeType>(Whole<std::int32_t>(json, "sizeType"));
    return item;
}

EventPreparationLightingSettings ReadLighting(const Json& json) {
    EventPreparationLightingSettings lighting;
    lighting.id = Whole<std::uint32_t>(json, "id");
    lighting.type = static_cast<LightingOverlayType>(Whole<std::int32_t>(json, "type"));
    // Hands over the struct's own default, which is all zeros for a lighting but opaque white for
    // an item.
    lighting.color = Colour(json, "color", lighting.color);
    lighting.sortingIndex = Whole<std::int32_t>(json, "sortingIndex");
    return lighting;
}

} // namespace

EventPreparationItemsSettings FieldSettingsJson::ReadItemsSettings(const Json& json) {
    EventPreparationItemsSettings settings;
    settings.items = Entries<EventPreparationItemSettings>(json, "items", ReadItem);
    settings.lighting = Entries<EventPreparationLightingSettings>(json, "lighting", ReadLighting);
    return settings;
}

EventPreparationFieldSettings FieldSettingsJson::ReadFieldSettings(const Json& json) {
    EventPreparationFieldSettings settings;
    settings.background = Text(json, "background");
    settings.landscapeSize = Vector(json, "landscapeSize");
    // Without an items object the optional stays unset, which the field's check reports as
    // items_settings_null.
    if (const Json* items = ObjectMember(json, "items")) {
        settings.items = ReadItemsSettings(*items);
    }
    return settings;
}

EventPreparationFieldTabletSettings FieldSettingsJson::ReadTabletSettings(const Json& json) {
    EventPreparationFieldTabletSettings settings;
    settings.leftSide = Text(json, "leftSide");
    settings.rightSide = Text(json, "rightSide");
    return settings;
}

EventPreparationSpritesSettings FieldSettingsJson::ReadSpritesSettings(const Json& json) {
    EventPreparationSpritesSettings settings;
    settings.sprites = Entries<EventPreparationSpriteSettings>(json, "sprites", [](const Json& entry) {
        return EventPreparationSpriteSettings{Whole<std::uint32_t>(entry, "id"), Text(entry, "sprite")};
    });
    return settings;
}

EventPreparationSpritesGroupsSettings FieldSettingsJson::ReadSpritesGroupsSettings(const Json& json) {
    EventPreparationSpritesGroupsSettings settings;
    // Replaces the empty list the struct starts with, so the check can tell a missing array
    // (sprites_groups_null) from an empty one (sprites_groups_empty).
    settings.spritesGroups =
        Entries<EventPreparationSpritesGroupSettings>(json, "spritesGroups", [](const Json& entry) {
            EventPreparationSpritesGroupSettings group{Text(entry, "name"), std::nullopt};
            // The list is created before the loop, so an array with no usable id leaves an empty
            // list and a missing array leaves none; the group's check reports both as
            // sprites_ids_null. Unusable ids are dropped singly: 4, -1, 9 becomes 4, 9.
            if (const Json* ids = ArrayMember(entry, "spritesIds")) {
                group.spritesIds.emplace();
                for (const Json& id : *ids) {
                    // An id that is no 32-bit unsigned number names no sprite.
                    if (const auto value = WholeValue<std::uint32_t>(id)) {
                        group.spritesIds->push_back(*value);
                    }
                }
            }
            return group;
        });
    return settings;
}

} // namespace Corvane::Tallyrun::Events::Preparation
