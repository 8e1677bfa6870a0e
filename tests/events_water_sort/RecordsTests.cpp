#include "WaterSortFixtures.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/MasterConfig.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "storage/serialization/GeneratedClass.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Serialization::GeneratedClass;
using namespace Testing;

// A container cut into what the tests change: the description block, the
// root marker and the content; Join rebuilds the header around them.
struct Parts {
    std::uint16_t Payload = 0;
    Bytes Description;
    std::uint8_t Marker = 0;
    Bytes Content;
};

Parts Split(const Bytes& container) {
    const std::size_t length = container[9] | (container[10] << 8);
    return {static_cast<std::uint16_t>(container[1] | (container[2] << 8)),
            Bytes(container.begin() + 19, container.begin() + 19 + static_cast<std::ptrdiff_t>(length)),
            container[19 + length],
            Bytes(container.begin() + 20 + static_cast<std::ptrdiff_t>(length), container.end())};
}

void PutLittleEndian(Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

Bytes Join(const Parts& parts) {
    Bytes out{1};
    PutLittleEndian(out, parts.Payload, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 19, 4);
    PutLittleEndian(out, parts.Description.size(), 2);
    PutLittleEndian(out, 19 + parts.Description.size(), 4);
    PutLittleEndian(out, parts.Content.size(), 4);
    out.insert(out.end(), parts.Description.begin(), parts.Description.end());
    out.push_back(parts.Marker);
    out.insert(out.end(), parts.Content.begin(), parts.Content.end());
    return out;
}

// Adds a field (index, code) to the class described first in the block,
// whose description takes `classBytes`, and its value at the content's end:
// the root's last field is the last thing in the content.
Bytes WithExtraRootField(const Bytes& container, std::size_t classBytes, std::uint8_t index,
                         std::uint8_t code, const Bytes& value) {
    Parts parts = Split(container);
    ++parts.Description[1];
    parts.Description.insert(parts.Description.begin() + static_cast<std::ptrdiff_t>(classBytes),
                             {index, code});
    parts.Content.insert(parts.Content.end(), value.begin(), value.end());
    return Join(parts);
}

template <class T> Bytes Written(const T& record) {
    auto bytes = WaterSortSerializer::Serialize(record);
    EXPECT_TRUE(bytes.has_value()) << Serialization::RecordTraits<T>::Name;
    return bytes.value_or(Bytes{});
}

// "read", or the reader's message.
template <class T> std::string ReadOutcome(const Bytes& bytes) {
    const auto read = WaterSortSerializer::TryDeserialize<T>(bytes);
    return read ? std::string("read") : read.Error().message;
}

std::shared_ptr<WaterSortEventMetaDataModel> FullMeta(std::uint32_t id) {
    auto meta = std::make_shared<WaterSortEventMetaDataModel>();
    meta->EventId = id;
    meta->StartDate = 1'700'000'000;
    meta->Duration = 86'400;
    meta->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
    meta->Flags = static_cast<std::uint64_t>(WaterSortEventFlags::ScreenShown) | 5;
    meta->FinishReason = 2;
    meta->MarkedFinishedDate = 1'700'100'000;
    meta->AnalyticsId = "ws_" + std::to_string(id);
    meta->Segment = 3;
    meta->PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
    meta->PackagesData->Current = {{4, 40, 1000, 2048, "levels/a.cvr", 0xDEADBEEF}};
    meta->PackagesData->Update = {{4, 41, 1001, 4096, "levels/b.cvr", 7}};
    return meta;
}

WaterSortEventDataModel FullEventData() {
    WaterSortEventDataModel data;
    data.Onboarding = 3;
    data.Currency = 17;
    data.CurrentStage = 4;
    data.CurrentSequenceIndex = 9;
    data.Progress->Id = 12;
    data.Progress->Difficulty = 2;
    data.Progress->FlasksCount = 3;
    data.Progress->FlasksCapacity = 4;
    data.Progress->Flasks = ExampleLevel().Flasks;
    data.Progress->Flasks[0].IsCompleted = true; // never stored
    data.Progress->Flasks[0].Id = 5;             // never stored
    data.Progress->IsLevelStarted = true;
    data.Progress->IsLevelCompleted = true;
    data.Progress->ColorsCount = 2;
    data.RandomSequenceIndex = -1;
    data.CurrencyEarnedTotal = 40;
    data.CurrencySpent = 6;
    data.CurrencySpentTotal = 23;
    data.Time1S = 321;
    data.Shuffles = 2;
    return data;
}

WaterSortSequenceDataModel FullSequence() {
    WaterSortSequenceDataModel sequence;
    sequence.Sequence = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}};
    sequence.InitialMoves = 20;
    sequence.MovesPerFinish = 2.5f;
    sequence.LastStage = 5;
    sequence.MovesForRewarded = 5;
    return sequence;
}

