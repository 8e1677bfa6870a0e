/*
 * Pins the binary form of the records: header layout, content sizes, exact bytes, and what readers
 * do with newer, older and damaged data. A container is a 19-byte header, a description of classes
 * and fields, a one-byte root marker and the content, with numbers in little-endian order. Write
 * produces real containers, and the reader tests patch them at fixed offsets, so a change in the
 * field layout moves those offsets and the tests must follow. The last test covers the serializer
 * facades, which also refuse null nested records and types they do not handle.
 */
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"
#include "events_snakes_and_ladders/SnlRecordFixtures.h"
#include "storage/serialization/GeneratedClass.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Serialization::GeneratedClass;
using Serialization::GeneratedContainer;
using ByteList = std::vector<std::uint8_t>;

// An exception_ptr can only be read by throwing it again. The pointer must not be null, and an
// exception not derived from std::exception would leave this function.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

template <class T> ByteList Write(const T& record) {
    return GeneratedContainer<T>::SerializeContainer(record);
}

// "read" when the bytes decode, else the error's text.
template <class T> std::string ReadFailure(const ByteList& bytes) {
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::string("read") : MessageOf(read.Error().exception);
}

std::uint32_t U32At(const ByteList& bytes, std::size_t at) {
    // Bytes are promoted to int before the shift, so the highest one is made unsigned first; from
    // 0x80 on it would otherwise be shifted into the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t U16At(const ByteList& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
// Lets a test adjust a length or offset after adding or removing bytes; delta may be negative, so
// 81 with -3 becomes 78. The sum is cut to 16 bits.
void AddU16(ByteList& bytes, std::size_t at, int delta) {
    const auto value = static_cast<std::uint16_t>(U16At(bytes, at) + delta);
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

struct ContainerCase {
    const char* Name;
    std::function<ByteList()> Bytes;
    std::uint16_t PayloadType;
    std::uint16_t DescriptionLength;
    std::uint8_t Marker;
};

// Header, description block and root marker of each container, by hand
// from the class tables: every container starts its description at 19 and
// its content right after it.
TEST(SnlRecordGoldens, EachContainerHasItsPayloadTypeDescriptionAndMarker) {
    const std::vector<ContainerCase> cases = {
        {"balance", [] { return Write(ValidBalance()); }, 1, 81, 1},
        {"enemies", [] { return Write(ValidEnemies()); }, 2, 44, 10},
        {"restarts", [] { return Write(ValidRestarts()); }, 6, 12, 50},
        {"common", [] { return Write(FullCommon()); }, 3, 81, 20},
        {"finish", [] { return Write(FullFinish()); }, 4, 61, 30},
        {"event", [] { return Write(FullEventData(2, 3)); }, 5, 121, 40},
    };
    for (const ContainerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const ByteList bytes = c.Bytes();
        // The header holds the format version at 0, the payload type at 1, the payload version at
        // 3, the offset and length of the description at 5 and 9, and the offset and length of the
        // content at 11 and 15.
        EXPECT_EQ(bytes[0], 1);
        EXPECT_EQ(U16At(bytes, 1), c.PayloadType);
        EXPECT_EQ(U16At(bytes, 3), 1); // payload version
        EXPECT_EQ(U32At(bytes, 5), 19u);
        EXPECT_EQ(U16At(bytes, 9), c.DescriptionLength);
        EXPECT_EQ(U32At(bytes, 11), 19u + c.DescriptionLength);
        // The content length leaves out the marker, hence 20 and not 19. For the two-pair restarts
        // below, that is 59 - 20 - 12 = 27.
        EXPECT_EQ(U32At(bytes, 15), bytes.size() - 20 - c.DescriptionLength);
        EXPECT_EQ(bytes.at(19 + c.DescriptionLength), c.Marker);
    }
}

TEST(SnlRecordGoldens, BalanceContainerBeginsWithItsHeaderAndRootDescription) {
    const ByteList bytes = Write(ValidBalance());
    // 0x13 is the description offset 19, 0x51 its length 81 and 0x64 the content offset 100, where
    // the marker is checked next. The content length is left out of the comparison.
    const ByteList header = {0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00,
                             0x00, 0x51, 0x00, 0x64, 0x00, 0x00, 0x00};
    EXPECT_EQ(ByteList(bytes.begin(), bytes.begin() + 15), header);
    EXPECT_EQ(bytes.at(100), 0x01);
    // The description opens with class number 1 and its field count 5, the byte at 20 that
    // BalanceWithoutPatternsField lowers to 4.
    const ByteList rootDescription = {0x01, 0x05, 0x01, 0x02, 0x02, 0xD1, 0x03};
    EXPECT_EQ(ByteList(bytes.begin() + 19, bytes.begin() + 26), rootDescription);
}

struct SizeCase {
    const char* Name;
    std::int32_t Size;
    std::int32_t Expected;
};

// A record's content: its fixed fields plus two count bytes per string or
// collection and its nested records.
TEST(SnlRecordGoldens, RecordContentSizes) {
    SnakesAndLaddersEventMetaData meta;
    // Both nested records are created so that their sizes enter the sum of the meta data case.
    meta.PackagesData = std::make_shared<SnakesAndLaddersEventPackagesData>();
    meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>();
    // The sums show the make-up of each record. A segment has 9 fixed bytes, a 2-byte count and 6
    // bytes per pair, 23 for two pairs; a pattern has 9, a 2-byte count and one byte per roll, 14
    // for three.
    const std::vector<SizeCase> cases = {
        {"board meta", GeneratedClass<SnakesAndLaddersEventBalanceBoardMeta>::GetSize({}), 20},
        {"mover", GeneratedClass<SnakesAndLaddersEventBoardMover>::GetSize({}), 5},
        {"reward", GeneratedClass<SnakesAndLaddersEventReward>::GetSize({}), 7},
        {"difficulty", GeneratedClass<SnakesAndLaddersEventEnemyDifficulty>::GetSize({}), 11},
        {"throw pattern", GeneratedClass<SnakesAndLaddersEventEnemyPatternThrow>::GetSize({}), 9},
        {"progress", GeneratedClass<SnakesAndLaddersEventProgressData>::GetSize({}), 29 + 2 + 2},
        {"opponent", GeneratedClass<SnakesAndLaddersEventEnemyData>::GetSize({}), 20 + 2},
        {"throw", GeneratedClass<SnakesAndLaddersEventEnemyThrowData>::GetSize({}), 13},
        {"meta data", GeneratedClass<SnakesAndLaddersEventMetaData>::GetSize(meta), 28 + 2 + (2 + 2) + 12},
        {"segment with two pairs", GeneratedClass<SnakesAndLaddersEventSegment>::GetSize(ValidSegment(1)),
         9 + 2 + 2 * 6},
        {"pattern of three rolls",
         GeneratedClass<SnakesAndLaddersEventRollsPattern>::GetSize(ValidPattern(1, 1)), 9 + 2 + 3},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(c.Size, c.Expected) << c.Name;
    }
}

TEST(SnlRecordGoldens, TwoPairRestartsContainerIsFiftyNineBytes) {
    const SnakesAndLaddersEventBalanceRestartsData restarts{true, 2, 24, {{1, 0}, {4, 3}}};
    const ByteList bytes = Write(restarts);
    // 20 covers the header and the marker, 12 the description, 9 the flag and two 32-bit numbers,
    // 2 the pair count and 16 two pairs of 8 bytes: 59 in all.
    EXPECT_EQ(bytes.size(), 20u + 12 + 9 + 2 + 16);
    const ByteList content = {50, 1, 2, 0, 0, 0, 24, 0, 0, 0, 2, 0, 1, 0,
                              0,  0, 0, 0, 0, 0, 4,  0, 0, 0, 3, 0, 0, 0};
    // The content begins with its marker 50 at 19 + 12 = 31 and runs to the end, 28 bytes.
    EXPECT_EQ(ByteList(bytes.begin() + 31, bytes.end()), content);
}

// Written, read and written again: the same bytes, so every field survived.
template <class T> void ExpectRoundTrip(const T& record) {
    const ByteList bytes = Write(record);
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    // The message is built only when the check fails, so Error is not called on a good result.
    ASSERT_TRUE(read) << MessageOf(read.Error().exception);
    EXPECT_EQ(Write(*read), bytes);
}

TEST(SnlRecordGoldens, EveryRootRoundTripsWithEveryFieldSet) {
    ExpectRoundTrip(ValidBalance());
    ExpectRoundTrip(ValidEnemies());
    ExpectRoundTrip(ValidRestarts());
    ExpectRoundTrip(FullEventData(4, 5));
    ExpectRoundTrip(FullCommon());
    ExpectRoundTrip(FullFinish());

    const auto common =
        GeneratedContainer<SnakesAndLaddersCommonData>::DeserializeContainer(Write(FullCommon()));
    // The highest and the lowest bit are both set, so a flag field cut to 32 bits or passed
    // through a floating-point number would show up here, at the root as well as in a nested
    // event.
    EXPECT_EQ(common.Flags, (std::uint64_t{1} << 63) + 1);
    EXPECT_EQ(common.CachedEvents.at(0).Flags, (std::uint64_t{1} << 63) + 1);
    EXPECT_EQ(common.CachedEvents.at(0).PackagesData->Update.at(0).Url, "banner/10.cvr");
}

TEST(SnlRecordReaders, EmptyCollectionsAndTextsReadBackEmpty) {
    SnakesAndLaddersEventBalanceData balance = ValidBalance();
    balance.Movers.clear();
    balance.RollsPatterns.clear();
    const auto readBalance =
        GeneratedContainer<SnakesAndLaddersEventBalanceData>::DeserializeContainer(Write(balance));
    EXPECT_TRUE(readBalance.Movers.empty());
    EXPECT_TRUE(readBalance.RollsPatterns.empty());
    // The rewards still match, so the emptied lists did not shift the reading of the other fields.
    EXPECT_EQ(readBalance.Rewards, balance.Rewards);

    SnakesAndLaddersEventData data = FullEventData(0, 0);
    data.Progress->DiceRolls.clear();
    const auto readData = GeneratedContainer<SnakesAndLaddersEventData>::DeserializeContainer(Write(data));
    EXPECT_TRUE(readData.Enemies.empty());
    EXPECT_TRUE(readData.Progress->DiceRolls.empty());
}

// The balance container with an eleventh uint32 field in BoardMeta's
// description (class 2, at 35, 22 bytes) and 4 bytes after its content.
ByteList BalanceWithNewerMeta() {
    ByteList bytes = Write(ValidBalance());
    // The byte after the class number is its field count, raised from 10 to 11. The class ends at
    // 35 + 22 = 57, where the new entry goes: field number 11 and its type code.
    bytes.at(36) = 11;
    bytes.insert(bytes.begin() + 57, {11, 205});
    AddU16(bytes, 9, 2);
    // The content offset is a 32-bit field, but 100 + 2 stays within its low half, so the 16-bit
    // helper is enough.
    AddU16(bytes, 11, 2);
    // Header 19, the description grown from 81 to 83, the marker and the 20 bytes of board meta:
    // the content of the new field belongs at 123.
    const std::size_t metaEnd = 19 + 83 + 1 + 20;
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(metaEnd), {0xAA, 0xBB, 0xCC, 0xDD});
    return bytes;
}

// The balance container whose root description lacks field 5 (the last 3
// bytes of class 1's 16), written without rolls patterns.
ByteList BalanceWithoutPatternsField() {
    SnakesAndLaddersEventBalanceData balance = ValidBalance();
    balance.RollsPatterns.clear();
    ByteList bytes = Write(balance);
    bytes.at(20) = 4;
    // Class 1 fills bytes 19 to 34, so the entry of field 5 is at 32 to 34.
    bytes.erase(bytes.begin() + 32, bytes.begin() + 35);
    AddU16(bytes, 9, -3);
    // The patterns are the last field, and the list was emptied before writing, so cutting two
    // bytes removes all of it.
    bytes.resize(bytes.size() - 2); // the empty array's count
    return bytes;
}

TEST(SnlRecordReaders, OtherVersionsReadFieldByField) {
    const auto newer = GeneratedContainer<SnakesAndLaddersEventBalanceData>::DeserializeContainerSafe(
        BalanceWithNewerMeta());
    ASSERT_TRUE(newer) << MessageOf(newer.Error().exception);
    const SnakesAndLaddersEventBalanceBoardMeta expected = ValidMeta();
    EXPECT_EQ(newer->Meta->BoardSize, expected.BoardSize);
    EXPECT_EQ(newer->Meta->FinishMultiplierPercent, expected.FinishMultiplierPercent);
    EXPECT_EQ(newer->Meta->BotMoves, expected.BotMoves);
    // Movers and patterns lie after the added bytes, so they match only if the reader skipped the
    // unknown field by its full size.
    EXPECT_EQ(newer->Movers, ValidBalance().Movers);
    EXPECT_EQ(newer->RollsPatterns, ValidBalance().RollsPatterns);

    const auto older = GeneratedContainer<SnakesAndLaddersEventBalanceData>::DeserializeContainerSafe(
        BalanceWithoutPatternsField());
    ASSERT_TRUE(older) << MessageOf(older.Error().exception);
    // A field absent from the description keeps its default, while the segments are still read
    // correctly.
    EXPECT_TRUE(older->RollsPatterns.empty());
    EXPECT_EQ(older->Segments, ValidBalance().Segments);

    ByteList restarts = Write(ValidRestarts());
    // The marker is at 31 and the flag right behind it. A flag byte of 2 reads as false, so not
    // every nonzero byte counts as true.
    restarts.at(32) = 2;
    EXPECT_FALSE(GeneratedContainer<SnakesAndLaddersEventBalanceRestartsData>::DeserializeContainer(restarts)
                     .IsReccuring);
}

struct BrokenCase {
    const char* Name;
    std::function<std::string()> Read;
    std::string Message;
};

TEST(SnlRecordReaders, BrokenContainersFailWithTheirMessage) {
    // The bytes are taken by value, so each case damages its own copy; at throws if a changed
    // layout moves the offset past the end.
    const auto patched = [](ByteList bytes, std::size_t at, std::uint8_t value) {
        bytes.at(at) = value;
        return bytes;
    };
    const SnakesAndLaddersEventBalanceRestartsData twoKeys{true, 2, 24, {{1, 0}, {4, 3}}};
    const std::vector<BrokenCase> cases = {
        {"version 2",
         [&] { return ReadFailure<SnakesAndLaddersEventBalanceData>(patched(Write(ValidBalance()), 0, 2)); },
         "[Serializer] Required version not equal to supported. required 2"},
        {"marker 3",
         [&] {
             return ReadFailure<SnakesAndLaddersEventBalanceData>(patched(Write(ValidBalance()), 100, 3));
         },
         "SnakesAndLaddersEventBalanceDataGeneratedContainer. DeserializeContent. wrong marker. has: 3, "
         "wait: 1"},
        {"restarts marker",
         [&] {
             return ReadFailure<SnakesAndLaddersEventBalanceRestartsData>(patched(Write(twoKeys), 31, 1));
         },
         "SnakesAndLaddersEventBalanceRestartsDataGeneratedContainer. DeserializeContent. wrong marker. has: "
         "1, wait: 50"},
        {"repeated key",
         [&] {
             // The second key starts 20 bytes after the marker at 31. Writing 1 over its 4 repeats
             // the first key, which must fail the read and not overwrite the earlier pair.
             return ReadFailure<SnakesAndLaddersEventBalanceRestartsData>(patched(Write(twoKeys), 51, 1));
         },
         ""},
    };
    for (const BrokenCase& c : cases) {
        const std::string message = c.Read();
        EXPECT_NE(message, "read") << c.Name;
        // An empty Message asks only that the read fails, without fixing the wording.
        if (!c.Message.empty()) {
            EXPECT_EQ(message, c.Message) << c.Name;
        }
    }
}

template <class T> void ExpectEveryPrefixFails(const T& record) {
    const ByteList bytes = Write(record);
    // Tries each cut from no bytes to one short of the full container. The failure must come back
    // as a result: an escaping exception would fail the test too. Each length costs one more
    // decode, so small fixtures keep this fast.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const ByteList prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(GeneratedContainer<T>::DeserializeContainerSafe(prefix)) << "prefix of " << length;
    }
}

