#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// Empty strings and collections are written as count 0 and read back empty,
// so no field of these records is ever missing; an absent value and an
// empty one mean the same.
namespace Corvane::Awards::AwardsSystem::RequestsModels {

// Body of the catalog request.
struct AwardsCatalogRequestModel {
    // The player's current A/B-test group names.
    Serialization::Array<std::string> ab;
    // Never filled by the module.
    Serialization::Array<std::string> content;
};

} // namespace Corvane::Awards::AwardsSystem::RequestsModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::AwardsSystem::RequestsModels::AwardsCatalogRequestModel> {
    using M = Awards::AwardsSystem::RequestsModels::AwardsCatalogRequestModel;
    static constexpr std::string_view Name = "AwardsCatalogRequestModel";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &M::ab), Field(2, &M::content));
};
template <>
struct ContainerTraits<Awards::AwardsSystem::RequestsModels::AwardsCatalogRequestModel>
    : Container<1, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
