#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The theme store's items as its configuration lists them.
namespace Corvane::Tallyrun::Economy::StoreConfig {

enum class ItemType : std::int32_t { ColorOverride = 0 };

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

} // namespace Corvane::Tallyrun::Economy::StoreConfig
