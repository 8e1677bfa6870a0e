/*
 * Builds field, item, sprite and group settings from inline JSON and compares the text their
 * validity checks return. That text is a comma-separated list of tokens naming the fault and, for
 * list entries, their zero-based index, so both wording and order are fixed by these tests.
 * Reading does not reject bad input: wrong types, nulls and missing parts are kept or turned into
 * absent values for the checks to report. The last test covers the reader itself, with its enum
 * values and defaults.
 */
#include "events/holiday/module/FieldSettingsJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using nlohmann::json;

// A check returns no value when it finds nothing wrong, so a printable word stands in for that and
// a failed comparison shows readable text.
std::string Text(const std::optional<std::string>& error) {
    return error.value_or("valid");
}

// The defaults give an item without position faults. They also give every item the same sorting
// index, and the cases below show that items may share it among themselves.
json Item(std::uint32_t id, float x = 1, float y = 1, int sort = 0) {
    return {{"id", id}, {"position", {{"x", x}, {"y", y}}}, {"sortingIndex", sort}};
}

TEST(HolidayFieldSettingsChecks, TokensOfEachCase) {
    struct Case {
        const char* Name;
        json Field;
        std::string Error;
    };
    const json light = {{"id", 50}, {"sortingIndex", 7}};
    // A missing part ends the check of what lies under it: an empty item list hides the broken
    // lightings in its case. Equal ids are reported once per pair under the lower index, so three
    // equal ones give 0-1, 0-2 and 1-2. Null entries keep their index and are skipped in
    // comparisons, which is why lighting 0 is matched with 2 before 1 is reported as null.
    const std::vector<Case> cases = {
        {"no background", {{"items", {{"items", {Item(1)}}}}}, "background_null"},
        {"no items settings", {{"background", "bg"}}, "items_settings_null"},
        {"items of the wrong type", {{"background", "bg"}, {"items", "many"}}, "items_settings_null"},
        {"item 3 at negative coordinates",
         {{"background", "bg"}, {"items", {{"items", {Item(1), Item(2), Item(3), Item(4, -1, -2)}}}}},
         "item_3_pos_x_negative,pos_y_negative"},
        {"empty items with broken lightings",
         {{"background", "bg"}, {"items", {{"items", json::array()}, {"lighting", {nullptr, light, light}}}}},
         "items_empty"},
        {"missing item array", {{"background", "bg"}, {"items", {{"lighting", {light}}}}}, "items_null"},
        {"item sharing id and sort with a lighting",
         {{"background", "bg"}, {"items", {{"items", {Item(50, 1, 1, 7)}}, {"lighting", {light}}}}},
         "item_0_same_lighting_0_id,item_0_same_lighting_0_sort"},
        {"three equal ids",
         {{"background", "bg"}, {"items", {{"items", {Item(5), Item(5), Item(5)}}}}},
         "item_0_same_1_id,item_0_same_2_id,item_1_same_2_id"},
        {"null later entries",
         {{"background", "bg"},
          {"items", {{"items", {Item(5), nullptr}}, {"lighting", {light, nullptr, light}}}}},
         "item_1_null,lighting_0_same_2_id,lighting_1_null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(FieldSettingsJson::ReadFieldSettings(c.Field).IsDataValid()), c.Error) << c.Name;
    }
}

TEST(HolidayFieldSettingsChecks, ItemsAgainstAnotherField) {
    const auto mine =
        FieldSettingsJson::ReadItemsSettings({{"items", {Item(1), Item(2)}}, {"lighting", {{{"id", 9}}}}});
    const auto theirs =
        FieldSettingsJson::ReadItemsSettings({{"items", {nullptr, Item(9)}}, {"lighting", {{{"id", 2}}}}});
    // Items and lightings are compared across kinds too: id 2 is an item here and a lighting
    // there, id 9 the reverse. The other field's null item is skipped but still counted, so its
    // item 9 has index 1.
    EXPECT_EQ(Text(mine.IsDataValid(theirs)), "item_1_same_lighting_0_id,lighting_0_same_item_1_id");
    // Default settings have no entries to clash with, and being empty is not reported for the
    // other side.
    EXPECT_EQ(Text(mine.IsDataValid(EventPreparationItemsSettings{})), "valid");
}

TEST(HolidayFieldSettingsChecks, TabletSpritesAndGroups) {
    EXPECT_EQ(Text(FieldSettingsJson::ReadTabletSettings({{"rightSide", 3}}).IsDataValid()),
              "sprite_left_null,sprite_right_null");

    const auto sprites = FieldSettingsJson::ReadSpritesSettings(
        {{"sprites",
          {{{"id", 1}, {"sprite", "star"}}, nullptr, {{"id", 2}}, {{"id", 1}, {"sprite", "moon"}}}}});
    EXPECT_EQ(Text(sprites.IsDataValid()), "sprite_0_same_3_id,sprite_1_null,sprite_2_sprite_null");
    const std::vector<std::uint32_t> wanted{1, 7};
    // The 1 in the first token is a position in the wanted list, where 7 stands, and not the id 1,
    // which exists. Missing ids come first, then the list's own faults.
    EXPECT_EQ(Text(sprites.IsDataValid(wanted)),
              "sprite_id_1_no_found,sprite_0_same_3_id,sprite_1_null,sprite_2_sprite_null");
    // An empty list is fine when no sprite is wanted, while a list that is absent is a fault, as
    // the next check shows.
    EXPECT_EQ(Text(FieldSettingsJson::ReadSpritesSettings({{"sprites", json::array()}})
                       .IsDataValid(std::vector<std::uint32_t>{})),
              "valid");
    EXPECT_EQ(Text(FieldSettingsJson::ReadSpritesSettings(json::object()).IsDataValid()), "sprites_null");
    ASSERT_NE(sprites.GetSprite(1), nullptr);
    // Two sprites have id 1; the first in the list wins.
    EXPECT_EQ(*sprites.GetSprite(1), "star");
    // The result keeps the positions of the requested ids, with null for the unknown id 7.
    EXPECT_EQ(sprites.GetSprites(wanted)[1], nullptr);

    const auto groups =
        FieldSettingsJson::ReadSpritesGroupsSettings({{"spritesGroups",
                                                       {{{"name", "A"}, {"spritesIds", {1, 3}}},
                                                        {{"name", "B"}, {"spritesIds", {2}}},
                                                        {{"name", "A"}},
                                                        nullptr}}});
    EXPECT_EQ(Text(groups.IsDataValid()),
              "sprites_group_0_same_name_2,sprites_group_2_sprites_ids_null,sprites_group_3_null");
    // Unlike the sprite check, the numbers here are the missing ids themselves, and the faults of
    // the groups are not repeated.
    EXPECT_EQ(Text(groups.IsDataValid(std::vector<std::uint32_t>{1, 4, 2, 5})),
              "sprites_groups_no_id_4,sprites_groups_no_id_5");
    // Ids 1 and 3 are both in A, whose name is given once.
    EXPECT_EQ(groups.GetGroupsNames(std::vector<std::uint32_t>{1, 2, 3}),
              (std::vector<std::string>{"A", "B"}));
    // One id without a group, here 4, voids the whole answer instead of giving a partial list.
    EXPECT_EQ(groups.GetGroupsNames(std::vector<std::uint32_t>{1, 2, 4}), std::nullopt);
    EXPECT_EQ(Text(EventPreparationSpritesGroupsSettings{}.IsDataValid()), "sprites_groups_empty");
}

TEST(HolidayFieldSettingsReading, ValuesAndDefaults) {
    const auto field = FieldSettingsJson::ReadFieldSettings(
        {{"background", "field"},
         {"landscapeSize", {{"x", 2048}, {"y", 1536.5}}},
         {"items",
          {{"items", {{{"id", 4}, {"color", {{"r", 0.5}}}, {"sizeType", 2}, {"animationType", 1}}}},
           {"lighting", {{{"id", 9}, {"type", 1}, {"color", {{"a", 0.25}}}}}}}}});
    EXPECT_FLOAT_EQ(field.landscapeSize.y, 1536.5F);
    const auto& item = *field.items->items->at(0);
    EXPECT_FLOAT_EQ(item.color.r, 0.5F);
    // A colour channel left out of an item reads as 1, whereas the lighting's missing red below
    // reads as 0.
    EXPECT_FLOAT_EQ(item.color.g, 1.0F);
    EXPECT_EQ(item.sizeType, SizeType::FullFieldLandscape);
    EXPECT_EQ(item.animationType, AnimationType::Lighting);
    const auto& light = *(*field.Lighting())->at(0);
    EXPECT_EQ(light.type, LightingOverlayType::Overlay);
    EXPECT_FLOAT_EQ(light.color.r, 0.0F);
    EXPECT_FLOAT_EQ(light.color.a, 0.25F);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
