/*
 * Pins the byte layout of the saved records and the ways in which reading them may fail. Records
 * are encoded through BinarySerializerFacade and compared, as hex text, with containers that the
 * Container helper puts together independently from a description and a content. A table of
 * default records feeds one parameterized test, with EncodeDefault finding the encoder by the
 * record's name. Other tests damage, shorten or mix up containers, or leave fields out, and check
 * the error text or the defaults that remain. Changing an expected byte here means that files
 * already stored would be read differently.
 */
#include "RecordsTestSupport.h"
#include "board/records/BoardDataBinary.h"
#include "board/records/CellsGeneratorConfig.h"
#include "records/api/GameProfileData.h"
#include "records/serialization/BannersHistoryData.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "records/serialization/CoinsData.h"
#include "records/serialization/DevelopProfileData.h"
#include "records/serialization/DigitCountingData.h"
#include "records/serialization/ExtraChallengeData.h"
#include "records/serialization/ExtraChallengeDataDev.h"
#include "records/serialization/GameTimeData.h"
#include "records/serialization/GlobalParametersData.h"
#include "records/serialization/HighScoresData.h"
#include "records/serialization/HighScoresValuesData.h"
#include "records/serialization/IntContainer.h"
#include "records/serialization/ResourceProviderTags.h"
#include "records/serialization/SeedsAutoBalanceConfig.h"
#include "records/serialization/SeedsSequenceConfig.h"
#include "records/serialization/SmartSeedsData.h"
#include "records/serialization/StagesData.h"
#include "records/serialization/StoreUserData.h"
#include "records/serialization/UserAnalyticsData.h"
#include "records/serialization/UserProfileData.h"
#include "session/analytics/GameMatchesAnalyticsData.h"
#include "session/api/BonusRecords.h"
#include "session/api/events/EventCoreLevelsData.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <typeindex>

