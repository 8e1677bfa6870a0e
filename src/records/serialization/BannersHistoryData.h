/*
 * Declares a record that holds one dictionary and describes it to the serialization templates,
 * giving them its name, class id and field list.
 */
#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::UI::Banners::History {

// When each main-menu banner was last shown (banner id to time), saved under
// "save/banners.bin".
struct BannersHistoryData {
    Serialization::Dictionary<std::int32_t, std::int64_t> History;

    friend bool operator==(const BannersHistoryData&, const BannersHistoryData&) = default;
};

} // namespace Corvane::Tallyrun::UI::Banners::History

// A specialisation must be declared before any use that would instantiate the general template for
// this type, so both stay in the same header as the record.
template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::UI::Banners::History::BannersHistoryData> {
    using Record = Corvane::Tallyrun::UI::Banners::History::BannersHistoryData;
    static constexpr std::string_view Name = "BannersHistoryData";
    static constexpr std::uint8_t ClassId = 24;
    static constexpr auto Fields = FieldList(Field(1, &Record::History));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::UI::Banners::History::BannersHistoryData>
    : Container<24> {};