WaterSortCommonData FullCommon() {
    WaterSortCommonData common;
    common.Version = "1.5.0";
    common.CachedEvents = {FullMeta(1), FullMeta(2)};
    common.PreRemovedEvents = {FullMeta(3)};
    common.Flags = static_cast<std::uint64_t>(WaterSortCommonFlags::TutorialShown);
    return common;
}

TEST(WaterSortRecordsTest, ExampleLevelIsTheHandDerivedContainer) {
    const Bytes bytes = Written(ExampleLevel());
    ASSERT_EQ(bytes.size(), 99u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 19),
              (Bytes{0x01, 0x64, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x14, 0x00, 0x27, 0x00, 0x00, 0x00,
                     0x3B, 0x00, 0x00, 0x00}));
    const Parts parts = Split(bytes);
    EXPECT_EQ(parts.Description, (Bytes{0x65, 0x05, 0x01, 0xCD, 0x02, 0xCD, 0x03, 0xCD, 0x04, 0xCD,
                                        0x05, 0xD1, 0x66, 0x66, 0x02, 0x01, 0xD2, 0xCD, 0x02, 0xC8}));
    EXPECT_EQ(parts.Marker, 0x65);
    // The first flask: 4 colours as 32-bit ids, then its empty mark.
    EXPECT_EQ(Bytes(parts.Content.begin() + 16, parts.Content.begin() + 37),
              (Bytes{0x03, 0x00, 0x04, 0x00, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0x00}));
}

TEST(WaterSortRecordsTest, CommonDataOfAVersionAloneIsTheHandDerivedContainer) {
    WaterSortCommonData common;
    common.Version = "1.5.0";
    const Bytes bytes = Written(common);
    ASSERT_EQ(bytes.size(), 95u);
    EXPECT_EQ(Bytes(bytes.begin() + 19, bytes.begin() + 31),
              (Bytes{0xD0, 0x04, 0x01, 0xD0, 0x02, 0xD2, 0xCC, 0x03, 0xD2, 0xCC, 0x04, 0xCF}));
    EXPECT_EQ(bytes[19 + 56], 0xD0); // the root marker after the four classes
}

TEST(WaterSortRecordsTest, DescriptionSizes) {
    const std::vector<std::pair<const char*, std::int32_t>> sizes = {
        {"WaterSortCommonData", GeneratedClass<WaterSortCommonData>::DescriptionSize()},
        {"WaterSortEventMetaDataModel", GeneratedClass<WaterSortEventMetaDataModel>::DescriptionSize()},
        {"WaterSortEventPackagesDataModel",
         GeneratedClass<WaterSortEventPackagesDataModel>::DescriptionSize()},
        {"WaterSortEventDataModel", GeneratedClass<WaterSortEventDataModel>::DescriptionSize()},
        {"WaterSortEventLevelProgressDataModel",
         GeneratedClass<WaterSortEventLevelProgressDataModel>::DescriptionSize()},
        {"WaterSortLevelFlaskDataModel", GeneratedClass<WaterSortLevelFlaskDataModel>::DescriptionSize()},
        {"WaterSortFinishDataModel", GeneratedClass<WaterSortFinishDataModel>::DescriptionSize()},
        {"WaterSortLevelDataModel", GeneratedClass<WaterSortLevelDataModel>::DescriptionSize()},
        {"WaterSortSequenceDataModel", GeneratedClass<WaterSortSequenceDataModel>::DescriptionSize()},
        {"WaterSortSequenceLevelDataModel",
         GeneratedClass<WaterSortSequenceLevelDataModel>::DescriptionSize()},
    };
    const std::vector<std::int32_t> expected = {12, 22, 8, 24, 19, 7, 5, 13, 13, 6};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first;
    }
}

