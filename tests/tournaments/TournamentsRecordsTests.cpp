// The module's containers byte for byte, their readers on old, newer and
// broken bytes, and the round trip of every record.

#include "TournamentsTestSupport.h"
#include "fakes/RecordingAnalytics.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

namespace Facade = TournamentsSerializerFacade;

// Expected bytes, derived by hand from the format: version, header
// (payload type, payload version, description pointer and length, content
// pointer and length), descriptions, root marker, content.
struct GoldenCase {
    // Write is a function so that each record is serialized inside the loop, next to the
    // comparison its name labels.
    const char* Name;
    std::function<Bytes()> Write;
    Bytes Expected;
};

TEST(TournamentsContainers, WriteTheGoldenBytes) {
    const std::vector<GoldenCase> cases = {
        {"ui data, banner shown",
         [] {
             return Facade::Serialize(TournamentsUiData{true, false});
         },
         {0x01, 0x08, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x06, 0x00, 0x19, 0x00, 0x00,
          0x00, 0x02, 0x00, 0x00, 0x00, 0x08, 0x02, 0x01, 0xC8, 0x02, 0xC8, 0x08, 0x01, 0x00}},
        {"last request 3, -1, empty state",
         [] {
             return Facade::Serialize(LastRequestData{3, -1, ""});
         },
         {0x01, 0x03, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x08, 0x00, 0x1B, 0x00,
          0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x03, 0x03, 0x01, 0xCC, 0x02, 0xCC, 0x03,
          0xD0, 0x03, 0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {"request, unchanged values, no games",
         [] {
             // The payload type in the header and the root marker need not be equal: here they are
             // 0x16 and 0x17. Code that looks for the root class has to use the marker.
             return Facade::Serialize(TournamentsRequestData{-100, -100, {}});
         },
         {0x01, 0x16, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x22, 0x00, 0x00, 0x00,
          0x0A, 0x00, 0x00, 0x00, 0x17, 0x03, 0x01, 0xCC, 0x02, 0xCC, 0x03, 0xD1, 0x0A, 0x0A, 0x02,
          0x01, 0xCE, 0x02, 0xCC, 0x17, 0x9C, 0xFF, 0xFF, 0xFF, 0x9C, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Write(), c.Expected) << c.Name;
    }
}

// Header values and sizes of every container: description length, content
// pointer and content bytes (texts of known UTF-8 lengths).
struct HeaderCase {
    // The expected values depend on one another. The content pointer is 19 plus the description
    // length and leads to the root marker, which the content size leaves out. For the persistent
    // record that gives 19 + 6 = 25, and 20 + 6 + 8 = 34 bytes in all.
    const char* Name;
    std::function<Bytes()> Write;
    std::uint16_t PayloadType;
    std::uint16_t DescriptionLength;
    std::uint32_t ContentPointer;
    std::uint32_t ContentBytes;
};

TEST(TournamentsContainers, HeadersAndSizesFollowTheTables) {
    TournamentsSavedGameResultsData results;
    // The list costs a two-byte count plus its games. A game is 8 bytes of id, a text with a
    // two-byte length, and 13 bytes of game info: 8 + 3 + 13 = 24 for the first and 8 + 5 + 13 =
    // 26 for the second. The null info of the second takes the same 13 bytes as a default one.
    results.GameResults.push_back({1, "a", std::make_shared<SavedGameInfoData>()});
    results.GameResults.push_back({2, "bcd", nullptr});
    TournamentsEventProgressData progress;
    // The sizes behind the expected sum: 21 bytes for the plain fields, counts and text lengths, 8
    // for two ranks, 4 for one score, 7 for the pair "k" and "vv" with their lengths (3 + 4), and
    // 2 for "t1".
    progress.SeenPlayerRanks = {1, 2};
    progress.SeenPlayerScores = {3};
    progress.CustomValues["k"] = "vv";
    progress.TournamentId = "t1";
    TournamentsResponseData oneTournament;
    // With 0 the tournament has no rows, so its row array is just a two-byte count. The
    // stand-alone case further down uses 1 and adds 29 fixed bytes and 10 bytes of text for its
    // row.
    const auto tournament = FullTournament(0);
    oneTournament.SetTournament(&tournament);

    const std::vector<HeaderCase> cases = {
        {"persistent",
         [] {
             return Facade::Serialize(CommonPersistentData{"2.4.0", true});
         },
         1, 6, 25, 3 + 5},
        {"cached resources",
         [] {
             return Facade::Serialize(CachedResourcesData{"1.2", {"ab", "cde"}});
         },
         2, 7, 26, 4 + 3 + 4 + 5},
        {"last request",
         [] {
             return Facade::Serialize(LastRequestData{1, 2, "xyz"});
         },
         3, 8, 27, 10 + 3},
        {"user token", [] { return Facade::Serialize(UserTokenData{"tok1"}); }, 4, 4, 23, 2 + 4},
        {"saved game info", [] { return Facade::Serialize(SavedGameInfoData{}); }, 6, 12, 31, 13},
        {"saved game results", [&] { return Facade::Serialize(results); }, 7, 25, 44, 2 + 24 + 26},
        {"ui data", [] { return Facade::Serialize(TournamentsUiData{}); }, 8, 6, 25, 2},
        {"tournament info", [] { return Facade::Serialize(ApiMigration::TournamentInfoData{"id-9"}); }, 16, 4,
         23, 6},
        {"migration",
         [] {
             return Facade::Serialize(ApiMigration::TournamentsMigrationData{true, true});
         },
         17, 6, 25, 2},
        {"events progress", [&] { return Facade::Serialize(progress); }, 18, 28, 47, 21 + 8 + 4 + 7 + 2},
        {"edm",
         [] {
             return Facade::Serialize(TournamentsEdmData{.WidgetSecondRowTotalCustomKey = "a",
                                                         .WidgetSecondRowMaxCustomKey = "bc"});
         },
         26, 18, 37, 10 + 1 + 2},
        {"request, one game",
         [] {
             return Facade::Serialize(TournamentsRequestData{1, 2, {{5, 6}}});
         },
         22, 15, 34, 10 + 12},
        {"reply, no tournament", [] { return Facade::Serialize(TournamentsResponseData::Empty()); }, 9, 116,
         135, 4},
        // 12 fixed + texts "t-1" and "active" + four arrays; the info 19 +
        // texts and one trophy (8 + 2 + 9 + 2 + 4) and one avatar (16 + 2 + 11).
        {"reply, one tournament", [&] { return Facade::Serialize(oneTournament); }, 9, 116, 135,
         2 + 2 +
             (12 + 5 + 8 + (2 + 19 + 12 + 11 + (2 + 8 + 11 + 6) + (2 + 16 + 13)) + 2 +
              (2 + 13 + 10 + 11 + 8) + (2 + 16 + 13))},
        {"tournament alone", [&] { return Facade::Serialize(FullTournament(1)); }, 5, 108, 127,
         12 + 5 + 8 + (2 + 19 + 12 + 11 + (2 + 8 + 11 + 6) + (2 + 16 + 13)) + (2 + 29 + 10) +
             (2 + 13 + 10 + 11 + 8) + (2 + 16 + 13)},
    };
    for (const auto& c : cases) {
        const Bytes bytes = c.Write();
        // The checks below read at fixed offsets up to byte 18, so a shorter container has to stop
        // the test here.
        ASSERT_GE(bytes.size(), 20u) << c.Name;
        EXPECT_EQ(U16At(bytes, 1), c.PayloadType) << c.Name;
        EXPECT_EQ(U16At(bytes, 3), 1) << c.Name;
        // The descriptions start right behind the header, which is 19 bytes long.
        EXPECT_EQ(U32At(bytes, 5), 19u) << c.Name;
        EXPECT_EQ(U16At(bytes, 9), c.DescriptionLength) << c.Name;
        EXPECT_EQ(U32At(bytes, 11), c.ContentPointer) << c.Name;
        EXPECT_EQ(U32At(bytes, 15), c.ContentBytes) << c.Name;
        // The 20 is the header plus the single byte of the root marker. The equality also shows
        // that nothing follows the content.
        EXPECT_EQ(bytes.size(), 20u + c.DescriptionLength + c.ContentBytes) << c.Name;
    }
}

TEST(TournamentsContainers, DescriptionsAreTheWireOnes) {
    // An empty reply is enough: the descriptions come from the record's type and not from its
    // data, so the nested classes are all listed although there is no tournament.
    const Bytes reply = Facade::Serialize(TournamentsResponseData::Empty());
    // The header test puts this block at 19 with a length of 116, so it ends at 135, where the
    // root marker stands.
    const Bytes description(reply.begin() + 19, reply.begin() + 135);
    const Bytes expected = {9,   2,   1, 209, 5,  2,   209, 5, // reply
                            5,   9,   1, 208, 2,  208, 3,   204, 4,  204, 5,   204, 6, 209, 14, 7,
                            209, 15,  8, 209, 12, 9,   209, 25,  14, 9,   1,   208, 2, 208, 3,  200,
                            4,   206, 5, 206, 6,  200, 7,   209, 11, 8,   209, 24,  9, 200, 11, 4,
                            1,   205, 2, 208, 3,  208, 4,   204,                                     // trophy
                            24,  5,   1, 205, 2,  208, 3,   204, 4,  204, 5,   204,                  // avatar
                            15,  7,   1, 208, 2,  200, 3,   204, 4,  206, 5,   204, 6, 206, 7,  205, // row
                            12,  6,   1, 208, 2,  205, 3,   208, 4,  208, 5,   200, 6, 206, // achievement
                            25,  4,   1, 205, 2,  208, 3,   206, 4,  204};                  // won avatar
    EXPECT_EQ(description, expected);
    const Bytes progress = Facade::Serialize(TournamentsEventProgressData{});
    EXPECT_EQ(Bytes(progress.begin() + 19, progress.begin() + 47),
              (Bytes{18, 11,  1, 210, 204, 2,   210, 204, 3,  200, 4,   200, 5,  204,
                     6,  204, 7, 200, 8,   200, 9,   200, 10, 211, 208, 208, 11, 208}));
    // Nested classes follow the root in the order they are first reached: the results (7), a game
    // (13), its info (6) and the request's game (10).
    const Bytes results = Facade::Serialize(TournamentsSavedGameResultsData{});
    EXPECT_EQ(
        Bytes(results.begin() + 19, results.begin() + 44),
        (Bytes{7, 1, 1, 210, 13, 13, 3, 1, 206, 2, 208, 3, 6, 6, 2, 1, 10, 2, 200, 10, 2, 1, 206, 2, 204}));
}

// Reading can fail on two levels, an error or a success that holds no record, so both are ruled
// out before the record is used. The assertions leave only this helper, so the other records are
// still tried after a failure.
template <class T> void ExpectRoundTrip(const T& record, const char* name) {
    const auto read = Facade::TryDeserialize<T>(Facade::Serialize(record));
    ASSERT_TRUE(read) << name;
    ASSERT_TRUE(*read) << name;
    EXPECT_EQ(**read, record) << name;
}

TEST(TournamentsContainers, EveryRecordRoundTripsWithEachFieldSet) {
    ExpectRoundTrip(CommonPersistentData{"2.4.0", true}, "persistent");
    ExpectRoundTrip(CachedResourcesData{"7.1", {"a", "b"}}, "cached");
    ExpectRoundTrip(LastRequestData{-12, 3, "state"}, "last request");
    ExpectRoundTrip(UserTokenData{"token"}, "token");
    // The reader makes a new game object, so this passes only if equality compares what the
    // pointers lead to and not the addresses.
    ExpectRoundTrip(
        SavedGameInfoData{std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{9, 8}),
                          true},
        "game info");
    TournamentsSavedGameResultsData results;
    results.GameResults.push_back(
        {42, "tok",
         std::make_shared<SavedGameInfoData>(SavedGameInfoData{
             std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{5, 0}), false})});
    ExpectRoundTrip(results, "results");
    ExpectRoundTrip(TournamentsUiData{true, true}, "ui");
    ExpectRoundTrip(ApiMigration::TournamentInfoData{"old"}, "info");
    ExpectRoundTrip(ApiMigration::TournamentsMigrationData{true, true}, "migration");
    // The two lists and the two numbers hold different values, so fields swapped between writer
    // and reader would show.
    TournamentsEventProgressData progress{{1, -1}, {4, 5}, true, true, 3, 40, true, true, true, {}, "t-9"};
    progress.CustomValues["IsParticipant"] = "True";
    ExpectRoundTrip(progress, "progress");
    ExpectRoundTrip(TournamentsEdmData{true, true, true, true, true, true, "a", "b"}, "edm");
    ExpectRoundTrip(TournamentsRequestData{3, 4, {{10, 20}, {11, 0}}}, "request");
    TournamentsResponseData reply;
    const auto current = FullTournament(3);
    auto result = FullTournament(1);
    // The result differs from the current tournament in status and number of rows. Exchanging the
    // two arrays of the reply would therefore fail the comparison.
    result.Status = "finished";
    reply.SetTournament(&current);
    reply.SetTournamentResult(&result);
    ExpectRoundTrip(reply, "reply");
    ExpectRoundTrip(FullTournament(2), "tournament");
}

TEST(TournamentsContainers, ANullNestedRecordIsWrittenAsADefaultOne) {
    Fakes::ScopedRecordingAnalytics analytics;
    TournamentsSavedGameResultsData results;
    // The format has no mark for null, so a reader can't tell a missing record from a default one.
    // Code that cares has to ask IsValid(), which is false for this game although its id and token
    // are set.
    results.GameResults.push_back({1, "tok", nullptr});
    const auto read = Facade::TryDeserialize<TournamentsSavedGameResultsData>(Facade::Serialize(results));
    ASSERT_TRUE(read && *read);
    const auto& game = (*read)->GameResults.at(0);
    ASSERT_NE(game.Result, nullptr);
    // The default is filled in on the next level too: the info itself was null, yet it comes back
    // with a game object whose time is 0.
    ASSERT_NE(game.Result->GameInfo, nullptr);
    EXPECT_EQ(game.Result->GameInfo->Time, 0);
    EXPECT_FALSE(game.IsValid());
}

TEST(TournamentsReaders, ReadFieldsByTheStoredDescription) {
    // No index 2: the score group keeps the constructor's -1.
    const Bytes withoutScoreGroup =
        Container(3, {0x03, 0x02, 0x01, 0xCC, 0x03, 0xD0}, 3, {0x05, 0, 0, 0, 0x02, 0x00, 'o', 'k'});
    auto read = Facade::TryDeserialize<LastRequestData>(withoutScoreGroup);
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(**read, (LastRequestData{5, -1, "ok"}));

    // An unknown index 4 (a text) is skipped by its descriptor.
    const Bytes withExtra = Container(3, {0x03, 0x04, 0x01, 0xCC, 0x02, 0xCC, 0x03, 0xD0, 0x04, 0xD0}, 3,
                                      {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0x03, 0x00, 'x', 'y', 'z'});
    read = Facade::TryDeserialize<LastRequestData>(withExtra);
    ASSERT_TRUE(read && *read);
    // The state really is empty here. The "xyz" that follows belongs to the unknown field and must
    // not end up in it.
    EXPECT_EQ(**read, (LastRequestData{1, 2, ""}));
}

// The container as a newer writer would make it: the root class gains field
// 99 (an int), written after the others.
Bytes WithExtraRootField(Bytes bytes, std::size_t rootDescriptionLength) {
    // The root class is described first, so its entry runs from 19 to here, and any nested classes
    // follow. The length passed in must be that of the root alone. Using the whole block would put
    // the new field into the last nested class.
    const std::size_t end = 19 + rootDescriptionLength;
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(end), {99, 204});
    // Byte 19 is the root's class id and byte 20 its number of fields.
    bytes[20] += 1;
    // The header must agree with the longer data: two more bytes of description push the content
    // back by two, and the int adds four to the content. For the last request the description
    // grows from 8 to 10, the pointer from 27 to 29 and the content by 4.
    PutU16(bytes, 9, static_cast<std::uint16_t>(U16At(bytes, 9) + 2));
    PutU32(bytes, 11, U32At(bytes, 11) + 2);
    PutU32(bytes, 15, U32At(bytes, 15) + 4);
    // The root's fields are written in the order they are described, so the value of the last one
    // belongs at the very end.
    bytes.insert(bytes.end(), {1, 2, 3, 4});
    return bytes;
}

