#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <string>

namespace Corvane::CVCS {

// The saved list of a content-file cache ("cvcs_content.data"): the relative
// paths cached whole and with the right CRC.
struct CVCSCachedContentData {
    Serialization::Array<std::string> CachedData;
    bool operator==(const CVCSCachedContentData&) const = default;
};

} // namespace Corvane::CVCS

namespace Corvane::Serialization {

template <> struct RecordTraits<CVCS::CVCSCachedContentData> {
    using R = CVCS::CVCSCachedContentData;
    static constexpr std::string_view Name = "CVCSCachedContentData";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &R::CachedData));
};
template <> struct ContainerTraits<CVCS::CVCSCachedContentData> : Container<1> {};

} // namespace Corvane::Serialization
