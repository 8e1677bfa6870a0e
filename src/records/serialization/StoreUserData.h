/*
 * Describes what the theme store remembers about the player: the selections, the bought items and
 * two flags, with the traits that store them under indexes 1 to 4.
 */
#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::UI::Store {

// The theme store's selections (category key to item id) and bought items, saved
// under "save/store_data.bin".
inline constexpr const char* StoreUserDataKey = "save/store_data.bin";

struct StoreUserData {
    // One item per category: selecting another under the same key replaces the first.
    Serialization::Dictionary<std::int32_t, std::string> Selection;
    // The value is a flag, so an entry may also hold false; read the value and not just whether
    // the id is present.
    Serialization::Dictionary<std::string, bool> BoughtItems;
    bool HasOpenedStore{};
    bool HasShowedPopoverOnGameScreen{};

    friend bool operator==(const StoreUserData&, const StoreUserData&) = default;
};

} // namespace Corvane::Tallyrun::UI::Store

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::UI::Store::StoreUserData> {
    using Record = Corvane::Tallyrun::UI::Store::StoreUserData;
    static constexpr std::string_view Name = "StoreUserData";
    static constexpr std::uint8_t ClassId = 14;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Selection), Field(2, &Record::BoughtItems),
                  Field(3, &Record::HasOpenedStore), Field(4, &Record::HasShowedPopoverOnGameScreen));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::UI::Store::StoreUserData> : Container<14> {
};