// The extra field must change nothing: the record read back has to equal the one written without
// it.
template <class T>
void ExpectExtraFieldSkipped(const T& record, std::size_t rootDescriptionLength, const char* name) {
    const auto read =
        Facade::TryDeserialize<T>(WithExtraRootField(Facade::Serialize(record), rootDescriptionLength));
    ASSERT_TRUE(read) << name;
    ASSERT_TRUE(*read) << name;
    EXPECT_EQ(**read, record) << name;
}

TEST(TournamentsReaders, SkipAnUnknownFieldInEveryRootClass) {
    TournamentsResponseData reply;
    const auto tournament = FullTournament(2);
    reply.SetTournament(&tournament);
    TournamentsEventProgressData progress{{1}, {2}, true, false, 3, 4, true, false, true, {}, "t"};
    // The number is the length of the root class's own description. It equals the full block only
    // where no class is nested: the reply passes 8 of its 116 bytes and the request 9 of 15.
    ExpectExtraFieldSkipped(CommonPersistentData{"2.4.0", true}, 6, "persistent");
    ExpectExtraFieldSkipped(CachedResourcesData{"1", {"a"}}, 7, "cached");
    ExpectExtraFieldSkipped(LastRequestData{1, 2, "s"}, 8, "last request");
    ExpectExtraFieldSkipped(UserTokenData{"t"}, 4, "token");
    // A game object is supplied because a null one would come back as a default object and not as
    // the null that was written.
    ExpectExtraFieldSkipped(SavedGameInfoData{std::make_shared<TournamentsRequestGameData>(), true}, 6,
                            "game info");
    ExpectExtraFieldSkipped(TournamentsSavedGameResultsData{}, 5, "results");
    ExpectExtraFieldSkipped(TournamentsUiData{true, true}, 6, "ui");
    ExpectExtraFieldSkipped(ApiMigration::TournamentInfoData{"i"}, 4, "info");
    ExpectExtraFieldSkipped(ApiMigration::TournamentsMigrationData{true, false}, 6, "migration");
    ExpectExtraFieldSkipped(progress, 28, "progress");
    ExpectExtraFieldSkipped(TournamentsEdmData{true, false, true, false, true, false, "a", "b"}, 18, "edm");
    ExpectExtraFieldSkipped(TournamentsRequestData{1, 2, {{3, 4}}}, 9, "request");
    ExpectExtraFieldSkipped(reply, 8, "reply");
    ExpectExtraFieldSkipped(FullTournament(1), 24, "tournament");
}

