// tallyrun-events run as a user runs it, on the postcard's records.
#include "events_postcard/PostcardRecordFixtures.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Corvane::Tests::RunProgram;

template <class T> nlohmann::json Dumped(const Corvane::Tests::TempDirectory& dir, const T& record) {
    const auto file = dir / "record";
    Corvane::Tests::WriteFileBytes(file, Serialization::GeneratedContainer<T>::SerializeContainer(record));
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", file.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return run.ExitCode == 0 ? nlohmann::json::parse(run.Out) : nlohmann::json{};
}

TEST(PostcardEventsTool, DumpsEverySavedRecordAndTheBalanceAsJson) {
    Corvane::Tests::TempDirectory dir;
    const auto common = Dumped(dir, FullCommon());
    EXPECT_EQ(common["record"], "PostcardCommonData");
    EXPECT_EQ(common["content"]["CachedEvents"][0]["EventId"], 7);
    EXPECT_EQ(common["content"]["CachedEvents"][0]["PackagesData"]["Current"][0]["PackageId"], 40);
    EXPECT_EQ(Dumped(dir, FullFinish())["content"]["FinishedEvents"][1]["AnalyticsId"], "pc_4");
    const auto event = Dumped(dir, FullEventData());
    EXPECT_EQ(event["record"], "PostcardEventData");
    EXPECT_EQ(event["content"]["ProgressData"]["LevelsProgress"][1]["GlobalLevelIndex"], 4);
    EXPECT_EQ(Dumped(dir, FullBalance())["content"]["Stages"][1]["Levels"][0]["LevelId"], "a");
    EXPECT_EQ(Dumped(dir, FullSync())["content"]["CurrentEvents"][0]["Onboarding"], 2);
}

TEST(PostcardEventsTool, PacksAPostcardBalanceIntoALevelsPackage) {
    Corvane::Tests::TempDirectory dir;
    Corvane::Tests::WriteFileText(dir / "src" / "postcard_balance_2.json",
                                  R"({"Meta": {"IsUniversal": true, "IsPreview": false}, "Awards": [],
                                      "Rewards": [{"RewardType": 2, "Level": 1, "Amount": 5}],
                                      "Stages": [{"Levels": [{"LevelId": "x", "Difficulty": 1, "Meta": 0,
                                                  "BackgroundId": 3}]}], "Avatars": []})");
    const auto out = dir / "levels.cvr";
    const auto packed =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", (dir / "src").string(), out.string(), "--kind", "levels"});
    ASSERT_EQ(packed.ExitCode, 0) << packed.Err;
    const auto dumped = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", out.string()});
    EXPECT_EQ(dumped.ExitCode, 0) << dumped.Err;
    EXPECT_NE(dumped.Out.find("postcard_balance_2"), std::string::npos) << dumped.Out;

    Corvane::Tests::WriteFileText(dir / "bad" / "postcard_balance.json", R"({"Meta": 3})");
    const auto bad = RunProgram(TALLYRUN_EVENTS_TOOL,
                                {"pack", (dir / "bad").string(), (dir / "bad.cvr").string(), "--kind", "levels"});
    EXPECT_EQ(bad.ExitCode, 2);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
