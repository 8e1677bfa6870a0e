/*
 * Pins how the book's records are stored: their exact bytes, what survives a write and a read, how
 * files of older and newer shapes are read, and the messages given for bad input. Tests turn a
 * record into bytes with Bytes and read it back through GeneratedContainer, either in the plain
 * form or in the Safe form, which hands back a result that can hold the failure. The three structs
 * below are written under the stored names and class ids of real records, so the real reader
 * accepts their bytes. The facade test then checks that BookStorySerializer reaches the same
 * containers and passes their errors on unchanged.
 */
#include "BookTestSupport.h"
#include "events/book_story/records/BookStorySerializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace Corvane::Tallyrun::Events::BookStory {

// Older and newer shapes of the progress record, to write files that lack
// fields or carry one the module does not know.
struct VariantWithoutIndex {
    std::string CurrentLevelId = "x";
};
struct ProgressWithoutLevelFields {
    // Kept as a raw byte; the reading test expects 2 to come back as BookStoryEventState::Active.
    std::uint8_t State = 2;
    std::uint32_t ContentSegment = 5;
    Serialization::Dictionary<std::uint32_t, VariantWithoutIndex> VariantProgress;
};
struct ProgressWithExtraField {
    std::uint32_t ContentSegment = 9;
    std::string Future = "newer";
    bool IsCompleted = true;
};

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Serialization {
using Tallyrun::Events::BookStory::ProgressWithExtraField;
using Tallyrun::Events::BookStory::ProgressWithoutLevelFields;
using Tallyrun::Events::BookStory::VariantWithoutIndex;
// Repeats the stored name and class id of EventProgressModel, and gives its fields the indexes
// under which that record knows them. The reader goes by these indexes, so the gaps between 1, 9
// and 21 do no harm, but a changed index here would make the value go missing or land in another
// field.
template <> struct RecordTraits<ProgressWithoutLevelFields> {
    static constexpr std::string_view Name = "EventProgressModel";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields = FieldList(Field(1, &ProgressWithoutLevelFields::State),
                                             Field(9, &ProgressWithoutLevelFields::ContentSegment),
                                             Field(21, &ProgressWithoutLevelFields::VariantProgress));
};
template <> struct RecordTraits<VariantWithoutIndex> {
    static constexpr std::string_view Name = "EventProgressVariantModel";
    static constexpr std::uint8_t ClassId = 14;
    static constexpr auto Fields = FieldList(Field(2, &VariantWithoutIndex::CurrentLevelId));
};
// Lets the record be written as a root of its own. VariantWithoutIndex has no such line because it
// is written only as a dictionary value inside this record.
template <> struct ContainerTraits<ProgressWithoutLevelFields> : Container<3, RecordProfile::ValueForm> {};
template <> struct RecordTraits<ProgressWithExtraField> {
    static constexpr std::string_view Name = "EventProgressModel";
    static constexpr std::uint8_t ClassId = 3;
    // Index 22 is the one the real record does not know. It is listed between two known fields, so
    // the reading test covers a known field on either side of the skipped one.
    static constexpr auto Fields = FieldList(Field(9, &ProgressWithExtraField::ContentSegment),
                                             Field(22, &ProgressWithExtraField::Future),
                                             Field(15, &ProgressWithExtraField::IsCompleted));
};
template <> struct ContainerTraits<ProgressWithExtraField> : Container<3, RecordProfile::ValueForm> {};
} // namespace Corvane::Serialization

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using Serialization::GeneratedContainer;
using testing::HasSubstr;

// Gives the failure's message, or the word "read" when the bytes were accepted, so a test that
// expected an error fails with a readable comparison instead of touching an error that is not
// there.
template <class T> std::string ReadFailure(const ByteList& bytes) {
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::string("read") : MessageOf(read.Error().exception);
}

