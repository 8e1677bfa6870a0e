// tallyrun-events run as a user runs it, on the postcard's records.
#include "events_postcard/PostcardRecordFixtures.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Corvane::Tests::RunProgram;

// Writes the record through its generated container and hands the tool only a path, so the
// record's type has to come from the bytes. The check is an EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value.
template <class T> nlohmann::json Dumped(const Corvane::Tests::TempDirectory& dir, const T& record) {
    // One file name for every call: each dump overwrites the last, so calls sharing a directory
    // must run one after another.
    const auto file = dir / "record";
    Corvane::Tests::WriteFileBytes(file, Serialization::GeneratedContainer<T>::SerializeContainer(record));
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", file.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // A failed run gives null JSON instead of a parse error thrown from output that may be empty.
    return run.ExitCode == 0 ? nlohmann::json::parse(run.Out) : nlohmann::json{};
}

TEST(PostcardEventsTool, DumpsEverySavedRecordAndTheBalanceAsJson) {
    Corvane::Tests::TempDirectory dir;
    const auto common = Dumped(dir, FullCommon());
    EXPECT_EQ(common["record"], "PostcardCommonData");
    EXPECT_EQ(common["content"]["CachedEvents"][0]["EventId"], 7);
    EXPECT_EQ(common["content"]["CachedEvents"][0]["PackagesData"]["Current"][0]["PackageId"], 40);
    // Several checks read the second element of a list, so a dump that stopped after the first
    // would fail.
    EXPECT_EQ(Dumped(dir, FullFinish())["content"]["FinishedEvents"][1]["AnalyticsId"], "pc_4");
    const auto event = Dumped(dir, FullEventData());
    EXPECT_EQ(event["record"], "PostcardEventData");
    EXPECT_EQ(event["content"]["ProgressData"]["LevelsProgress"][1]["GlobalLevelIndex"], 4);
    EXPECT_EQ(Dumped(dir, FullBalance())["content"]["Stages"][1]["Levels"][0]["LevelId"], "a");
    EXPECT_EQ(Dumped(dir, FullSync())["content"]["CurrentEvents"][0]["Onboarding"], 2);
}

// Packs the sample folder, then dumps the package, so the two commands check each other.
TEST(PostcardEventsTool, PacksAPostcardBalanceIntoALevelsPackage) {
    Corvane::Tests::TempDirectory dir;
    const auto out = dir / "levels.cvr";
    const auto packed =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", TALLYRUN_TEST_DATA "/events/postcard/two_cards/levels",
                                          out.string(), "--kind", "levels"});
    ASSERT_EQ(packed.ExitCode, 0) << packed.Err;
    const auto dumped = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", out.string()});
    ASSERT_EQ(dumped.ExitCode, 0) << dumped.Err;
    const auto json = nlohmann::json::parse(dumped.Out);
    const auto& resources = json["resources"];
    const auto balance =
        std::ranges::find_if(resources, [](const auto& r) { return r["name"] == "postcard_balance"; });
    // ASSERT, since the iterator is dereferenced right below; the entry is found by name, so the
    // order of the package's resources does not matter.
    ASSERT_NE(balance, resources.end()) << dumped.Out;
    EXPECT_EQ((*balance)["record"], "PostcardEventBalanceData") << "not taken for another module's record";
    EXPECT_EQ((*balance)["content"]["Stages"][1]["Levels"].size(), 16U);
    EXPECT_EQ((*balance)["content"]["Awards"][1]["Level"], 25);

    // Valid JSON of the wrong shape, Meta being a number where an object belongs. That ends with
    // exit code 2; a balance that can be read but fails its check ends with 1.
    Corvane::Tests::WriteFileText(dir / "bad" / "postcard_balance.json", R"({"Meta": 3})");
    const auto bad = RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", (dir / "bad").string(),
                                                       (dir / "bad.cvr").string(), "--kind", "levels"});
    EXPECT_EQ(bad.ExitCode, 2);
}

// The game would refuse the balance, so the tool does, with the game's text.
TEST(PostcardEventsTool, RefusesABalanceThatFailsItsCheck) {
    Corvane::Tests::TempDirectory dir;
    // Everything here can be read; eight levels in the only stage are what the check refuses, the
    // same count and error the controller test gets from a shortened first stage.
    Corvane::Tests::WriteFileText(dir / "src" / "postcard_balance_2.json",
                                  R"({"Meta": {"IsUniversal": true, "IsPreview": false},
                                      "Awards": [{"AwardValue": 1, "Level": 8}],
                                      "Rewards": [{"RewardType": 2, "Level": 1, "Amount": 5}],
                                      "Stages": [{"Levels": [{"LevelId": "1"}, {"LevelId": "2"}, {"LevelId": "3"},
                                                  {"LevelId": "4"}, {"LevelId": "5"}, {"LevelId": "6"},
                                                  {"LevelId": "7"}, {"LevelId": "8"}]}], "Avatars": []})");
    const auto out = dir / "levels.cvr";
    const auto refused =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", (dir / "src").string(), out.string(), "--kind", "levels"});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_NE(
        refused.Err.find("postcard_balance_2.json: the balance fails its check: stage[0]-wrong-levels-count"),
        std::string::npos)
        << refused.Err;
    // A refused pack leaves no file at the output path, so nothing half-made can be taken for a
    // package.
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
