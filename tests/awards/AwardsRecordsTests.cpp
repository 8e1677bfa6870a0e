// The module's containers against bytes derived by hand from the field
// tables (class id, field count, then index and type code of each field).
#include "awards/records/AwardsDataModelsSerializer.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "fakes/RecordingAnalytics.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Awards;
using namespace Corvane::Awards::AwardsSystem::RequestsModels;
using namespace Corvane::Awards::DataModels;
namespace Requests = Corvane::Awards::AwardsSystem::Requests;
namespace Saved = Corvane::Awards::DataModels::AwardsDataModelsSerializer;
using Bytes = std::vector<std::uint8_t>;

// Type codes of the description blocks. Arr and Lst are followed by the code of their element,
// Dict by those of its key and value. A smaller number in a type's place is a class id: `Arr, 9`
// is an array of class 9.
constexpr std::uint8_t Str = 208, Arr = 209, Lst = 210, Dict = 211, Bool = 200, U8 = 201, I16 = 202,
                       U16 = 203, I32 = 204, U32 = 205, I64 = 206, U64 = 207;

// Reads a little-endian number: 0x1B, 0x00 gives 27. The shift binds tighter than the `|`, so only
// the second byte is moved. `at + 1` must lie inside the vector.
std::uint16_t U16At(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The header takes 19 bytes, with the description's length at offset 9. For the empty catalog
// request that length is 8, so the slice covers bytes 19 to 26 and stops before the marker.
Bytes DescriptionOf(const Bytes& container) {
    const std::uint16_t length = U16At(container, 9);
    return {container.begin() + 19, container.begin() + 19 + length};
}

// The sum is 19 bytes of header, 8 of description, 1 marker and 4 of content. The content pointer,
// 27, leads to the marker, while the content length of 4 leaves the marker out.
TEST(AwardsRecords, EmptyCatalogRequestIsTheDerivedThirtyTwoBytes) {
    const Bytes expected = {0x01, // format version
                            0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00,
                            0x08, 0x00,                                     // type, version, 19, 8
                            0x1B, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, // content at 27, 4 bytes
                            0x01, 0x02, 0x01, Arr,  Str,  0x02, Arr,  Str,  // class 1
                            0x01,                                           // marker
                            0x00, 0x00, 0x00, 0x00};                        // two empty arrays
    EXPECT_EQ(Requests::Serialize(AwardsCatalogRequestModel{}), expected);
}

struct DescriptionCase {
    const char* Name;
    Bytes Container;
    Bytes Expected;
};

// The models are empty, yet their descriptions are complete: a block depends on the class and not
// on the data. The root class comes first, followed by the classes it refers to, so the catalog
// response lists 3, 4 and 5. Adding a field to a record changes its field count and its block
// here.
TEST(AwardsRecords, DescriptionBlocksAreTheDerivedBytes) {
    const DescriptionCase cases[] = {
        {"catalog request",
         Requests::Serialize(AwardsCatalogRequestModel{}),
         {1, 2, 1, Arr, Str, 2, Arr, Str}},
        {"catalog response",
         Requests::Serialize(AwardsCatalogResponseModel{}),
         {3, 2, 1, Arr, Str, 2,   Arr, 4,                                                    // class 3
          4, 4, 1, Str, 2,   Arr, U32, 3,   U8, 4,   5,                                      // class 4
          5, 6, 1, U32, 2,   U32, 3,   I16, 4,  Str, 5, Dict, Str, Str, 6, Dict, Str, Str}}, // class 5
        {"user awards response",
         Requests::Serialize(UserAwardsResponseModel{}),
         {6, 2, 1, Arr, 9, 2, I64, 9, 4, 1, U32, 2, Str, 3, U64, 4, Dict, U16, U32}},
        {"claimed awards",
         Requests::Serialize(UserClaimedAwardsModel{}),
         {7, 1, 1, Arr, 11, 11, 3, 1, U32, 2, U64, 3, Dict, U16, U32}},
        {"migration request", Requests::Serialize(AwardsMigrationRequestModel{}), {12, 1, 1, Arr, Str}},
        {"migration response",
         Requests::Serialize(AwardsMigrationResponseModel{}),
         {14, 1, 1, Arr, 13, 13, 2, 1, U32, 2, Str}},
        {"saved state",
         Saved::Serialize(AwardsDataModel{}),
         {1,   9,  1,  Str, 2, I32, 3, Bool, 4, Bool, 5, Bool, 6, Bool, 7, I32,  8,   Lst, 20, 9,
          Lst, 21, 20, 8,   1, U32, 2, I32,  3, I32,  4, U64,  5, Bool, 6, Bool, 7,   I32, 8,  I32,
          21,  7,  1,  U32, 2, I32, 3, I32,  4, U64,  5, Bool, 6, Bool, 7, Dict, U16, U32}},
        {"sync data", Saved::Serialize(AwardsSyncData{}), {2, 2, 1, Dict, U32, U64, 2, Dict, U32, U64}},
    };
    // Read with the same index as `cases`, so a new case needs its length at the same place. The
    // numbers also check the tables above: for the sync data, 2 bytes of class id and count plus
    // two fields of 4 give 10.
    const std::size_t lengths[] = {8, 37, 19, 15, 5, 11, 58, 10};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(cases[i].Expected.size(), lengths[i]);
        EXPECT_EQ(DescriptionOf(cases[i].Container), cases[i].Expected);
        // Content pointer = 19 + description; whole = 20 + description + content.
        const Bytes& c = cases[i].Container;
        // Only the low 16 bits of the pointer and of the content length are read, which is enough
        // for containers this small. The catalog request gives 19 + 8 = 27, and 20 + 8 + 4 = 32
        // for the whole.
        EXPECT_EQ(U16At(c, 11), 19 + lengths[i]);
        EXPECT_EQ(c.size(), 20 + lengths[i] + U16At(c, 15));
    }
}

