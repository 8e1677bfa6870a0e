/*
 * Tests level and sequence rules at two depths. The record checks return a single Reason for a
 * record in memory, while the content checks read serialized bytes and hand every listed problem
 * to a callback as text. Both are driven by case tables whose parameterized tests build the
 * record, or write the files into a fresh temporary folder, and then compare the outcome exactly.
 * The same data can be judged differently by the two, so a change to a rule usually has to be
 * followed through both tables.
 */
#include "WaterSortFixtures.h"
#include "events/water_sort/game/WaterSortContentFilesValidationHelper.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Reason = WaterSortValidationHelper::ValidationFailReason;
namespace Content = WaterSortContentFilesValidationHelper;

struct LevelCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and keep to
    // letters, digits and underscores.
    const char* Name;
    WaterSortLevelDataModel Level;
    // Absent means that no palette is passed at all, which is not the same as a palette with no
    // colours.
    std::optional<int> PaletteColors;
    Reason Expected;
};

class WaterSortLevelCheckTest : public testing::TestWithParam<LevelCase> {};

TEST_P(WaterSortLevelCheckTest, GivesItsReason) {
    WaterSortFlaskColorsData palette;
    // Only the number of colours matters to these cases; the entries keep their default values.
    palette.Colors.resize(static_cast<std::size_t>(GetParam().PaletteColors.value_or(0)));
    const auto* given = GetParam().PaletteColors ? &palette : nullptr;
    // The second call, in the streamed text, runs only when the comparison fails.
    EXPECT_EQ(WaterSortValidationHelper::ValidateLevel(&GetParam().Level, given), GetParam().Expected)
        << Base::NameOf(WaterSortValidationHelper::ValidateLevel(&GetParam().Level, given));
}

// With 3 flasks and a count of 9 the record check still answers None. The content check does
// compare the two and reports the difference.
WaterSortLevelDataModel WithFlasksCount(WaterSortLevelDataModel level, std::uint32_t count) {
    level.FlasksCount = count;
    return level;
}

WaterSortLevelDataModel MarkedEmptyWithColours() {
    auto level = ExampleLevel();
    // The flask keeps its layers 1, 1, 2, 2, so the mark contradicts the contents;
    // ExampleLevel(false) gives the opposite mismatch.
    level.Flasks[0].IsEmpty = true;
    return level;
}

// Most cases break one rule and keep the others. FlaskAboveCapacity has five layers in a flask of
// four, yet colours 1 and 2 each total 4, so only the height is wrong. ColourTotalBelowCapacity
// has four layers of colour 1 but three of colour 2. Colour 7 passes without a palette and fails
// against five colours. The last two cases have correct totals and heights, but one offers no pour
// and the other leaves nothing to solve.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSortLevelCheckTest,
    testing::Values(
        LevelCase{"ExampleLevel", ExampleLevel(), std::nullopt, Reason::None},
        LevelCase{"ExampleWithItsEmptyFlaskUnmarked", ExampleLevel(false), std::nullopt, Reason::FlasksError},
        LevelCase{"MarkedEmptyWithColours", MarkedEmptyWithColours(), std::nullopt, Reason::FlasksError},
        LevelCase{"Colour7WithoutPalette", LevelOf({{7, 7, 1, 1}, {1, 1, 7, 7}, {}}), std::nullopt,
                  Reason::None},
        LevelCase{"Colour7AgainstFiveColours", LevelOf({{7, 7, 1, 1}, {1, 1, 7, 7}, {}}), 5,
                  Reason::ColorsError},
        LevelCase{"ColoursInsideThePalette", LevelOf({{4, 4, 1, 1}, {1, 1, 4, 4}, {}}), 5, Reason::None},
        LevelCase{"ColourTotalBelowCapacity", LevelOf({{1, 1, 2}, {2, 2, 1, 1}, {}}), std::nullopt,
                  Reason::ColorsError},
        LevelCase{"FlaskAboveCapacity", LevelOf({{1, 1, 2, 2, 2}, {2, 1, 1}, {}}), std::nullopt,
                  Reason::FlasksError},
        LevelCase{"TwoFlasks", LevelOf({{1, 1, 1, 1}, {}}), std::nullopt, Reason::FlasksCountError},
        LevelCase{"NoLayerAtAll", LevelOf({{}, {}, {}}), std::nullopt, Reason::FlasksError},
        LevelCase{"FlasksCountIsNotCompared", WithFlasksCount(ExampleLevel(), 9), std::nullopt, Reason::None},
        // Nothing can be poured and no shuffle changes that.
        LevelCase{"EveryFlaskFullNoneCompleted", LevelOf({{1, 1, 2, 2}, {2, 2, 3, 3}, {3, 3, 1, 1}}),
                  std::nullopt, Reason::FlasksError},
        LevelCase{"WonAtItsStart", LevelOf({{1, 1, 1, 1}, {2, 2, 2, 2}, {}}), std::nullopt,
                  Reason::FlasksError}),
    [](const testing::TestParamInfo<LevelCase>& param) { return std::string(param.param.Name); });

