#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

// The records the content service client exchanges with its service and
// keeps beside each cached resource. Empty texts and collections stand for
// absent ones: the record format writes both as count 0.
namespace Corvane::CGAS {

// The meta record of one cached resource.
struct CachedResourceMetaV2 {
    std::string ETag;
    // Seconds after the last access at which the copy expires; 0 never.
    std::int32_t ExpirationSeconds = 0;
    // "MM/dd/yyyy HH:mm:ss", UTC.
    std::string LastAccessTimeUtc;
    // CRC-32 of the data file; 0 (a converted older meta) is never compared.
    std::uint32_t Crc = 0;
    bool operator==(const CachedResourceMetaV2&) const = default;
};

struct CoordContentResponseModelV2 {
    // Base URLs of the content hosts, preferred first.
    Serialization::Array<std::string> Cdns;
    bool operator==(const CoordContentResponseModelV2&) const = default;
};

struct CoordResponseModelV2 {
    Serialization::Array<std::string> Errors;
    bool Success = false;
    CoordContentResponseModelV2 Content;
    bool operator==(const CoordResponseModelV2&) const = default;
};

struct ResourceResponseModel {
    std::string ResourceId;
    std::string Etag;
    std::string Url;
    std::int32_t ExpirationTime = 0;
    std::uint32_t Crc = 0;
    bool operator==(const ResourceResponseModel&) const = default;
};

struct ResourcesResponseModelV2 {
    Serialization::Array<ResourceResponseModel> Value;
    bool operator==(const ResourcesResponseModelV2&) const = default;
};

struct ResourcesRequest {
    // Resource id to the entity tag held, "" when none is held.
    Serialization::Dictionary<std::string, std::string> Resources;
    bool operator==(const ResourcesRequest&) const = default;
};

} // namespace Corvane::CGAS

namespace Corvane::Serialization {

template <> struct RecordTraits<CGAS::CachedResourceMetaV2> {
    using R = CGAS::CachedResourceMetaV2;
    static constexpr std::string_view Name = "CachedResourceMetaV2";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &R::ETag), Field(2, &R::ExpirationSeconds),
                                             Field(3, &R::LastAccessTimeUtc), Field(4, &R::Crc));
};
template <> struct ContainerTraits<CGAS::CachedResourceMetaV2> : Container<1, RecordProfile::ValueForm> {};

template <> struct RecordTraits<CGAS::CoordResponseModelV2> {
    using R = CGAS::CoordResponseModelV2;
    static constexpr std::string_view Name = "CoordResponseModelV2";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields =
        FieldList(Field(1, &R::Errors), Field(2, &R::Success), Field(3, &R::Content));
};
template <> struct ContainerTraits<CGAS::CoordResponseModelV2> : Container<2, RecordProfile::ValueForm> {};

template <> struct RecordTraits<CGAS::CoordContentResponseModelV2> {
    using R = CGAS::CoordContentResponseModelV2;
    static constexpr std::string_view Name = "CoordContentResponseModelV2";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields = FieldList(Field(1, &R::Cdns));
};
template <>
struct ContainerTraits<CGAS::CoordContentResponseModelV2> : Container<3, RecordProfile::ValueForm> {};

template <> struct RecordTraits<CGAS::ResourcesResponseModelV2> {
    using R = CGAS::ResourcesResponseModelV2;
    static constexpr std::string_view Name = "ResourcesResponseModelV2";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields = FieldList(Field(1, &R::Value));
};
template <>
struct ContainerTraits<CGAS::ResourcesResponseModelV2> : Container<4, RecordProfile::ValueForm> {};

template <> struct RecordTraits<CGAS::ResourceResponseModel> {
    using R = CGAS::ResourceResponseModel;
    static constexpr std::string_view Name = "ResourceResponseModel";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields = FieldList(Field(1, &R::ResourceId), Field(2, &R::Etag), Field(3, &R::Url),
                                             Field(4, &R::ExpirationTime), Field(5, &R::Crc));
};

// Payload type 5, while the class id (and so the root marker) is 6.
template <> struct RecordTraits<CGAS::ResourcesRequest> {
    using R = CGAS::ResourcesRequest;
    static constexpr std::string_view Name = "ResourcesRequest";
    static constexpr std::uint8_t ClassId = 6;
    static constexpr auto Fields = FieldList(Field(1, &R::Resources));
};
template <> struct ContainerTraits<CGAS::ResourcesRequest> : Container<5, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