// The fields take 4 + 4 + 4 + 8 + 1 + 1 + 4 + 4 = 30 bytes. The id and the time have a different
// value in each byte, so a wrong byte order would show.
TEST(AwardsRecords, CupContentIsThirtyBytes) {
    AwardsDataModel model;
    auto cup = std::make_shared<AwardChallengeModel>();
    cup->AwardIdField = 0x01020304;
    cup->AwardTypeField = AwardType::Challenge;
    cup->AwardStateField = AwardState::Accepted;
    cup->ReceivedTimestampField = 0x1122334455667788;
    cup->IsWatchedField = true;
    cup->RequiredValue = 31;
    cup->CurrentValue = 30;
    model.ChallengeModels.push_back(cup);
    const Bytes empty = Saved::Serialize(AwardsDataModel{});
    const Bytes one = Saved::Serialize(model);
    // The empty state already describes the cup's class and holds the list's count, so one cup
    // adds its own fields and nothing else.
    ASSERT_EQ(one.size(), empty.size() + 30);
    // The list's count, then the cup's fields in index order.
    const Bytes cupBytes = {0x04, 0x03, 0x02, 0x01, 0x01, 0,    0,    0,  0x04, 0, 0, 0,  0x88, 0x77, 0x66,
                            0x55, 0x44, 0x33, 0x22, 0x11, 0x01, 0x00, 31, 0,    0, 0, 30, 0,    0,    0};
    // The last two bytes of the container are the count of the empty event list, so the cup's 30
    // bytes end just before them.
    EXPECT_EQ(Bytes(one.end() - 32, one.end() - 2), cupBytes);
}

// The size is 20 + 58 bytes of description + 23 of content. The content holds the version as a
// two-byte length and 5 characters, 4 bytes of options, 4 flags, 4 bytes for the unwatched total
// and two list counts of 2 bytes. The last two of the four flags are the ones set here.
TEST(AwardsRecords, FreshMigratedStateIsTheDerived101Bytes) {
    AwardsDataModel model;
    model.VersionStr = "2.2.0";
    model.OptionsField = ActiveOptions::Events;
    model.IsDataMigratedFromLegacy = true;
    model.IsDataMigratedToAwardsApi = true;
    const Bytes bytes = Saved::Serialize(model);
    ASSERT_EQ(bytes.size(), 101U);
    const Bytes tail = {0x05, 0x00, 0x32, 0x2E, 0x32, 0x2E, 0x30, 0x02, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(bytes.end() - 23, bytes.end()), tail);
    EXPECT_EQ(bytes[bytes.size() - 24], 0x01); // the marker
}

