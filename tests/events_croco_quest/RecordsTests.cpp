/*
 * Checks how the event's records are written to bytes and read back: exact bytes and description
 * sizes, full round trips, records of other shapes, refused writes and damaged input. Most tests
 * go through Written and RoundTrip, which use the container of the record's type, and start from
 * the Full records of the fixtures or from the small container of SequenceA1. The gameplay shapes
 * at the top are written through their own field tables and then read as the real record. What
 * connects the two sides is the field index, not the member's name.
 */
#include "CrocoQuestFixtures.h"
#include "core/runtime/CTime.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/framework/records/DateTimeExt.h"
#include "storage/serialization/GeneratedClass.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Other shapes of the gameplay record, as an older or newer writer would
// store them: without the sequence, with a field this version does not
// know, and with a known field under another type.
namespace Corvane::Tallyrun::Events::CrocoQuest {
// Holds fields 1 to 9 and lacks field 10, the index the next shape gives to the sequence. The
// names differ from the real record's: TimeoutDate comes back as NextTryTimeoutFinishDate, because
// both sit at index 7.
struct GameplayWithoutSequence {
    std::uint32_t From = 10, To = 20, Delay = 30, Players = 4, Levels = 5;
    bool InTimeout = true;
    std::uint32_t TimeoutDate = 77, Attempt = 3;
    bool UseSequence = true;
};
struct GameplayWithExtraField {
    std::uint32_t From = 10;
    Serialization::Array<std::shared_ptr<CrocoQuestEventSequenceLevel>> Sequence;
    // Gets index 11, one past the ten fields of the real gameplay record, and is listed before the
    // attempt, so the reader has to step over it to find the attempt.
    std::uint32_t Future = 0xABCD;
    std::uint32_t Attempt = 3;
};
struct GameplayWithRetypedField {
    std::uint32_t From = 10;
    // Sits at index 3, where the real record reads its delay as a number. The attempt listed after
    // it shows whether the reader got past the text.
    std::string Delay = "one hour";
    std::uint32_t Attempt = 3;
};
// Event records whose only stored field is the gameplay data of one of those shapes.
template <class Gameplay> struct EventWith {
    // Filled from the start, because a null nested record makes the whole write fail.
    std::shared_ptr<Gameplay> GameplayData = std::make_shared<Gameplay>();
};
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Serialization {
using Tallyrun::Events::CrocoQuest::EventWith;
using Tallyrun::Events::CrocoQuest::GameplayWithExtraField;
using Tallyrun::Events::CrocoQuest::GameplayWithoutSequence;
using Tallyrun::Events::CrocoQuest::GameplayWithRetypedField;
template <> struct RecordTraits<GameplayWithoutSequence> {
    using R = GameplayWithoutSequence;
    // The three shapes share this name and class id, so they differ in their field tables alone.
    static constexpr std::string_view Name = "CrocoQuestEventGameplayData";
    static constexpr std::uint8_t ClassId = 12;
    static constexpr auto Fields =
        FieldList(Field(1, &R::From), Field(2, &R::To), Field(3, &R::Delay), Field(4, &R::Players),
                  Field(5, &R::Levels), Field(6, &R::InTimeout), Field(7, &R::TimeoutDate),
                  Field(8, &R::Attempt), Field(9, &R::UseSequence));
};
template <> struct RecordTraits<GameplayWithExtraField> {
    using R = GameplayWithExtraField;
    static constexpr std::string_view Name = "CrocoQuestEventGameplayData";
    static constexpr std::uint8_t ClassId = 12;
    // The indexes need not rise: 8 stands after 11 here, and the attempt still has to come back as
    // 3.
    static constexpr auto Fields =
        FieldList(Field(1, &R::From), Field(10, &R::Sequence), Field(11, &R::Future), Field(8, &R::Attempt));
};
template <> struct RecordTraits<GameplayWithRetypedField> {
    using R = GameplayWithRetypedField;
    static constexpr std::string_view Name = "CrocoQuestEventGameplayData";
    static constexpr std::uint8_t ClassId = 12;
    static constexpr auto Fields = FieldList(Field(1, &R::From), Field(3, &R::Delay), Field(8, &R::Attempt));
};
template <class G> struct RecordTraits<EventWith<G>> {
    static constexpr std::string_view Name = "CrocoQuestEventData";
    static constexpr std::uint8_t ClassId = 6;
    // Index 5 is where the event record keeps its gameplay data. The event's other five fields are
    // not stored, and the read has to manage without them.
    static constexpr auto Fields = FieldList(Field(5, &EventWith<G>::GameplayData));
};
// With container traits of its own, a shape can go through Written like a real root record.
template <class G> struct ContainerTraits<EventWith<G>> : Container<4, RecordProfile::ValueForm> {};
} // namespace Corvane::Serialization

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using namespace Testing;
using Bytes = std::vector<std::uint8_t>;
using Serialization::GeneratedClass;
using Serialization::GeneratedContainer;

template <class T> Bytes Written(const T& record) {
    return GeneratedContainer<T>::SerializeContainer(record);
}

// Writes and reads with the same type, so a mistake made alike in both directions would pass here.
// The golden tests, with their fixed bytes and sizes, cover that side.
template <class T> T RoundTrip(const T& record) {
    return GeneratedContainer<T>::DeserializeContainer(Written(record));
}

// "read", or the reader's message.
template <class T> std::string ReadOutcome(const Bytes& bytes) {
    const auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::string("read") : MessageOf(read.Error().exception);
}

// One level with the text "a1" and the number 7. A later test changes single bytes of this
// container by position, so a different level here could move what it hits.
Bytes SequenceA1() {
    CrocoQuestEventSequenceData sequence;
    sequence.Levels = {Level("a1", 7)};
    return Written(sequence);
}

TEST(CrocoQuestRecordsGolden, SequenceOfOneLevelIsTheFortyOneBytes) {
    const Bytes expected{0x01, 0x05, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x1E, 0x00, 0x00,
                         0x00, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x01, 0x01, 0xD1, 0x0E, 0x0E, 0x02, 0x01, 0xD0,
                         0x02, 0xCD, 0x0D, 0x01, 0x00, 0x02, 0x00, 0x61, 0x31, 0x07, 0x00, 0x00, 0x00};
    // Comparing whole containers pins the order and width of everything written. A changed index,
    // type or field order fails here even where a round trip would still succeed.
    EXPECT_EQ(SequenceA1(), expected);
}

TEST(CrocoQuestRecordsGolden, DescriptionBlocksHaveTheirFixedSizes) {
    // Each length is the sum of the class descriptions in that container, and the sizes in the
    // next test bear this out: balance 7 + 14 + 6 = 27, sequence 5 + 6 = 11, event 15 + 10 + 19 +
    // 6 + 23 + 6 = 79. The total progress class adds its 10 once, although an event holds both an
    // actual and a previous standing.
    EXPECT_EQ(GeneratedContainer<CrocoQuestCommonData>::DescriptionLength(), 56);
    EXPECT_EQ(GeneratedContainer<CrocoQuestFinishData>::DescriptionLength(), 49);
    EXPECT_EQ(GeneratedContainer<CrocoQuestEventBalanceData>::DescriptionLength(), 27);
    EXPECT_EQ(GeneratedContainer<CrocoQuestEventData>::DescriptionLength(), 79);
    EXPECT_EQ(GeneratedContainer<CrocoQuestEventSequenceData>::DescriptionLength(), 11);
}

// Each class's description is its id, its field count and per field the
// index and the type code, a collection's code followed by its item codes.
// The sizes are worked out here from the fields' code lengths (1 for a
// primitive or record, 2 for an array or list, 3 for a dictionary).
TEST(CrocoQuestRecordsGolden, ClassDescriptionsMatchTheirFieldTables) {
    // Size is what the generated class reports, CodeLengths has one entry per field in table
    // order, and Expected is the number both must reach.
    struct Case {
        const char* Name;
        std::int32_t Size;
        std::vector<int> CodeLengths;
        std::int32_t Expected;
    };
    const std::vector<Case> cases = {
        {"CommonData", GeneratedClass<CrocoQuestCommonData>::DescriptionSize(), {1, 2, 2, 1}, 12},
        {"FinishData", GeneratedClass<CrocoQuestFinishData>::DescriptionSize(), {2}, 5},
        {"EventMetaData",
         GeneratedClass<CrocoQuestEventMetaData>::DescriptionSize(),
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         22},
        {"EventBalanceData", GeneratedClass<CrocoQuestEventBalanceData>::DescriptionSize(), {1, 2}, 7},
        {"EventData", GeneratedClass<CrocoQuestEventData>::DescriptionSize(), {1, 1, 1, 2, 1, 1}, 15},
        {"EventBalanceMeta",
         GeneratedClass<CrocoQuestEventBalanceMeta>::DescriptionSize(),
         {1, 1, 1, 1, 1, 1},
         14},
        {"EventBalanceReward", GeneratedClass<CrocoQuestEventBalanceReward>::DescriptionSize(), {1, 1}, 6},
        {"EventTotalProgressData",
         GeneratedClass<CrocoQuestEventTotalProgressData>::DescriptionSize(),
         {1, 3, 1},
         10},
        {"EventCurrentProgressData",
         GeneratedClass<CrocoQuestEventCurrentProgressData>::DescriptionSize(),
         {1, 2, 1, 1, 1, 1, 1, 1},
         19},
        {"EventPackagesData", GeneratedClass<CrocoQuestEventPackagesData>::DescriptionSize(), {2, 2}, 8},
        {"EventGameplayData",
         GeneratedClass<CrocoQuestEventGameplayData>::DescriptionSize(),
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
         23},
        {"EventSequenceData", GeneratedClass<CrocoQuestEventSequenceData>::DescriptionSize(), {2}, 5},
        {"EventSequenceLevel", GeneratedClass<CrocoQuestEventSequenceLevel>::DescriptionSize(), {1, 1}, 6},
    };
    for (const Case& c : cases) {
        // Starts with the two bytes for class id and field count; each field then adds one byte
        // for its index and its code length. Balance data with the lengths 1 and 2 gives 2 + 2 + 3
        // = 7.
        std::int32_t generated = 2;
        for (const int length : c.CodeLengths) {
            generated += 1 + length;
        }
        // Two separate checks: if this one fails alone, the table above disagrees with itself; if
        // the next one fails alone, the record's own field list has changed.
        EXPECT_EQ(generated, c.Expected) << c.Name;
        EXPECT_EQ(c.Size, c.Expected) << c.Name;
    }
}

TEST(CrocoQuestRecordsRoundTrip, EveryRootKeepsEveryField) {
    // Written again, a read record gives the same bytes: every field came back.
    const std::vector<std::pair<const char*, std::function<std::pair<Bytes, Bytes>()>>> roots = {
        {"common",
         [] {
             // The record is built anew for each side, so the builder has to give the same values
             // on every call. The same holds for the other roots.
             return std::pair{Written(FullCommon()), Written(RoundTrip(FullCommon()))};
         }},
        {"finish",
         [] {
             return std::pair{Written(FullFinish()), Written(RoundTrip(FullFinish()))};
         }},
        {"event",
         [] {
             return std::pair{Written(FullEvent()), Written(RoundTrip(FullEvent()))};
         }},
        {"balance",
         [] {
             return std::pair{Written(FullBalance()), Written(RoundTrip(FullBalance()))};
         }},
        {"sequence",
         [] {
             return std::pair{Written(FullSequence()), Written(RoundTrip(FullSequence()))};
         }},
    };
    for (const auto& [name, written] : roots) {
        const auto [first, second] = written();
        EXPECT_EQ(first, second) << name;
    }

    // Equal bytes would not reveal a field that is missing from the table, since neither writing
    // would hold it. Chosen values are therefore also compared with the numbers the fixtures put
    // in.
    const CrocoQuestCommonData common = RoundTrip(FullCommon());
    // Stops the test when an entry is missing, since the next line reaches for the second one.
    ASSERT_EQ(common.CachedEvents.size(), 2U);
    const CrocoQuestEventMetaData& meta = *common.CachedEvents.at(1);
    EXPECT_EQ(meta.EventId, 7002U);
    EXPECT_EQ(meta.AnalyticsId, "croco_7002");
    // Flag 10 is set and its neighbour 11 is not, so a shift of the flag bits by one place would
    // show.
    EXPECT_TRUE(meta.HasFlag(10));
    EXPECT_FALSE(meta.HasFlag(11));
    EXPECT_TRUE(meta.HasFlag(CrocoQuestEventFlags::WidgetCompletedStateShown));
    EXPECT_EQ(meta.GeneralStateEnum(), CrocoQuestGeneralState::Active);
    EXPECT_EQ(meta.FinishReasonEnum(), CrocoQuestFinishReason::Complete);
    ASSERT_TRUE(meta.PackagesData);
    // One entry of each package list is looked at, from different positions, so losing either list
    // would be noticed.
    EXPECT_EQ(meta.PackagesData->Current.at(1).Url, "levels/14.cvr");
    EXPECT_EQ(meta.PackagesData->Update.at(0).Crc, 8U);

    const CrocoQuestEventData event = RoundTrip(FullEvent());
    EXPECT_EQ(event.OnboardingGeneralStep(), 3);
    EXPECT_EQ(event.OnboardingTutorialStep(), 2);
    // The 4 is a key of the dictionary, not a position.
    EXPECT_EQ(event.ProgressPrevious->EnemiesAlive.At(4), "Q");
    EXPECT_EQ(event.GameplayData->Sequence.at(1)->LevelId, "b2");
    EXPECT_EQ(event.Rewards.at(0)->Amount, 900U);
}

TEST(CrocoQuestRecordsRoundTrip, EmptyCollectionsAndTextsComeBackEmpty) {
    // Starting from a full event leaves three collections empty among filled fields. An empty
    // collection still has to take its place in the stored data, or what follows it would be
    // misread.
    CrocoQuestEventData event = FullEvent();
    event.ProgressActual->EnemiesAlive = {};
    event.Rewards = {};
    event.GameplayData->Sequence = {};
    const CrocoQuestEventData read = RoundTrip(event);
    EXPECT_TRUE(read.ProgressActual->EnemiesAlive.Empty());
    EXPECT_TRUE(read.Rewards.empty());
    EXPECT_TRUE(read.GameplayData->Sequence.empty());
    // A default record is a valid one: an empty version text and an empty list are values and can
    // be written, unlike a null nested record.
    const CrocoQuestCommonData common = RoundTrip(CrocoQuestCommonData{});
    EXPECT_TRUE(common.Version.empty());
    EXPECT_TRUE(common.CachedEvents.empty());
}

TEST(CrocoQuestRecordsMeta, TransformsMarkAndClearTheRemoval) {
    // The clock is set first, so the date that finishing stamps on the record can be compared
    // exactly.
    Corvane::Core::CTime::SetUtcNow(Corvane::Core::DateTime(2026, 3, 1, 12, 0, 0));
    const std::uint32_t now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    CrocoQuestEventMetaData meta;
    meta.SetFlag(CrocoQuestEventFlags::ConditionsPassed);
    // Finishing stamps the date in any case; the argument decides whether the event is also marked
    // as removed from the config.
    meta.TransformToFinished(false);
    EXPECT_FALSE(meta.HasFlag(CrocoQuestEventFlags::RemovedFromConfig));
    EXPECT_EQ(meta.MarkedFinishedDate, now);
    meta.TransformToFinished(true);
    EXPECT_TRUE(meta.HasFlag(CrocoQuestEventFlags::RemovedFromConfig));
    // Undoes both marks of finishing, the flag and the date. The Flags value of 1 is
    // ConditionsPassed alone, so a flag that has nothing to do with the removal survives.
    meta.TransformToActual();
    EXPECT_EQ(meta.Flags, 1U);
    EXPECT_EQ(meta.MarkedFinishedDate, 0U);
}

TEST(CrocoQuestRecordsReading, HeaderMarkerAndShapesOfOtherVersions) {
    Bytes version2 = SequenceA1();
    // Byte 0 holds the version, and the reader accepts no other: with 2 in it the whole container
    // is refused.
    version2[0] = 0x02;
    EXPECT_EQ(ReadOutcome<CrocoQuestEventSequenceData>(version2),
              "[Serializer] Required version not equal to supported. required 2");
    Bytes marker = SequenceA1();
    // Byte 30 is the marker in front of the content. The reader waits for 13, which is 0x0D, and
    // names both numbers when it meets 14.
    marker[30] = 0x0E;
    EXPECT_EQ(
        ReadOutcome<CrocoQuestEventSequenceData>(marker),
        "CrocoQuestEventSequenceDataGeneratedContainer. DeserializeContent. wrong marker. has: 14, wait: 13");
    Bytes header = SequenceA1();
    // Bytes 1 and 3 are changed as well, yet the level comes back whole, so the reader does not
    // hold these header bytes against the container.
    header[1] = 0x09;
    header[3] = 0x07;
    const auto sequence = GeneratedContainer<CrocoQuestEventSequenceData>::DeserializeContainer(header);
    ASSERT_EQ(sequence.Levels.size(), 1U);
    EXPECT_EQ(sequence.Levels[0]->LevelId, "a1");
    EXPECT_EQ(sequence.Levels[0]->Difficulty, 7U);

    // Field 10 is not stored, so the sequence stays empty, while the fields at 7 and 9 arrive with
    // their values 77 and true.
    const auto old = GeneratedContainer<CrocoQuestEventData>::DeserializeContainer(
        Written(EventWith<GameplayWithoutSequence>{}));
    ASSERT_TRUE(old.GameplayData);
    EXPECT_TRUE(old.GameplayData->Sequence.empty());
    EXPECT_EQ(old.GameplayData->NextTryTimeoutFinishDate, 77U);
    EXPECT_TRUE(old.GameplayData->UseSequence);

    EventWith<GameplayWithExtraField> newer;
    newer.GameplayData->Sequence = {Level("a1", 7)};
    const auto extra = GeneratedContainer<CrocoQuestEventData>::DeserializeContainer(Written(newer));
    EXPECT_EQ(extra.GameplayData->EnemiesEliminationPercentFrom, 10U);
    ASSERT_EQ(extra.GameplayData->Sequence.size(), 1U);
    // The 3 shows that the unknown field was skipped by its full length; otherwise the attempt
    // would be read from the wrong place.
    EXPECT_EQ(extra.GameplayData->AttemptNumber, 3U);

    // Read as a 32-bit number, the text would shift every later field.
    const auto retyped = GeneratedContainer<CrocoQuestEventData>::DeserializeContainer(
        Written(EventWith<GameplayWithRetypedField>{}));
    // The text is dropped and the delay stays 0, while the fields before and after it keep their
    // values.
    EXPECT_EQ(retyped.GameplayData->NextTryDelay, 0U);
    EXPECT_EQ(retyped.GameplayData->EnemiesEliminationPercentFrom, 10U);
    EXPECT_EQ(retyped.GameplayData->AttemptNumber, 3U);
}

TEST(CrocoQuestRecordsWriting, AbsentNestedRecordsAndUnsupportedTypes) {
    CrocoQuestEventData noGameplay = FullEvent();
    // A null nested record cannot be written. The failure comes back as an error value that names
    // the class of the absent record.
    noGameplay.GameplayData = nullptr;
    const auto refused = CrocoQuestEventDataSerializer().TrySerialize(noGameplay);
    ASSERT_FALSE(refused);
    EXPECT_EQ(MessageOf(refused.Error().exception),
              "[Serializer] Try serialize null object of type 'CrocoQuestEventGameplayData'");

    CrocoQuestEventData noRewards = FullEvent();
    // An empty list, in contrast, is a value like any other, so this write succeeds.
    noRewards.Rewards = {};
    EXPECT_TRUE(CrocoQuestEventDataSerializer().TrySerialize(noRewards));

    CrocoQuestCommonData nullMeta;
    // The rule reaches into lists too: a single null item fails the write of the whole record.
    nullMeta.CachedEvents = {nullptr};
    EXPECT_FALSE(CrocoQuestCommonDataSerializer().TrySerialize(nullMeta));

    // The bytes are a well-formed event. The refusal comes from the type asked for, which the
    // balance facade does not list, so the message speaks of the type and not of the data.
    const auto unsupported =
        CrocoQuestBalanceSerializer().TryDeserialize<CrocoQuestEventData>(Written(FullEvent()));
    ASSERT_FALSE(unsupported);
    EXPECT_EQ(MessageOf(unsupported.Error().exception),
              "Type 'CrocoQuestEventData' is not supported by 'CrocoQuestBalanceSerializer' facade");
}

TEST(CrocoQuestRecordsFacades, EachRoutesItsOwnTypesInOrder) {
    struct Case {
        const Serialization::SerializationFacade& Facade;
        std::vector<std::type_index> Types;
    };
    const std::vector<Case> cases = {
        {CrocoQuestBalanceSerializer(),
         {typeid(CrocoQuestEventBalanceData), typeid(CrocoQuestEventSequenceData)}},
        {CrocoQuestEventDataSerializer(), {typeid(CrocoQuestEventData)}},
        {CrocoQuestCommonDataSerializer(), {typeid(CrocoQuestCommonData), typeid(CrocoQuestFinishData)}},
    };
    for (const Case& c : cases) {
        // Compared as ordered lists, so two types swapped within one facade fail as well as a
        // missing one.
        EXPECT_EQ(c.Facade.SupportedTypes(), c.Types) << c.Facade.Name();
    }
    // The bytes come straight from the container, not from a facade, so this also shows that the
    // facade reads the plain container format.
    const auto read = CrocoQuestBalanceSerializer().TryDeserialize<CrocoQuestEventSequenceData>(SequenceA1());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Levels.at(0)->LevelId, "a1");
}

