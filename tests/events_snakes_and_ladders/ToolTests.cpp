/*
 * Runs the content tool's pack, check, race, dump and seed functions in-process on files in a
 * temporary folder. Each test compares the exit code and the text written to the output and error
 * streams, and several also look at whether a file or folder was left behind. In these tests 0
 * means success, 1 means the input was read but refused, and 2 means the input could not be used.
 * Most tests start from the small JSON source and change one value, so a report can be traced to
 * that change.
 */
#include "events_snakes_and_ladders/SnlRecordFixtures.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"
#include "tools/events/snakes_and_ladders/SnlRace.h"
#include "tools/events/snakes_and_ladders/SnlRecordNames.h"
#include "tools/events/snakes_and_ladders/SnlSeed.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

const std::filesystem::path SmallSource = std::filesystem::path(TALLYRUN_TEST_DATA) / "snl" / "small.json";

// The streams collect text over all calls in a test, so a test that compares whole messages from
// several calls has to clear them in between.
class SnlTool : public ::testing::Test {
protected:
    // The file name is fixed, so a second call in the same test replaces the first source.
    // RefusesWhatItCannotDo also expects this name in its error text.
    std::filesystem::path Source(const nlohmann::ordered_json& json) const {
        return _folder.Write("source.json", json.dump());
    }
    // Writes to the shared _out, so a test that compares the whole text should call it once or
    // clear the stream first.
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

TEST_F(SnlTool, ARaceIsTheSameForTheSameSeed) {
    const auto package = _folder / "snl.cvr";
    ASSERT_EQ(Tools::RunPack(SmallSource, package, _err), 0) << _err.str();
    Tools::RaceOptions options;
    options.Seed = 5;
    // A failed parse becomes 0 and is caught by the next line. The expected number is 09:00 on
    // that date counted as UTC, so no time zone offset is added.
    options.Start = Tools::ParseLocalMinute("2024-03-01T09:00").value_or(0);
    EXPECT_EQ(options.Start, 1'709'283'600u);
    // Each run gets its own output stream, so the returned text holds one race. The seed is the
    // only option that changes between runs, so a difference in text comes from the seed.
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
    // The first roll comes one hour after the 09:00 start.
    EXPECT_NE(first.find("roll 1 at 2024-03-01T10:00:00: "), std::string::npos) << first;
    EXPECT_NE(first.find("opponent 4 (difficulty "), std::string::npos) << first;
    // These are a month that does not exist, a space in place of the T, trailing text and no text.
    // The parser has to match the whole string, not just a good beginning.
    for (const char* bad : {"2024-13-01T09:00", "2024-03-01 09:00", "2024-03-01T09:00x", ""}) {
        EXPECT_FALSE(Tools::ParseLocalMinute(bad)) << bad;
    }
    EXPECT_EQ(Tools::RunRace(_folder / "missing.cvr", options, _out, _err), 2);
}

TEST_F(SnlTool, BrokenCopyPrintsTheGamesReport) {
    const std::string text = Corvane::Tests::ToText(Corvane::Tests::ReadFileBytes(SmallSource));
    nlohmann::ordered_json source = nlohmann::ordered_json::parse(text);
    // 3 fits the field, so packing still succeeds with 0. The rule on line size is applied by the
    // check, which then returns 1.
    source["balance"]["Meta"]["LineSize"] = 3;
    const auto package = _folder / "broken.cvr";
    ASSERT_EQ(Tools::RunPack(Source(source), package, _err), 0) << _err.str();
    EXPECT_EQ(Check(package), 1);
    EXPECT_EQ(_out.str(),
              "report: path: snl_balance. error: meta-line-size-small-3 (invalid_value, ev_0_levels_0)\n");
}

TEST_F(SnlTool, RefusesWhatItCannotDo) {
    SnakesAndLaddersEventBalanceData balance = ValidBalance();
    // 65,536 rolls is one more than a 16-bit count can hold (65,535). Each roll is an ordinary 3,
    // so the length alone is what gets refused.
    balance.RollsPatterns[0].DiceRolls.assign(65'536, 3);
    nlohmann::ordered_json tooLong;
    tooLong["balance"] = Serialization::ToJson(balance);
    const auto package = _folder / "long.cvr";
    EXPECT_EQ(Tools::RunPack(Source(tooLong), package, _err), 1);
    EXPECT_NE(_err.str().find("65"), std::string::npos) << _err.str();
    // The refused pack must not leave a file, or a later step could pick up a partial package.
    EXPECT_FALSE(std::filesystem::exists(package));

    // Cleared because the next comparison is on the whole error text, and the message about the
    // long pattern is still in the stream.
    _err.str("");
    nlohmann::ordered_json wrongShape;
    // Text in place of a number is a wrong shape, so this fails with 2 while reading, where the
    // overlong list above failed with 1. The message names the file, the record and the path to
    // the field.
    wrongShape["balance"]["Meta"]["LineSize"] = "ten";
    EXPECT_EQ(Tools::RunPack(Source(wrongShape), package, _err), 2);
    EXPECT_EQ(_err.str(), "tallyrun-snl: " + (_folder / "source.json").string() +
                              ": snl_balance: Meta.LineSize: expected a whole number from 0 to 255\n");

    _err.str("");
    // A JSON source is not a container, so dump refuses it with exactly one line of error and
    // prints nothing to the output.
    EXPECT_EQ(Tools::RunDump(SmallSource, _out, _err), 1);
    const std::string refused = _err.str();
    EXPECT_EQ(std::count(refused.begin(), refused.end(), '\n'), 1) << refused;
    EXPECT_EQ(_out.str(), "");
}

TEST_F(SnlTool, SeedRefusesAnIncompleteSourceAndWritesNothing) {
    const std::filesystem::path source = _folder / "source";
    // Only the banner bundle is made. The missing resources folder is what the error names, and
    // the data folder must not appear even though one bundle was present.
    std::filesystem::create_directories(source / "bundles" / "banner");
    _folder.Write("source/bundles/banner/SnakesAndLaddersEventBannerData.asset.json", "{}");
    const std::filesystem::path data = _folder / "data";
    EXPECT_EQ(Tools::RunSeed(data, source, 7, std::nullopt, _out, _err), 2);
    EXPECT_NE(_err.str().find("resources is not a folder of JSON files"), std::string::npos) << _err.str();
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(_out.str(), "");
}

// Hostile contents through the tools: a content the game would drop is
// refused by `check` and by `seed` (which then writes nothing) with the
// game's own report, and one the tools cannot read is bad input; none is
// accepted then dropped.
TEST_F(SnlTool, SeedAndCheckRefuseWhatTheGameWouldDrop) {
    using Json = nlohmann::ordered_json;
    struct HostileCase {
        const char* Name;
        std::function<void(Json&)> Change; // on the whole source
        int Exit;                          // of seed; check agrees when the source packs
        std::string Report;                // in the seed's messages
    };
    // Builds a change that sets one Meta field. The field pointer is copied as it is, which works
    // because the callers pass string literals; the value is copied into the returned function.
    const auto meta = [](const char* field, Json value) {
        return [field, value](Json& j) { j["balance"]["Meta"][field] = value; };
    };
    // Marks the source for an array nested 100,000 deep, written as text.
    const auto deep = [](Json& j) { j["deep"] = true; };
    // The limits come in pairs. For MedianDices, 4,294,967,295 still fits 32 bits, so it is read
    // and then refused by a rule with 1, while 4,294,967,296 does not fit and fails on reading
    // with 2. Board sizes 0 and 1 share one report, because neither fills a single line. Each name
    // also becomes a folder and a file name, so names must be unique and valid in a path.
    const std::vector<HostileCase> cases = {
        {"finish multiplier 2^31-1", meta("FinishMultiplierPercent", 2'147'483'647), 1,
         "meta-finish-multiplier-big-2147483647"},
        {"median dice 2^32-1", meta("MedianDices", 4'294'967'295u), 1, "meta-median-dices-big-4294967295"},
        {"initial dice 2^31-1", meta("InitialDices", 2'147'483'647), 1, "meta-initial-dices-big-2147483647"},
        {"gift of 2^31-1", [](Json& j) { j["balance"]["Rewards"][0]["Amount"] = 2'147'483'647; }, 1,
         "reward-0-amount-big-2147483647"},
        {"board size 0", meta("BoardSize", 0), 1, "meta-lines-count-small-0"},
        {"board size 1", meta("BoardSize", 1), 1, "meta-lines-count-small-0"},
        {"line size 0", meta("LineSize", 0), 1, "meta-line-size-small-0"},
        {"0 enemies", meta("Enemies", 0), 1, "meta-wrong-enemies-count-0"},
        {"median dice 0", meta("MedianDices", 0), 1, "meta-median-dices-zero"},
        {"rolls pattern mode 99", meta("RollsPattern", 99), 1, "meta-rolls-pattern-wrong"},
        {"mover off the board", [](Json& j) { j["balance"]["Movers"][0]["To"] = 500; }, 1,
         "mover-0-to-big-500"},
        {"mover onto itself", [](Json& j) { j["balance"]["Movers"][0]["To"] = 4; }, 1,
         "mover-0-from-eq-to-4"},
        {"movers in a cycle",
         [](Json& j) {
             // 4 leads to 30 and 30 leads back to 4. The report is about mover 1, because its
             // start is already taken as the end of mover 0.
             j["balance"]["Movers"] = Json::parse(R"([{"MoverType": 1, "From": 4, "To": 30},
                                                               {"MoverType": 0, "From": 30, "To": 4}])");
         },
         1, "mover-1-from-reserved-30"},
        {"10,000 movers",
         [](Json& j) {
             j["balance"]["Movers"] = Json::array();
             // All the entries are the same mover, yet the expected report is about their number
             // and not about the repeated cells.
             for (int i = 0; i < 10'000; ++i) {
                 j["balance"]["Movers"].push_back({{"MoverType", 1}, {"From", 4}, {"To", 30}});
             }
         },
         1, "movers-too-many-10000"},
        {"no rolls", [](Json& j) { j["balance"]["RollsPatterns"][0]["DiceRolls"] = Json::array(); }, 1,
         "no-valid-patterns"},
        {"no segments", [](Json& j) { j["balance"]["Segments"] = Json::array(); }, 1, "segments-are-null"},
        {"0 % dice for the enemies", [](Json& j) { j["enemies"]["Difficulties"][0]["DicesPercent"] = 0; }, 1,
         "enemy-difficulty-1-percent-is-zero"},
        {"no difficulties", [](Json& j) { j["enemies"]["Difficulties"] = Json::array(); }, 1,
         "enemies-difficulties-are-null"},
        {"a count of -1", meta("InitialDices", -1), 2, "Meta.InitialDices"},
        {"a count past 32 bits", meta("MedianDices", 4'294'967'296), 2, "Meta.MedianDices"},
        {"a count as text", meta("MedianDices", "60"), 2, "Meta.MedianDices"},
        {"a fraction", meta("FinishMultiplierPercent", 1.5), 2, "Meta.FinishMultiplierPercent"},
        {"a pattern id like a path", [](Json& j) { j["balance"]["RollsPatterns"][0]["PatternId"] = "../7"; },
         2, "PatternId"},
        {"deep JSON", deep, 2, ""},
    };
    const std::filesystem::path shipped = std::filesystem::path(TALLYRUN_TEST_DATA) / "snl";
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path source = _folder / c.Name;
        // Every case works on its own full copy of the shipped sources, so changes do not add up
        // and the one changed value is the only difference.
        std::filesystem::copy(shipped, source, std::filesystem::copy_options::recursive);
        Json levels = Json::parse(Corvane::Tests::ReadFileText(source / "small.json"));
        c.Change(levels);
        std::string text = levels.dump();
        // The marker is removed before the second dump so the key appears once. The nested arrays
        // are then inserted as text just before the closing brace, which avoids building a value
        // 100,000 levels deep in the test itself.
        if (levels.contains("deep")) {
            levels.erase("deep");
            text = levels.dump();
            text.insert(text.size() - 1,
                        ",\"deep\":" + std::string(100'000, '[') + std::string(100'000, ']'));
        }
        _folder.Write(source / "small.json", text);
        std::ostringstream out;
        std::ostringstream err;
        const std::filesystem::path data = _folder / (std::string(c.Name) + " data");
        EXPECT_EQ(Tools::RunSeed(data, source, 7, std::nullopt, out, err), c.Exit) << err.str();
        EXPECT_NE(err.str().find(c.Report), std::string::npos) << err.str();
        // Holds for both exit codes: neither refused content nor unreadable input may leave a data
        // folder.
        EXPECT_FALSE(std::filesystem::exists(data));
        EXPECT_EQ(out.str(), "");
        const std::filesystem::path package = _folder / (std::string(c.Name) + ".cvr");
        std::ostringstream packErr;
        // Ties the two tools together. If the changed source packs, check must refuse the package
        // with the same report that seed gave; if it does not pack, the case must be one that
        // expects 2 from seed.
        if (Tools::RunPack(source / "small.json", package, packErr) == 0) {
            std::ostringstream reports;
            EXPECT_EQ(Tools::RunCheck(package, {}, reports, packErr), 1) << reports.str();
            EXPECT_NE(reports.str().find(c.Report), std::string::npos) << reports.str();
        } else {
            EXPECT_EQ(c.Exit, 2) << packErr.str();
        }
    }
}

TEST_F(SnlTool, DumpNamesTheContainerByItsPayloadType) {
    const auto bytes =
        Serialization::GeneratedContainer<SnakesAndLaddersCommonData>::SerializeContainer(FullCommon());
    // The file has no extension and dump gets no type from the caller, so the record type has to
    // come from the container itself.
    const auto file = _folder.Write("common_data", std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(Tools::RunDump(file, _out, _err), 0) << _err.str();
    const auto json = nlohmann::ordered_json::parse(_out.str());
    EXPECT_EQ(json["Version"], "1.6.2");
    // The highest and lowest bits are both set, so this fails if the number passes through a
    // double or a signed integer on its way to JSON.
    EXPECT_EQ(json["CachedEvents"][0]["Flags"], (std::uint64_t{1} << 63) + 1);
    EXPECT_EQ(json["LastRollsPattern"]["PatternId"], 3);
    // What it prints packs back to the same record.
    EXPECT_EQ(Serialization::GeneratedContainer<SnakesAndLaddersCommonData>::SerializeContainer(
                  Serialization::FromJson<SnakesAndLaddersCommonData>(json)),
              bytes);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
