// tallyrun-events run as a user runs it.
#include "HolidayTestSupport.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using Corvane::Tests::RunProgram;
using Serialization::GeneratedContainer;

// Round trip for one record: T is deduced from the argument, its container bytes go to a file, and
// the tool's printed text is parsed back into JSON. The same file name is rewritten on each call,
// so calls sharing a directory must run one after another, as they do here. The exit check does
// not stop the function; if the tool printed no JSON, parse throws and the test fails there.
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
    // The whole element is compared, so an extra or missing key in the dumped cached event fails
    // as well as a wrong value.
    EXPECT_EQ(common["content"]["cachedEvents"][1], (nlohmann::json{{"eventId", 9}, {"state", 5}}));

    const auto event = Dumped(dir, FullEvent());
    EXPECT_EQ(event["content"]["eventProgress"], 3);
    // Variants are dumped as a JSON object, whose keys are strings, so variant 3 is looked up with
    // "3" and not as an array index.
    EXPECT_EQ(event["content"]["variants"]["3"]["currentLevelId"], "l5");
    // Enums are dumped as their numbers, not as their names; the EventBalance check below shows
    // the same with ScorePoints as 2 and ByTime as 1.
    EXPECT_EQ(event["content"]["levelsMode"], 1);

    EXPECT_EQ(Dumped(dir, FullPackages())["content"]["packagesCurrent"][1]["PackageId"], 17);
    EXPECT_EQ(Dumped(dir, FullConfig())["content"]["config"]["Meta"]["AnalyticsId"], "holiday_17");
    EXPECT_EQ(Dumped(dir, EventBalance{LevelsMode::ScorePoints, FinishEventMode::ByTime})["content"],
              (nlohmann::json{{"levelsMode", 2}, {"finishEventMode", 1}}));
    // Braces around a single number build the array [3], not the number 3, which is what a list of
    // item ids has to equal.
    EXPECT_EQ(Dumped(dir, FullSegment())["content"]["levels"][0]["showItemIds"], (nlohmann::json{3}));
}

// Inputs the tool cannot dump and a call without arguments share exit code 2, so scripts cannot
// tell them apart by code; for the text file the message is checked too. Asking for help is a
// success, and its text goes to standard output rather than the error stream.
TEST(EventsTool, OtherBytesAndBadUsage) {
    Corvane::Tests::TempDirectory dir;
    const auto text = dir.Write("notes.txt", "just some notes");
    const auto other = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", text.string()});
    EXPECT_EQ(other.ExitCode, 2);
    EXPECT_NE(other.Err.find("tallyrun-events: " + text.string() + " is not a holiday record"),
              std::string::npos);

    // A real record is cut rather than random bytes used, so its start is still that of a proper
    // container and the failure has to be noticed from the three bytes lost at the end.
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

// The dumped resource of that name.
nlohmann::json Resource(const nlohmann::json& listing, const std::string& name) {
    // Gives the first match, so a listing with two resources of one name would show just the
    // earlier one.
    for (const auto& resource : listing["resources"]) {
        if (resource["name"] == name) {
            return resource;
        }
    }
    // The failure is recorded without leaving the test, since gtest's ASSERT macros can only be
    // used in functions that return void. The caller then gets a null JSON value.
    ADD_FAILURE() << "no resource " << name << " in " << listing.dump();
    return {};
}

// Packs a folder of JSON files and dumps the result, so packer and dumper are tested against each
// other. Both exit codes are asserted fatally, because the checks after them would read output
// that is not there.
TEST(EventsTool, PacksTheLevelsFixtureAndListsItsRecords) {
    Corvane::Tests::TempDirectory dir;
    const std::string package = (dir / "L.cvr").string();
    const auto packed =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", TALLYRUN_TEST_DATA "/events/holiday/scorepoints/levels",
                                          package, "--kind", "levels"});
    ASSERT_EQ(packed.ExitCode, 0) << packed.Err;
    const auto dumped = RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", package});
    ASSERT_EQ(dumped.ExitCode, 0) << dumped.Err;
    const auto listing = nlohmann::json::parse(dumped.Out);
    // The names are gathered in listing order and compared as a vector, so the order is checked
    // along with the set. After cvr_content they follow byte order, in which a digit sorts before
    // an underscore: segment3 comes before segment_5_0.
    std::vector<std::string> names;
    for (const auto& resource : listing["resources"]) {
        names.push_back(resource["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"cvr_content", "balance", "balance_5", "balance_7", "levels",
                                               "segment0", "segment3", "segment_5_0", "segment_5_3",
                                               "segment_8_3", "variants_table"}));
    // The record type shows that the file balance_5.json went in as a typed record and not as
    // plain bytes; its enum values come back as numbers.
    EXPECT_EQ(Resource(listing, "balance_5")["record"], "EventBalance");
    EXPECT_EQ(Resource(listing, "balance_5")["content"],
              (nlohmann::json{{"levelsMode", 2}, {"finishEventMode", 1}}));
    const auto segment = Resource(listing, "segment3");
    EXPECT_EQ(segment["record"], "SegmentBalance");
    EXPECT_EQ(segment["content"]["steps"].size(), 3U);
    EXPECT_EQ(segment["content"]["steps"][2]["points"], 15);
    // The table maps string keys to variant numbers, and 5, 7 and 8 are the numbers found in names
    // such as balance_5, balance_7 and segment_8_3. It is listed under its own "variants" key, not
    // under "content".
    EXPECT_EQ(Resource(listing, "variants_table")["variants"],
              (nlohmann::json{{"2", 5}, {"4", 7}, {"6", 8}}));
    EXPECT_EQ(Resource(listing, "levels")["content"]["Levels"]["level_1"]["Stages"][0]["Seed"], "4821-17");
}