// Every prefix and every single flipped byte of every container: the read
// either succeeds or fails with a value, never crashes or reads past the end.
TEST(CrocoQuestRecordsBadInput, CutOrFlippedContainersFailCleanly) {
    const std::vector<std::pair<const char*, std::function<bool(const Bytes&)>>> readers = {
        {"common",
         [](const Bytes& b) {
             return bool(GeneratedContainer<CrocoQuestCommonData>::DeserializeContainerSafe(b));
         }},
        {"finish",
         [](const Bytes& b) {
             return bool(GeneratedContainer<CrocoQuestFinishData>::DeserializeContainerSafe(b));
         }},
        {"event",
         [](const Bytes& b) {
             return bool(GeneratedContainer<CrocoQuestEventData>::DeserializeContainerSafe(b));
         }},
        {"balance",
         [](const Bytes& b) {
             return bool(GeneratedContainer<CrocoQuestEventBalanceData>::DeserializeContainerSafe(b));
         }},
        {"sequence",
         [](const Bytes& b) {
             return bool(GeneratedContainer<CrocoQuestEventSequenceData>::DeserializeContainerSafe(b));
         }},
    };
    // Matched with the readers by position, so a new root has to be added to both lists at the
    // same place.
    const std::vector<Bytes> containers = {Written(FullCommon()), Written(FullFinish()), Written(FullEvent()),
                                           Written(FullBalance()), Written(FullSequence())};
    for (std::size_t i = 0; i < readers.size(); ++i) {
        const auto& [name, read] = readers[i];
        const Bytes& whole = containers[i];
        // The whole container must read first; a reader that refuses everything would otherwise
        // pass all the cuts below.
        ASSERT_TRUE(read(whole)) << name;
        // Runs from the empty input up to one byte short of the whole.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // Content sits last, so any cut runs past the end of something.
            EXPECT_FALSE(read(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))))
                << name << " cut at " << length;
        }
        for (std::size_t at = 0; at < whole.size(); ++at) {
            Bytes flipped = whole;
            // Turning all eight bits makes sure that the byte really changes.
            flipped[at] ^= 0xFF;
            // The outcome is left open, because a flip inside a stored number still gives a
            // readable record, just with another value. What counts is that the call returns.
            read(flipped);
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
