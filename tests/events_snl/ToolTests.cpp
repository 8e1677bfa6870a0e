/*
 * Runs the content tool's pack, check, race, seed and dump entry points in process and judges them
 * by exit code, stream text and the files they leave. Most tests first pack a JSON source into a
 * package in the temporary folder, then hand that package to the next command, so the pack must
 * have succeeded before anything after it means much. Results go to one stream and complaints to
 * another, and several tests compare a stream's whole text. Dumping is also checked in the other
 * direction: the printed JSON must serialise back to the same bytes.
 */
#include "events_snl/SnlRecordFixtures.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"
#include "tools/events/snakes_and_ladders/SnlRace.h"
#include "tools/events/snakes_and_ladders/SnlRecordNames.h"
#include "tools/events/snakes_and_ladders/SnlSeed.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

const std::filesystem::path SmallSource = std::filesystem::path(TALLYRUN_TEST_DATA) / "snl" / "small.json";

// GoogleTest builds a new fixture for each test, so the streams start empty there, but inside one
// test they collect the output of every call made with them.
class SnlTool : public ::testing::Test {
protected:
    // The file name is the same on each call, so a test has to be done with one source before it
    // writes the next; the error text expected further down names this file.
    std::filesystem::path Source(const nlohmann::ordered_json& json) const {
        return _folder.Write("source.json", json.dump());
    }
    int Check(const std::filesystem::path& package) { return Tools::RunCheck(package, {}, _out, _err); }

    Corvane::Tests::TempDirectory _folder;
    std::ostringstream _out;
    std::ostringstream _err;
};

TEST_F(SnlTool, PackedSmallSourceChecksValid) {
    const auto package = _folder / "snl.cvr";
    ASSERT_EQ(Tools::RunPack(SmallSource, package, _err), 0) << _err.str();
    EXPECT_EQ(Check(package), 0) << _err.str();
    EXPECT_EQ(_out.str(), "valid: segment 1, balance days 0\n");
}