// In these two kinds a file is stored as it is under its path below the source folder, without the
// extension: src/sprites/item_1.png becomes sprites/item_1. Even a JSON file is listed by its size
// instead of being decoded.
TEST(EventsTool, PacksBannerAndResourcesFilesAsNamedAssets) {
    Corvane::Tests::TempDirectory dir;
    dir.Write("src/EventPreparationBannerData.json", R"({"BannerPhonePath":"b"})");
    // The hex escape ends at P, which is no hex digit, so the text starts with the byte 0x89. The
    // rest is no real image, and packing must still succeed, since the picture is not read.
    dir.Write("src/sprites/item_1.png", "\x89PNG not decoded");
    for (const char* kind : {"banner", "resources"}) {
        const std::string package = (dir / (std::string(kind) + ".cvr")).string();
        const auto packed =
            RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", (dir / "src").string(), package, "--kind", kind});
        ASSERT_EQ(packed.ExitCode, 0) << kind << ": " << packed.Err;
        const auto listing = nlohmann::json::parse(RunProgram(TALLYRUN_EVENTS_TOOL, {"dump", package}).Out);
        // 23 is the length of the JSON text written above: two braces, 17 for the quoted key, one
        // colon and three for the quoted "b". Reformatting that text changes the number.
        EXPECT_EQ(Resource(listing, "EventPreparationBannerData")["bytes"], 23) << kind;
        // A "record" key appears for resources the tool can decode to a record, so its absence
        // marks a plain asset.
        EXPECT_FALSE(Resource(listing, "sprites/item_1").contains("record")) << kind;
    }
}