// Levels compared by their stored fields.
void ExpectSameSegment(const SegmentBalance& a, const SegmentBalance& b) {
    ASSERT_EQ(a.Levels.size(), b.Levels.size());
    for (std::size_t i = 0; i < a.Levels.size(); ++i) {
        EXPECT_EQ(a.Levels[i]->LevelId, b.Levels[i]->LevelId) << i;
        EXPECT_EQ(a.Levels[i]->Difficulty, b.Levels[i]->Difficulty) << i;
        EXPECT_EQ(a.Levels[i]->OpenPiece, b.Levels[i]->OpenPiece) << i;
        EXPECT_EQ(a.Levels[i]->OpenChapter, b.Levels[i]->OpenChapter) << i;
    }
    ASSERT_EQ(a.Rewards.size(), b.Rewards.size());
    for (std::size_t i = 0; i < a.Rewards.size(); ++i) {
        EXPECT_EQ(a.Rewards[i]->RewardType, b.Rewards[i]->RewardType) << i;
        EXPECT_EQ(a.Rewards[i]->Amount, b.Rewards[i]->Amount) << i;
    }
}

// An exact comparison catches a change made to writer and reader alike, which a round trip would
// let through.
TEST(BookRecordsGolden, BalanceHeaderIsTheTwentyFiveBytes) {
    EXPECT_EQ(Bytes(EventBalance{LevelsMode::AnyLevel}),
              (ByteList{0x01, 0x0a, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x04, 0x00, 0x17, 0x00,
                        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0a, 0x01, 0x02, 0xc9, 0x0a, 0x01}));
}

TEST(BookRecordsGolden, CommonRecordIsTheSixtyBytes) {
    const CommonModuleModel data{true, {{7, 2}}, "1.7.4", 0};
    const ByteList expected{0x01, 0x02, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x11, 0x00, 0x24,
                            0x00, 0x00, 0x00, 0x17, 0x00, 0x00, 0x00, 0x02, 0x04, 0x01, 0xc8, 0x02,
                            0xd2, 0x04, 0x03, 0xd0, 0x04, 0xcf, 0x04, 0x02, 0x01, 0xcd, 0x02, 0xc9,
                            0x02, 0x01, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 0x05, 0x00, 0x31,
                            0x2e, 0x37, 0x2e, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(data), expected);
}

// No record is passed, so the size of a description depends on the type alone, not on how many
// entries its lists hold.
TEST(BookRecordsGolden, DescriptionBlocksHaveTheirFixedSizes) {
    EXPECT_EQ(GeneratedContainer<CommonModuleModel>::DescriptionLength(), 17);
    EXPECT_EQ(GeneratedContainer<EventProgressModel>::DescriptionLength(), 62);
    EXPECT_EQ(GeneratedContainer<EventPackagesModel>::DescriptionLength(), 22);
    EXPECT_EQ(GeneratedContainer<EventBalance>::DescriptionLength(), 4);
    EXPECT_EQ(GeneratedContainer<SegmentBalance>::DescriptionLength(), 24);
}

template <class T> T RoundTrip(const T& record) {
    return GeneratedContainer<T>::DeserializeContainer(Bytes(record));
}

// Records that can be compared whole are; the packages and the segment are checked through their
// fields.
TEST(BookRecordsRoundTrip, EveryRootRecordKeepsEveryField) {
    EXPECT_EQ(RoundTrip(FullCommon()), FullCommon());
    EXPECT_EQ(RoundTrip(FullProgress()), FullProgress());
    const auto packages = RoundTrip(FullPackages());
    // Must stop the test on a mismatch, since the next lines index entry 1.
    ASSERT_EQ(packages.PackagesCurrent.size(), 2U);
    EXPECT_EQ(packages.PackagesCurrent[1].PackageType, 2U);
    EXPECT_EQ(packages.PackagesCurrent[1].PackageId, 345U);
    EXPECT_EQ(packages.PackagesCurrent[1].Url, "book/345.cvr");
    // The top bit is set, so a checksum squeezed through a signed or narrower type would show
    // here.
    EXPECT_EQ(packages.PackagesCurrent[1].Crc, 0xDEADBEEFU);
    ASSERT_EQ(packages.PackagesUpdate.size(), 1U);
    EXPECT_EQ(packages.PackagesUpdate[0].PackageId, 18U);
    EXPECT_EQ(RoundTrip(EventBalance{LevelsMode::AnyLevel}), EventBalance{LevelsMode::AnyLevel});
    ExpectSameSegment(RoundTrip(Book(2)), Book(2));
}