TEST(SnlRecordReaders, EveryProperPrefixFailsCleanly) {
    ExpectEveryPrefixFails(ValidBalance());
    ExpectEveryPrefixFails(ValidEnemies());
    ExpectEveryPrefixFails(ValidRestarts());
    ExpectEveryPrefixFails(FullEventData(2, 2));
    ExpectEveryPrefixFails(FullCommon());
    ExpectEveryPrefixFails(FullFinish());
}

TEST(SnlSerializerFacades, RefuseNullRecordsAndTypesOutsideThem) {
    SnakesAndLaddersFinishData finish = FullFinish();
    // The null sits in the second finished event, so the check has to reach records nested inside
    // a list; the error names the type of the null record, not of the root.
    finish.FinishedEvents.at(1).RestartsData = nullptr;
    const auto written = SnakesAndLaddersCommonDataSerializer().TrySerialize(finish);
    ASSERT_FALSE(written);
    EXPECT_EQ(MessageOf(written.Error().exception),
              "[Serializer] Try serialize null object of type 'SnakesAndLaddersEventRestartsData'");

    SnakesAndLaddersEventData noProgress = FullEventData(1, 1);
    noProgress.Progress = nullptr;
    const auto event = SnakesAndLaddersEventDataSerializer().TrySerialize(noProgress);
    ASSERT_FALSE(event);
    EXPECT_EQ(MessageOf(event.Error().exception),
              "[Serializer] Try serialize null object of type 'SnakesAndLaddersEventProgressData'");

    // The bytes are a valid event container, so the refusal comes from the requested type, which
    // this facade does not handle.
    const auto wrongType = SnakesAndLaddersCommonDataSerializer().TryDeserialize<SnakesAndLaddersEventData>(
        Write(FullEventData(1, 1)));
    ASSERT_FALSE(wrongType);
    EXPECT_EQ(
        MessageOf(wrongType.Error().exception),
        "Type 'SnakesAndLaddersEventData' is not supported by 'SnakesAndLaddersCommonDataSerializer' facade");

    EXPECT_FALSE(
        SnakesAndLaddersBalanceSerializer().TryDeserialize<SnakesAndLaddersEventBalanceData>(ByteList{}));
    // The common facade handles finish data as well, so a refusal depends on its list of types,
    // not on a single root.
    EXPECT_TRUE(SnakesAndLaddersCommonDataSerializer().TryDeserialize<SnakesAndLaddersFinishData>(
        Write(FullFinish())));
    EXPECT_TRUE(
        SnakesAndLaddersEnemiesSerializer().IsTypeSupported<SnakesAndLaddersEventBalanceEnemiesData>());
    EXPECT_FALSE(SnakesAndLaddersRestartsSerializer().IsTypeSupported<SnakesAndLaddersEventBalanceData>());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
