// The module's records on the wire: golden bytes worked out by hand from the
// record format, round trips, and what a reader does with other data.
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeCacheManagerDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstdint>
#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Serialization::GeneratedContainer;

// Appends the low `width` bytes of the value, lowest byte first, whatever the byte order of the
// machine: 0x1234 with width 2 gives 0x34, 0x12. Higher bytes are dropped without notice, and a
// width above 8 would shift past the 64-bit value.
void PutLe(Bytes& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// An exception_ptr can only be looked into by throwing it again. The pointer must not be null, so
// callers first establish that the result failed. An exception not derived from std::exception
// passes on to the test.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// A container as another writer would make it.
Bytes Container(std::uint16_t payload, const Bytes& description, std::uint8_t marker, const Bytes& content) {
    // The header takes 1 + 2 + 2 + 4 + 2 + 4 + 4 = 19 bytes, which is why the description starts
    // at 19. The marker follows the description, so a description of 23 bytes puts the marker at
    // 42 and the content at 43.
    Bytes bytes{1};
    PutLe(bytes, payload, 2);
    PutLe(bytes, 1, 2);
    PutLe(bytes, 19, 4);
    PutLe(bytes, description.size(), 2);
    PutLe(bytes, 19 + description.size(), 4);
    // The content length leaves out the marker byte, although the pointer before it points at the
    // marker.
    PutLe(bytes, content.size(), 4);
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.push_back(marker);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

// Needs at least 19 bytes, since the end iterator is formed without a check.
Bytes Header(const Bytes& container) {
    return Bytes(container.begin(), container.begin() + 19);
}

// The two content rows refer to files 11 and 12, so the lists agree with each other. The checksum
// 0xDEADBEEF does not fit a signed 32-bit integer, so a round trip through a signed type would be
// noticed. Each call builds a new reply, which tests may change freely.
DailyChallengeBackendResponseModel SampleReply() {
    DailyChallengeBackendResponseModel reply;
    reply.Content = {{1714521600, 11, 501, 1700000000}, {1717200000, 12, 502, 1700000100}};
    reply.Files = {{11, "packs/2024-05.cvr", 0xDEADBEEF, 1700000000},
                   {12, "packs/2024-06.cvr", 7, 1700000100}};
    reply.Cdn = {"https://a.example/", "https://b.example/"};
    reply.IsRepeatable = true;
    return reply;
}

// The sixty bytes are 19 of header, 34 of description, one marker and three two-byte zero counts.
// The description is written in full even though the tables are empty, and the content class used
// by two of the tables is described once.
TEST(DailyChallengeRecordsGolden, EmptyCacheRecordIsSixtyBytes) {
    const Bytes bytes = GeneratedContainer<DailyChallengeCacheManagerDataModel>::SerializeContainer({});
    const Bytes expected{0x01, 0x06, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x22, 0x00, 0x35, 0x00, 0x00,
                         0x00, 0x06, 0x00, 0x00, 0x00,
                         // class 7, then the file and content classes it reaches
                         0x07, 0x03, 0x01, 0xD3, 0xCD, 0x67, 0x03, 0xD3, 0xCD, 0x66, 0x04, 0xD3, 0xCD, 0x66,
                         0x67, 0x04, 0x01, 0xCD, 0x02, 0xD0, 0x03, 0xCD, 0x04, 0xCD, 0x66, 0x04, 0x01, 0xCD,
                         0x02, 0xCD, 0x03, 0xCD, 0x04, 0xCD,
                         // marker and three empty tables
                         0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(bytes, expected);
    // Reading the same bytes back shows that zero counts give empty tables equal to a default
    // record.
    auto read = GeneratedContainer<DailyChallengeCacheManagerDataModel>::DeserializeContainerSafe(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, DailyChallengeCacheManagerDataModel{});
}

// Pins the numbers that tie a root to its stored data. The content pointer is 19 plus the
// description length, for example 19 + 41 = 60 for the backend record, and each marker here is one
// above its payload number. A change to a class's fields changes its description length and moves
// the pointer.
TEST(DailyChallengeRecordsGolden, EachRootHasItsDescriptionLengthAndContentPointer) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::uint16_t payload;
        std::uint16_t descriptionLength;
        std::uint32_t contentPointer;
        std::uint8_t marker;
    };
    DailyChallengeBackendDataModel backend;
    // The backend record cannot be written with a null reply, so an empty one is supplied.
    backend.Response = std::make_shared<DailyChallengeBackendResponseModel>();
    const Case cases[] = {
        {"module", GeneratedContainer<DailyChallengeModuleDataModel>::SerializeContainer({}), 1, 23, 42, 2},
        {"backend", GeneratedContainer<DailyChallengeBackendDataModel>::SerializeContainer(backend), 4, 41,
         60, 5},
        {"cache", GeneratedContainer<DailyChallengeCacheManagerDataModel>::SerializeContainer({}), 6, 34, 53,
         7},
        {"reply", GeneratedContainer<DailyChallengeBackendResponseModel>::SerializeContainer({}), 100, 33, 52,
         101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes header{1};
        PutLe(header, c.payload, 2);
        PutLe(header, 1, 2);
        PutLe(header, 19, 4);
        PutLe(header, c.descriptionLength, 2);
        PutLe(header, c.contentPointer, 4);
        // The pointer is the index of the marker, so one more byte is taken off to get the content
        // length. For the empty cache record that is 60 - 53 - 1 = 6.
        PutLe(header, c.bytes.size() - c.contentPointer - 1, 4);
        EXPECT_EQ(Header(c.bytes), header);
        EXPECT_EQ(c.bytes.at(c.contentPointer), c.marker);
    }
}

// Content starts at 43, after 19 header bytes, 23 description bytes and the marker. Its 11 bytes
// are two four-byte dates with the low byte first, one byte for the tutorial flag and a two-byte
// month count of zero.
TEST(DailyChallengeRecordsGolden, ModuleRecordWithoutMonths) {
    DailyChallengeModuleDataModel data;
    data.InstallDate = 0x65E8A2C0;
    data.FirstMonthDate = 0x65412F00;
    const Bytes bytes = GeneratedContainer<DailyChallengeModuleDataModel>::SerializeContainer(data);
    const Bytes content(bytes.begin() + 43, bytes.end());
    EXPECT_EQ(content, (Bytes{0xC0, 0xA2, 0xE8, 0x65, 0x00, 0x2F, 0x41, 0x65, 0x00, 0x00, 0x00}));
    // The slice from 19 up to 42 is the description alone. It lists class 2 and then class 3, the
    // month record its fourth field refers to, even though no month is stored.
    EXPECT_EQ(
        Bytes(bytes.begin() + 19, bytes.begin() + 42),
        (Bytes{2, 4, 1, 205, 2, 205, 3, 200, 4, 211, 205, 3, 3, 4, 1, 205, 2, 200, 3, 200, 4, 209, 213}));
}

TEST(DailyChallengeRecords, EveryRootRoundTripsThroughTheSerializer) {
    const auto& serializer = DailyChallengeSerializer();
    DailyChallengeModuleDataModel module;
    module.InstallDate = 1710072000;
    module.FirstMonthDate = 1701388800;
    module.IsTutorialShown = true;
    // The two months have opposite flags and day arrays of different lengths, so swapped flags or
    // a wrong element count would break the comparison. The values 0.25 and 1.0 are exact in
    // binary, which makes comparing floats for equality sound.
    module.Months.Add(1709251200, {1709251200, true, false, Serialization::Array<float>(31, 0.25f)});
    module.Months.Add(1706745600, {1706745600, false, true, Serialization::Array<float>(29, 1.0f)});
    DailyChallengeBackendDataModel backend;
    backend.Response = std::make_shared<DailyChallengeBackendResponseModel>(SampleReply());
    backend.ServerTime = 1710000000;
    backend.ResponseEtag = "W/\"etag-1\"";
    DailyChallengeCacheManagerDataModel cache;
    cache.CachedFiles.Add(11, SampleReply().Files[0]);
    // The two content tables get different entries, so a reader that mixed them up would not
    // return an equal record.
    cache.CachedContent.Add(1714521600, SampleReply().Content[0]);
    cache.CachedContentToUpdate.Add(1717200000, SampleReply().Content[1]);

    auto moduleBytes = serializer.TrySerialize(module);
    auto backendBytes = serializer.TrySerialize(backend);
    auto cacheBytes = serializer.TrySerialize(cache);
    auto replyBytes = serializer.TrySerialize(SampleReply());
    ASSERT_TRUE(moduleBytes && backendBytes && cacheBytes && replyBytes);
    EXPECT_EQ(*serializer.TryDeserialize<DailyChallengeModuleDataModel>(*moduleBytes), module);
    EXPECT_EQ(*serializer.TryDeserialize<DailyChallengeBackendDataModel>(*backendBytes), backend);
    EXPECT_EQ(*serializer.TryDeserialize<DailyChallengeCacheManagerDataModel>(*cacheBytes), cache);
    EXPECT_EQ(*serializer.TryDeserialize<DailyChallengeBackendResponseModel>(*replyBytes), SampleReply());
    // A content entry is 16 bytes on the wire.
    DailyChallengeBackendResponseModel oneMore = SampleReply();
    // Only the content list grows, by four fields of four bytes. The description depends on the
    // classes and not on the data, and the list count has a fixed width, so the total grows by
    // exactly 16.
    oneMore.Content.push_back({1719792000, 13, 503, 1});
    EXPECT_EQ(serializer.TrySerialize(oneMore)->size(), replyBytes->size() + 16);
}

// A month record is stored inside the module record but is not a root itself, so the serializer
// refuses it when it is handed over alone. The index check also pins the reply's place in the list
// of supported types.
TEST(DailyChallengeRecords, SupportsTheFourRootsOnly) {
    const auto& serializer = DailyChallengeSerializer();
    EXPECT_EQ(serializer.SupportedTypes().size(), 4u);
    EXPECT_EQ(serializer.SupportedTypes()[1], std::type_index(typeid(DailyChallengeBackendResponseModel)));
    auto unsupported = serializer.TrySerialize(DailyChallengeMonthDataModel{});
    ASSERT_FALSE(unsupported);
    EXPECT_EQ(MessageOf(unsupported.Error().exception),
              "Type 'DailyChallengeMonthDataModel' is not supported by 'DailyChallengeSerializer' facade");
}

// A stored month record with a field this version does not know, between
// its known fields, of every type code the format has.
TEST(DailyChallengeRecords, UnknownStoredFieldsAreSkippedWhateverTheirType) {
    struct Case {
        const char* name;
        // Containers name their element types after their own code: one for an array or list, and
        // two, key then value, for a dictionary.
        Bytes descriptor; // type code and element codes
        // Text and containers begin with a two-byte count, so a reader has to use the descriptor
        // to find where the unknown value ends.
        Bytes value;
    };
    const Case cases[] = {
        {"bool", {200}, {1}},
        {"u8", {201}, {9}},
        {"i16", {202}, {1, 2}},
        {"u16", {203}, {1, 2}},
        {"i32", {204}, {1, 2, 3, 4}},
        {"u32", {205}, {1, 2, 3, 4}},
        {"i64", {206}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"u64", {207}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"text", {208}, {3, 0, 'a', 'b', 'c'}},
        {"array", {209, 205}, {2, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
        {"list", {210, 208}, {1, 0, 2, 0, 'h', 'i'}},
        {"dictionary", {211, 205, 200}, {1, 0, 7, 0, 0, 0, 1}},
        {"float", {213}, {0, 0, 0x80, 0x3F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The month class declares five fields instead of four. The extra one has number 9 and
        // stands between fields 2 and 3, so its descriptor, one to three bytes long, must be
        // stepped over before fields 3 and 4 can be understood.
        Bytes description{2, 4, 1, 205, 2, 205, 3, 200, 4, 211, 205, 3, 3, 5, 1, 205, 2, 200, 9};
        description.insert(description.end(), c.descriptor.begin(), c.descriptor.end());
        description.insert(description.end(), {3, 200, 4, 209, 213});
        // Install date 1, first month date 2, tutorial flag false, then a two-byte count of one
        // month.
        Bytes content{1, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0};
        // The month's key occurs twice: first as the dictionary key, then as the record's own
        // first field.
        content.insert(content.end(),
                       {0x00, 0x1E, 0xE1, 0x65, 0x00, 0x1E, 0xE1, 0x65, 1}); // keys, award received
        content.insert(content.end(), c.value.begin(), c.value.end());
        content.insert(content.end(), {1, 1, 0, 0, 0, 0x80, 0x3F}); // completed, [1.0]
        auto read = DailyChallengeSerializer().TryDeserialize<DailyChallengeModuleDataModel>(
            Container(1, description, 2, content));
        // The message is only built when the read failed, because the streamed part of the
        // assertion runs on failure alone.
        ASSERT_TRUE(read) << MessageOf(read.Error().exception);
        ASSERT_EQ(read->Months.Count(), 1u);
        const DailyChallengeMonthDataModel& month = read->Months.EntryAt(0).second;
        EXPECT_EQ(month.Key, 0x65E11E00u);
        EXPECT_TRUE(month.IsAwardReceived);
        // These last two fields come after the unknown value, so skipping too few or too many
        // bytes would show up here.
        EXPECT_TRUE(month.IsCompletedMonth);
        EXPECT_EQ(month.Days, (Serialization::Array<float>{1.0f}));
    }
}

TEST(DailyChallengeRecords, ReadFailuresNameWhatIsWrong) {
    Bytes otherVersion = GeneratedContainer<DailyChallengeModuleDataModel>::SerializeContainer({});
    // The version is the very first byte, and the expected message repeats the altered value.
    otherVersion[0] = 2;
    auto version = DailyChallengeSerializer().TryDeserialize<DailyChallengeModuleDataModel>(otherVersion);
    ASSERT_FALSE(version);
    EXPECT_EQ(MessageOf(version.Error().exception),
              "[Serializer] Required version not equal to supported. required 2");

    Bytes reply = GeneratedContainer<DailyChallengeBackendResponseModel>::SerializeContainer(SampleReply());
    // Index 52 is the reply's marker: 19 header bytes plus 33 of description.
    reply.at(52) = 5;
    auto marker = DailyChallengeSerializer().TryDeserialize<DailyChallengeBackendResponseModel>(reply);
    ASSERT_FALSE(marker);
    EXPECT_EQ(MessageOf(marker.Error().exception), "DailyChallengeBackendResponseModelGeneratedContainer. "
                                                   "DeserializeContent. wrong marker. has: 5, wait: 101");

    Bytes cut = GeneratedContainer<DailyChallengeBackendResponseModel>::SerializeContainer(SampleReply());
    // The header still declares the full content length while three bytes are gone. Only the
    // failure is checked, not its text.
    cut.resize(cut.size() - 3);
    EXPECT_FALSE(DailyChallengeSerializer().TryDeserialize<DailyChallengeBackendResponseModel>(cut));
}

// A null reply is reported as a failed result naming the missing type, not written as an empty
// one.
TEST(DailyChallengeRecords, BackendRecordWithoutReplyDoesNotWrite) {
    auto written = DailyChallengeSerializer().TrySerialize(DailyChallengeBackendDataModel{});
    ASSERT_FALSE(written);
    EXPECT_EQ(MessageOf(written.Error().exception),
              "[Serializer] Try serialize null object of type 'DailyChallengeBackendResponseModel'");
}

// The added rows reuse month 1714521600 and file 11. Three rows in each list therefore give two
// dictionary entries, and the earlier row wins: the month still leads to file 11, not 99.
TEST(DailyChallengeRecords, PrepareDictionaryKeepsTheFirstOfEqualKeys) {
    DailyChallengeBackendResponseModel reply = SampleReply();
    reply.Content.push_back({1714521600, 99, 599, 5});
    reply.Files.push_back({11, "other", 1, 1});
    reply.PrepareDictionary();
    ASSERT_EQ(reply.ContentDictionary.Count(), 2u);
    EXPECT_EQ(reply.ContentDictionary.At(1714521600).FileId, 11u);
    EXPECT_EQ(reply.FilesDictionary.At(11).Url, "packs/2024-05.cvr");
    // Preparing again must neither add entries nor fail on keys that are already there.
    reply.PrepareDictionary();
    EXPECT_EQ(reply.FilesDictionary.Count(), 2u);
}

// A negative result puts the left side first, so the larger timestamp sorts ahead. The entries
// differ only in that first field.
TEST(DailyChallengeRecords, ContentSortsLaterMonthsFirst) {
    const DailyChallengeBackendContentModel may2024{1714521600};
    const DailyChallengeBackendContentModel june2024{1717200000};
    const DailyChallengeBackendContentModel may2023{1682899200};
    EXPECT_LT(june2024.CompareTo(may2024), 0);
    EXPECT_GT(may2023.CompareTo(may2024), 0);
    EXPECT_EQ(may2024.CompareTo(may2024), 0);
}

TEST(DailyChallengeRecords, FileToUpdateReadsAsText) {
    DailyChallengeCacheManagerFileToUpdateModel update{{11, "packs/a.cvr", 7, 9}, "old/a.cvr", "new/a.cvr"};
    EXPECT_EQ(update.ToString(), "Content: FileId: 11, Url: packs/a.cvr, Crc: 7, UpdatedAt: 9, "
                                 "OriginalPackPath: old/a.cvr, CurrentPackPath: new/a.cvr");
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