// `record` is there only to let the compiler deduce T; the caller does the serializing. A failed
// read is noted without ending the test and gives a default record, which is why callers check the
// size before they index an array.
template <class T> T RoundTrip(const T& record, const Bytes& bytes) {
    (void)record;
    auto read = Requests::TryDeserialize<T>(bytes);
    EXPECT_TRUE(read.has_value());
    return read.value_or(T{});
}

// Within a record most values differ from each other, so fields that were swapped or read at the
// wrong width do not compare equal. Negative numbers stand in the signed fields: -2 for the weight
// and -5 for the timestamp.
TEST(AwardsRecords, EveryContainerRoundTripsWithEveryFieldFilled) {
    AwardsCatalogRequestModel request{{"a", "b"}, {"c"}};
    auto readRequest = RoundTrip(request, Requests::Serialize(request));
    EXPECT_EQ(readRequest.ab, request.ab);
    EXPECT_EQ(readRequest.content, request.content);

    AwardsCatalogResponseAwardModel entry{
        "res/path",
        {7, 9},
        3,
        {77, 5, -2, "dc", {{"title", "March"}}, {{"dc_month", "3"}, {"dc_year", "2023"}}}};
    AwardsCatalogResponseModel catalog{{"https://cdn"}, {entry}};
    auto readCatalog = RoundTrip(catalog, Requests::Serialize(catalog));
    EXPECT_EQ(readCatalog.cdn, catalog.cdn);
    ASSERT_EQ(readCatalog.content.size(), 1U);
    const auto& e = readCatalog.content[0];
    EXPECT_EQ(e.res, "res/path");
    EXPECT_EQ(e.crc, entry.crc);
    EXPECT_EQ(e.version, 3);
    EXPECT_EQ(e.meta.award_id, 77U);
    EXPECT_EQ(e.meta.set_id, 5U);
    EXPECT_EQ(e.meta.weight, -2);
    EXPECT_EQ(e.meta.type, "dc");
    EXPECT_EQ(e.meta.localization, entry.meta.localization);
    EXPECT_EQ(e.meta.uiParams, entry.meta.uiParams);

    UserAwardsResponseModel user{{{12, "liveops", 1700000000, {{1, 100}, {2, 3}}}}, -5};
    auto readUser = RoundTrip(user, Requests::Serialize(user));
    ASSERT_EQ(readUser.awards.size(), 1U);
    EXPECT_EQ(readUser.awards[0].id, 12U);
    EXPECT_EQ(readUser.awards[0].type, "liveops");
    EXPECT_EQ(readUser.awards[0].obtained_at, 1700000000U);
    EXPECT_EQ(readUser.awards[0].additional_params, user.awards[0].additional_params);
    EXPECT_EQ(readUser.timestamp, -5);

    UserClaimedAwardsModel claimed{{{12, 99, {{1, 200}}}}};
    auto readClaimed = RoundTrip(claimed, Requests::Serialize(claimed));
    ASSERT_EQ(readClaimed.awards.size(), 1U);
    EXPECT_EQ(readClaimed.awards[0].id, 12U);
    EXPECT_EQ(readClaimed.awards[0].obtained_at, 99U);
    EXPECT_EQ(readClaimed.awards[0].additional_params, claimed.awards[0].additional_params);

    AwardsMigrationRequestModel migrate{{"e1", "0323"}};
    EXPECT_EQ(RoundTrip(migrate, Requests::Serialize(migrate)).legacy_awards_ids, migrate.legacy_awards_ids);

    AwardsMigrationResponseModel answer{{{77, "e1"}}};
    auto readAnswer = RoundTrip(answer, Requests::Serialize(answer));
    ASSERT_EQ(readAnswer.awards.size(), 1U);
    EXPECT_EQ(readAnswer.awards[0].award_id, 77U);
    EXPECT_EQ(readAnswer.awards[0].legacy_award_id, "e1");

    AwardsDataModel state;
    state.VersionStr = "1.6.0";
    // Two options are joined, so the field has to survive as a set of bits and not just as one
    // named value.
    state.OptionsField = ActiveOptions::Challenges | ActiveOptions::Events;
    state.IsChallengesMigrated = state.IsEventsMigrated = state.IsDataMigratedFromLegacy =
        state.IsDataMigratedToAwardsApi = true;
    state.TotalUnwatched = 4;
    auto cup = std::make_shared<AwardChallengeModel>();
    cup->AwardIdField = 5;
    cup->AwardTypeField = AwardType::Challenge;
    cup->AwardStateField = AwardState::Locked;
    cup->ReceivedTimestampField = 123;
    cup->IsWatchedField = cup->IsSyncRequiredField = true;
    cup->RequiredValue = 31;
    cup->CurrentValue = 2;
    auto trophy = std::make_shared<AwardEventModel>();
    trophy->AwardIdField = 6;
    trophy->AwardTypeField = AwardType::Event;
    trophy->AwardStateField = AwardState::Accepted;
    trophy->ReceivedTimestampField = 456;
    trophy->IsWatchedField = trophy->IsSyncRequiredField = true;
    trophy->AdditionalParams = {{1, 100}, {2, 3}};
    state.ChallengeModels.push_back(cup);
    state.EventModels.push_back(trophy);
    // The saved records have a serializer of their own, so they do not go through RoundTrip, which
    // reads with the one for requests.
    auto readState = Saved::TryDeserialize<AwardsDataModel>(Saved::Serialize(state));
    ASSERT_TRUE(readState);
    // Comparing the bytes covers each field that is written, including those of the shared award
    // models. A field dropped on writing would still compare equal, so some values are also
    // checked directly below.
    EXPECT_EQ(Saved::Serialize(*readState), Saved::Serialize(state));
    ASSERT_EQ(readState->ChallengeModels.size(), 1U);
    EXPECT_EQ(readState->ChallengeModels[0]->CurrentValue, 2);
    EXPECT_EQ(readState->ChallengeModels[0]->State(), AwardState::Locked);
    EXPECT_EQ(readState->EventModels[0]->AdditionalParams, trophy->AdditionalParams);

    // The two dictionaries have the same types but different entries, so reading one into the
    // other would fail.
    AwardsSyncData sync{{{5, 123}}, {{6, 456}}};
    auto readSync = Saved::TryDeserialize<AwardsSyncData>(Saved::Serialize(sync));
    ASSERT_TRUE(readSync);
    EXPECT_EQ(readSync->ChallengeAwardsDict, sync.ChallengeAwardsDict);
    EXPECT_EQ(readSync->EventAwardsDict, sync.EventAwardsDict);
}

