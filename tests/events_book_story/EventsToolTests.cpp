// tallyrun-events run as a user runs it, on the book's records.
#include "BookTestSupport.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using Corvane::Tests::RunProgram;

// Each call writes to the same path, "record", so neither name nor folder tells the tool what it
// is reading: the kinds named in the output must come from the bytes. The exit code is checked
// with EXPECT because an ASSERT needs a function that returns void; after a failure the parse
// below still runs on whatever was printed.
template <class T> nlohmann::json Dumped(const Corvane::Tests::TempDirectory& dir, const T& record) {
    const auto file = dir / "record";
    Corvane::Tests::WriteFileBytes(file, Bytes(record));
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", file.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return nlohmann::json::parse(run.Out);
}

// The framework's own files are read by their names, not as a module's.
TEST(BookEventsTool, DumpsTheFrameworksFilesByTheirNames) {
    namespace Records = Events::Core::Records;
    Corvane::Tests::TempDirectory dir;
    Records::MasterConfig config{true, {}, {}};
    Records::MasterConfigEvent event;
    // Meta is a shared pointer that starts out null, so it needs an object before EventId can be
    // set through it.
    event.Meta = std::make_shared<Records::MasterConfigEventMeta>();
    event.Meta->EventId = 17;
    event.Awards = {{77, 1}};
    config.Content.push_back(event);
    // The result is tested before it is dereferenced: a record that cannot be serialized ends the
    // test here instead of writing garbage.
    const auto configBytes = Records::EventsCoreSerializer().TrySerialize(config);
    ASSERT_TRUE(configBytes);
    Corvane::Tests::WriteFileBytes(dir / "master_config", *configBytes);
    const auto dumped = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", (dir / "master_config").string()});
    ASSERT_EQ(dumped.ExitCode, 0) << dumped.Err;
    const auto json = nlohmann::json::parse(dumped.Out);
    EXPECT_EQ(json["record"], "MasterConfig");
    EXPECT_EQ(json["content"]["Content"][0]["Meta"]["EventId"], 17);
    EXPECT_EQ(json["content"]["Content"][0]["Awards"][0]["AwardId"], 77);

    Records::PackagesCachingControllerData registry;
    // The middle number of the entry is the package id: 170 comes back below as PackageId.
    registry.Registry = {{4, 170, 9}};
    const auto registryBytes = Records::EventsCoreSerializer().TrySerialize(registry);
    ASSERT_TRUE(registryBytes);
    Corvane::Tests::WriteFileBytes(dir / "packages", *registryBytes);
    const auto listed = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", (dir / "packages").string()});
    ASSERT_EQ(listed.ExitCode, 0) << listed.Err;
    EXPECT_EQ(nlohmann::json::parse(listed.Out)["content"]["Registry"][0]["PackageId"], 170);

    // Three bytes carry too little to recognise a record by, yet the error still speaks of
    // MasterConfig, because the file's name has already chosen the reader.
    Corvane::Tests::WriteFileBytes(dir / "master_config", std::vector<std::uint8_t>{1, 2, 3});
    const auto damaged = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", (dir / "master_config").string()});
    EXPECT_EQ(damaged.ExitCode, 1);
    EXPECT_NE(damaged.Err.find("is a damaged MasterConfig record"), std::string::npos) << damaged.Err;
}

TEST(BookEventsTool, DumpsEveryBookRecordAndBalanceAsJson) {
    Corvane::Tests::TempDirectory dir;
    const auto common = Dumped(dir, FullCommon());
    EXPECT_EQ(common["record"], "CommonModuleModel");
    // The whole object is compared, so an extra or renamed field in a cached event fails too, not
    // just a wrong value.
    EXPECT_EQ(common["content"]["CachedEvents"][1], (nlohmann::json{{"EventId", 9}, {"State", 5}}));
    const auto progress = Dumped(dir, FullProgress());
    EXPECT_EQ(progress["record"], "EventProgressModel");
    // The variant's number is a string key here, "7", since JSON objects have only string keys; a
    // numeric index would look for an array.
    EXPECT_EQ(progress["content"]["VariantProgress"]["7"]["CurrentLevelIndex"], 9);
    EXPECT_EQ(Dumped(dir, FullPackages())["content"]["PackagesCurrent"][1]["PackageId"], 345);
    // Enum values are dumped as numbers: AnyLevel appears as 1, and the mode is the balance's only
    // field.
    EXPECT_EQ(Dumped(dir, EventBalance{LevelsMode::AnyLevel})["content"],
              (nlohmann::json{{"LevelsMode", 1}}));
    const auto segment = Dumped(dir, Book(1));
    EXPECT_EQ(segment["record"], "SegmentBalance");
    EXPECT_EQ(segment["content"]["Levels"][5]["OpenChapter"], true);
    EXPECT_EQ(segment["content"]["Rewards"][1]["Amount"], 100);
}

