#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Empty strings and collections are written as count 0 and read back empty,
// so no field of these records is ever missing; an absent value and an
// empty one mean the same.
namespace Corvane::Awards::AwardsSystem::RequestsModels {

// An award's descriptive data in the catalog.
struct AwardsCatalogAwardMetaModel {
    std::uint32_t award_id = 0;
    // Set of alternative awards, 0 for none: of one set only the one of
    // highest weight is shown.
    std::uint32_t set_id = 0;
    std::int16_t weight = 0;
    // "liveops", "tournaments" or "dc" (AwardBackendType).
    std::string type;
    // Display texts in the requested language; "title" is the name.
    Serialization::Dictionary<std::string, std::string> localization;
    // Display parameters; a month cup carries "dc_month" and "dc_year".
    Serialization::Dictionary<std::string, std::string> uiParams;
};

// One catalog entry.
struct AwardsCatalogResponseAwardModel {
    // Resource path of the award's images ("thumbnail", "full_screen" under it).
    std::string res;
    // CRC of each image bundle, by AwardResourceType value.
    Serialization::Array<std::uint32_t> crc;
    // Carried and stored, not read by the module.
    std::uint8_t version = 0;
    AwardsCatalogAwardMetaModel meta;

    // crc[crcIndex], or 0 past its end.
    std::uint32_t GetCrc(std::size_t crcIndex) const { return crcIndex < crc.size() ? crc[crcIndex] : 0; }
};

// Body of the catalog reply, kept as the saved catalog file.
struct AwardsCatalogResponseModel {
    // Content hosts the award images are fetched from.
    Serialization::Array<std::string> cdn;
    Serialization::Array<AwardsCatalogResponseAwardModel> content;
};

} // namespace Corvane::Awards::AwardsSystem::RequestsModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::AwardsCatalogAwardMetaModel> {
    using M = Awards::AwardsSystem::RequestsModels::AwardsCatalogAwardMetaModel;
    static constexpr std::string_view Name = "AwardsCatalogAwardMetaModel";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields =
        FieldList(Field(1, &M::award_id), Field(2, &M::set_id), Field(3, &M::weight), Field(4, &M::type),
                  Field(5, &M::localization), Field(6, &M::uiParams));
};
template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::AwardsCatalogResponseAwardModel> {
    using M = Awards::AwardsSystem::RequestsModels::AwardsCatalogResponseAwardModel;
    static constexpr std::string_view Name = "AwardsCatalogResponseAwardModel";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields =
        FieldList(Field(1, &M::res), Field(2, &M::crc), Field(3, &M::version), Field(4, &M::meta));
};
template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::AwardsCatalogResponseModel> {
    using M = Awards::AwardsSystem::RequestsModels::AwardsCatalogResponseModel;
    static constexpr std::string_view Name = "AwardsCatalogResponseModel";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields = FieldList(Field(1, &M::cdn), Field(2, &M::content));
};
template <>
struct ContainerTraits<Awards::AwardsSystem::RequestsModels::AwardsCatalogResponseModel>
    : Container<2, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