TEST(AwardsRecords, EmptyCollectionsAndMissingIndexesReadAsEmptyOrZero) {
    auto read =
        Requests::TryDeserialize<UserAwardsResponseModel>(Requests::Serialize(UserAwardsResponseModel{}));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->awards.empty());

    AwardsCatalogResponseAwardModel entry;
    entry.crc = {42};
    EXPECT_EQ(entry.GetCrc(0), 42U);
    // An index past the end gives 0 instead of an error, so a caller cannot tell a missing
    // checksum from one that is 0.
    EXPECT_EQ(entry.GetCrc(1), 0U);
    EXPECT_EQ(AwardsCatalogResponseAwardModel{}.GetCrc(0), 0U);
}

// The empty dictionary is not left out: its count of 0 is still written, because the content holds
// values without their indexes and the reader expects one for each described field.
TEST(AwardsRecords, MonthCupIsPostedWithNoAdditionalParams) {
    const Bytes bytes = Requests::Serialize(UserClaimedAwardsModel{{{3, 10, {}}}});
    // ... count 1, id, obtained_at, then count 0 of the dictionary.
    const Bytes tail = {0x01, 0x00, 0x03, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00};
    // The 16 bytes are 2 for the count, 4 for the id, 8 for the time and 2 for the dictionary's
    // count.
    EXPECT_EQ(Bytes(bytes.end() - 16, bytes.end()), tail);
}

// A reader can meet a field it does not know, and the description lets it pass over the value: Str
// means a two-byte length and that many bytes, here 2 and "hi".
TEST(AwardsRecords, FieldOfUnknownIndexIsSkippedByItsType) {
    // The lengths must agree with the bytes: the description is 9 bytes for class 6 and 12 for
    // class 9, the content starts at 19 + 21 = 40 (0x28), and it takes 2 + 8 + 4 = 14 bytes.
    const Bytes bytes = {
        0x01, 0x03, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x15, 0x00, // description of 21
        0x28, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 6,    3,    1,    Arr,
        9,    2,    I64,  3,    Str, // class 6 with field 3
        9,    4,    1,    U32,  2,    Str,  3,    U64,  4,    Dict, U16,  U32,
        6,                                           // marker
        0x00, 0x00,                                  // no awards
        0x2A, 0,    0,    0,    0,    0,    0,    0, // timestamp 42
        0x02, 0x00, 'h',  'i'};                      // the unknown field
    auto read = Requests::TryDeserialize<UserAwardsResponseModel>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->timestamp, 42);
    EXPECT_TRUE(read->awards.empty());
}

