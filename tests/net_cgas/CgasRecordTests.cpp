/*
 * Pins the binary form of the CGAS records: exact bytes, description sizes, round trips, tolerance
 * of an added field, and the error text for bad input or an unsupported type. Encode and Decode
 * record a failure and hand back an empty or default value, so a test carries on to its own
 * checks. The newer reply types exist to produce bytes that are then decoded as the current reply.
 */
#include "net/cgas/CGASFacade.h"
#include "net/cgas/CgasRecords.h"
#include "storage/serialization/GeneratedContainer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane::CGAS;
using Corvane::Serialization::GeneratedContainer;
using Bytes = std::vector<std::uint8_t>;

template <class T> Bytes Encode(const T& record) {
    auto bytes = GeneratedContainer<T>::SerializeContainerSafe(record);
    EXPECT_TRUE(bytes) << (bytes ? "" : bytes.Error().message);
    return bytes ? *bytes : Bytes{};
}

template <class T> T Decode(const Bytes& bytes) {
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    EXPECT_TRUE(read) << (read ? "" : read.Error().message);
    return read ? *read : T{};
}

// A resource entry as a newer service might send it: one field more.
struct NewerResourceEntry {
    std::string ResourceId, Etag, Url;
    std::int32_t ExpirationTime = 0;
    std::uint32_t Crc = 0;
    std::string Signature;
};
struct NewerResourcesReply {
    Corvane::Serialization::Array<NewerResourceEntry> Value;
};

} // namespace

// A specialization must be declared in a namespace that encloses Corvane::Serialization, which is
// why the unnamed namespace closes above and reopens below.
template <> struct Corvane::Serialization::RecordTraits<NewerResourceEntry> {
    using R = NewerResourceEntry;
    static constexpr std::string_view Name = "ResourceResponseModel";
    // The class id and fields 1 to 5 match the current entry, so the reader recognises them; field
    // 6 is the addition it has to step over.
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields =
        FieldList(Field(1, &R::ResourceId), Field(2, &R::Etag), Field(3, &R::Url),
                  Field(4, &R::ExpirationTime), Field(5, &R::Crc), Field(6, &R::Signature));
};
template <> struct Corvane::Serialization::RecordTraits<NewerResourcesReply> {
    static constexpr std::string_view Name = "ResourcesResponseModelV2";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields = FieldList(Field(1, &NewerResourcesReply::Value));
};
template <>
struct Corvane::Serialization::ContainerTraits<NewerResourcesReply>
    : Container<4, Corvane::Serialization::RecordProfile::ValueForm> {};

