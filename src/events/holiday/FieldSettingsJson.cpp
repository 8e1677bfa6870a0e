/*
 * Reads the records of the preparation field from parsed JSON, giving a default for each member
 * that is missing or has the wrong type. Small readers for numbers, texts, vectors and colours
 * serve the readers of one entry, and Entries runs those over an array of objects. The public
 * functions combine them into whole records. A missing array stays apart from an empty one: the
 * first gives none, the second an empty list.
 */
#include "events/holiday/FieldSettingsJson.h"

#include <limits>
#include <optional>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Json = nlohmann::json;

// The result points into the given JSON, so it is good only while that document lives unchanged.
// Null covers three cases alike: json is no object, the key is missing, or the type differs.
const Json* Member(const Json& json, const char* key, Json::value_t type) {
    if (!json.is_object()) {
        return nullptr;
    }
    const auto found = json.find(key);
    if (found == json.end()) {
        return nullptr;
    }
    // number_float here stands for any number. The library stores 3, -3 and 3.5 under three
    // different types, so an exact test would refuse a whole number where a float is wanted.
    const bool numberWanted = type == Json::value_t::number_float;
    if (numberWanted ? !found->is_number() : found->type() != type) {
        return nullptr;
    }
    return &*found;
}

float Float(const Json& json, const char* key, float fallback) {
    const Json* found = Member(json, key, Json::value_t::number_float);
    return found ? found->get<float>() : fallback;
}

// Whole numbers only; out of range counts as the wrong type.
template <class I> std::optional<I> WholeValue(const Json& value) {
    // This test has to come first: is_number_integer is also true for unsigned values, and one
    // above the int64 maximum would not survive being read as int64. For uint32_t, 4294967295
    // passes and 4294967296 gives none.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        return n <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                   ? std::optional<I>(static_cast<I>(n))
                   : std::nullopt;
    }
    // The parser stores whole numbers from 0 up as unsigned, so parsed text gets here with
    // negative ones. For int32_t, -5 passes; for uint32_t it lies below the minimum of 0 and gives
    // none.
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        return n >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
                       n <= static_cast<std::int64_t>(std::numeric_limits<I>::max())
                   ? std::optional<I>(static_cast<I>(n))
                   : std::nullopt;
    }
    // Fractions, texts and the rest end here, and so does 3.0, which is stored as a float.
    return std::nullopt;
}

// Looks the key up without Member, whose exact type test would accept just one of the two integer
// kinds. A missing or refused value becomes 0, so the caller can't tell it from a 0 in the file.
template <class I> I Whole(const Json& json, const char* key) {
    const auto found = json.is_object() ? json.find(key) : json.end();
    return found == json.end() ? I{0} : WholeValue<I>(*found).value_or(I{0});
}

std::string Text(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::string);
    return found ? found->get<std::string>() : std::string();
}

FieldVector2 Vector(const Json& json, const char* key) {
    const Json* found = Member(json, key, Json::value_t::object);
    if (!found) {
        return {};
    }
    return {Float(*found, "x", 0), Float(*found, "y", 0)};
}

// The fallback works per channel: {"r": 0.5} over a fallback of (1, 1, 1, 1) gives (0.5, 1, 1, 1).
FieldColor Colour(const Json& json, const char* key, FieldColor fallback) {
    const Json* found = Member(json, key, Json::value_t::object);
    if (!found) {
        return fallback;
    }
    return {Float(*found, "r", fallback.r), Float(*found, "g", fallback.g), Float(*found, "b", fallback.b),
            Float(*found, "a", fallback.a)};
}

// An array of objects; a JSON null (or any non-object) is a null entry.
template <class T, class Read>
std::optional<std::vector<std::optional<T>>> Entries(const Json& json, const char* key, Read read) {
    const Json* found = Member(json, key, Json::value_t::array);
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::optional<T>> entries;
    entries.reserve(found->size());
    for (const Json& entry : *found) {
        // Each element gives exactly one entry, so an index in the result is the index in the
        // file: an object, a null and a 5 give three entries, the last two empty. The reader is
        // called with objects only.
        entries.push_back(entry.is_object() ? std::optional<T>(read(entry)) : std::nullopt);
    }
    return entries;
}

EventPreparationItemSettings ReadItem(const Json& json) {
    EventPreparationItemSettings item;
    item.id = Whole<std::uint32_t>(json, "id");
    item.color = Colour(json, "color", item.color);
    item.position = Vector(json, "position");
    item.originalSize = Vector(json, "originalSize");
    item.sortingIndex = Whole<std::int32_t>(json, "sortingIndex");
    // The cast does not check that the number names an enumerator, so a value outside the list
    // passes through as it is; a missing one becomes 0.
    item.animationType = static_cast<AnimationType>(Whole<std::int32_t>(json, "animationType"));
    item.sizeType = static_cast<SizeType>(Whole<std::int32_t>(json, "sizeType"));
    return item;
}

EventPreparationLightingSettings ReadLighting(const Json& json) {
    EventPreparationLightingSettings lighting;
    lighting.id = Whole<std::uint32_t>(json, "id");
    lighting.type = static_cast<LightingOverlayType>(Whole<std::int32_t>(json, "type"));
    // The colour a new lighting record starts with fills the channels the JSON leaves out.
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
    // The outer "items" is an object that holds the two arrays itself, as in {"items": {"items":
    // [], "lighting": []}}. An array directly under the outer key has the wrong type and leaves
    // settings.items at its default.
    if (const Json* items = Member(json, "items", Json::value_t::object)) {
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
    settings.spritesGroups =
        Entries<EventPreparationSpritesGroupSettings>(json, "spritesGroups", [](const Json& entry) {
            EventPreparationSpritesGroupSettings group{Text(entry, "name"), std::nullopt};
            if (const Json* ids = Member(entry, "spritesIds", Json::value_t::array)) {
                // Makes the list present but empty, so a group whose array has no usable id still
                // differs from a group without the array.
                group.spritesIds.emplace();
                for (const Json& id : *ids) {
                    // An id that is no 32-bit unsigned number names no sprite.
                    if (const auto value = WholeValue<std::uint32_t>(id)) {
                        // Unlike in Entries, a refused id leaves no gap: [7, -1, 9] gives 7 and 9,
                        // so positions here need not match the file.
                        group.spritesIds->push_back(*value);
                    }
                }
            }
            return group;
        });
    return settings;
}

} // namespace Corvane::Tallyrun::Events::Preparation