// The start has to parse first: value_or(0) turns a failed parse into 0, which the comparison
// after it catches. 1,709,283,600 is 2024-03-01 09:00 counted as UTC, so the minute is taken as
// written, with no time zone shift.
TEST_F(SnlTool, ARaceIsTheSameForTheSameSeed) {
    const auto package = _folder / "snl.cvr";
    ASSERT_EQ(Tools::RunPack(SmallSource, package, _err), 0) << _err.str();
    Tools::RaceOptions options;
    options.Seed = 5;
    options.Start = Tools::ParseLocalMinute("2024-03-01T09:00").value_or(0);
    EXPECT_EQ(options.Start, 1'709'283'600u);
    // Changes the shared options on each run but writes to a stream of its own, so two runs can be
    // compared as whole texts.
    const auto race = [&](std::int32_t seed) {
        std::ostringstream out;
        options.Seed = seed;
        EXPECT_EQ(Tools::RunRace(package, options, out, _err), 0) << _err.str();
        return out.str();
    };
    const std::string first = race(5);
    EXPECT_EQ(race(5), first);
    EXPECT_NE(race(6), first);
    EXPECT_TRUE(first.starts_with("board: 100 cells, lines of 10\n")) << first;
    EXPECT_EQ(std::ranges::count(first, '\n'), 6 + 4 + 12) << first; // board, opponents, rolls
    // The race starts at 09:00 and its first roll falls an hour later.
    EXPECT_NE(first.find("roll 1 at 2024-03-01T10:00:00: "), std::string::npos) << first;
    EXPECT_NE(first.find("opponent 4 (difficulty "), std::string::npos) << first;
    // A month of 13, a space in place of the T, a character left over at the end and an empty
    // text: the parser must take the whole text in the one form or give nothing.
    for (const char* bad : {"2024-13-01T09:00", "2024-03-01 09:00", "2024-03-01T09:00x", ""}) {
        EXPECT_FALSE(Tools::ParseLocalMinute(bad)) << bad;
    }
    EXPECT_EQ(Tools::RunRace(_folder / "missing.cvr", options, _out, _err), 2);
}

// Packing accepts a line size of 3 and returns 0; it is the check that judges the value, returning
// 1 with its report on the output stream, not the error stream.
TEST_F(SnlTool, BrokenCopyPrintsTheGamesReport) {
    const std::string text = Corvane::Tests::ToText(Corvane::Tests::ReadFileBytes(SmallSource));
    nlohmann::ordered_json source = nlohmann::ordered_json::parse(text);
    source["balance"]["Meta"]["LineSize"] = 3;
    const auto package = _folder / "broken.cvr";
    ASSERT_EQ(Tools::RunPack(Source(source), package, _err), 0) << _err.str();
    EXPECT_EQ(Check(package), 1);
    EXPECT_EQ(_out.str(),
              "report: path: snl_balance. error: meta-line-size-small-3 (invalid_value, ev_0_levels_0)\n");
}

TEST_F(SnlTool, RefusesWhatItCannotDo) {
    SnakesAndLaddersEventBalanceData balance = ValidBalance();
    // 65,536 rolls are one more than a 16-bit count can hold (65,535). The pack must fail with 1
    // and leave no package behind.
    balance.RollsPatterns[0].DiceRolls.assign(65'536, 3);
    nlohmann::ordered_json tooLong;
    tooLong["balance"] = Serialization::ToJson(balance);
    const auto package = _folder / "long.cvr";
    EXPECT_EQ(Tools::RunPack(Source(tooLong), package, _err), 1);
    EXPECT_NE(_err.str().find("65"), std::string::npos) << _err.str();
    EXPECT_FALSE(std::filesystem::exists(package));

    // Emptied because the next comparison is with the stream's whole text, which would otherwise
    // still begin with the message about the rolls.
    _err.str("");
    nlohmann::ordered_json wrongShape;
    // Indexing an empty JSON value creates the objects on the way, so this source holds nothing
    // but the one field of the wrong type. A source that cannot be read gives 2, where the
    // readable but unpackable one above gave 1.
    wrongShape["balance"]["Meta"]["LineSize"] = "ten";
    EXPECT_EQ(Tools::RunPack(Source(wrongShape), package, _err), 2);
    EXPECT_EQ(_err.str(), "tallyrun-snl: " + (_folder / "source.json").string() +
                              ": snl_balance: Meta.LineSize: expected a whole number from 0 to 255\n");

    _err.str("");
    // The JSON source is not a container, so the dump fails with a single line of error and prints
    // nothing.
    EXPECT_EQ(Tools::RunDump(SmallSource, _out, _err), 1);
    const std::string refused = _err.str();
    EXPECT_EQ(std::count(refused.begin(), refused.end(), '\n'), 1) << refused;
    EXPECT_EQ(_out.str(), "");
}

// Only the banner bundle exists here, without a resources folder. The refusal has to come before
// the data folder is created, since a half-written one would fail the last checks.
TEST_F(SnlTool, SeedRefusesAnIncompleteSourceAndWritesNothing) {
    const std::filesystem::path source = _folder / "source";
    std::filesystem::create_directories(source / "bundles" / "banner");
    _folder.Write("source/bundles/banner/SnakesAndLaddersEventBannerData.asset.json", "{}");
    const std::filesystem::path data = _folder / "data";
    EXPECT_EQ(Tools::RunSeed(data, source, 7, _out, _err), 2);
    EXPECT_NE(_err.str().find("resources is not a folder of JSON files"), std::string::npos) << _err.str();
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(_out.str(), "");
}

TEST_F(SnlTool, DumpNamesTheContainerByItsPayloadType) {
    const auto bytes =
        Serialization::GeneratedContainer<SnakesAndLaddersCommonData>::SerializeContainer(FullCommon());
    // Built from the iterator pair, the string keeps the full length even when the container holds
    // zero bytes.
    const auto file = _folder.Write("common_data", std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(Tools::RunDump(file, _out, _err), 0) << _err.str();
    const auto json = nlohmann::ordered_json::parse(_out.str());
    EXPECT_EQ(json["Version"], "1.6.2");
    // 2^63 + 1 is above the signed 64-bit range and has no exact double, so the flag survives only
    // if it stays an unsigned integer all the way.
    EXPECT_EQ(json["CachedEvents"][0]["Flags"], (std::uint64_t{1} << 63) + 1);
    EXPECT_EQ(json["LastRollsPattern"]["PatternId"], 3);
    // What it prints packs back to the same record.
    EXPECT_EQ(Serialization::GeneratedContainer<SnakesAndLaddersCommonData>::SerializeContainer(
                  Serialization::FromJson<SnakesAndLaddersCommonData>(json)),
              bytes);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