// Each case writes a small source folder that breaks one rule of the package kind it is packed as.
// A refusal must exit with 2, name the cause and leave no output file behind.
TEST(EventsTool, SourcesThePackageCannotTakeAreRefused) {
    struct Case {
        const char* Name;
        const char* Kind;
        std::vector<std::pair<const char*, const char*>> Files;
        std::string Error; // part of the message
    };
    // Some refusals concern one file, such as a wrong type or shape, and others two files
    // together. a.json and a.png are both acceptable alone but lose their extensions and meet at
    // the name "a".
    const std::vector<Case> cases = {
        {"a text file in a banner",
         "banner",
         {{"notes.txt", "x"}},
         "notes.txt: a Banner or Resources package takes"},
        {"JSON that does not parse", "resources", {{"a.json", "{a"}}, "a.json: not valid JSON"},
        {"two files of one name",
         "banner",
         {{"a.json", "{}"}, {"a.png", "p"}},
         "a second resource named \"a\""},
        // The two names share their hash, the one thing a package keeps of a name.
        {"two names of one hash",
         "banner",
         {{"n57605.json", "{}"}, {"n179741.json", "{}"}},
         "n57605.json: its name \"n57605\" has the hash of \"n179741\""},
        {"a PNG in a Levels package", "levels", {{"balance.png", "p"}}, "a Levels package takes JSON files"},
        {"a Levels file in a subfolder",
         "levels",
         {{"v/balance.json", "{}"}},
         "a Levels package takes JSON files"},
        {"an unknown Levels name", "levels", {{"balance_x.json", "{}"}}, "none of a Levels package's files"},
        {"a segment of the wrong shape",
         "levels",
         {{"segment0.json", R"({"steps": 5})"}},
         "steps: expected a list"},
        {"a variants table with a bad index",
         "levels",
         {{"variants_table.json", R"({"a": 1})"}},
         "a: expected"},
        {"an empty variants table", "levels", {{"variants_table.json", "{}"}}, "variants table is empty"},
    };
    for (const Case& c : cases) {
        // A fresh directory per case keeps the files of one case out of the next, where they could
        // cause a different refusal or leave an out.cvr that the last check would find.
        Corvane::Tests::TempDirectory dir;
        for (const auto& [name, text] : c.Files) {
            dir.Write(std::string("src/") + name, text);
        }
        const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", (dir / "src").string(),
                                                           (dir / "out.cvr").string(), "--kind", c.Kind});
        EXPECT_EQ(run.ExitCode, 2) << c.Name;
        EXPECT_NE(run.Err.find(c.Error), std::string::npos) << c.Name << ": " << run.Err;
        // A half-written package would pass for a good one by its name alone, so a refused run
        // must not leave the file at all.
        EXPECT_FALSE(std::filesystem::exists(dir / "out.cvr")) << c.Name;
    }
    Corvane::Tests::TempDirectory dir;
    // The folder "none" is never created, so this covers a source path that does not exist.
    EXPECT_EQ(RunProgram(TALLYRUN_EVENTS_TOOL,
                         {"pack", (dir / "none").string(), (dir / "o.cvr").string(), "--kind", "banner"})
                  .ExitCode,
              2)
        << "no source folder";
    // The kind has no default: leaving out --kind is a usage error, like the unknown kind below.
    EXPECT_EQ(
        RunProgram(TALLYRUN_EVENTS_TOOL, {"pack", dir.Path().string(), (dir / "o.cvr").string()}).ExitCode, 2)
        << "no kind";
    EXPECT_EQ(RunProgram(TALLYRUN_EVENTS_TOOL,
                         {"pack", dir.Path().string(), (dir / "o.cvr").string(), "--kind", "sounds"})
                  .ExitCode,
              2)
        << "an unknown kind";
}

// Installs one fixture twice into one data folder, first with its own values and then with every
// override plus --replace, and reads the result through the events framework's own path and record
// classes. This catches files that the tool could read back but the framework would not find or
// decode.
TEST(EventsTool, InstallsAFixtureAsADownloadedEventOfTheGamesDataFolder) {
    Corvane::Tests::TempDirectory dir;
    const std::string fixture = TALLYRUN_TEST_DATA "/events/holiday/scorepoints";
    const auto data = dir / "d";
    const auto first = RunProgram(TALLYRUN_EVENTS_TOOL, {"install", fixture, "--data-dir", data.string()});
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    // The second run gives a new id, so the event in the config can be told from the first run's,
    // which has the fixture's id 9001.
    const auto again =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"install", fixture, "--data-dir", data.string(), "--id", "9002",
                                          "--days", "3", "--start", "2026-12-24", "--replace"});
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_NE(again.Out.find("installed holiday event 9002"), std::string::npos) << again.Out;
    // Read back as the game reads them.
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory((data / "persistent").string());
    // The downloadable paths are resolved from the persistent directory just set, so this read has
    // to come after it.
    const auto configBytes =
        Core::PathFilesUtils::TryGetFileBytesDownloadable(Core::PackagesUtils::MasterConfigFile);
    // The result is dereferenced next, so a missing file has to end the test here.
    ASSERT_TRUE(configBytes);
    const auto config =
        Core::Records::EventsCoreSerializer().TryDeserialize<Core::Records::MasterConfig>(*configBytes);
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->Success);
    ASSERT_EQ(config->Content.size(), 1U) << "--replace: the last install's event only";
    const auto& event = config->Content[0];
    EXPECT_EQ(event.Meta->EventType, 101U);
    EXPECT_EQ(event.Meta->EventId, 9002U);
    // The option counts days while the record holds seconds: 3 days are 259,200 seconds.
    EXPECT_EQ(event.Meta->DurationSec, 3U * 86'400U);
    EXPECT_EQ(event.Meta->StartConditions.Count(), 1U);
    // 2026-12-24 at midnight UTC is 20,811 days after the Unix epoch, and 20,811 times 86,400
    // gives 1,798,070,400. The date is therefore taken as UTC, not as local time. The 1 in the
    // brackets is a key, not a position, as the map holds one entry.
    EXPECT_EQ(event.Meta->StartConditions[1], 1'798'070'400U);
    ASSERT_EQ(event.Awards.size(), 1U);
    EXPECT_EQ(event.Awards[0].AwardId, 501U);
    std::vector<std::uint32_t> ids;
    for (const auto& package : event.Packages) {
        ids.push_back(package.PackageId);
        // An entry in the config is not enough; the package file must also be at the path that the
        // framework derives from type and id.
        EXPECT_TRUE(Core::PathFilesUtils::IsFileExistsDownloadable(
            Core::PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId)));
    }
    // The ids are built from the event id: 9002 times ten, plus 1, 2 and 4. Events with different
    // ids thus get different package ids, which lets two installs lie side by side.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{90021, 90022, 90024}));
    const auto registryBytes =
        Core::PathFilesUtils::TryGetFileBytesDownloadable(Core::PackagesUtils::PackagesRegistryFile);
    ASSERT_TRUE(registryBytes);
    const auto registry =
        Core::Records::EventsCoreSerializer().TryDeserialize<Core::Records::PackagesCachingControllerData>(
            *registryBytes);
    ASSERT_TRUE(registry);
    // Three packages of event 9001 and three of 9002. The option --replace drops the older event
    // from the master config but leaves its packages in the registry.
    EXPECT_EQ(registry->Registry.size(), 6U) << "both installs' packages";
}