// The instantiated cases run in a suite named Cases/WaterSortLevelCheckTest, so this plain TEST
// can use the same name without clashing with the parameterized class.
TEST(WaterSortLevelCheckTest, NoLevelIsLevelIsNull) {
    EXPECT_EQ(WaterSortValidationHelper::ValidateLevel(nullptr, nullptr), Reason::LevelIsNull);
}

// A big level is checked in one pass, without trouble.
TEST(WaterSortLevelCheckTest, TenThousandLayersAreCheckedCleanly) {
    WaterSortLevelDataModel level;
    level.FlasksCapacity = 2500;
    // Gives eight half-full flasks of 1250 layers, 10,000 in all. Each colour fills two of them
    // and so reaches the capacity of 2500: colour 1 comes from the first round and again from the
    // fourth, where 4 % 4 + 1 is 1.
    for (std::uint32_t color = 1; color <= 4; ++color) {
        level.Flasks.push_back(FlaskOf(FlaskText(1250, color)));
        level.Flasks.push_back(FlaskOf(FlaskText(1250, color % 4 + 1)));
    }
    level.Flasks.push_back(FlaskOf({}, true));
    // Set by hand because LevelOf is not used here; the content check below compares it with the
    // eight coloured flasks plus the empty one.
    level.FlasksCount = 9;
    EXPECT_EQ(WaterSortValidationHelper::ValidateLevel(&level, nullptr), Reason::None);
    const auto bytes = WaterSortSerializer::Serialize(level);
    ASSERT_TRUE(bytes.has_value());
    std::vector<std::string> messages;
    EXPECT_TRUE(
        Content::ValidateLevel("Level1.bytes", bytes, [&](const std::string& m) { messages.push_back(m); }));
    // front() is evaluated only if the expectation fails, which is when there is a message to
    // show.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

struct SequenceCase {
    const char* Name;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Entries; // id, stage
    std::uint32_t LastStage;
    float MovesPerFinish;
    Reason Expected;
};

class WaterSortSequenceCheckTest : public testing::TestWithParam<SequenceCase> {};

// Name and Expected are not used, and the other move counts keep the record's defaults.
// WriteSequence builds its files through this function too.
WaterSortSequenceDataModel SequenceOf(const SequenceCase& c) {
    WaterSortSequenceDataModel sequence;
    for (const auto& [id, stage] : c.Entries) {
        sequence.Sequence.push_back({id, stage});
    }
    sequence.LastStage = c.LastStage;
    sequence.MovesPerFinish = c.MovesPerFinish;
    return sequence;
}

TEST_P(WaterSortSequenceCheckTest, GivesItsReason) {
    const auto sequence = SequenceOf(GetParam());
    EXPECT_EQ(WaterSortValidationHelper::ValidateSequence(&sequence), GetParam().Expected);
}

// The stages need five different values, none above 5, with LastStage equal to the highest. A
// stage may repeat but an id may not. StagesFrom0 passes because 0 to 4 are five values and
// LastStage is 4. StageAbove5 also has five values and a matching LastStage of 6, so only the
// upper limit refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSortSequenceCheckTest,
    testing::Values(
        SequenceCase{
            "FiveStagesOneRepeated", {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}, 5, 3, Reason::None},
        SequenceCase{"LastStageBelowTheHighest",
                     {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}},
                     4,
                     3,
                     Reason::StageError},
        SequenceCase{"FourStages", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 4, 3, Reason::StageError},
        SequenceCase{"StagesFrom0", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}, 4, 3, Reason::None},
        SequenceCase{"StageAbove5", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}}, 6, 3, Reason::StageError},
        SequenceCase{"RepeatedId", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 5}}, 5, 3, Reason::IdDuplication},
        SequenceCase{"Empty", {}, 5, 3, Reason::SequenceIsEmpty},
        SequenceCase{
            "NoMovesPerFinish", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 5, 0, Reason::MovesPerFinish}),
    [](const testing::TestParamInfo<SequenceCase>& param) { return std::string(param.param.Name); });