namespace {

TEST(CgasRecords, ResourcesRequestGoldenBytes) {
    ResourcesRequest request;
    request.Resources.Add("a", "");
    // Derived by hand: version 1; payload type 5, version 1; descriptions at
    // 19, 6 bytes long; content at 25, 7 bytes long. Class 6 with one field:
    // index 1, map (211) of text (208) to text (208). Then the root marker 6,
    // the map's count 1, key "a" (length 1) and the empty value (length 0).
    const Bytes expected = {0x01, 0x05, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x06,
                            0x00, 0x19, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, // header
                            0x06, 0x01, 0x01, 0xD3, 0xD0, 0xD0,                   // description
                            0x06,                                                 // marker
                            0x01, 0x00, 0x01, 0x00, 'a',  0x00, 0x00};            // content
    const Bytes bytes = Encode(request);
    EXPECT_EQ(bytes, expected);
    // 19 header bytes, 6 of description, 1 marker and 7 of content make 33. The content length in
    // the header leaves the marker out.
    ASSERT_EQ(bytes.size(), 33u);
    EXPECT_EQ(bytes[25], 0x06) << "the content starts with the class id, not the payload type";
    EXPECT_EQ(Decode<ResourcesRequest>(bytes), request);
}

TEST(CgasRecords, DescriptionLengthsPerClass) {
    // A class description takes 2 bytes (class id and field count) plus, for each field, an index
    // and its type codes. Four scalar fields give 2 + 4 * 2 = 10. An array of text needs two
    // codes, so one such field gives 2 + 3 = 5.
    EXPECT_EQ(GeneratedContainer<CachedResourceMetaV2>::DescriptionLength(), 10);
    EXPECT_EQ(GeneratedContainer<CoordContentResponseModelV2>::DescriptionLength(), 5);
    // A nested class adds its own description: 2 + 3 (Errors) + 2 (Success) + 2 (Content) = 9,
    // then 5 for the content class.
    EXPECT_EQ(GeneratedContainer<CoordResponseModelV2>::DescriptionLength(), 9 + 5);
    // 5 for the array of entries, then 2 + 5 * 2 = 12 for the entry class, described once however
    // many entries follow.
    EXPECT_EQ(GeneratedContainer<ResourcesResponseModelV2>::DescriptionLength(), 5 + 12);
    EXPECT_EQ(GeneratedContainer<ResourcesRequest>::DescriptionLength(), 6);
    // Total = 20 + descriptions + fields: an empty meta has four empty or zero fields.
    EXPECT_EQ(Encode(CachedResourceMetaV2{}).size(), 20u + 10u + (2 + 4 + 2 + 4));
}

TEST(CgasRecords, EmptyAndAbsentValuesReadBackAbsent) {
    const Bytes emptyMap = Encode(ResourcesRequest{});
    EXPECT_EQ(emptyMap.size(), 20u + 6u + 2u);
    EXPECT_EQ(emptyMap[emptyMap.size() - 2], 0x00);
    EXPECT_EQ(emptyMap.back(), 0x00);
    EXPECT_TRUE(Decode<ResourcesRequest>(emptyMap).Resources.Empty());

    CachedResourceMetaV2 meta{"", 3600, "01/02/2025 10:00:00", 0xCAFEBABE};
    EXPECT_EQ(Decode<CachedResourceMetaV2>(Encode(meta)), meta);
}

// A round trip cannot show an error that writer and reader share; the golden bytes above cover
// that for ResourcesRequest.
TEST(CgasRecords, EveryRootRoundTrips) {
    const CachedResourceMetaV2 meta{"etag-1", 60, "12/31/2026 23:59:59", 0xFFFFFFFFu};
    EXPECT_EQ(Decode<CachedResourceMetaV2>(Encode(meta)), meta);

    CoordResponseModelV2 coord;
    coord.Errors = {"first", "second"};
    coord.Success = true;
    coord.Content.Cdns = {"http://a", "http://b"};
    EXPECT_EQ(Decode<CoordResponseModelV2>(Encode(coord)), coord);
    EXPECT_EQ(Decode<CoordContentResponseModelV2>(Encode(coord.Content)), coord.Content);

    ResourcesResponseModelV2 reply;
    // The -5 checks that the sign survives, and the second entry that reading resumes exactly
    // where the first one ends.
    reply.Value = {{"levels/1", "e1", "files/1.bin", -5, 7}, {"levels/2", "", "files/2.bin", 0, 0}};
    EXPECT_EQ(Decode<ResourcesResponseModelV2>(Encode(reply)), reply);

    ResourcesRequest request;
    request.Resources.Add("x", "e1");
    request.Resources.Add("y", "");
    EXPECT_EQ(Decode<ResourcesRequest>(Encode(request)), request);
}

TEST(CgasRecords, NewerEntryFieldIsSkipped) {
    NewerResourcesReply newer;
    // Two entries matter here. The first takes 3 + 3 + 5 + 4 + 4 = 19 bytes, plus 7 for "sig-a". A
    // reader that did not consume those 7 would start the second entry at the wrong place and
    // return garbled fields.
    newer.Value = {{"a", "e", "u/a", 10, 99, "sig-a"}, {"b", "f", "u/b", 20, 98, "sig-b"}};
    const Bytes bytes = GeneratedContainer<NewerResourcesReply>::SerializeContainer(newer);
    const ResourcesResponseModelV2 read = Decode<ResourcesResponseModelV2>(bytes);
    ASSERT_EQ(read.Value.size(), 2u);
    EXPECT_EQ(read.Value[0], (ResourceResponseModel{"a", "e", "u/a", 10, 99}));
    EXPECT_EQ(read.Value[1], (ResourceResponseModel{"b", "f", "u/b", 20, 98}));
}

TEST(CgasRecords, DecodeFailuresNameTheirCause) {
    // These bytes are valid, but their root marker is class 3 while CoordResponseModelV2 is class
    // 2.
    const Bytes content = Encode(CoordContentResponseModelV2{{"http://a"}});
    auto wrongRoot = GeneratedContainer<CoordResponseModelV2>::DeserializeContainerSafe(content);
    ASSERT_FALSE(wrongRoot);
    EXPECT_NE(wrongRoot.Error().message.find("wrong marker. has: 3, wait: 2"), std::string::npos)
        << wrongRoot.Error().message;

    Bytes version2 = Encode(CachedResourceMetaV2{"e", 1, "", 2});
    // Byte 0 is the container version. The rest stays as encoded, so the failure can come only
    // from the version.
    version2[0] = 2;
    auto wrongVersion = GeneratedContainer<CachedResourceMetaV2>::DeserializeContainerSafe(version2);
    ASSERT_FALSE(wrongVersion);
    EXPECT_NE(
        wrongVersion.Error().message.find("[Serializer] Required version not equal to supported. required"),
        std::string::npos)
        << wrongVersion.Error().message;
}

TEST(CgasRecords, FacadeListsItsRootsAndRefusesOthers) {
    const auto& facade = CGASFacade();
    const std::vector<std::type_index> expected = {
        typeid(CachedResourceMetaV2), typeid(CoordResponseModelV2), typeid(CoordContentResponseModelV2),
        typeid(ResourcesResponseModelV2), typeid(ResourcesRequest)};
    EXPECT_EQ(facade.SupportedTypes(), expected);
    // The entry type can be encoded inside a reply, yet it is no root of its own, so the facade
    // turns it down.
    EXPECT_FALSE(facade.IsTypeSupported<ResourceResponseModel>());

    const CachedResourceMetaV2 meta{"e", 5, "01/01/2026 00:00:00", 3};
    auto bytes = facade.TrySerialize(meta);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, Encode(meta));
    auto read = facade.TryDeserialize<CachedResourceMetaV2>(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, meta);

    auto refused = facade.TrySerialize(ResourceResponseModel{});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error().message,
              "Type 'ResourceResponseModel' is not supported by 'CGASFacade' facade");
}

} // namespace