TEST(WaterSortRecordsTest, NewRecordsHoldTheirDefaults) {
    const WaterSortEventDataModel data;
    EXPECT_EQ(data.CurrentStage, 1u);
    ASSERT_NE(data.Progress, nullptr);
    EXPECT_TRUE(data.Progress->Flasks.empty());
    EXPECT_EQ(data.RandomSequenceIndex, 0);
}

// Written, read and written again, every root gives the same bytes: every
// field survives.
TEST(WaterSortRecordsTest, EveryRootRoundTrips) {
    const auto again = [](const auto& record) {
        using T = std::decay_t<decltype(record)>;
        const Bytes first = Written(record);
        const auto read = WaterSortSerializer::TryDeserialize<T>(first);
        EXPECT_TRUE(read.HasValue()) << Serialization::RecordTraits<T>::Name;
        return read ? Written(*read) == first : false;
    };
    WaterSortFinishDataModel finish;
    finish.FinishedEvents = {FullMeta(7)};
    EXPECT_TRUE(again(FullCommon()));
    EXPECT_TRUE(again(finish));
    EXPECT_TRUE(again(FullEventData()));
    EXPECT_TRUE(again(FullSequence()));
    EXPECT_TRUE(again(ExampleLevel()));

    const auto data = WaterSortSerializer::TryDeserialize<WaterSortEventDataModel>(Written(FullEventData()));
    ASSERT_TRUE(data.HasValue());
    EXPECT_EQ(data->RandomSequenceIndex, -1);
    EXPECT_EQ(data->Progress->Flasks[1].Colors, (Serialization::List<std::uint32_t>{2, 2, 1, 1}));
    EXPECT_FALSE(data->Progress->Flasks[0].IsCompleted);
    EXPECT_EQ(data->Progress->Flasks[0].Id, 0);
    EXPECT_TRUE(data->Progress->Flasks[2].IsEmpty);
    const auto sequence =
        WaterSortSerializer::TryDeserialize<WaterSortSequenceDataModel>(Written(FullSequence()));
    ASSERT_TRUE(sequence.HasValue());
    EXPECT_FLOAT_EQ(sequence->MovesPerFinish, 2.5f);
}

struct ReaderCase {
    const char* Name;
    std::function<std::string()> Outcome; // "read", or the failure's message
    std::string Expected;
    bool ExpectedIsPart = false; // the message holds Expected
};

class WaterSortReadersTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(WaterSortReadersTest, Reads) {
    const std::string outcome = GetParam().Outcome();
    if (GetParam().ExpectedIsPart) {
        EXPECT_NE(outcome.find(GetParam().Expected), std::string::npos) << outcome;
    } else {
        EXPECT_EQ(outcome, GetParam().Expected);
    }
}

std::string ExtraEventField() {
    const Bytes bytes = WithExtraRootField(Written(FullEventData()), 24, 12, 205, {9, 9, 9, 9});
    const auto read = WaterSortSerializer::TryDeserialize<WaterSortEventDataModel>(bytes);
    if (!read) {
        return read.Error().message;
    }
    return read->Shuffles == 2 && read->Time1S == 321 && read->Progress->Flasks.size() == 3 ? "read"
                                                                                            : "misread";
}

std::string ExtraSequenceField() {
    const Bytes bytes = WithExtraRootField(Written(FullSequence()), 13, 6, 205, {1, 0, 0, 0});
    const auto read = WaterSortSerializer::TryDeserialize<WaterSortSequenceDataModel>(bytes);
    if (!read) {
        return read.Error().message;
    }
    return read->Sequence.size() == 6 && read->InitialMoves == 20 && read->LastStage == 5 &&
                   read->MovesForRewarded == 5 && read->MovesPerFinish == 2.5f
               ? "read"
               : "misread";
}