// Counts of moves the player's counter could not be added to are refused;
// each names its field.
TEST(WaterSortSequenceCheckTest, MoveCountsAreBounded) {
    const SequenceCase valid{"Valid", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 5, 3, Reason::None};
    struct MovesCase {
        float PerFinish;
        std::uint32_t Initial;
        std::uint32_t ForRewarded;
        Reason Expected;
    };
    // The bound is inclusive: the first case passes with exactly Max in both integer fields, and
    // Max + 1 is refused.
    constexpr auto Max = WaterSortValidationHelper::MaxMovesCount;
    // Each refused case has one field out of range, so the reason must name that field. NaN needs
    // its own case because every ordered comparison with it is false, so a plain test for too
    // small or too large would let it through.
    for (const MovesCase c :
         {MovesCase{3, Max, Max, Reason::None}, MovesCase{3, 4'294'967'295u, 0, Reason::InitialMoves},
          MovesCase{3, Max + 1, 0, Reason::InitialMoves},
          MovesCase{3, 0, 2'147'483'647u, Reason::MovesForRewarded},
          MovesCase{2e9f, 0, 0, Reason::MovesPerFinish}, MovesCase{-1, 0, 0, Reason::MovesPerFinish},
          MovesCase{std::numeric_limits<float>::quiet_NaN(), 0, 0, Reason::MovesPerFinish},
          MovesCase{std::numeric_limits<float>::infinity(), 0, 0, Reason::MovesPerFinish}}) {
        auto sequence = SequenceOf(valid);
        sequence.MovesPerFinish = c.PerFinish;
        sequence.InitialMoves = c.Initial;
        sequence.MovesForRewarded = c.ForRewarded;
        EXPECT_EQ(WaterSortValidationHelper::ValidateSequence(&sequence), c.Expected)
            << c.PerFinish << " " << c.Initial << " " << c.ForRewarded;
    }
}

TEST(WaterSortSequenceCheckTest, NoSequenceIsSequenceIsNull) {
    EXPECT_EQ(WaterSortValidationHelper::ValidateSequence(nullptr), Reason::SequenceIsNull);
}

// The content check over files in a folder: each case writes its files and
// expects the exact messages.
struct ContentCase {
    const char* Name;
    std::function<void(const Tests::TempDirectory&)> Write;
    bool Sequence; // checks Sequence1.bytes, else Level1.bytes
    // Compared exactly and in order; an empty list means that the check must return true.
    std::vector<std::string> Messages;
};

class WaterSortContentCheckTest : public testing::TestWithParam<ContentCase> {};

template <class T>
void WriteRecord(const Tests::TempDirectory& folder, const std::string& name, const T& record) {
    const auto bytes = WaterSortSerializer::Serialize(record);
    // ASSERT leaves only this helper, not the test that called it. The test then runs on without
    // the file.
    ASSERT_TRUE(bytes.has_value());
    folder.Write(name, Tests::ToText(*bytes));
}

void WriteLevel(const Tests::TempDirectory& folder, const WaterSortLevelDataModel& level) {
    WriteRecord(folder, "Level1.bytes", level);
}

void WriteSequence(const Tests::TempDirectory& folder,
                   std::vector<std::pair<std::uint32_t, std::uint32_t>> entries, std::uint32_t lastStage,
                   float movesPerFinish = 3) {
    // The name and the expected reason are placeholders that SequenceOf ignores.
    WriteRecord(folder, "Sequence1.bytes",
                SequenceOf({"", std::move(entries), lastStage, movesPerFinish, Reason::None}));
    // Level files 1 to 8 are there, 9 is not.
    for (std::uint32_t id = 1; id <= 8; ++id) {
        // The files are empty on purpose: the sequence check asks only whether a level's file
        // exists, as ValidSequence passes with them.
        folder.Write("Levels/Level" + std::to_string(id) + ".bytes", "");
    }
}

TEST_P(WaterSortContentCheckTest, ReportsEachProblem) {
    const Tests::TempDirectory folder;
    GetParam().Write(folder);
    std::vector<std::string> messages;
    const auto collect = [&](const std::string& message) { messages.push_back(message); };
    const bool valid = GetParam().Sequence
                           ? Content::ValidateSequence(folder / "Sequence1.bytes", folder / "Levels", collect)
                           : Content::ValidateLevel(folder / "Level1.bytes", collect);
    EXPECT_EQ(messages, GetParam().Messages);
    // Ties the returned value to the callback: true exactly when nothing was reported.
    EXPECT_EQ(valid, messages.empty());
}

// The messages carry the bare file name and not the temporary folder's path, which is why they can
// be compared as fixed text.
const std::string LevelError = "Error on validate level file Level1.bytes. ";
const std::string SequenceError = "Error on validate sequence file Sequence1.bytes. ";

// A file that is missing or cannot be decoded yields one message and ends the check. Once a record
// is decoded, independent problems are collected together, so the order of the expected texts is
// part of each case. The sequence holding just the byte 2 is already refused at its version.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSortContentCheckTest,
    testing::Values(
        ContentCase{"ValidLevel", [](const auto& f) { WriteLevel(f, ExampleLevel()); }, false, {}},
        ContentCase{"MissingLevel", [](const auto&) {}, false, {"File Level1.bytes doesn't exist."}},
        ContentCase{"TruncatedLevel",
                    [](const auto& f) {
                        // The cut falls between two fields: 40 bytes can still be read, and the
                        // next read of 4 bytes starts right at the end.
                        const auto bytes = *WaterSortSerializer::Serialize(ExampleLevel());
                        f.Write("Level1.bytes", Tests::ToText(std::span(bytes).first(40)));
                    },
                    false,
                    {"Error on deserialize level file Level1.bytes, error Reading 4 bytes at position 40 "
                     "passes the end of the "
                     "buffer (40 bytes)."}},
        ContentCase{"NoFlasks",
                    [](const auto& f) { WriteLevel(f, LevelOf({})); },
                    false,
                    {LevelError + "Flasks length is 0."}},
        ContentCase{
            "CountsDisagreeAndTooMany",
            [](const auto& f) {
                // Eleven flasks against a stated count of 3 break two separate rules, and both are
                // reported. The single colour totals 4, so it adds no message.
                auto level = LevelOf({{1, 1, 1, 1}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
                level.FlasksCount = 3;
                WriteLevel(f, level);
            },
            false,
            {LevelError + "FlasksCount != Flasks array length.", LevelError + "Flasks Count more than 10."}},
        ContentCase{"FlaskProblems",
                    [](const auto& f) {
                        // With markEmpty false, flask 1 stays unmarked, and the next line marks
                        // flask 2 although it has colours. The layers of a flask marked empty are
                        // left out of the totals: colour 2 counts 1, from flask 0, and not 1 + 3 =
                        // 4.
                        auto level = LevelOf({{1, 1, 1, 1, 2}, {}, {2, 2, 2}}, 4, false);
                        level.Flasks[2].IsEmpty = true;
                        WriteLevel(f, level);
                    },
                    false,
                    {LevelError + "Flask 0 Colors capacity more than level flask capacity.",
                     LevelError + "Flask 1 has no colors but is not marked as empty.",
                     LevelError + "Flask marked as empty, but have a colors.",
                     LevelError + "Color 2 count 1, required 4."}},
        ContentCase{"ColourTotals",
                    [](const auto& f) {
                        // Colour 1 occurs 2 + 1 times, colour 2 occurs 1 + 2 times and colour 3
                        // once, so none reaches the capacity of 4 and each gets its own message.
                        WriteLevel(f, LevelOf({{1, 1, 2}, {2, 2, 1, 3}, {}}));
                    },
                    false,
                    {LevelError + "Color 1 count 3, required 4.", LevelError + "Color 2 count 3, required 4.",
                     LevelError + "Color 3 count 1, required 4."}},
        ContentCase{"ValidSequence",
                    [](const auto& f) {
                        WriteSequence(f, {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}, 5);
                    },
                    true,
                    {}},
        ContentCase{"MissingSequence", [](const auto&) {}, true, {"File Sequence1.bytes doesn't exist."}},
        ContentCase{
            "UnreadableSequence",
            [](const auto& f) { f.Write("Sequence1.bytes", "\x02"); },
            true,
            {"Error on deserialize sequence file Sequence1.bytes, error [Serializer] Required version not "
             "equal to supported. required 2."}},
        ContentCase{"EmptySequence",
                    [](const auto& f) { WriteSequence(f, {}, 5); },
                    true,
                    {SequenceError + "Sequence length is 0."}},
        ContentCase{"MovesPerFinishAndStages",
                    [](const auto& f) {
                        // Two distinct stages instead of five, and a LastStage of 3 where the
                        // highest is 2. The zero MovesPerFinish is reported first and does not
                        // stop the stage checks.
                        WriteSequence(f, {{1, 1}, {2, 2}}, 3, 0);
                    },
                    true,
                    {SequenceError + "MovesPerFinish is 0.", SequenceError + "Stages count != 5.",
                     SequenceError + "LastStage not correct."}},
        ContentCase{"StageAbove5",
                    [](const auto& f) {
                        // LastStage equals the highest stage, 7, so it draws no message; the limit
                        // of 5 and the count of three stages do.
                        WriteSequence(f, {{1, 1}, {2, 7}, {3, 2}}, 7);
                    },
                    true,
                    {SequenceError + "Sequence contains stage > 5.", SequenceError + "Stages count != 5."}},
        ContentCase{"DuplicateId",
                    [](const auto& f) {
                        // All five stages are present, which leaves the id 2, used at stages 2 and
                        // 5, as the only problem.
                        WriteSequence(f, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {2, 5}}, 5);
                    },
                    true,
                    {SequenceError + "Sequence contains duplicate id 2."}},
        ContentCase{"MissingLevelFile",
                    [](const auto& f) {
                        // Id 9 is the first one that WriteSequence creates no level file for.
                        WriteSequence(f, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 5}}, 5);
                    },
                    true,
                    {SequenceError + "Level file Level9.bytes doesn't exist."}}),
    [](const testing::TestParamInfo<ContentCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