TEST(BookEventsTool, DamagedBookFileExitsOneWithTheReadersError) {
    Corvane::Tests::TempDirectory dir;
    ByteList cut = Bytes(FullProgress());
    // Only the tail is cut, so the leading bytes still show a book record and the tool gets as far
    // as the book's reader, which then runs out of data.
    cut.resize(cut.size() - 3);
    Corvane::Tests::WriteFileBytes(dir / "cut", cut);
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", (dir / "cut").string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("is a damaged book story record: "), std::string::npos) << run.Err;

    // Under the book's folder even a file of another shape is read as the book's.
    const auto folder = dir / "com.corvane.events.bookstory" / "events";
    ByteList wrongMarker = Bytes(FullCommon());
    wrongMarker[1] = 3; // payload type of a progress file
    // Neither folder is made beforehand, so the write has to create the path as well as the file.
    Corvane::Tests::WriteFileBytes(folder / "17", wrongMarker);
    const auto inFolder = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", (folder / "17").string()});
    EXPECT_EQ(inFolder.ExitCode, 1);
    EXPECT_NE(inFolder.Err.find("wrong marker. has: 2, wait: 3"), std::string::npos) << inFolder.Err;
}

// A round trip through the tool: a folder of JSON is packed as levels, and the package is dumped
// again to see which resources it holds and how they read back.
TEST(BookEventsTool, PacksTheBooksLevelsJsonAsTheBooksContainers) {
    Corvane::Tests::TempDirectory dir;
    const std::string package = (dir / "L.cvr").string();
    const auto packed =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", TALLYRUN_TEST_DATA "/events/book/one_chapter/levels",
                                          package, "--kind", "levels"});
    ASSERT_EQ(packed.ExitCode, 0) << packed.Err;
    const auto dumped = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", package});
    ASSERT_EQ(dumped.ExitCode, 0) << dumped.Err;
    // Keyed by name so that the checks don't depend on the order of the listing. A name that is
    // absent gives a null value from operator[], which fails the comparisons below without
    // throwing.
    std::map<std::string, nlohmann::json> resources;
    // The parsed document is kept in a variable because the loop walks a reference into it;
    // looping over the parse result's member directly would leave that reference without its
    // owner.
    const auto listing = nlohmann::json::parse(dumped.Out);
    for (const auto& resource : listing["resources"]) {
        resources[resource["name"].get<std::string>()] = resource;
    }
    EXPECT_EQ(resources["balance"]["record"], "EventBalance");
    EXPECT_EQ(resources["balance"]["content"], (nlohmann::json{{"LevelsMode", 0}}));
    EXPECT_EQ(resources["segment0"]["record"], "SegmentBalance");
    EXPECT_EQ(resources["segment0"]["content"]["Levels"].size(), 6U);
    EXPECT_EQ(resources["segment0"]["content"]["Levels"][5]["OpenChapter"], true);
    EXPECT_EQ(resources["segment0"]["content"]["Rewards"][0]["Amount"], 100);
}

TEST(BookEventsTool, SegmentThatCannotBeWrittenLeavesTheOldPackage) {
    Corvane::Tests::TempDirectory dir;
    // The first reward is sound and the second is null, so the failure comes partway through the
    // segment. The error has to name the type that could not be read.
    dir.Write("src/segment0.json", R"({"Levels": [], "Rewards": [{"RewardType": 2, "Amount": 5}, null]})");
    const ByteList old = {1, 2, 3};
    Corvane::Tests::WriteFileBytes(dir / "out.cvr", old);
    const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", (dir / "src").string(),
                                                       (dir / "out.cvr").string(), "--kind", "levels"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("'EventBalanceReward'"), std::string::npos) << run.Err;
    // The old output must survive byte for byte: a failed pack may neither truncate nor delete it.
    // Its three bytes are no real package, since they are only compared.
    EXPECT_EQ(Corvane::Tests::ReadFileBytes(dir / "out.cvr"), old);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
