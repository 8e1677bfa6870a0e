// tallyrun-events run as a user runs it.
#include "HolidayTestSupport.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using Corvane::Tests::RunProgram;
using Serialization::GeneratedContainer;

template <class T> nlohmann::json Dumped(const Corvane::Tests::TempDirectory& dir, const T& record) {
    const auto file = dir / "record";
    Corvane::Tests::WriteFileBytes(file, GeneratedContainer<T>::SerializeContainer(record));
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", file.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return nlohmann::json::parse(run.Out);
}

TEST(EventsTool, DumpsEveryHolidayRecordAsJson) {
    Corvane::Tests::TempDirectory dir;
    const auto common = Dumped(dir, FullCommon());
    EXPECT_EQ(common["record"], "EventsPersistantData");
    EXPECT_EQ(common["content"]["version"], "2.7.1");
    EXPECT_EQ(common["content"]["cachedEvents"][1], (nlohmann::json{{"eventId", 9}, {"state", 5}}));

    const auto event = Dumped(dir, FullEvent());
    EXPECT_EQ(event["content"]["eventProgress"], 3);
    EXPECT_EQ(event["content"]["variants"]["3"]["currentLevelId"], "l5");
    EXPECT_EQ(event["content"]["levelsMode"], 1);

    EXPECT_EQ(Dumped(dir, FullPackages())["content"]["packagesCurrent"][1]["PackageId"], 17);
    EXPECT_EQ(Dumped(dir, FullConfig())["content"]["config"]["Meta"]["AnalyticsId"], "holiday_17");
    EXPECT_EQ(Dumped(dir, EventBalance{LevelsMode::ScorePoints, FinishEventMode::ByTime})["content"],
              (nlohmann::json{{"levelsMode", 2}, {"finishEventMode", 1}}));
    EXPECT_EQ(Dumped(dir, FullSegment())["content"]["levels"][0]["showItemIds"], (nlohmann::json{3}));
}

TEST(EventsTool, OtherBytesAndBadUsage) {
    Corvane::Tests::TempDirectory dir;
    const auto text = dir.Write("notes.txt", "just some notes");
    const auto other = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", text.string()});
    EXPECT_EQ(other.ExitCode, 2);
    EXPECT_NE(other.Err.find("tallyrun-events: " + text.string() + " is not a holiday record"),
              std::string::npos);

    ByteList cut = GeneratedContainer<EventPersistantData>::SerializeContainer(FullEvent());
    cut.resize(cut.size() - 3);
    Corvane::Tests::WriteFileBytes(dir / "cut", cut);
    EXPECT_EQ(RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", (dir / "cut").string()}).ExitCode, 2);
    EXPECT_EQ(RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", (dir / "missing").string()}).ExitCode, 2);
    EXPECT_EQ(RunProgram(TALLYRUN_EVENTS_TOOL, {}).ExitCode, 2);
    const auto help = RunProgram(TALLYRUN_EVENTS_TOOL, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("Examples:"), std::string::npos);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