TEST(TournamentsReaders, TakeTheFirstOfTwoTournaments) {
    TournamentsResponseData reply;
    // The array is filled directly, since the setter takes a single tournament while the format
    // allows several.
    reply.TournamentOptionalField = {FullTournament(1), FullTournament(1)};
    // The two are otherwise alike, so only the id shows which one was returned.
    reply.TournamentOptionalField[1].Uuid = "second";
    const auto read = Facade::TryDeserialize<TournamentsResponseData>(Facade::Serialize(reply));
    ASSERT_TRUE(read && *read);
    ASSERT_NE((*read)->Tournament(), nullptr);
    EXPECT_EQ((*read)->Tournament()->Uuid, "t-1");
    EXPECT_EQ(TournamentsResponseData::Empty().Tournament(), nullptr);
}

TEST(TournamentsReaders, ADescriptionWithoutTheRootClassIsNoRecord) {
    Fakes::ScopedRecordingAnalytics analytics;
    // The header and the root marker both say class 3, but the description lists only class 4. The
    // reader then has nothing to build the record from.
    const Bytes onlyTokenClass = Container(3, {0x04, 0x01, 0x01, 0xD0}, 3, {0x00, 0x00});
    const auto read = Facade::TryDeserialize<LastRequestData>(onlyTokenClass);
    ASSERT_TRUE(read);
    // The read counts as successful and yields null, and no exception is reported. A caller that
    // checks only the outer result would go on to use a null pointer.
    EXPECT_EQ(*read, nullptr);
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
}

