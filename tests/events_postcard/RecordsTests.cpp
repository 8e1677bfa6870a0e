/*
 * Pins the byte layout of the five postcard containers and checks how they read back. Write, Read
 * and ReadFailure take records through GeneratedContainer, while U16At, U32At and PutU32 look into
 * or patch the raw little-endian bytes. A container is a 19-byte header, a block describing its
 * classes and fields, one marker byte and the body, and nearly every offset below is derived from
 * that. AllContainers feeds the same five filled fixtures to the layout, round-trip and damage
 * tests. Reshape edits finished containers so that the reading tests can play a writer with more
 * or fewer fields.
 */
#include "events/postcard/records/PostcardSerializers.h"
#include "events_postcard/PostcardRecordFixtures.h"
#include "storage/serialization/GeneratedClass.h"
#include "storage/serialization/GeneratedContainer.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Serialization::GeneratedClass;
using Serialization::GeneratedContainer;
using ByteList = std::vector<std::uint8_t>;

// The pointer must hold an exception: rethrowing a null one is undefined. Only types derived from
// std::exception are turned into text, and anything else leaves this function still in flight.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// T picks the container, so the static type of the argument decides the payload type and marker
// that are written.
template <class T> ByteList Write(const T& record) {
    return GeneratedContainer<T>::SerializeContainer(record);
}

// "read" when the bytes decode, else the error's text.
template <class T> std::string ReadFailure(const ByteList& bytes) {
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::string("read") : MessageOf(read.Error().exception);
}

template <class T> T Read(const ByteList& bytes) {
    return GeneratedContainer<T>::DeserializeContainer(bytes);
}