std::string EmptyCollections() {
    WaterSortEventDataModel data;
    const auto progress = WaterSortSerializer::TryDeserialize<WaterSortEventDataModel>(Written(data));
    WaterSortCommonData common;
    common.PreRemovedEvents = {FullMeta(1)};
    const auto read = WaterSortSerializer::TryDeserialize<WaterSortCommonData>(Written(common));
    if (!progress || !read) {
        return "failed";
    }
    return progress->Progress->Flasks.empty() && read->CachedEvents.empty() &&
                   read->PreRemovedEvents.size() == 1
               ? "read"
               : "misread";
}

std::string WithFirstByte(std::uint8_t first) {
    Bytes bytes = Written(ExampleLevel());
    bytes[0] = first;
    return ReadOutcome<WaterSortLevelDataModel>(bytes);
}

std::string WithMarker(std::uint8_t marker) {
    Parts parts = Split(Written(ExampleLevel()));
    parts.Marker = marker;
    return ReadOutcome<WaterSortLevelDataModel>(Join(parts));
}

// Code 204 is both a 32-bit integer and the event meta class the block
// describes: skipped as the integer, the list after it would be misread.
std::string AmbiguousCommonField() {
    return ReadOutcome<WaterSortCommonData>(
        WithExtraRootField(Written(FullCommon()), 12, 5, 204, {1, 0, 0, 0}));
}

std::string NullProgressWrite() {
    WaterSortEventDataModel data;
    data.Progress = nullptr;
    return WaterSortSerializer::Serialize(data) ? "written" : "nothing";
}

std::string NullPackagesWrite() {
    WaterSortCommonData common;
    common.CachedEvents = {std::make_shared<WaterSortEventMetaDataModel>()};
    return WaterSortSerializer::Serialize(common) ? "written" : "nothing";
}

std::string TypeOutsideFacade() {
    const auto read =
        WaterSortAutogeneratedSerializer().TryDeserialize<Core::Records::MasterConfig>(Bytes{1, 2, 3});
    return read ? "read" : read.Error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSortReadersTest,
    testing::Values(
        ReaderCase{"EventFileWithAnExtraUInt32Field", ExtraEventField, "read"},
        ReaderCase{"SequenceWithAnExtraField6", ExtraSequenceField, "read"},
        ReaderCase{"EmptyCollectionsReadBackEmpty", EmptyCollections, "read"},
        ReaderCase{"VersionByte2", [] { return WithFirstByte(2); },
                   "[Serializer] Required version not equal to supported. required 2"},
        ReaderCase{"Marker104InALevel", [] { return WithMarker(104); },
                   "WaterSortLevelDataModelGeneratedContainer. DeserializeContent. wrong marker. has: 104, "
                   "wait: 101"},
        ReaderCase{"UnknownFieldWhoseCodeIsADescribedClass", AmbiguousCommonField, "cannot be skipped", true},
        ReaderCase{"TruncatedLevel",
                   [] {
                       Bytes bytes = Written(ExampleLevel());
                       bytes.resize(60);
                       return ReadOutcome<WaterSortLevelDataModel>(bytes) == "read" ? "read" : "failed";
                   },
                   "failed"},
        ReaderCase{"EventWithANullProgress", NullProgressWrite, "nothing"},
        ReaderCase{"MetaWithNullPackages", NullPackagesWrite, "nothing"},
        ReaderCase{"TypeOutsideTheFacade", TypeOutsideFacade,
                   "Type 'MasterConfig' is not supported by 'WaterSortAutogeneratedSerializer' facade"}),
    [](const testing::TestParamInfo<ReaderCase>& param) { return std::string(param.param.Name); });

TEST(WaterSortRecordsTest, MetaMarksFinishedAndActual) {
    WaterSortEventMetaDataModel meta;
    meta.SetFlag(WaterSortEventFlags::ConditionsPassed);
    meta.TransformToFinished(true);
    EXPECT_TRUE(meta.HasFlag(WaterSortEventFlags::RemovedFromConfig));
    EXPECT_TRUE(meta.HasFlag(WaterSortEventFlags::ConditionsPassed));
    EXPECT_NE(meta.MarkedFinishedDate, 0u);
    EXPECT_FALSE(meta.HasFlag(static_cast<WaterSortEventFlags>(3 | 4)));
    meta.TransformToActual();
    EXPECT_FALSE(meta.HasFlag(WaterSortEventFlags::RemovedFromConfig));
    EXPECT_EQ(meta.MarkedFinishedDate, 0u);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