TEST(TournamentsReaders, NameWhatIsWrong) {
    Bytes reply = Facade::Serialize(TournamentsResponseData::Empty());
    Bytes version2 = reply;
    // The container version is the very first byte and is checked before the content, so the
    // message names the version found.
    version2[0] = 2;
    EXPECT_EQ(ReadError<TournamentsResponseData>(version2),
              "[Serializer] Required version not equal to supported. required 2");
    Bytes marker = reply;
    // The marker stands at 19 + 116 = 135, right behind the descriptions. Replacing its 9 with 7
    // leaves the rest of the reply intact, so only the marker can be blamed.
    marker[135] = 7;
    EXPECT_EQ(ReadError<TournamentsResponseData>(marker),
              "TournamentsResponseDataGeneratedContainer. DeserializeContent. wrong marker. has: 7, wait: 9");
    // The recorder starts only after the two ReadError calls, so an event found below comes from
    // TryDeserialize. It reports the failure through analytics and returns an empty result instead
    // of throwing.
    Fakes::ScopedRecordingAnalytics analytics;
    EXPECT_FALSE(Facade::TryDeserialize<TournamentsResponseData>(marker));
    EXPECT_FALSE(analytics->EventsNamed("game_handled_exception").empty());
}

// Broken replies fail cleanly: no throw, no read past the bytes, the
// format's depth and value limits holding.
TEST(TournamentsReaders, RefuseBrokenReplies) {
    Fakes::ScopedRecordingAnalytics analytics;
    TournamentsResponseData reply;
    const auto tournament = FullTournament(3);
    reply.SetTournament(&tournament);
    const Bytes full = Facade::Serialize(reply);
    // Tries each possible cut, from no bytes at all to a reply that lacks just its last byte. A
    // truncated reply must never pass as a shorter valid one.
    for (std::size_t size = 0; size < full.size(); ++size) {
        EXPECT_FALSE(
            Facade::TryDeserialize<TournamentsResponseData>(Bytes(full.begin(), full.begin() + size)))
            << "cut at " << size;
    }
    // The tournament's id claims more bytes than follow.
    Bytes longText = full;
    // The content starts at 136, behind the marker. The tournament array's two-byte count comes
    // first, so the length of the first id is at 138.
    const std::size_t uuidCount = 136 + 2;
    // Makes sure the offset still hits that length, 3 for "t-1". If the layout changed, the patch
    // would otherwise damage some other field and the test would prove nothing.
    ASSERT_EQ(U16At(longText, uuidCount), 3);
    PutU16(longText, uuidCount, 0xFFFF);
    EXPECT_FALSE(Facade::TryDeserialize<TournamentsResponseData>(longText));

    // A class whose only field is an array of itself, nested without end.
    Bytes selfContent;
    // Each pair is a count of one, so every level opens another inside it, 200 deep.
    for (int i = 0; i < 200; ++i) {
        selfContent.insert(selfContent.end(), {0x01, 0x00});
    }
    EXPECT_FALSE(
        Facade::TryDeserialize<TournamentsResponseData>(Container(9, {9, 1, 1, 209, 9}, 9, selfContent)));

    // 65,535 tournaments claimed in a 40-byte body.
    Bytes many = Container(9, {9, 2, 1, 209, 5, 2, 209, 5, 5, 1, 1, 208}, 9, {0xFF, 0xFF});
    // Header, description, marker and count take 19 + 12 + 1 + 2 = 34 bytes. The six zero bytes
    // added have room for three empty texts at most, far fewer than the count claims.
    many.resize(40, 0);
    EXPECT_FALSE(Facade::TryDeserialize<TournamentsResponseData>(many));

    // 65,535 empty items of a class without fields: a count alone.
    const Bytes fieldless = Container(9, {9, 2, 1, 209, 5, 2, 209, 5, 5, 0}, 9, {0xFF, 0xFF, 0x00, 0x00});
    const auto read = Facade::TryDeserialize<TournamentsResponseData>(fieldless);
    // Either outcome is accepted: the reader may refuse the reply, but if it returns a record, the
    // array must hold exactly as many items as were claimed.
    if (read && *read) {
        EXPECT_EQ((*read)->TournamentOptionalField.size(), 65535u);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
