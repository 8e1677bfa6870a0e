/*
 * Checks the binary form of the holiday's records from four sides: exact bytes, round trips, files
 * with missing or unknown fields, and input that has to be refused. GeneratedContainer<T> writes
 * and reads, led by the RecordTraits and ContainerTraits specialisations; those for the test-only
 * shapes stand here. These shapes borrow the names and class ids of the real records, so bytes
 * written from one type can be read back as another. The golden tests catch a layout change made
 * alike in writer and reader, which a round trip can't see.
 */
#include "HolidayTestSupport.h"
#include "events/holiday/records/HolidaySerializers.h"
#include "storage/serialization/GeneratedContainer.h"

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace Corvane::Tallyrun::Events::Preparation {

// Older and newer shapes of the event record, to write files that lack a
// field or carry one the module does not know.
struct VariantWithoutProgress {
    std::string currentLevelId = "x";
};
// Has no progress members at the event level nor in its nested variants, so reading it as
// EventPersistantData puts the defaults to use at both depths.
struct EventWithoutProgress {
    // Reads back as PreparationEventState::Active in the missing-fields test, so this number is
    // tied to that enumerator's value.
    std::uint8_t state = 2;
    Serialization::Dictionary<std::uint32_t, VariantWithoutProgress> variants;
};
struct EventWithExtraField {
    std::int32_t eventProgress = 6;
    // The one field the real record doesn't know. It is text, so its length varies and the reader
    // can't pass over it with a fixed step.
    std::string future = "newer";
    std::uint32_t contentSegment = 9;
};

} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Serialization {
using Tallyrun::Events::Preparation::EventWithExtraField;
using Tallyrun::Events::Preparation::EventWithoutProgress;
using Tallyrun::Events::Preparation::VariantWithoutProgress;
// The class id has to be the one EventPersistantData uses. The reader compares it as a marker and
// refuses a container that carries another, as the bad-input test shows with 2 against 3.
template <> struct RecordTraits<EventWithoutProgress> {
    static constexpr std::string_view Name = "EventPersistantData";
    static constexpr std::uint8_t ClassId = 3;
    // Each number is a field id and has to equal the id the real record gives the same member;
    // with other ids the values would count as unknown and the defaults would stay.
    static constexpr auto Fields =
        FieldList(Field(1, &EventWithoutProgress::state), Field(18, &EventWithoutProgress::variants));
};
template <> struct RecordTraits<VariantWithoutProgress> {
    static constexpr std::string_view Name = "EventVariantPersistantData";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields = FieldList(Field(1, &VariantWithoutProgress::currentLevelId));
};
// Needed because this shape is written as a root container. VariantWithoutProgress has no such
// specialisation, since it is written only inside an event.
template <> struct ContainerTraits<EventWithoutProgress> : Container<3, RecordProfile::ValueForm> {};
template <> struct RecordTraits<EventWithExtraField> {
    static constexpr std::string_view Name = "EventPersistantData";
    static constexpr std::uint8_t ClassId = 3;
    // Id 22 belongs to the unknown text. It is listed between two known fields, so the test also
    // shows that a known value survives beside a skipped one.
    static constexpr auto Fields =
        FieldList(Field(12, &EventWithExtraField::eventProgress), Field(22, &EventWithExtraField::future),
                  Field(8, &EventWithExtraField::contentSegment));
};
template <> struct ContainerTraits<EventWithExtraField> : Container<3, RecordProfile::ValueForm> {};
} // namespace Corvane::Serialization

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using Serialization::GeneratedContainer;

// Turns both outcomes into text: a successful read gives "read", which matches no expected
// message, so an input that is wrongly accepted shows up as a plain string mismatch.
template <class T> std::string ReadFailure(const ByteList& bytes) {
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::string("read") : MessageOf(read.Error().exception);
}