// The ids of the events in the data folder's cached master config.
std::vector<std::uint32_t> InstalledIds(const std::filesystem::path& data) {
    // The persistent directory is a setting of the whole process, so it is set again on every
    // call; otherwise the ids would come from whichever folder was read last.
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory((data / "persistent").string());
    const auto bytes =
        Core::PathFilesUtils::TryGetFileBytesDownloadable(Core::PackagesUtils::MasterConfigFile);
    // An empty result stands for a missing config, and below also for one that cannot be decoded
    // or that lists no events. Callers that need to tell these apart must check more.
    if (!bytes) {
        return {};
    }
    const auto config =
        Core::Records::EventsCoreSerializer().TryDeserialize<Core::Records::MasterConfig>(*bytes);
    std::vector<std::uint32_t> ids;
    if (!config) {
        return ids;
    }
    for (const auto& event : config->Content) {
        ids.push_back(event.Meta->EventId);
        // Reading the ids also checks that the package files of each listed event exist, so every
        // comparison below covers the files too.
        for (const auto& package : event.Packages) {
            EXPECT_TRUE(Core::PathFilesUtils::IsFileExistsDownloadable(
                Core::PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId)))
                << package.PackageId;
        }
    }
    return ids;
}

// Installs add to what is installed: another module's event, the same
// event again in its place, and the events of another data folder; only
// --replace leaves one.
TEST(EventsTool, InstallsAddToTheInstalledEventsAndMergeTakesAnotherFoldersEvents) {
    Corvane::Tests::TempDirectory dir;
    const auto data = dir / "d";
    const auto other = dir / "o";
    // Runs the tool for a fixture with optional extra arguments. A failed install is recorded but
    // does not stop the test, so later id checks may fail as a consequence.
    const auto install = [&](const std::filesystem::path& into, const char* fixture,
                             std::vector<std::string> more) {
        std::vector<std::string> args = {"install", std::string(TALLYRUN_TEST_DATA "/events/") + fixture,
                                         "--data-dir", into.string()};
        args.insert(args.end(), more.begin(), more.end());
        const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, args);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
    };
    install(data, "holiday/scorepoints", {});
    install(data, "postcard/two_cards", {"--id", "7"});
    install(data, "holiday/scorepoints", {"--days", "2"});
    // The order is part of the result. After the first two installs the list is 9001, 7;
    // installing 9001 again removes the old entry and appends the new one, giving 7, 9001.
    EXPECT_EQ(InstalledIds(data), (std::vector<std::uint32_t>{7, 9001})) << "9001 once, in its new form";
    install(other, "book/one_chapter", {"--id", "8"});
    const auto merged =
        RunProgram(TALLYRUN_EVENTS_TOOL, {"merge", other.string(), "--data-dir", data.string()});
    ASSERT_EQ(merged.ExitCode, 0) << merged.Err;
    EXPECT_NE(merged.Out.find("added event 8 of"), std::string::npos) << merged.Out;
    // The merged event is appended at the end. That 8 comes after 9001 shows that the list is kept
    // in order of arrival and not sorted by id.
    EXPECT_EQ(InstalledIds(data), (std::vector<std::uint32_t>{7, 9001, 8}));
    // The same event once more under a new id, its packages beside the first's.
    ASSERT_EQ(
        RunProgram(TALLYRUN_EVENTS_TOOL, {"merge", other.string(), "--data-dir", data.string(), "--id", "9"})
            .ExitCode,
        0);
    // With --id the event is stored as a separate one, so 8 stays and 9 is added although both
    // come from the same source event.
    EXPECT_EQ(InstalledIds(data), (std::vector<std::uint32_t>{7, 9001, 8, 9}));
    install(data, "holiday/scorepoints", {"--replace"});
    EXPECT_EQ(InstalledIds(data), (std::vector<std::uint32_t>{9001}));

    // A damaged config is kept, not overwritten with one event.
    Corvane::Tests::WriteFileBytes(dir / "d" / "CorvaneData" / "resources" / "ops" /
                                       "com.corvane.events.core" / "master_config",
                                   std::vector<std::uint8_t>{1, 2, 3});
    const auto damaged =
        RunProgram(TALLYRUN_EVENTS_TOOL,
                   {"install", TALLYRUN_TEST_DATA "/events/book/one_chapter", "--data-dir", data.string()});
    // Code 1 marks a request that was fine but could not be carried out on this data folder,
    // unlike the 2 given for bad input.
    EXPECT_EQ(damaged.ExitCode, 1);
    EXPECT_NE(damaged.Err.find("is damaged; --replace writes a new one"), std::string::npos) << damaged.Err;
    // The three bytes decode to no config, so no ids come back. Had the install overwritten the
    // file, its event's id would be listed here.
    EXPECT_TRUE(InstalledIds(data).empty());

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    // The first case points at the parent of both data folders, which holds no config itself. In
    // the second, Linux does not let directories be made under /proc, not even by root, so the
    // failure does not depend on who runs the test.
    const std::vector<Case> cases = {
        {"a folder with no event",
         {"merge", dir.Path().string(), "--data-dir", data.string()},
         2,
         "holds no installed event"},
        {"a data folder that cannot be made",
         {"install", TALLYRUN_TEST_DATA "/events/holiday/scorepoints", "--data-dir", "/proc/tallyrun-none"},
         1,
         "the data folder /proc/tallyrun-none: "},
        {"an empty levels folder",
         {"pack", dir.Path().string() + "/empty", (dir / "o.cvr").string(), "--kind", "levels"},
         2,
         "is empty"},
    };
    // The cases above hold just the path as text, so it is enough to create the folder before the
    // loop. Without it the tool would be given a missing folder instead of an empty one.
    std::filesystem::create_directories(dir / "empty");
    for (const auto& c : cases) {
        const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, c.args);
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.name;
        EXPECT_NE(run.Err.find(c.says), std::string::npos) << c.name << ": " << run.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "o.cvr")) << "no empty package";
}

