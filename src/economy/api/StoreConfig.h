#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The theme store's items as its configuration lists them.
namespace Corvane::Tallyrun::Economy::StoreConfig {

enum class ItemType : std::int32_t { ColorOverride = 0 };

constexpr auto EnumNames(ItemType) {
    return std::to_array<Base::EnumName<ItemType>>({{ItemType::ColorOverride, "ColorOverride"}});
}

// A tab of the store.
enum class CategoryKey : std::int32_t {
    NumberColor = 0,
    SelectionColor = 1,
    FieldColor = 2,
    GridColor = 3,
    NumberFont = 4,
};

constexpr auto EnumNames(CategoryKey) {
    return std::to_array<Base::EnumName<CategoryKey>>({{CategoryKey::NumberColor, "NumberColor"},
                                                       {CategoryKey::SelectionColor, "SelectionColor"},
                                                       {CategoryKey::FieldColor, "FieldColor"},
                                                       {CategoryKey::GridColor, "GridColor"},
                                                       {CategoryKey::NumberFont, "NumberFont"}});
}

// The text key of a category's free default item.
inline constexpr const char* DefaultItemLocale = "theme_store_default";

// One colour of an item: `Key` names a board style colour key, `Value` is an
// HTML colour text; `IsDefault` asks for the base style's own colour instead.
struct StyleValue {
    std::string Key;
    std::string Value;
    bool IsDefault = false;

    friend bool operator==(const StyleValue&, const StyleValue&) = default;
};

struct Item {
    ItemType Type = ItemType::ColorOverride;
    std::string ID;
    std::string Locale;
    // Absent in items that change no colour.
    std::optional<std::vector<StyleValue>> StyleValues;
    std::int32_t Price = 0;

    friend bool operator==(const Item&, const Item&) = default;
};

// One tab: `Locale` is its text key and also its identifier.
struct Category {
    CategoryKey Key = CategoryKey::NumberColor;
    std::string Locale;
    std::vector<Item> Items;

    friend bool operator==(const Category&, const Category&) = default;
};

// The whole catalogue, tabs in display order; no categories is the empty one.
struct Config {
    std::vector<Category> Categories;

    friend bool operator==(const Config&, const Config&) = default;
};

} // namespace Corvane::Tallyrun::Economy::StoreConfig