namespace Corvane::Tallyrun::Testing {
namespace {

using DataSave::BinarySerializerFacade;
using DataSave::ConversionError;

// A failed encoding is recorded as a test failure with its message, but the caller goes on with
// empty bytes, so a comparison that follows fails as well.
template <class T> Bytes Encode(const T& record) {
    auto bytes = BinarySerializerFacade::TrySerializeGenericStatic(record);
    EXPECT_TRUE(bytes) << (bytes ? "" : bytes.Error().message);
    return bytes ? *bytes : Bytes{};
}

// Gives the error text of a failed read. A read that succeeds gives the word "read", so a test
// that expects a refusal fails with a clear difference and never asks a good result for its error.
template <class T> std::string ReadError(const Bytes& bytes) {
    auto read = BinarySerializerFacade::TryDeserializeGenericStatic<T>(bytes);
    return read ? std::string("read") : read.Error().message;
}

// The header every container writes, for a record of this type id,
// description and content.
Bytes Container(std::uint8_t id, const Bytes& description, const Bytes& content) {
    // Appends the low bytes of the value, lowest first. With a width of 4, the value 23 becomes 17
    // 00 00 00.
    const auto le = [](Bytes& out, std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    // The format version comes first, in one byte; a test below changes it to 2 to have the file
    // refused.
    Bytes bytes{1};
    le(bytes, id, 2);
    le(bytes, 1, 2);
    // The header is 19 bytes long (1 + 2 + 2 + 4 + 2 + 4 + 4), and the description starts right
    // behind it. Adding or widening a field above or below means changing this number and the one
    // used for the next offset.
    le(bytes, 19, 4);
    le(bytes, description.size(), 2);
    // Where the part behind the description starts. A description of 4 bytes gives 19 + 4 = 23.
    le(bytes, 19 + description.size(), 4);
    // Counts the content alone and leaves out the id byte written before it, although the offset
    // above points at that byte. The whole container is therefore 19 + description + 1 + content
    // bytes long.
    le(bytes, content.size(), 4);
    bytes.insert(bytes.end(), description.begin(), description.end());
    // The marker that a reader compares with its own record id before it takes any field. It
    // repeats the id from the header in a single byte, so ids have to stay below 256.
    bytes.push_back(id);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

// The expected bytes are written out in full and not built by Container, so the helper's view of
// the layout has a fixed reference as well. The total is 19 + 4 + 1 + 4 = 28 bytes.
TEST(RecordContainer, GlobalParametersMatchesTheWorkedExampleAndReadsBack) {
    const Bytes bytes = Encode(GlobalParametersData{3});
    EXPECT_EQ(ToHex(bytes),
              "01 10 00 01 00 13 00 00 00 04 00 17 00 00 00 04 00 00 00 10 01 01 CC 10 03 00 00 00");
    auto read = BinarySerializerFacade::TryDeserializeGenericStatic<GlobalParametersData>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GamesCounter, 3);
}

TEST(RecordContainer, RefusesAnotherFormatVersionAndAnotherRecord) {
    Bytes bytes = Encode(GlobalParametersData{3});
    // Only the first byte changes; the rest is a valid container, so the refusal can come from the
    // version alone.
    bytes[0] = 2;
    EXPECT_EQ(ReadError<GlobalParametersData>(bytes),
              "[Serializer] Required version not equal to supported. required 2");

    HighScores::HighScoresData scores;
    // All four records have to be set, because a null one cannot be encoded, as the end of this
    // test shows.
    scores.DailyHighScore = std::make_shared<HighScores::HighScoresRecord>();
    scores.WeeklyHighScore = std::make_shared<HighScores::HighScoresRecord>();
    scores.MonthlyHighScore = std::make_shared<HighScores::HighScoresRecord>();
    scores.AllTimeHighScore = std::make_shared<HighScores::HighScoresRecord>();
    // A well-formed container of another record is stopped at the marker: it holds 10, the id of
    // the high scores, where the profile's reader waits for 5.
    EXPECT_EQ(ReadError<UserData::UserProfileData>(Encode(scores)),
              "UserProfileDataGeneratedContainer. DeserializeContent. wrong marker. has: 10, wait: 5");

    // One null among four is enough for the whole record to be refused with an error, so no
    // partial container comes out.
    scores.WeeklyHighScore.reset();
    auto failed = BinarySerializerFacade::TrySerializeGenericStatic(scores);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Error().reason, ConversionError::SerializeError);
    EXPECT_EQ(failed.Error().message, "[Serializer] Try serialize null object of type 'HighScoresRecord'");
}

// A file of zeros gets an error that tells its size and not the version error a reader would give.
// When plain bytes are asked for there is nothing to check, so the same zeros come back unchanged.
TEST(RecordContainer, AZeroFilledFileIsRefusedBeforeAnyReaderAndBytesPassThrough) {
    const Bytes zeros(40, 0);
    EXPECT_EQ(ReadError<UserData::UserProfileData>(zeros),
              "Size: 40, AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    auto raw = BinarySerializerFacade::TryDeserializeGenericStatic<Bytes>(zeros);
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, zeros);
}

// A type outside the table comes back as an UnsupportedType error and not as an exception or a
// build failure, and the same table can be asked by type_info at run time.
TEST(RecordContainer, RefusesTypesOutsideTheTable) {
    auto number = BinarySerializerFacade::TrySerializeGenericStatic(5);
    ASSERT_FALSE(number);
    EXPECT_EQ(number.Error().reason, ConversionError::UnsupportedType);
    EXPECT_EQ(number.Error().message, "Type 'int' is not supported by 'BinarySerializerFacade' facade");
    EXPECT_FALSE(BinarySerializerFacade::IsTypeSupportedStatic(typeid(int)));
    EXPECT_TRUE(BinarySerializerFacade::IsTypeSupportedStatic(typeid(Coins::CoinsData)));
}

TEST(RecordContainer, TheTableHoldsTheTwentySixRootsInOrder) {
    const auto& types = BinarySerializerFacade::SupportedTypesStatic();
    // Has to stop the test on a mismatch, because the lines below index up to position 25.
    ASSERT_EQ(types.size(), 26u);
    // Five positions are checked, including the first and the last, so a type inserted or moved
    // between them shifts at least one.
    EXPECT_EQ(types[0], std::type_index(typeid(GlobalParametersData)));
    EXPECT_EQ(types[8], std::type_index(typeid(UserData::UserProfileData)));
    EXPECT_EQ(types[16], std::type_index(typeid(Gameplay::Data::BoardDataBinary)));
    EXPECT_EQ(types[20], std::type_index(typeid(Gameplay::CellsGeneratorConfig)));
    EXPECT_EQ(types[25], std::type_index(typeid(Analytics::UserAnalyticsData)));
}

TEST(RecordContainer, EveryTruncationFailsWithoutReadingPastTheEnd) {
    UserData::DevelopProfileData profile;
    // Texts, a list and a float give fields of different widths, so the cuts below fall inside
    // lengths and values as well as between fields.
    profile.StartConditionsConfig = "pattern";
    Data::StagesData stages;
    stages.Stages.push_back({"seed", "db", 2, "1010", "name", "source", 0.5f});
    const std::vector<Bytes> containers{Encode(profile), Encode(stages), Encode(GlobalParametersData{3})};
    for (const Bytes& whole : containers) {
        // Starts at 1 and stops one byte before the full size, so the empty input is not tried
        // here and the whole container, which would read, is left out.
        for (std::size_t length = 1; length < whole.size(); ++length) {
            // A copy of exactly this length, so AddressSanitizer sees any
            // read beyond it.
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            // Each cut is offered to all three readers, not only to its own. One that reads is
            // enough to fail the check, and the message gives the length at which it happened.
            const bool read =
                BinarySerializerFacade::TryDeserializeGenericStatic<UserData::DevelopProfileData>(cut) ||
                BinarySerializerFacade::TryDeserializeGenericStatic<Data::StagesData>(cut) ||
                BinarySerializerFacade::TryDeserializeGenericStatic<GlobalParametersData>(cut);
            EXPECT_FALSE(read) << "length " << length << " of " << whole.size();
        }
    }
}

// One expected record, with the bytes as hex text separated by spaces. Length is the size of the
// whole container, so it must equal 19 + description + 1 + content; for CoinsData that is 19 + 6 +
// 1 + 8 = 34.
struct GoldenCase {
    // Used both to find the encoder in EncodeDefault and as the name of the test, so it has to be
    // unique and made of letters, digits or underscores.
    const char* Name;
    std::size_t Length;
    const char* Description;
    const char* Content;
};

// Each root record with default values: its container length, its
// description block and its content.
const GoldenCase DefaultRoots[] = {
    {"UserProfileData", 158,
     "05 1E 01 C8 02 C8 03 C8 04 C8 05 CE 0A CC 0B CC 0C C8 0D CC 0E CC 0F C8 10 CC 11 CC 12 C8 13 CC 1B CC "
     "1C C8 1D C8 1E CC 1F C8 20 C8 21 C8 22 CC 65 CC 68 C8 69 C8 6A C9 6B D5 6C CC 6D C8",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00"},
    {"DevelopProfileData", 191,
     "06 2A 01 CC 14 C8 15 C8 1C C8 25 C8 26 C8 27 C8 2E C8 2F C8 30 CC 31 CC 32 C8 33 CC 34 CC 35 CC 36 D5 "
     "37 CC 38 C8 39 C8 3A C8 3B C8 3C CC 3D CC 3E CC 3F D5 40 CC 42 C8 43 D0 44 C8 45 C8 46 C8 47 C9 48 C9 "
     "49 C8 4A C9 4B C8 4C C9 4D C9 4E C8 4F CC 50 C8 51 C8",
     "00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 3F 03 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 3F 1B 00 00 00 00 00 00 "
     "00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"GameProfileData", 140,
     "01 16 01 CC 02 CC 03 CC 04 CC 06 CC 07 CC 08 CC 09 CC 10 CC 11 CC 12 D0 14 CC 15 CC 16 C8 18 CC 19 CC "
     "1A CC 1B CC 1C C8 1D C8 1E C9 1F D5",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 00 00 00 00"},
    {"GameTimeData", 58, "08 06 01 CC 02 CC 03 CC 04 CC 05 CC 06 CC",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"StagesData", 43, "16 01 01 D2 17 17 07 01 D0 02 D0 03 CB 04 D0 05 D0 06 D0 07 D5", "00 00"},
    {"GameMatchesAnalyticsData", 64, "09 07 01 CC 02 CC 03 CC 04 CC 05 CC 06 CC 07 CC",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"HighScoresData", 84, "0A 04 01 0B 02 0B 03 0B 04 0B 0B 02 01 CE 02 CC",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"HighScoresValuesData", 46, "0C 04 01 CC 02 CC 03 CC 04 CC",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"UserAnalyticsData", 58, "0F 06 01 CC 02 CC 03 CC 04 CC 06 D5 07 D5",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"GlobalParametersData", 28, "10 01 01 CC", "00 00 00 00"},
    {"DigitCountingData", 25, "97 01 65 C8", "00"},
    {"SmartSeedsData", 35, "1C 03 01 CA 02 D0 03 D2 C8", "FF FF 00 00 00 00"},
    {"SeedsSequenceConfig", 28, "1D 01 01 D1 D1 D0", "00 00"},
    {"SeedsAutoBalanceConfig", 43, "1E 06 01 C9 02 C9 03 C9 04 D0 05 D0 06 D0", "00 00 00 00 00 00 00 00 00"},
    {"BonusBalanceConfig", 43, "24 01 01 D2 25 25 06 01 C9 02 D1 C9 03 D1 D5 04 C8 05 C8 06 C8", "00 00"},
    {"BonusModificatorSaveData", 56,
     "26 04 01 D2 27 02 C8 03 D1 C9 04 D2 27 27 07 01 C9 02 CC 03 C8 04 C8 05 C8 06 C8 07 C8",
     "00 00 00 00 00 00 00"},
    {"CoinsData", 34, "0D 02 01 CC 02 CC", "00 00 00 00 00 00 00 00"},
    {"StoreUserData", 40, "0E 04 01 D3 CC D0 02 D3 D0 C8 03 C8 04 C8", "00 00 00 00 00 00"},
    {"ResourceProviderTags", 28, "11 01 01 D3 D0 D0", "00 00"},
    {"ExtraChallengeData", 61, "12 03 01 CC 02 13 03 D2 CC 13 05 01 CC 02 CC 03 CC 05 C8 06 C8",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"ExtraChallengeDataDev", 99,
     "15 11 01 C8 02 C8 03 C8 04 CC 05 CC 06 CC 07 CC 08 D5 09 D5 0A D5 0B CC 0C C8 0D C8 0E C8 0F C8 10 D2 "
     "CC 11 C8",
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00"},
    {"BannersHistoryData", 28, "18 01 01 D3 CC CE", "00 00"},
    {"EventCoreLevelsData", 41, "19 01 01 D3 D0 1A 1A 02 01 D0 03 D1 1B 1B 02 01 D0 02 CC", "00 00"},
};

// Maps each name in the table to a function that encodes that record with default values. A new
// row in DefaultRoots needs an entry here under exactly the same name.
Bytes EncodeDefault(const std::string& name) {
    using namespace Corvane::Tallyrun;
    // Nested records are held by pointers and a null one is refused, so these two default objects
    // fill the places that would otherwise be null.
    const auto bet = std::make_shared<ExtraChallenge::ExtraChallengeBetData>();
    const auto score = std::make_shared<HighScores::HighScoresRecord>();
    const std::map<std::string, std::function<Bytes()>> encoders{
        {"UserProfileData", [] { return Encode(UserData::UserProfileData{}); }},
        {"DevelopProfileData", [] { return Encode(UserData::DevelopProfileData{}); }},
        {"GameProfileData", [] { return Encode(Data::GameProfileData{}); }},
        {"GameTimeData", [] { return Encode(GameData::GameTimeData{}); }},
        {"StagesData", [] { return Encode(Data::StagesData{}); }},
        {"GameMatchesAnalyticsData", [] { return Encode(Gameplay::GameMatchesAnalyticsData{}); }},
        {"HighScoresData",
         [&] {
             // The same object stands in all four places. It is written out in full each time,
             // which gives 4 times 12, or 48, bytes of content.
             return Encode(HighScores::HighScoresData{score, score, score, score});
         }},
        {"HighScoresValuesData", [] { return Encode(HighScores::HighScoresValuesData{}); }},
        {"UserAnalyticsData", [] { return Encode(Analytics::UserAnalyticsData{}); }},
        {"GlobalParametersData", [] { return Encode(GlobalParametersData{}); }},
        {"DigitCountingData", [] { return Encode(Gameplay::CountingDigits::DigitCountingData{}); }},
        {"SmartSeedsData", [] { return Encode(Gameplay::SmartSeeds::Data::SmartSeedsData{}); }},
        {"SeedsSequenceConfig", [] { return Encode(Gameplay::SmartSeeds::Data::SeedsSequenceConfig{}); }},
        {"SeedsAutoBalanceConfig",
         [] { return Encode(Gameplay::SmartSeeds::Data::SeedsAutoBalanceConfig{}); }},
        {"BonusBalanceConfig", [] { return Encode(Gameplay::ChooseBonus::BonusBalanceConfig{}); }},
        {"BonusModificatorSaveData",
         [] { return Encode(Gameplay::ChooseBonus::BonusModificatorSaveData{}); }},
        {"CoinsData", [] { return Encode(Coins::CoinsData{}); }},
        {"StoreUserData", [] { return Encode(UI::Store::StoreUserData{}); }},
        {"ResourceProviderTags", [] { return Encode(Utils::ResourceProviderTags{}); }},
        {"ExtraChallengeData",
         [&] {
             return Encode(ExtraChallenge::ExtraChallengeData{0, bet, {}});
         }},
        {"ExtraChallengeDataDev", [] { return Encode(ExtraChallenge::ExtraChallengeDataDev{}); }},
        {"BannersHistoryData", [] { return Encode(UI::Banners::History::BannersHistoryData{}); }},
        {"EventCoreLevelsData",
         [] { return Encode(ModulesImplementation::Events::Core::Data::EventCoreLevelsData{}); }},
    };
    // A name without an entry throws std::out_of_range here, so a forgotten encoder fails its
    // test. The call happens while bet and score are still alive, which the functions capturing
    // them by reference need.
    return encoders.at(name)();
}

class DefaultRootRecords : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DefaultRootRecords, HaveTheirStoredLayout) {
    const GoldenCase& golden = GetParam();
    const Bytes bytes = EncodeDefault(golden.Name);
    // Checked apart from the bytes, so a wrong size is reported as a plain number before the long
    // hex comparison.
    EXPECT_EQ(bytes.size(), golden.Length);
    const Bytes description = Hex(golden.Description);
    // The first byte of the description is the record's id, so it also serves as the id for the
    // header and the marker. Comparing hex text makes a failure readable.
    EXPECT_EQ(ToHex(bytes), ToHex(Container(description[0], description, Hex(golden.Content))));
}

// The name generator makes the record's name part of the test name, so a failing layout can be
// seen from the list of tests.
INSTANTIATE_TEST_SUITE_P(Records, DefaultRootRecords, ::testing::ValuesIn(DefaultRoots),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(RecordContainer, TheExamplesOfTheLayoutsHaveTheirBytes) {
    using namespace Corvane::Tallyrun;
    // Like GoldenCase, but with its own encoder, as these records hold values. The length is not
    // listed, because comparing the whole container covers it.
    struct Example {
        const char* Name;
        std::function<Bytes()> Encode;
        const char* Description;
        const char* Content;
    };
    const Example examples[] = {
        {"StagesWithOneStage",
         [] {
             Data::StagesData stages;
             Data::StageProfileData stage;
             // Only this field is set. The last four content bytes are still not zero, since
             // PatternWeight has the default 1.0.
             stage.SeedStage = 2;
             stages.Stages.push_back(stage);
             return Testing::Encode(stages);
         },
         "16 01 01 D2 17 17 07 01 D0 02 D0 03 CB 04 D0 05 D0 06 D0 07 D5",
         "01 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 80 3F"},
        {"HighScoresValues",
         [] {
             return Testing::Encode(HighScores::HighScoresValuesData{9, 7, 5, 3});
         },
         "0C 04 01 CC 02 CC 03 CC 04 CC", "09 00 00 00 07 00 00 00 05 00 00 00 03 00 00 00"},
        {"HighScoresRecordOfDateOneAndValueTwo",
         [] {
             const auto record =
                 std::make_shared<HighScores::HighScoresRecord>(HighScores::HighScoresRecord{1, 2});
             return Testing::Encode(HighScores::HighScoresData{record, record, record, record});
         },
         "0A 04 01 0B 02 0B 03 0B 04 0B 0B 02 01 CE 02 CC",
         "01 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00 "
         "01 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00"},
        {"BannersWithTwoEntries",
         [] {
             UI::Banners::History::BannersHistoryData history;
             history.History.Add(1, 2);
             history.History.Add(3, 4);
             return Testing::Encode(history);
         },
         "18 01 01 D3 CC CE",
         "02 00 01 00 00 00 02 00 00 00 00 00 00 00 03 00 00 00 04 00 00 00 00 00 00 00"},
        {"SeedSequences",
         [] {
             Gameplay::SmartSeeds::Data::SeedsSequenceConfig config;
             // Two sequences, the second one empty: it still takes two bytes for its count, which
             // are the 00 00 at the end.
             config.Sequences = {{"a", "b"}, {}};
             return Testing::Encode(config);
         },
         "1D 01 01 D1 D1 D0", "02 00 02 00 01 00 61 01 00 62 00 00"},
        {"CellsGeneratorOfThreeDefinitions",
         [] {
             // The definitions have no fields, so three of them add nothing to the content beyond
             // the count of 3.
             return Testing::Encode(Gameplay::CellsGeneratorConfig{{{}, {}, {}}});
         },
         "2C 01 01 D2 2E 2E 00", "03 00"},
        {"IntContainerHoldingFive",
         [] {
             DataSave::IntContainer container;
             // The value is set so that the test can show it is not stored: the description lists
             // no fields and the content is empty.
             container.Set(5);
             return Testing::Encode(container);
         },
         "02 00", ""},
    };
    for (const Example& example : examples) {
        const Bytes description = Hex(example.Description);
        EXPECT_EQ(ToHex(example.Encode()),
                  ToHex(Container(description[0], description, Hex(example.Content))))
            << example.Name;
    }
    // Picks the IntContainer by its position, so an example added before it or a change of order
    // has to be followed here.
    const Bytes five = examples[6].Encode();
    // The smallest container there is: 19 bytes of header, 2 of description, the marker and no
    // content.
    EXPECT_EQ(five.size(), 22u);
    // The 5 is gone after reading, and the value is the default 0.
    EXPECT_EQ(BinarySerializerFacade::TryDeserializeGenericStatic<DataSave::IntContainer>(five)->Value(), 0);
}

TEST(RecordContainer, FieldsMissingFromAStoredDescriptionKeepTheirDefaults) {
    using namespace Corvane::Tallyrun;
    // A stage written without PatternWeight (index 7): one stage, seed "s".
    const Bytes stage = Container(22, Hex("16 01 01 D2 17 17 01 01 D0"), Hex("01 00 01 00 73"));
    // The description lists a single field for the stage, so the reader must go by the stored
    // description and not by the fields it knows today.
    auto stages = BinarySerializerFacade::TryDeserializeGenericStatic<Data::StagesData>(stage);
    ASSERT_TRUE(stages) << stages.Error().message;
    ASSERT_EQ(stages->Stages.size(), 1u);
    EXPECT_EQ(stages->Stages[0].Seed, "s");
    // The default is 1.0 and not zero, so a reader that cleared the missing fields would be
    // noticed.
    EXPECT_EQ(stages->Stages[0].PatternWeight, 1.0f);

    // A developer profile that stored only ShuffleAnimTime (54) and an
    // unknown index 99 (an int) in between.
    const Bytes develop = Container(6, Hex("06 02 36 D5 63 CC"), Hex("00 00 80 3F 07 00 00 00"));
    // In the description 36 hex is index 54 and 63 hex is index 99. The reader has to step over
    // the four bytes of the unknown field, 07 00 00 00, and accept the container.
    auto profile = BinarySerializerFacade::TryDeserializeGenericStatic<UserData::DevelopProfileData>(develop);
    ASSERT_TRUE(profile) << profile.Error().message;
    EXPECT_EQ(profile->ShuffleAnimTime, 1.0f);
    // These two fields are not stored, and their defaults 3 and 27 differ from zero, so they show
    // that the record keeps its own start values.
    EXPECT_EQ(profile->ShuffleAnimEase, 3);
    EXPECT_EQ(profile->CollapseAnimEase, 27);

    // Empty collections come back empty, as missing ones do.
    UI::Store::StoreUserData store;
    auto readStore =
        BinarySerializerFacade::TryDeserializeGenericStatic<UI::Store::StoreUserData>(Encode(store));
    ASSERT_TRUE(readStore);
    EXPECT_TRUE(readStore->Selection.Empty());
}

// Each record here is compared as a whole after a round trip, so a field that is dropped or
// swapped on either side breaks the equality.
TEST(RecordContainer, FilledRecordsReadBackEqual) {
    using namespace Corvane::Tallyrun;
    UserData::UserProfileData profile;
    profile.IsSound = true;
    // Negative and too large for 32 bits, so both the sign and the upper half have to survive.
    profile.LastShowInterBinary = -5'000'000'000;
    profile.Hints = 3;
    profile.CountClearsForAverage = 200;
    profile.AverageSecondOnMatchInClears = 2.5f;
    profile.IsMigratedLevelAttempt = true;
    EXPECT_EQ(
        *BinarySerializerFacade::TryDeserializeGenericStatic<UserData::UserProfileData>(Encode(profile)),
        profile);

    UI::Store::StoreUserData store;
    // The two dictionaries have different key types, a number and a text.
    store.Selection.Add(2, "blue");
    store.BoughtItems.Add("blue", true);
    store.HasOpenedStore = true;
    EXPECT_EQ(*BinarySerializerFacade::TryDeserializeGenericStatic<UI::Store::StoreUserData>(Encode(store)),
              store);

    ModulesImplementation::Events::Core::Data::EventCoreLevelsData levels;
    // One level with an entry and one without, so the nested list is read back both filled and
    // empty.
    levels.Levels.Add("1", {"level", {{"0123abcd", 3}}});
    levels.Levels.Add("2", {"empty", {}});
    EXPECT_EQ(*BinarySerializerFacade::TryDeserializeGenericStatic<
                  ModulesImplementation::Events::Core::Data::EventCoreLevelsData>(Encode(levels)),
              levels);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