// One damaged byte: `At` is its offset in the container, `Byte` the value put there, and `Message`
// a part of the text that the report must contain.
struct BadContainerCase {
    const char* Name;
    std::size_t At;
    std::uint8_t Byte;
    const char* Message;
};

// Offset 27 is the marker only because the catalog request's description is 8 bytes long (19 + 8).
// If that class gains a field, the offset has to move with it.
TEST(AwardsRecords, BadContainersAreReportedAndGiveNothing) {
    const BadContainerCase cases[] = {
        {"version byte", 0, 2, "[Serializer] Required version not equal to supported. required 2"},
        {"marker", 27, 2,
         "AwardsCatalogRequestModelGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1"},
    };
    for (const BadContainerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Corvane::Fakes::ScopedRecordingAnalytics analytics;
        Bytes bytes = Requests::Serialize(AwardsCatalogRequestModel{});
        // The rest of the container stays valid, so the failure can come only from this byte.
        bytes[c.At] = c.Byte;
        EXPECT_FALSE(Requests::TryDeserialize<AwardsCatalogRequestModel>(bytes));
        const auto events = analytics->EventsNamed("game_handled_exception");
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0].Param("reason"), "serialize_error");
        // The text is searched for inside the parameter, so the report may hold more around it. A
        // report without the parameter fails the check too.
        EXPECT_NE(events[0].Param("object").value_or("").find(c.Message), std::string::npos)
            << events[0].Param("object").value_or("");
    }
}

} // namespace

namespace {

// The counterpart of the unknown field above: a plain type can be skipped by its code alone, but a
// class needs its own field list. The container holds one award, so the reader has to look up
// class 9. The lengths themselves are right, 7 for the description and 10 for the content, which
// leaves the missing class as the cause.
TEST(AwardsRecords, ClassMissingFromTheDescriptionFailsTheRead) {
    // Class 6 names awards of class 9, which the description leaves out:
    // the award's bytes cannot be stepped over.
    const Bytes bytes = {0x01, 0x03, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x07, 0x00, 0x1A, 0x00,
                         0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 6,    2,    1,    Arr,  9,    2,    I64,
                         6,    0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x2A, 0,    0,    0};
    const Corvane::Fakes::ScopedRecordingAnalytics analytics;
    // The whole read gives nothing, even though the root class is described in full.
    EXPECT_FALSE(Requests::TryDeserialize<UserAwardsResponseModel>(bytes));
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].Param("object").value_or("").find(
                  "Can't find deserialization description for type 'UserAwardsResponseAwardModel'"),
              std::string::npos)
        << reports[0].Param("object").value_or("");
}

// A null entry neither fails the write nor drops out of the list. It takes the place of one award
// with default values, so the list's count still matches the bytes that follow.
TEST(AwardsRecords, NullAwardIsReportedAndWrittenAsADefaultOne) {
    AwardsDataModel withNull;
    withNull.EventModels.push_back(nullptr);
    AwardsDataModel withDefault;
    withDefault.EventModels.push_back(std::make_shared<AwardEventModel>());
    // Installed before either state is serialized, so the report made while writing the null entry
    // is caught.
    const Corvane::Fakes::ScopedRecordingAnalytics analytics;
    EXPECT_EQ(Saved::Serialize(withNull), Saved::Serialize(withDefault));
    const auto reports = analytics->EventsNamed("game_handled_exception");
    // Asks for at least one report, not for an exact number; only the first is looked at.
    ASSERT_FALSE(reports.empty());
    // `rfind` with position 0 can match only at the start, so this tests that the source begins
    // with the text. Here the message stands in `source`, while the read failures above carry
    // theirs in `object`.
    EXPECT_EQ(
        reports[0].Param("source").value_or("").rfind("[VaneSerializer] NullRef type: AwardEventModel", 0),
        0U)
        << reports[0].Param("source").value_or("");
}

} // namespace