// Needs at + 3 to be inside the vector, since operator[] does no check. The bytes 13 00 00 00 give
// 19. The top byte is widened to unsigned before its shift because a uint8_t promotes to int,
// where a value of 0x80 or more would land in the sign bit.
std::uint32_t U32At(const ByteList& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t U16At(const ByteList& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
// Overwrites four bytes in place, lowest first, and never grows the vector: 77 becomes 4D 00 00
// 00.
void PutU32(ByteList& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Rewrites a container as a later or earlier writer would have: `described`
// replaces `describedCount` description bytes at `descriptionAt` (offset in
// the description block), `body` replaces `bodyCount` bytes at `bodyAt`
// (offset after the marker); the header follows.
ByteList Reshape(ByteList bytes, std::size_t descriptionAt, std::size_t describedCount,
                 const ByteList& described, std::size_t bodyAt, std::size_t bodyCount, const ByteList& body) {
    // The old description length is read before anything moves, because it fixes where the marker
    // (19 + d) and the body (20 + d) start in the input.
    const std::uint16_t d = U16At(bytes, 9);
    const std::size_t contentAt = 20 + d;
    // Both edits are cut out of the untouched input and appended to a new vector, so the offsets
    // of the second edit need no correction for the first. The ranges must lie inside the
    // description and the body, as nothing here checks them.
    ByteList out(bytes.begin(), bytes.begin() + 19 + descriptionAt);
    out.insert(out.end(), described.begin(), described.end());
    // This stretch runs from the rest of the description across the marker to the body edit, so
    // the marker is carried over unchanged.
    out.insert(out.end(), bytes.begin() + 19 + descriptionAt + describedCount,
               bytes.begin() + contentAt + bodyAt);
    out.insert(out.end(), body.begin(), body.end());
    out.insert(out.end(), bytes.begin() + contentAt + bodyAt + bodyCount, bytes.end());
    // Three header fields depend on the new sizes: the description length at 9, the marker's
    // offset at 11 and the body size at 15. Adding two description bytes to a length of 43 gives
    // 45, a marker offset of 64 and a body size that leaves out 20 + 45 bytes. Without this the
    // header would contradict the bytes behind it.
    const auto newD = static_cast<std::uint16_t>(d - describedCount + described.size());
    out[9] = static_cast<std::uint8_t>(newD);
    out[10] = static_cast<std::uint8_t>(newD >> 8);
    PutU32(out, 11, 19u + newD);
    PutU32(out, 15, static_cast<std::uint32_t>(out.size() - 20 - newD));
    return out;
}

TEST(PostcardRecordGoldens, AnEmptyFinishContainerIsItsHeaderFiveDescriptionsMarkerAndCount) {
    const ByteList bytes = Write(PostcardFinishData{});
    // 19 header bytes, 58 of description, the marker and a two-byte count make 80.
    ASSERT_EQ(bytes.size(), 80u);
    // Offset 1 holds payload type 3, offset 5 the description's start at 0x13 = 19 and offset 9
    // its length, 0x3A = 58. Offset 11 holds 0x4D = 77 = 19 + 58, where the marker sits, and
    // offset 15 the two body bytes after it.
    const ByteList header = {0x01, 0x03, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x3A,
                             0x00, 0x4D, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(ByteList(bytes.begin(), bytes.begin() + 19), header);
    // Classes 11, 12, 13 and the framework's 4 and 6, each id then field count.
    const std::vector<std::pair<std::size_t, std::uint8_t>> classesAt = {
        {0, 11}, {5, 12}, {30, 13}, {38, 4}, {52, 6}};
    // The offsets are running sums of the description sizes: 5 for class 11, 25 for class 12, 8
    // for class 13 and 14 for class 4, which leaves 6 for class 6 and ends at 58. A class that
    // gains a field moves every class after it.
    for (const auto& [at, id] : classesAt) {
        EXPECT_EQ(bytes[19 + at], id) << at;
    }
    // The meta describes its own fields first: 10 (packages, class 13), 11
    // (array of class 6), then 1.
    EXPECT_EQ(ByteList(bytes.begin() + 24, bytes.begin() + 33),
              (ByteList{12, 11, 10, 13, 11, 209, 6, 1, 205}));
    // Marker 11, then a 16-bit zero for the empty list of finished events.
    EXPECT_EQ(ByteList(bytes.end() - 3, bytes.end()), (ByteList{0x0B, 0x00, 0x00}));
}

// One row per root record. Bytes hides the record's type behind a function, so a test that has to
// name the type again switches on PayloadType.
struct ContainerCase {
    const char* Name;
    std::function<ByteList()> Bytes;
    std::uint16_t PayloadType;
    // The sum of the descriptions of the classes a root can reach. For balance that is 16 + 6 + 6
    // + 8 + 5 + 10 + 6 = 57, and for event 8 + 17 + 18 = 43.
    std::uint16_t DescriptionLength;
    std::uint8_t Marker;
};

// A new row also needs a case in each switch on PayloadType below, because their default branch
// reads the bytes as PostcardSyncData.
std::vector<ContainerCase> AllContainers() {
    return {
        {"balance", [] { return Write(FullBalance()); }, 1, 57, 1},
        {"common", [] { return Write(FullCommon()); }, 2, 67, 10},
        {"finish", [] { return Write(FullFinish()); }, 3, 58, 11},
        {"event", [] { return Write(FullEventData()); }, 4, 43, 20},
        {"sync", [] { return Write(FullSync()); }, 5, 75, 30},
    };
}

TEST(PostcardRecordGoldens, EachContainerHasItsPayloadTypeDescriptionAndMarker) {
    for (const ContainerCase& c : AllContainers()) {
        SCOPED_TRACE(c.Name);
        const ByteList bytes = c.Bytes();
        EXPECT_EQ(bytes[0], 1);
        EXPECT_EQ(U16At(bytes, 1), c.PayloadType);
        EXPECT_EQ(U16At(bytes, 3), 1);
        EXPECT_EQ(U32At(bytes, 5), 19u);
        EXPECT_EQ(U16At(bytes, 9), c.DescriptionLength);
        EXPECT_EQ(U32At(bytes, 11), 19u + c.DescriptionLength);
        // The stored size counts the body alone, so the 19 header bytes, the description and the
        // marker are taken off the total.
        EXPECT_EQ(U32At(bytes, 15), bytes.size() - 20 - c.DescriptionLength);
        EXPECT_EQ(bytes[19 + c.DescriptionLength], c.Marker);
    }
}

// Description sizes as the class tables give them: 2 + per field its index
// and one descriptor byte (two for an array or a list).
TEST(PostcardRecordGoldens, ClassDescriptionSizesFollowTheFieldTables) {
    struct Case {
        const char* Name;
        std::int32_t Size;
        std::vector<int> DescriptorBytes; // per field
    };
    using namespace SyncData;
    // Each list has one entry per field in table order. PostcardEventBalanceData has one plain
    // field and four collections, so 2 + 2 + 4 * 3 = 16.
    const std::vector<Case> cases = {
        {"PostcardEventBalanceData",
         GeneratedClass<PostcardEventBalanceData>::DescriptionSize(),
         {1, 2, 2, 2, 2}},
        {"PostcardEventBalanceMeta", GeneratedClass<PostcardEventBalanceMeta>::DescriptionSize(), {1, 1}},
        {"PostcardEventBalanceAward", GeneratedClass<PostcardEventBalanceAward>::DescriptionSize(), {1, 1}},
        {"PostcardEventBalanceReward",
         GeneratedClass<PostcardEventBalanceReward>::DescriptionSize(),
         {1, 1, 1}},
        {"PostcardEventBalanceStage", GeneratedClass<PostcardEventBalanceStage>::DescriptionSize(), {2}},
        {"PostcardEventBalanceLevel",
         GeneratedClass<PostcardEventBalanceLevel>::DescriptionSize(),
         {1, 1, 1, 1}},
        {"PostcardEventBalanceAvatar", GeneratedClass<PostcardEventBalanceAvatar>::DescriptionSize(), {1, 1}},
        {"PostcardCommonData", GeneratedClass<PostcardCommonData>::DescriptionSize(), {1, 2, 2, 1, 1}},
        {"PostcardFinishData", GeneratedClass<PostcardFinishData>::DescriptionSize(), {2}},
        {"PostcardEventMetaData",
         GeneratedClass<PostcardEventMetaData>::DescriptionSize(),
         {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"PostcardEventPackagesData", GeneratedClass<PostcardEventPackagesData>::DescriptionSize(), {2, 2}},
        {"PostcardEventMetaBase",
         GeneratedClass<PostcardEventMetaBase>::DescriptionSize(),
         {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"PostcardEventData", GeneratedClass<PostcardEventData>::DescriptionSize(), {1, 1, 1}},
        {"PostcardEventProgressData",
         GeneratedClass<PostcardEventProgressData>::DescriptionSize(),
         {1, 1, 1, 1, 1, 1, 2}},
        {"PostcardLevelProgressData",
         GeneratedClass<PostcardLevelProgressData>::DescriptionSize(),
         {1, 1, 1, 1, 1, 1, 1, 1}},
        {"PostcardSyncData", GeneratedClass<PostcardSyncData>::DescriptionSize(), {1, 2, 2}},
        {"PostcardCurrentEventSyncData",
         GeneratedClass<PostcardCurrentEventSyncData>::DescriptionSize(),
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1}},
    };
    // The published sizes, in the same order.
    const std::vector<int> published = {16, 6, 6, 8, 5, 10, 6, 14, 5, 25, 8, 20, 8, 17, 18, 10, 27};
    // The two lists are matched by position only, so a class added to one must go to the same
    // place in the other.
    ASSERT_EQ(cases.size(), published.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        int expected = 2;
        for (int descriptor : cases[i].DescriptorBytes) {
            expected += 1 + descriptor;
        }
        // The first check holds the hand-written descriptors against the published number, the
        // second holds the generated class against it. Which of them fails tells whether the table
        // here or the serializer has drifted.
        EXPECT_EQ(expected, published[i]) << cases[i].Name;
        EXPECT_EQ(cases[i].Size, published[i]) << cases[i].Name;
    }
}

// Calls the class serializers directly, so these bodies have no header, description or marker and
// their offsets start at 0.
TEST(PostcardRecordGoldens, AMetaBodyPutsItsOwnFieldsFirstAndABaseBodyHoldsTheNineAlone) {
    PostcardEventMetaData meta(PostcardEventMetaBase{});
    // Four different bytes make the order visible: little-endian puts them down as 4, 3, 2, 1.
    meta.EventId = 0x01020304;
    // The buffer gets its full size from GetSize before SerializeClass fills it.
    ByteList body(GeneratedClass<PostcardEventMetaData>::GetSize(meta));
    std::int32_t at = 0;
    GeneratedClass<PostcardEventMetaData>::SerializeClass(body, at, meta);
    // Packages: two empty collections; avatars: count 0; then the event id.
    EXPECT_EQ(ByteList(body.begin(), body.begin() + 10), (ByteList{0, 0, 0, 0, 0, 0, 4, 3, 2, 1}));
    EXPECT_EQ(body.size(), 6u + 27u + 2u);

    // A reference to the same object, not a copy, so both bodies are written from the same values
    // and differ only in the class that writes them.
    const PostcardEventMetaBase& base = meta;
    ByteList baseBody(GeneratedClass<PostcardEventMetaBase>::GetSize(base));
    // The position belongs to one buffer, so it returns to 0 for the next one.
    at = 0;
    GeneratedClass<PostcardEventMetaBase>::SerializeClass(baseBody, at, base);
    EXPECT_EQ(baseBody.size(), 27u + 2u);
    EXPECT_EQ(ByteList(baseBody.begin(), baseBody.begin() + 4), (ByteList{4, 3, 2, 1}));
    // The meta's own fields take six bytes, so offset 12 there and offset 6 here are the same
    // place in the base fields.
    EXPECT_EQ(ByteList(baseBody.begin() + 6, baseBody.end()), ByteList(body.begin() + 12, body.end()));
}

TEST(PostcardRecordRoundTrip, ALevelProgressKeepsEveryBitAndEveryRootRereadsToTheSameBytes) {
    PostcardEventData data = FullEventData();
    data.ProgressData->LevelsProgress[0].LevelProgress = 0.1F;
    // Written as the raw number 3 and checked below through State(), which has to turn it into
    // Complete.
    data.ProgressData->LevelsProgress[1].StateValue = 3;
    const PostcardEventData back = Read<PostcardEventData>(Write(data));
    ASSERT_EQ(back.ProgressData->LevelsProgress.size(), 2u);
    const PostcardLevelProgressData& level = back.ProgressData->LevelsProgress[0];
    // Comparing the bit patterns asks for the identical float and allows no tolerance.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(level.LevelProgress), std::bit_cast<std::uint32_t>(0.1F));
    EXPECT_EQ(level.LevelId, "lvl_0");
    EXPECT_EQ(level.State(), PostcardLevelState::Played);
    EXPECT_EQ(back.ProgressData->LevelsProgress[1].State(), PostcardLevelState::Complete);
    EXPECT_EQ(back.ProgressData->LevelsProgress[1].GlobalLevelIndex, 4u);

    for (const ContainerCase& c : AllContainers()) {
        SCOPED_TRACE(c.Name);
        const ByteList bytes = c.Bytes();
        ByteList again;
        switch (c.PayloadType) {
        case 1:
            again = Write(Read<PostcardEventBalanceData>(bytes));
            break;
        case 2:
            again = Write(Read<PostcardCommonData>(bytes));
            break;
        case 3:
            again = Write(Read<PostcardFinishData>(bytes));
            break;
        case 4:
            again = Write(Read<PostcardEventData>(bytes));
            break;
        default:
            again = Write(Read<SyncData::PostcardSyncData>(bytes));
            break;
        }
        // Equal bytes mean that reading lost nothing the container held and that writing kept the
        // order.
        EXPECT_EQ(again, bytes);
    }
    // A field that neither side handles would still give equal bytes above, so some nested values
    // are checked by name as well.
    const PostcardCommonData common = Read<PostcardCommonData>(Write(FullCommon()));
    ASSERT_EQ(common.CachedEvents.size(), 1u);
    EXPECT_EQ(common.CachedEvents[0]->AnalyticsId, "pc_7");
    EXPECT_EQ(common.CachedEvents[0]->PackagesData->Current.at(0).Url, "https://example.invalid/p");
    EXPECT_EQ(common.CachedEvents[0]->Avatars.at(0).Value, 7u);
    EXPECT_TRUE(common.MigrationComplete);
}

TEST(PostcardRecordReading, OlderNewerAndForeignBytesReadAsSpecified) {
    const ByteList event = Write(FullEventData());
    // The length of the body, which is also the offset just past its last byte.
    const std::size_t eventEnd = event.size() - 20 - U16At(event, 9);

    // A later writer's extra field 4 (32-bit) on class 20, at the end of its body.
    const ByteList extra = Reshape(event, 1, 1, {4}, 0, 0, {}); // count 3 -> 4
    // Class 20 describes itself in 2 + 3 * 2 = 8 bytes, so the entry for field 4 goes in at 8, and
    // its value is appended to the body. eventEnd still holds because the step before replaced one
    // byte by one and left the body alone. The reader has to step over the four unknown bytes.
    const ByteList withExtra = Reshape(extra, 8, 0, {4, 205}, eventEnd, 0, {9, 9, 9, 9});
    const PostcardEventData read = Read<PostcardEventData>(withExtra);
    EXPECT_EQ(read.StagesCount, 2u);
    EXPECT_EQ(read.ProgressData->LevelsProgress.size(), 2u);

    // An earlier writer without field 6 of class 21 (description at 8, its
    // field 6 at 8 + 12; the byte sits 4 + 17 into the body).
    ByteList older = Reshape(event, 9, 1, {6}, 0, 0, {});
    // Class 21 starts at 8 with its id and count, and five two-byte entries follow, which puts
    // field 6 at 8 + 2 + 10 = 20. Its two description bytes and its one body byte must go
    // together, or the later fields would be read one byte off.
    older = Reshape(older, 20, 2, {}, 4 + 17, 1, {});
    const PostcardEventData early = Read<PostcardEventData>(older);
    // The missing field reads as false, and the two levels still arrive, so the reader follows the
    // description in the bytes and not its own field list.
    EXPECT_FALSE(early.ProgressData->HasUnwatchedStep);
    EXPECT_EQ(early.ProgressData->CompletedLevelGlobalCounter, 4u);
    EXPECT_EQ(early.ProgressData->LevelsProgress.size(), 2u);

    EXPECT_EQ(ReadFailure<PostcardFinishData>(Write(FullCommon())),
              "PostcardFinishDataGeneratedContainer. DeserializeContent. wrong marker. has: 10, wait: 11");
    // Byte 0 is the format version, and everything after it stays valid, so the version alone
    // causes the refusal.
    ByteList version2 = event;
    version2[0] = 2;
    EXPECT_EQ(ReadFailure<PostcardEventData>(version2),
              "[Serializer] Required version not equal to supported. required 2");

    // An emptied list is a valid value: it is written as a list without elements and reads back
    // empty, unlike the null record in the next test.
    PostcardEventData empty = FullEventData();
    empty.ProgressData->LevelsProgress.clear();
    EXPECT_TRUE(Read<PostcardEventData>(Write(empty)).ProgressData->LevelsProgress.empty());

    PostcardEventBalanceData balance = FullBalance();
    balance.Avatars.clear();
    EXPECT_TRUE(Read<PostcardEventBalanceData>(Write(balance)).Avatars.empty());

    // StateValue is compared instead of State(), because the raw number has to survive the trip as
    // it is.
    PostcardEventData state7 = FullEventData();
    state7.ProgressData->LevelsProgress[0].StateValue = 7;
    EXPECT_EQ(Read<PostcardEventData>(Write(state7)).ProgressData->LevelsProgress[0].StateValue, 7);
}

TEST(PostcardRecordReading, NullNestedRecordsAndForeignTypesAreRefusedByName) {
    // A default record has no ProgressData, and the error must name the type of the missing
    // record.
    PostcardEventData noProgress;
    auto written = GeneratedContainer<PostcardEventData>::SerializeContainerSafe(noProgress);
    ASSERT_FALSE(written);
    EXPECT_NE(MessageOf(written.Error().exception).find("'PostcardEventProgressData'"), std::string::npos);

    auto viaFacade = PostcardEventDataSerializer().TrySerialize(noProgress);
    ASSERT_FALSE(viaFacade);

    // The bytes are a valid event container, so the refusal comes from the requested type. The
    // same serializer does accept PostcardFinishData further down.
    auto foreign = PostcardCommonDataSerializer().TryDeserialize<PostcardEventData>(Write(FullEventData()));
    ASSERT_FALSE(foreign);
    EXPECT_NE(foreign.Error().message.find("'PostcardCommonDataSerializer'"), std::string::npos);
    EXPECT_NE(foreign.Error().message.find("not supported"), std::string::npos);

    auto common = PostcardCommonDataSerializer().TryDeserialize<PostcardFinishData>(Write(FullFinish()));
    ASSERT_TRUE(common);
    EXPECT_EQ(common->FinishedEvents.size(), 2u);
}

// Damaged files: a cut container never reads; a flipped byte may read or
// fail, but never crashes or reads past the buffer (the sanitizer build).
TEST(PostcardRecordReading, CutOrFlippedContainersFailWithoutCrashing) {
    for (const ContainerCase& c : AllContainers()) {
        SCOPED_TRACE(c.Name);
        const ByteList bytes = c.Bytes();
        // Tries every proper prefix, from no bytes at all to one byte short.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            const ByteList cut(bytes.begin(), bytes.begin() + length);
            std::string outcome;
            switch (c.PayloadType) {
            case 1:
                outcome = ReadFailure<PostcardEventBalanceData>(cut);
                break;
            case 2:
                outcome = ReadFailure<PostcardCommonData>(cut);
                break;
            case 3:
                outcome = ReadFailure<PostcardFinishData>(cut);
                break;
            case 4:
                outcome = ReadFailure<PostcardEventData>(cut);
                break;
            default:
                outcome = ReadFailure<SyncData::PostcardSyncData>(cut);
                break;
            }
            EXPECT_NE(outcome, "read") << length;
        }
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            ByteList flipped = bytes;
            // Inverts all eight bits, so the byte is sure to change: 0x01 becomes 0xFE. Each round
            // starts from a fresh copy and has just one damaged byte.
            flipped[at] ^= 0xFF;
            switch (c.PayloadType) {
            case 1:
                (void)ReadFailure<PostcardEventBalanceData>(flipped);
                break;
            case 2:
                (void)ReadFailure<PostcardCommonData>(flipped);
                break;
            case 3:
                (void)ReadFailure<PostcardFinishData>(flipped);
                break;
            case 4:
                (void)ReadFailure<PostcardEventData>(flipped);
                break;
            default:
                (void)ReadFailure<SyncData::PostcardSyncData>(flipped);
                break;
            }
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