TEST(BookRecordsRoundTrip, EmptyTextListAndMapComeBackEmpty) {
    EXPECT_TRUE(RoundTrip(EventProgressModel{}).CurrentLevelId.empty());
    EXPECT_TRUE(RoundTrip(EventProgressModel{}).VariantProgress.Empty());
    EXPECT_TRUE(RoundTrip(CommonModuleModel{}).CachedEvents.empty());
    EXPECT_TRUE(RoundTrip(SegmentBalance{}).Levels.empty());
}

TEST(BookRecordsReading, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    // Holds only a state, a segment and one variant under key 4; whatever else the real record has
    // must come from its own defaults.
    ProgressWithoutLevelFields old;
    old.VariantProgress.Add(4, VariantWithoutIndex{});
    const auto read = GeneratedContainer<EventProgressModel>::DeserializeContainer(Bytes(old));
    EXPECT_EQ(read.State, BookStoryEventState::Active);
    EXPECT_EQ(read.ContentSegment, 5U);
    // The default has to be -1 and not 0, because 0 names the first level and would say that it
    // had been awarded already.
    EXPECT_EQ(read.LastAwardedLevelIndex, -1);
    EXPECT_EQ(read.CurrentStage, 1U);
    EXPECT_EQ(read.CurrentChapter, 1);
    ASSERT_NE(read.VariantProgress.Find(4), nullptr);
    EXPECT_EQ(read.VariantProgress.At(4).CurrentLevelId, "x");
    // Defaults apply inside a nested record too: the stored variant carried nothing but its level
    // id.
    EXPECT_EQ(read.VariantProgress.At(4).CurrentLevelIndex, -1);
    EXPECT_EQ(read.VariantProgress.At(4).LastAwardedLevelIndex, -1);

    // Read in the Safe form so that a refusal prints its message in the assertion below.
    const auto newer =
        GeneratedContainer<EventProgressModel>::DeserializeContainerSafe(Bytes(ProgressWithExtraField{}));
    ASSERT_TRUE(newer) << MessageOf(newer.Error().exception);
    EXPECT_EQ(newer->ContentSegment, 9U);
    EXPECT_TRUE(newer->IsCompleted);

    // Overwrites one byte of the header and leaves the content alone; the reader still has to give
    // back the same record.
    ByteList version7 = Bytes(FullProgress());
    version7[3] = 7;
    EXPECT_EQ(GeneratedContainer<EventProgressModel>::DeserializeContainer(version7), FullProgress());
}

TEST(BookRecordsReading, LevelMarksAreMatchedByIndex) {
    SegmentBalance segment;
    // The mark "x" yields a level that opens a chapter but no piece. With only one of the two set,
    // a mix-up of their indexes shows in the checks below.
    segment.Levels = Levels("x");
    const ByteList bytes = Bytes(segment);
    // The level's last two fields, index 3 piece and index 4 chapter, then an empty rewards count.
    EXPECT_EQ(ByteList(bytes.end() - 4, bytes.end()), (ByteList{0x00, 0x01, 0x00, 0x00}));
    const auto read = RoundTrip(segment);
    ASSERT_EQ(read.Levels.size(), 1U);
    EXPECT_TRUE(read.Levels[0]->OpenChapter);
    EXPECT_FALSE(read.Levels[0]->OpenPiece);
}