// Covers faults in the fixture folder and in the options. All cases share one data folder, which
// no run may create content in, so a single check after the loop covers them all.
TEST(EventsTool, InstallRefusesBadInputWithUsageExit) {
    Corvane::Tests::TempDirectory dir;
    const std::string fixture = TALLYRUN_TEST_DATA "/events/holiday/scorepoints";
    const auto data = (dir / "d").string();
    // This folder has a valid-looking levels file, so what it lacks for an install is the
    // event.json.
    dir.Write("bare/levels/balance.json", R"({"levelsMode": 2, "finishEventMode": 0})");
    dir.Write("othertype/event.json", R"({"EventId": 9003, "EventType": 102})");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    };
    // The date 2026-02-30 has the right form and fails only as a calendar day, so a check of the
    // pattern alone, or one that rolls over into March, would not do.
    const std::vector<Case> cases = {
        {"no event.json", {"install", (dir / "bare").string(), "--data-dir", data}, "event.json is missing"},
        {"a start that is no date",
         {"install", fixture, "--data-dir", data, "--start", "tomorrow"},
         "--start takes now"},
        {"a day that does not exist",
         {"install", fixture, "--data-dir", data, "--start", "2026-02-30"},
         "--start takes"},
        {"no days", {"install", fixture, "--data-dir", data, "--days", "0"}, "--days"},
        {"a module the tool cannot install",
         {"install", (dir / "othertype").string(), "--data-dir", data},
         "EventType must be 101"},
    };
    for (const auto& c : cases) {
        const auto run = RunProgram(TALLYRUN_EVENTS_TOOL, c.args);
        EXPECT_EQ(run.ExitCode, 2) << c.name;
        EXPECT_NE(run.Err.find(c.says), std::string::npos) << c.name << ": " << run.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "d" / "CorvaneData")) << "nothing written";
}

