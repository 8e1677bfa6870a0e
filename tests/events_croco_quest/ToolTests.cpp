// tallyrun-events run on croco quest packages and records, as a user runs it.
#include "CrocoQuestFixtures.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using namespace Testing;
using Corvane::Tests::RunProgram;

template <class T> nlohmann::json Dumped(const Corvane::Tests::TempDirectory& dir, const T& record) {
    // One file name serves all calls, so each record overwrites the one before it in the same
    // folder.
    const auto file = dir / "record";
    Corvane::Tests::WriteFileBytes(file, Serialization::GeneratedContainer<T>::SerializeContainer(record));
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", file.string()});
    // An ASSERT cannot be used in a function that returns a value. If the tool fails and prints no
    // JSON, the parse below throws, which ends the test as well.
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return nlohmann::json::parse(run.Out);
}

TEST(CrocoQuestTool, PacksALevelsPackageAndPrintsItsBalance) {
    Corvane::Tests::TempDirectory dir;
    const auto package = dir / "race3.cvr";
    const auto packed =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", TALLYRUN_TEST_DATA "/events/croco/race3/levels",
                                          package.string(), "--kind", "levels"});
    // The dump reads the file packed here, so there is no point in going on without it.
    ASSERT_EQ(packed.ExitCode, 0) << packed.Err;
    const auto dumped = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", package.string()});
    ASSERT_EQ(dumped.ExitCode, 0) << dumped.Err;
    const auto json = nlohmann::json::parse(dumped.Out);
    // The loop looks resources up by name and assumes no order. The two flags are needed because a
    // missing resource would otherwise skip its checks and let the test pass.
    bool balance = false;
    bool sequence = false;
    for (const auto& resource : json["resources"]) {
        if (resource["name"] == "crocoquest_balance") {
            balance = true;
            EXPECT_EQ(resource["record"], "CrocoQuestEventBalanceData");
            // The numbers come from the race3 source folder and must be changed together with it.
            EXPECT_EQ(resource["content"]["Meta"]["BotsCount"], 20);
            EXPECT_EQ(resource["content"]["Rewards"][0]["Amount"], 900);
        }
        if (resource["name"] == "crocoquest_sequence") {
            sequence = true;
            EXPECT_EQ(resource["content"]["Levels"].size(), 3U);
        }
    }
    EXPECT_TRUE(balance && sequence) << dumped.Out;
}

TEST(CrocoQuestTool, DumpsEverySavedRecordAsJson) {
    Corvane::Tests::TempDirectory dir;
    const auto common = Dumped(dir, FullCommon());
    EXPECT_EQ(common["record"], "CrocoQuestCommonData");
    // Entries are checked at different positions, so a dump that printed only the first of a list
    // would fail.
    EXPECT_EQ(common["content"]["CachedEvents"][1]["EventId"], 7002);
    EXPECT_EQ(common["content"]["CachedEvents"][0]["PackagesData"]["Current"][1]["Url"], "levels/14.cvr");
    EXPECT_EQ(Dumped(dir, FullFinish())["content"]["FinishedEvents"][1]["AnalyticsId"], "croco_6002");
    const auto event = Dumped(dir, FullEvent());
    EXPECT_EQ(event["record"], "CrocoQuestEventData");
    EXPECT_EQ(event["content"]["GameplayData"]["Sequence"][0]["LevelId"], "a1");
    // JSON object keys are strings, so the enemy numbered 4 is looked up as "4".
    EXPECT_EQ(event["content"]["ProgressPrevious"]["EnemiesAlive"]["4"], "Q");
}

TEST(CrocoQuestTool, RefusesABadSourceFile) {
    Corvane::Tests::TempDirectory dir;
    dir.Write("src/crocoquest_balance_x.json", "{}");
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", (dir / "src").string(),
                                                       (dir / "out.cvr").string(), "--kind", "levels"});
    // The tool must end by itself with code 2 and name the offending resource in its error output,
    // so that a user can find the file to correct.
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("crocoquest_balance"), std::string::npos) << run.Err;
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