TEST(BookRecordsBadInput, ErrorsNameTheirOwner) {
    const ByteList common = Bytes(FullCommon());
    // The two numbers are class ids: the bytes carry that of the common record, 2, while the
    // progress reader waits for 3.
    EXPECT_EQ(ReadFailure<EventProgressModel>(common),
              "EventProgressModelGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 3");
    ByteList badFormat = common;
    // The first byte is tested before the content, and the message quotes the value found there.
    badFormat[0] = 2;
    EXPECT_EQ(ReadFailure<CommonModuleModel>(badFormat),
              "[Serializer] Required version not equal to supported. required 2");

    SegmentBalance nullReward = Book(1);
    // One null entry after valid ones is enough to refuse the whole segment. The Safe form reports
    // it as a result, and the message names the type of the list's entries, not that of the
    // segment.
    nullReward.Rewards.push_back(nullptr);
    auto written = GeneratedContainer<SegmentBalance>::SerializeContainerSafe(nullReward);
    ASSERT_FALSE(written);
    EXPECT_EQ(MessageOf(written.Error().exception),
              "[Serializer] Try serialize null object of type 'EventBalanceReward'");
}

TEST(BookRecordsFacade, RoutesItsFiveTypesInOrderAndRefusesOthers) {
    const auto& facade = BookStorySerializer();
    // Vectors compare position by position, so reordering the registered types fails as surely as
    // dropping one.
    EXPECT_EQ(
        facade.SupportedTypes(),
        (std::vector<std::type_index>{typeid(EventBalance), typeid(SegmentBalance), typeid(CommonModuleModel),
                                      typeid(EventPackagesModel), typeid(EventProgressModel)}));
    const auto balance = facade.TryDeserialize<EventBalance>(Bytes(EventBalance{LevelsMode::AnyLevel}));
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->LevelsMode, LevelsMode::AnyLevel);

    const auto wrongKind = facade.TryDeserialize<SegmentBalance>(Bytes(FullCommon()));
    ASSERT_FALSE(wrongKind);
    // Reading the same bytes directly gives the expected text, so the facade may neither reword
    // nor wrap the container's error.
    EXPECT_EQ(MessageOf(wrongKind.Error().exception), ReadFailure<SegmentBalance>(Bytes(FullCommon())));
    EXPECT_THAT(MessageOf(wrongKind.Error().exception), HasSubstr("SegmentBalance"));

    // An int compiles here but is not among the supported types, so the refusal comes at run time
    // as a result.
    const auto unsupported = facade.TrySerialize(7);
    ASSERT_FALSE(unsupported);
    EXPECT_EQ(unsupported.Error().reason, Serialization::RecordFailureReason::UnsupportedType);
    // The type's own text is matched loosely because the name of a type differs between compilers.
    EXPECT_THAT(MessageOf(unsupported.Error().exception),
                testing::MatchesRegex("Type '.+' is not supported by 'BookStorySerializer' facade"));
}

template <class T> void ExpectEveryCutFails(const T& record) {
    const ByteList bytes = Bytes(record);
    // Runs from 0, the empty input, to one byte short of the whole. The 25-byte balance header,
    // for example, is tried at lengths 0 to 24; the full 25 would read.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Copied into a list of its own, so the missing bytes are really absent and not just
        // beyond a given length.
        const ByteList cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(GeneratedContainer<T>::DeserializeContainerSafe(cut))
            << Serialization::RecordTraits<T>::Name << " cut at " << length;
    }
}

TEST(BookRecordsBadInput, EveryContainerCutAtEveryLengthFails) {
    ExpectEveryCutFails(FullCommon());
    ExpectEveryCutFails(FullProgress());
    ExpectEveryCutFails(FullPackages());
    ExpectEveryCutFails(EventBalance{LevelsMode::AnyLevel});
    ExpectEveryCutFails(Book(1));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
