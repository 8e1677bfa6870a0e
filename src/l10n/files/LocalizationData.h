#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Corvane::Localization {

// One key and its text.
struct LocalizationItem {
    std::string Key;
    std::string Value;
    // Items are the same item when their keys are.
    bool operator==(const LocalizationItem& other) const { return Key == other.Key; }
};

// All texts of one language file. Only LocalizationList is stored; the
// dictionary and the flags are made after reading (LocalizationTextFileUtils).
struct LocalizationData {
    Serialization::List<LocalizationItem> LocalizationList;
    std::unordered_map<std::string, std::string> LocalizationDictionary;
    bool IsArabic = false;
    bool IsDefault = false;

    // The text of `key`, or null; the pointer holds until the data changes.
    const std::string* Find(std::string_view key) const;
};

} // namespace Corvane::Localization

namespace Corvane::Serialization {

template <> struct RecordTraits<Localization::LocalizationItem> {
    static constexpr std::string_view Name = "LocalizationItem";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(1, &Localization::LocalizationItem::Key),
                                             Field(2, &Localization::LocalizationItem::Value));
};

template <> struct RecordTraits<Localization::LocalizationData> {
    static constexpr std::string_view Name = "LocalizationData";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &Localization::LocalizationData::LocalizationList));
};

template <>
struct ContainerTraits<Localization::LocalizationData> : Container<1, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