// Literal bytes fix the layout that saved files and balances already use. If this fails after a
// change to the serializer, data written before that change may no longer be readable, so the
// array isn't something to update just to match.
TEST(HolidayRecordsGolden, BalanceHeaderIsTheTwentyEightBytes) {
    const ByteList bytes = GeneratedContainer<EventBalance>::SerializeContainer(
        {LevelsMode::AnyLevel, FinishEventMode::Default});
    EXPECT_EQ(bytes,
              (ByteList{0x01, 0x0a, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x06, 0x00, 0x19, 0x00, 0x00,
                        0x00, 0x02, 0x00, 0x00, 0x00, 0x0a, 0x02, 0x02, 0xc9, 0x03, 0xc9, 0x0a, 0x01, 0x00}));
}

// Adds what the balance above lacks: a list with one element, event 7 in state 2, and a text, so
// their encoding is fixed byte by byte too.
TEST(HolidayRecordsGolden, CommonRecordIsTheSixtyThreeBytes) {
    const EventsPersistantData data{true, {{7, 2}}, false, "2.7.1", 0};
    const ByteList expected{0x01, 0x02, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x13, 0x00, 0x26, 0x00,
                            0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x02, 0x05, 0x01, 0xc8, 0x02, 0xd2, 0x04,
                            0x03, 0xc8, 0x04, 0xd0, 0x05, 0xcf, 0x04, 0x02, 0x01, 0xcd, 0x02, 0xc9, 0x02,
                            0x01, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 0x00, 0x05, 0x00, 0x32, 0x2e,
                            0x37, 0x2e, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(GeneratedContainer<EventsPersistantData>::SerializeContainer(data), expected);
}

// The lengths are asked of the type, with no record at hand, so they can't depend on content. They
// move when a field is added to or removed from a record's description, which makes this the
// quickest sign of an accidental format change.
TEST(HolidayRecordsGolden, DescriptionBlocksHaveTheirFixedSizes) {
    EXPECT_EQ(GeneratedContainer<EventsPersistantData>::DescriptionLength(), 19);
    EXPECT_EQ(GeneratedContainer<EventPersistantData>::DescriptionLength(), 63);
    EXPECT_EQ(GeneratedContainer<EventPackagesPersistantData>::DescriptionLength(), 32);
    EXPECT_EQ(GeneratedContainer<EventConfigData>::DescriptionLength(), 62);
    EXPECT_EQ(GeneratedContainer<EventBalance>::DescriptionLength(), 6);
    EXPECT_EQ(GeneratedContainer<SegmentBalance>::DescriptionLength(), 39);
}

// Uses the forms that return the value itself instead of a result to check, so callers can compare
// the record directly with the one they passed in.
template <class T> T RoundTrip(const T& record) {
    return GeneratedContainer<T>::DeserializeContainer(GeneratedContainer<T>::SerializeContainer(record));
}

TEST(HolidayRecordsRoundTrip, EveryRootRecordKeepsEveryField) {
    EXPECT_EQ(RoundTrip(FullCommon()), FullCommon());
    EXPECT_EQ(RoundTrip(FullEvent()), FullEvent());

    // The balance is held by pointer and reading creates a new object, so the contents are
    // compared, after an assertion that there is something to dereference.
    const auto packages = RoundTrip(FullPackages());
    ASSERT_TRUE(packages.balance);
    EXPECT_EQ(*packages.balance, *FullPackages().balance);
    EXPECT_EQ(packages.packagesCurrent.size(), 2U);
    EXPECT_EQ(packages.packagesCurrent[1].PackageId, 17U);
    EXPECT_EQ(packages.packagesCurrent[1].Url, "levels/17.cvr");
    EXPECT_EQ(packages.packagesUpdate.at(0).PackageId, 18U);
    EXPECT_EQ(packages.flags, FullPackages().flags);

    const auto config = RoundTrip(FullConfig());
    // Both pointers are asserted together, the outer one first, because every check below goes
    // through config and several go through Meta.
    ASSERT_TRUE(config.config && config.config->Meta);
    EXPECT_EQ(config.config->Meta->AnalyticsId, "holiday_17");
    EXPECT_EQ(config.config->Meta->StartConditions.At(3), 20U);
    EXPECT_EQ(config.config->Packages.at(0).Crc, 0xDEADBEEFU);
    EXPECT_EQ(config.config->Awards.at(0).Value, 2U);
    EXPECT_EQ(config.config->SpecificConfigData, (Serialization::Bytes{1, 2, 3}));
    EXPECT_EQ(config.config->Avatars.at(0).AvatarId, 8U);

    EXPECT_EQ(RoundTrip(EventBalance{LevelsMode::ScorePoints, FinishEventMode::ByTime}),
              (EventBalance{LevelsMode::ScorePoints, FinishEventMode::ByTime}));
    // Levels and steps are lists of pointers. The sizes are asserted before indexing, and the
    // elements are compared by value because the addresses differ after reading.
    const auto segment = RoundTrip(FullSegment());
    EXPECT_EQ(segment.startItemIds, FullSegment().startItemIds);
    ASSERT_EQ(segment.levels.size(), 2U);
    EXPECT_EQ(*segment.levels[0], *FullSegment().levels[0]);
    ASSERT_EQ(segment.steps.size(), 2U);
    EXPECT_EQ(*segment.steps[1], *FullSegment().steps[1]);
}

// Variant flags live in memory only: the value set here is gone after a round trip, while the
// variant itself comes back under its key 2.
TEST(HolidayRecordsRoundTrip, EmptyTextListAndMapComeBackEmptyAndVariantFlagsAreNotKept) {
    EventPersistantData data;
    data.variants.Add(2, EventVariantPersistantData{});
    data.variants.Find(2)->flags = PreparationEventVariantFlags::NeedBadgeOnWidget;
    const auto read = RoundTrip(data);
    EXPECT_EQ(read.variants.Find(2)->flags, 0U);
    EXPECT_TRUE(read.currentLevelId.empty());
    EXPECT_TRUE(RoundTrip(EventsPersistantData{}).cachedEvents.empty());
    EXPECT_TRUE(RoundTrip(EventPersistantData{}).variants.Empty());
}

// The event and its variants differ in their defaults: a missing eventProgress becomes -1 in the
// event but 0 in a variant, while the last awarded progress is -1 in both. Changing a member's
// initialiser therefore changes how older files are understood.
TEST(HolidayRecordsReading, MissingFieldsKeepTheirDefaults) {
    EventWithoutProgress old;
    old.variants.Add(4, VariantWithoutProgress{});
    const auto read = GeneratedContainer<EventPersistantData>::DeserializeContainer(
        GeneratedContainer<EventWithoutProgress>::SerializeContainer(old));
    EXPECT_EQ(read.state, PreparationEventState::Active);
    EXPECT_EQ(read.eventProgress, -1);
    EXPECT_EQ(read.lastAwardedOnWidgetEventProgress, -1);
    ASSERT_TRUE(read.variants.ContainsKey(4));
    EXPECT_EQ(read.variants.At(4).eventProgress, 0);
    EXPECT_EQ(read.variants.At(4).lastAwardedEventProgress, -1);
    EXPECT_EQ(read.variants.At(4).currentLevelId, "x");
}

// Covers a file from a newer shape of the record: the unknown text is passed over, and the 6 and 9
// set as initialisers in EventWithExtraField arrive in their members.
TEST(HolidayRecordsReading, UnknownFieldIsSkippedAndPayloadVersionIsNotChecked) {
    ByteList bytes = GeneratedContainer<EventWithExtraField>::SerializeContainer({});
    const auto read = GeneratedContainer<EventPersistantData>::DeserializeContainerSafe(bytes);
    ASSERT_TRUE(read) << MessageOf(read.Error().exception);
    EXPECT_EQ(read->eventProgress, 6);
    EXPECT_EQ(read->contentSegment, 9U);

    ByteList version7 = GeneratedContainer<EventPersistantData>::SerializeContainer(FullEvent());
    // The byte at index 3 may take another value and the record still reads in full. The byte at
    // index 0 is different: the bad-input test changes it to 2 and the read is refused.
    version7[3] = 7;
    EXPECT_EQ(GeneratedContainer<EventPersistantData>::DeserializeContainer(version7), FullEvent());
}

// The texts are compared whole, so rewording a message or renaming a record or facade fails here.
// The cases run from a wrong record type and a wrong format number to a null object on writing and
// a type the facade doesn't route.
TEST(HolidayRecordsBadInput, ErrorsNameTheirOwner) {
    const ByteList common = GeneratedContainer<EventsPersistantData>::SerializeContainer(FullCommon());
    EXPECT_EQ(ReadFailure<EventPersistantData>(common),
              "EventPersistantDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 3");
    ByteList badFormat = common;
    badFormat[0] = 2;
    EXPECT_EQ(ReadFailure<EventsPersistantData>(badFormat),
              "[Serializer] Required version not equal to supported. required 2");

    // The balance pointer starts out null, and the writer reports that as an error instead of
    // leaving the field out. Whoever saves this record has to supply a balance first.
    EventPackagesPersistantData noBalance;
    auto written = GeneratedContainer<EventPackagesPersistantData>::SerializeContainerSafe(noBalance);
    ASSERT_FALSE(written);
    EXPECT_EQ(MessageOf(written.Error().exception),
              "[Serializer] Try serialize null object of type 'EventBalance'");

    auto unsupported = EventBalanceSerializer().TryDeserialize<EventPersistantData>(common);
    ASSERT_FALSE(unsupported);
    EXPECT_EQ(MessageOf(unsupported.Error().exception),
              "Type 'EventPersistantData' is not supported by 'EventBalanceSerializer' facade");
}

// The type lists are compared as vectors, so their order counts as well as their members:
// EventBalance has to come before SegmentBalance.
TEST(HolidayRecordsFacades, EachRoutesItsOwnTypesInOrder) {
    struct Case {
        // A reference, so the facades have to outlive the table of cases.
        const Serialization::SerializationFacade& Facade;
        std::vector<std::type_index> Types;
    };
    const std::vector<Case> cases = {
        {EventBalanceSerializer(), {typeid(EventBalance), typeid(SegmentBalance)}},
        {EventConfigDataSerializer(), {typeid(EventConfigData)}},
        {EventPackagesPersistantDataSerializer(), {typeid(EventPackagesPersistantData)}},
        {EventPersistantDataSerializer(), {typeid(EventPersistantData)}},
        {EventsPersistantDataSerializer(), {typeid(EventsPersistantData)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Facade.SupportedTypes(), c.Types) << c.Facade.Name();
    }
    // The bytes come from GeneratedContainer and are read through the facade, which shows that
    // both speak the same format.
    const auto balance = EventBalanceSerializer().TryDeserialize<EventBalance>(
        GeneratedContainer<EventBalance>::SerializeContainer(
            {LevelsMode::AnyLevel, FinishEventMode::Default}));
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->levelsMode, LevelsMode::AnyLevel);
}

// Tries each proper prefix, from empty input up to one byte short. A 28-byte container, the size
// of the golden balance, gives cuts of 0 to 27 bytes. A cut that still reads would mean the reader
// ignores missing data at the end.
template <class T> void ExpectEveryCutFails(const T& record) {
    const ByteList bytes = GeneratedContainer<T>::SerializeContainer(record);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const ByteList cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(GeneratedContainer<T>::DeserializeContainerSafe(cut))
            << Serialization::RecordTraits<T>::Name << " cut at " << length;
    }
}

// The filled records matter here: empty lists and texts would leave few places inside
// variable-length data for a cut to fall.
TEST(HolidayRecordsBadInput, EveryContainerCutAtEveryLengthFails) {
    ExpectEveryCutFails(FullCommon());
    ExpectEveryCutFails(FullEvent());
    ExpectEveryCutFails(FullPackages());
    ExpectEveryCutFails(FullConfig());
    ExpectEveryCutFails(EventBalance{LevelsMode::ScorePoints, FinishEventMode::ByTime});
    ExpectEveryCutFails(FullSegment());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