// Hostile event files through `install`: an event the module would refuse
// to run exits 1 with the module's own reason, bad input exits 2, and
// neither writes anything.
TEST(EventsTool, InstallRefusesAHolidayTheGameWouldNotRun) {
    const std::filesystem::path fixture = TALLYRUN_TEST_DATA "/events/holiday/scorepoints";
    // Builds 100,000 nested arrays. Brackets are balanced, so the text is well-formed JSON and
    // must be refused for its depth; a parser that recursed once per level could run out of stack.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) {
        deep += '[';
    }
    deep += std::string(100'000, ']');
    struct Case {
        const char* name;
        std::string eventJson;
        int exit;
        const char* says;
    };
    // The numbers sit just past or at the edge of a range: -1 and 4294967296 do not fit an
    // unsigned 32-bit id, and the latter would wrap to 0 if cut to 32 bits. Likewise 2147483647
    // days times 86,400 seconds is far above 32 bits. The large file is padded with 20,971,520
    // characters but is otherwise valid.
    const std::vector<Case> cases = {
        {"no awards", R"({"EventId": 9001, "DurationDays": 7})", 1, "Awards are empty."},
        {"an empty award list", R"({"EventId": 9001, "Awards": []})", 1, "Awards are empty."},
        {"an award without an id", R"({"EventId": 9001, "Awards": [{"Value": 1}]})", 2, "AwardId"},
        {"an award id of -1", R"({"EventId": 9001, "Awards": [{"AwardId": -1}]})", 2, "AwardId"},
        {"an award id of 2^32", R"({"EventId": 9001, "Awards": [{"AwardId": 4294967296}]})", 2, "AwardId"},
        {"awards that are a number", R"({"EventId": 9001, "Awards": 5})", 2, "AwardId"},
        {"an event id of 0", R"({"EventId": 0, "Awards": [{"AwardId": 1}]})", 2, "EventId"},
        {"an event id of 2^31-1", R"({"EventId": 2147483647, "Awards": [{"AwardId": 1}]})", 2, "EventId"},
        {"a path-like event id", R"({"EventId": "../../x", "Awards": [{"AwardId": 1}]})", 2, "EventId"},
        {"days of 2^31-1", R"({"EventId": 9001, "DurationDays": 2147483647, "Awards": [{"AwardId": 1}]})", 2,
         "days"},
        {"NaN", R"({"EventId": NaN})", 2, "not valid JSON"},
        {"deep JSON", R"({"EventId": 9001, "Awards": )" + deep + "}", 2, "deeper than"},
        {"a 20 MB event file",
         R"({"EventId": 9001, "Awards": [{"AwardId": 1}], "Pad": ")" + std::string(20 << 20, 'x') + R"("})",
         2, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Corvane::Tests::TempDirectory dir;
        // The complete fixture is copied and then just its event.json is replaced, so the levels
        // and other files stay good and a refusal has to come from the event text of the case.
        std::filesystem::copy(fixture, dir / "event", std::filesystem::copy_options::recursive);
        dir.Write("event/event.json", c.eventJson);
        const auto run = RunProgram(
            TALLYRUN_EVENTS_TOOL, {"install", (dir / "event").string(), "--data-dir", (dir / "d").string()});
        EXPECT_EQ(run.ExitCode, c.exit) << run.Out << run.Err;
        EXPECT_NE(run.Err.find(c.says), std::string::npos) << run.Err;
        // Checked after exit 1 as well as 2: the module's own refusal must come before the first
        // file is written, not halfway through an install.
        EXPECT_FALSE(std::filesystem::exists(dir / "d" / "CorvaneData")) << "nothing written";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
