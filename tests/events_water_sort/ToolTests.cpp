/*
 * Runs the water sort command-line tool as a program of its own and judges it by its exit code,
 * its printed text and the files it leaves behind. The pack tests turn a folder of JSON levels
 * into one package file that check then reads, while the seed tests read the written data folder
 * back with the record serializers. Exit code 0 stands for success, 1 for content that was read
 * and found bad, and 2 for a command or input the tool cannot work with. Tests that write do so in
 * temporary directories of their own, so they share nothing but constant paths and small helpers
 * and need no particular order.
 */
#include "WaterSortFixtures.h"
#include "core/data/CrcCalculator.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "events/water_sort/records/WaterSortCommonData.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using Tests::RunProgram;

// Both paths come in as macros that the build has to define; without them this file does not
// compile.
const std::filesystem::path Tool = TALLYRUN_WATERSORT_TOOL;
const std::filesystem::path Data = TALLYRUN_WATERSORT_DATA;

// Counts how often part occurs in text. The search resumes one character after each hit, not after
// the whole match, so overlapping hits count too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(WaterSortToolTest, PacksTheShippedLevelsAndSolvesEach) {
    const Tests::TempDirectory out;
    const auto package = out / "ws.cvr";
    // The package written here is the input of both check runs below, so a failed pack ends the
    // test at once instead of causing misleading follow-up failures.
    const auto packed = RunProgram(Tool, {"pack", Data.string(), package.string()});
    ASSERT_EQ(packed.ExitCode, 0) << packed.Err;
    // The whole line is compared, byte count included. Adding or editing a shipped level or
    // sequence can change these numbers, and they must then be updated here.
    EXPECT_EQ(packed.Out, "Packed 6 levels and 1 sequences into " + package.string() + " (1032 bytes).\n");

    const auto checked = RunProgram(Tool, {"check", package.string(), "--solve"});
    EXPECT_EQ(checked.ExitCode, 0) << checked.Out << checked.Err;
    // A plain find would be content with one solved level; counting the phrase demands one such
    // line for each of the six.
    EXPECT_EQ(Count(checked.Out, ": solvable in "), 6) << checked.Out;
    // Level 1 holds 1 1 2 2, 2 2 1 1 and an empty flask. Pouring the 2s of flask 1 into flask 3,
    // the 1s of flask 2 into flask 1 and the 2s of flask 3 into flask 2 sorts it, which makes the
    // three pours.
    EXPECT_NE(checked.Out.find("Levels/Level1: solvable in 3 pours\n"), std::string::npos) << checked.Out;
    EXPECT_NE(checked.Out.find("6 levels and 1 sequences checked: no problems."), std::string::npos);

    // A palette too small for level 6's colours is what the game refuses.
    const auto palette = RunProgram(Tool, {"check", package.string(), "--palette", "5"});
    // The same package passed above without the palette option, so the smaller palette alone turns
    // the result into exit code 1.
    EXPECT_EQ(palette.ExitCode, 1);
    EXPECT_NE(palette.Out.find("Level Levels/Level6 is refused by the game: ColorsError."), std::string::npos)
        << palette.Out;
}

TEST(WaterSortToolTest, BadColoursStopThePackBeforeAnythingIsWritten) {
    const Tests::TempDirectory in;
    const Tests::TempDirectory out;
    // The first flask is valid and the second is not. Flasks are numbered from 1 in the message,
    // so the second array entry has to be reported as flask 2, along with the full path of its
    // file.
    in.Write("Level1.json",
             R"({"Id": 1, "FlaskCapacity": 4, "Flasks": [{"Colors": "1,1"}, {"Colors": "1,x"}]})");
    const auto packed = RunProgram(Tool, {"pack", in.Path().string(), (out / "ws.cvr").string()});
    EXPECT_EQ(packed.ExitCode, 2);
    EXPECT_NE(packed.Err.find((in / "Level1.json").string()), std::string::npos) << packed.Err;
    EXPECT_NE(packed.Err.find("flask 2: Colors \"1,x\" holds \"x\""), std::string::npos) << packed.Err;
    EXPECT_TRUE(out.List().empty());
}

TEST(WaterSortToolTest, ChecksAFolderOfLevelFiles) {
    const Tests::TempDirectory folder;
    const auto level = *WaterSortSerializer::Serialize(Testing::ExampleLevel());
    folder.Write("Level1.bytes", Tests::ToText(level));
    // Keeps the first 30 bytes, positions 0 to 29, so the reader fails when it asks for one byte
    // at position 30. The expected message below depends on this cut and on the order in which a
    // level is read.
    folder.Write("Level7.bytes", Tests::ToText(std::span(level).first(30)));
    const auto checked = RunProgram(Tool, {"check", folder.Path().string(), "--solve"});
    EXPECT_EQ(checked.ExitCode, 1);
    // Comparing the full output fixes the order of the files and shows that a broken file still
    // counts as a level: two levels checked, one problem. The summary is printed even after the
    // failure.
    EXPECT_EQ(checked.Out,
              "Level1.bytes: solvable in 3 pours\n"
              "Error on deserialize level file Level7.bytes, error Reading 1 bytes at position 30 passes "
              "the end of the buffer (30 bytes).\n"
              "2 levels and 0 sequences checked: 1 problems.\n");
}

TEST(WaterSortToolTest, RefusesWhatIsNoPackage) {
    const Tests::TempDirectory folder;
    const auto text = folder.Write("notes.txt", "not a package at all");
    const auto checked = RunProgram(Tool, {"check", text.string()});
    EXPECT_EQ(checked.ExitCode, 1);
    EXPECT_EQ(checked.Err, "tallyrun-watersort: " + text.string() + " is not a levels package\n");
    // A file that exists but has the wrong content gave exit code 1 above; a path that does not
    // exist gives 2, as does a command without its arguments.
    EXPECT_EQ(RunProgram(Tool, {"check", (folder / "missing.cvr").string()}).ExitCode, 2);
    EXPECT_EQ(RunProgram(Tool, {"check", Data.string()}).ExitCode, 2); // authoring JSON only
    EXPECT_EQ(RunProgram(Tool, {"unpack"}).ExitCode, 2);
}

TEST(WaterSortToolTest, PlaysALevelUntilTheInputEnds) {
    // Play takes the authoring JSON directly, with no pack step. No moves are passed in, so the
    // game shows the starting board, stops after 0 pours and still counts as a success.
    const auto played = RunProgram(Tool, {"play", (Data / "Level1.json").string()});
    EXPECT_EQ(played.ExitCode, 0) << played.Err;
    // Flasks are numbered from 1, and the empty one is drawn with a dot for each of its four free
    // places.
    EXPECT_NE(played.Out.find(" 1 | 1 1 2 2 |\n 2 | 2 2 1 1 |\n 3 | . . . . |\n"), std::string::npos)
        << played.Out;
    EXPECT_NE(played.Out.find("Stopped after 0 pours."), std::string::npos);
}

// Reads a whole file unchanged: binary mode prevents newline translation, and stream buffer
// iterators do not skip whitespace bytes. A file that cannot be opened gives an empty vector
// instead of an error, so callers notice it through the checks they make on the bytes.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WaterSortToolTest, SeedsADataFolderWithOneDownloadedEvent) {
    const Tests::TempDirectory data;
    const auto seeded = RunProgram(Tool, {"seed", data.Path().string(), "--from", Data.string()});
    ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    EXPECT_NE(seeded.Out.find("water sort event 1 (6 levels, award 77"), std::string::npos) << seeded.Out;

    // The event config, the package registry and the saved packages live under this folder, while
    // the common data read at the end has a separate root under persistent.
    const auto core = data.Path() / "CorvaneData" / "resources" / "ops" / "com.corvane.events.core";
    const auto config = Core::Records::EventsCoreSerializer().TryDeserialize<Core::Records::MasterConfig>(
        FileBytes(core / "master_config"));
    ASSERT_TRUE(config) << config.Error().message;
    // Asserted, not merely expected, because the next line takes element 0.
    ASSERT_EQ(config->Content.size(), 1u);
    const auto& event = config->Content[0];
    EXPECT_EQ(event.Meta->EventType, 111u);
    ASSERT_EQ(event.Awards.size(), 1u);
    EXPECT_EQ(event.Awards[0].AwardId, 77u);
    const auto registry =
        Core::Records::EventsCoreSerializer().TryDeserialize<Core::Records::PackagesCachingControllerData>(
            FileBytes(core / "packages"));
    ASSERT_TRUE(registry) << registry.Error().message;
    std::vector<std::uint32_t> types;
    for (const auto& package : event.Packages) {
        SCOPED_TRACE(package.PackageType);
        types.push_back(package.PackageType);
        // The file name is built from type and id joined by an underscore, so type 4 with id 9
        // would be stored as 4_9.
        const auto file =
            FileBytes(core / "packages-save" /
                      (std::to_string(package.PackageType) + "_" + std::to_string(package.PackageId)));
        // Size and checksum are worked out from the bytes on disk and compared with what the
        // config claims, so a config written for other content fails here. A missing file shows up
        // as size 0.
        EXPECT_EQ(file.size(), package.SizeBytes);
        EXPECT_EQ(DataManagement::CrcCalculator::GetCrc(file), package.Crc)
            << "the file the config describes";
        // Built from the config's own values, so the registry must hold an entry that agrees with
        // the config and not just one for the same package type.
        const Core::Records::CachedPackageMeta saved{package.PackageType, package.PackageId,
                                                     package.UpdatedAtUnix};
        EXPECT_NE(std::ranges::find(registry->Registry, saved), registry->Registry.end())
            << "registered as saved";
    }
    // Compares order as well as content, so a missing, repeated or moved package fails even if
    // each one passed the checks in the loop.
    EXPECT_EQ(types, (std::vector<std::uint32_t>{1, 2, 3, 4})) << "banner, resources, texts, levels";
    const auto common = WaterSortSerializer::TryDeserialize<WaterSortCommonData>(FileBytes(
        data.Path() / "persistent" / "save" / "ops" / "com.corvane.events.watersort" / "common_data"));
    ASSERT_TRUE(common);
    EXPECT_EQ(common->Version, "1.5.0") << "else the game's first start drops the cached config";
}

TEST(WaterSortToolTest, SeedRefusesASourceWithoutItsBundlesAndWritesNothing) {
    const Tests::TempDirectory source;
    const Tests::TempDirectory data;
    // The level itself is well formed; what the source lacks is the bundles folder, and the
    // message must name the missing path in full.
    source.Write("Level1.json", R"({"Id": 1, "FlaskCapacity": 4, "Flasks": [{"Colors": "1,1,1,1"}]})");
    const auto seeded = RunProgram(Tool, {"seed", data.Path().string(), "--from", source.Path().string()});
    EXPECT_EQ(seeded.ExitCode, 2);
    EXPECT_NE(seeded.Err.find((source / "bundles" / "banner").string() + " is not a folder"),
              std::string::npos)
        << seeded.Err;
    EXPECT_TRUE(data.List().empty());
}

// Hostile levels and bundles through the tools: what the game would drop or
// never show is refused by `seed` (which then writes nothing) and, for the
// levels, by `check` against the shipped palette with the game's reason;
// none is seeded and then dropped.
TEST(WaterSortToolTest, SeedAndCheckRefuseWhatTheGameWouldDrop) {
    // One bad input and what the tool should make of it. Said is looked for in the seed's error
    // text and, unless InBundle is set, in the output of check as well, so it must be a fragment
    // that both print.
    struct HostileCase {
        const char* Name;
        const char* File;    // replaced in a copy of the shipped source
        std::string Content; // its authoring JSON
        // Expected exit code of seed: 1 when the file can be read but its values would be refused,
        // 2 when it cannot be taken as authoring data at all.
        int Exit;
        const char* Said; // in the seed's messages
        // In a bundle, which only the seed sees; a levels package checks clean.
        bool InBundle = false;
    };
    // A valid stage list for the six shipped levels, with levels 1 and 2 sharing stage 1 and level
    // 6 on stage 5. Cases that reuse it differ from good data in their numbers only.
    const std::string stages =
        R"("Sequence": [{"Id": 1, "Stage": 1}, {"Id": 2, "Stage": 1}, {"Id": 3, "Stage": 2},
        {"Id": 4, "Stage": 3}, {"Id": 5, "Stage": 4}, {"Id": 6, "Stage": 5}])";
    // Appends the given fields after the valid stage list and closes the object. Callers pass the
    // fields without a leading or trailing comma.
    const auto sequence = [&](const std::string& numbers) { return "{" + stages + ", " + numbers + "}"; };
    const std::string counts = R"("MovesPerFinish": 3, "LastStage": 5)";
    // Builds valid JSON with 3,000 full flasks of a single colour. The comma goes before each
    // entry but the first, since a trailing one would make the text unreadable and test something
    // else.
    std::string manyFlasks = R"({"Id": 1, "FlaskCapacity": 4, "Flasks": [)";
    for (int i = 0; i < 3'000; ++i) {
        manyFlasks += std::string(i == 0 ? "" : ",") + R"({"Colors": "1,1,1,1"})";
    }
    manyFlasks += "]}";
    // Values sit at or just past a limit where possible. 4294967295 still fits an unsigned 32-bit
    // count, so it is read and then refused with 1, while -1 and "20" are not accepted as counts
    // and give 2. 16777216 is one more than 0xFFFFFF. The 20 MB level is padded with 20,971,520
    // spaces, which JSON allows, so its size is the reason for refusal. Rows without a last value
    // leave InBundle false.
    const std::vector<HostileCase> cases = {
        {"initial moves 2^32-1", "Sequence1.json", sequence(R"("InitialMoves": 4294967295, )" + counts), 1,
         "InitialMoves"},
        {"rewarded moves 2^31-1", "Sequence1.json", sequence(R"("MovesForRewarded": 2147483647, )" + counts),
         1, "MovesForRewarded"},
        {"no moves per finish", "Sequence1.json", sequence(R"("MovesPerFinish": 0, "LastStage": 5)"), 1,
         "MovesPerFinish"},
        {"last stage 0", "Sequence1.json", sequence(R"("MovesPerFinish": 3, "LastStage": 0)"), 1,
         "LastStage"},
        {"last stage 2^31-1", "Sequence1.json", sequence(R"("MovesPerFinish": 3, "LastStage": 2147483647)"),
         1, "LastStage"},
        {"stage 2^31-1", "Sequence1.json",
         R"({"Sequence": [{"Id": 1, "Stage": 2147483647}], "MovesPerFinish": 3, "LastStage": 5})", 1,
         "stage"},
        {"empty sequence", "Sequence1.json", R"({"Sequence": [], "MovesPerFinish": 3, "LastStage": 5})", 1,
         "Sequence length is 0"},
        {"dangling sequence", "Sequence1.json",
         R"({"Sequence": [{"Id": 1, "Stage": 1}, {"Id": 2, "Stage": 2}, {"Id": 3, "Stage": 3}, {"Id": 4,
            "Stage": 4}, {"Id": 77, "Stage": 5}], "MovesPerFinish": 3, "LastStage": 5})",
         1, "Level77"},
        {"no flasks", "Level1.json", R"({"Id": 1, "FlaskCapacity": 4, "Flasks": []})", 1, "Level1"},
        {"flask capacity 0", "Level1.json",
         R"({"Id": 1, "FlaskCapacity": 0, "Flasks": [{"Colors": "1"}, {"Colors": "1"}, {"IsEmpty": true}]})",
         1, "Level1"},
        {"over-full flask", "Level1.json",
         R"({"Id": 1, "FlaskCapacity": 2, "Flasks": [{"Colors": "1,1,1"}, {"Colors": "1"}, {"IsEmpty": true}]})",
         1, "Level1"},
        {"3,000 flasks", "Level1.json", manyFlasks, 1, "Level1"},
        {"a count of -1", "Sequence1.json", sequence(R"("InitialMoves": -1, )" + counts), 2, "InitialMoves"},
        {"a count as text", "Sequence1.json", sequence(R"("InitialMoves": "20", )" + counts), 2,
         "InitialMoves"},
        {"not JSON", "Sequence1.json", "{\"InitialMoves\": NaN}", 2, "Sequence1.json"},
        {"a 20 MB level", "Level1.json",
         R"({"Id": 1, "FlaskCapacity": 4, "Flasks": [)" + std::string(20 << 20, ' ') +
             R"({"Colors": "1,1,1,1"}]})",
         2, "larger than"},
        {"colour 999 outside the palette", "Level1.json",
         R"({"Id": 1, "FlaskCapacity": 4, "Flasks": [{"Colors": "1,1,999,999"}, {"Colors": "999,999,1,1"},
            {"IsEmpty": true}]})",
         1, "ColorsError"},
        {"colour 7 just past the palette", "Level1.json",
         R"({"Id": 1, "FlaskCapacity": 4, "Flasks": [{"Colors": "1,1,7,7"}, {"Colors": "7,7,1,1"},
            {"IsEmpty": true}]})",
         1, "ColorsError"},
        {"an empty palette", "bundles/resources/ws_event_screen.json", R"({"FlaskColors": []})", 1,
         "no FlaskColors", true},
        {"a palette colour past 0xFFFFFF", "bundles/resources/ws_event_screen.json",
         R"({"FlaskColors": [15158332, 16777216]})", 1, "not 0 to 16777215", true},
        {"a palette colour of -1", "bundles/resources/ws_event_screen.json", R"({"FlaskColors": [-1]})", 1,
         "not 0 to 16777215", true},
        {"screen settings that are a list", "bundles/resources/ws_event_screen.json", "[1, 2, 3]", 1,
         "not a JSON object", true},
        {"no screen settings path", "bundles/resources/WaterSortEventBundleData.asset.json",
         R"({"UiSceneSettingsPath": "ws_scene_settings"})", 1, "EventScreenScriptableDataPath", true},
        {"a screen settings path to nothing", "bundles/resources/WaterSortEventBundleData.asset.json",
         R"({"EventScreenScriptableDataPath": "../../ws_event_screen"})", 1, "EventScreenScriptableDataPath",
         true},
        {"no garden settings path", "bundles/resources/WaterSortEventBundleData.asset.json",
         R"({"EventScreenScriptableDataPath": "ws_event_screen"})", 1, "EventScreenFlowerScriptableDataPath",
         true},
        {"a garden delay that is not seconds", "bundles/resources/ws_event_screen_flower.json",
         R"({"DelayBeforeFlowerGrowStart": "soon"})", 1, "garden's settings", true},
        {"a garden pause list that is an object", "bundles/resources/ws_event_screen_flower.json",
         R"({"FlowerStatesSkeletal": {}})", 1, "FlowerStatesSkeletal", true},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Tests::TempDirectory source;
        const Tests::TempDirectory data;
        // The copy has to come before the write: the write then replaces one shipped file, whereas
        // copying onto an already written file would fail, as no overwrite option is given. Each
        // case gets a fresh copy, so no bad file carries over into the next.
        std::filesystem::copy(Data, source.Path(), std::filesystem::copy_options::recursive);
        source.Write(c.File, c.Content);
        const auto seeded =
            RunProgram(Tool, {"seed", data.Path().string(), "--from", source.Path().string()});
        EXPECT_EQ(seeded.ExitCode, c.Exit) << seeded.Out << seeded.Err;
        EXPECT_NE(seeded.Err.find(c.Said), std::string::npos) << seeded.Err;
        EXPECT_TRUE(data.List().empty());
        const Tests::TempDirectory out;
        const auto package = out / "ws.cvr";
        // Packing does not apply the game's rules, so a case with exit code 1 must pack and be
        // caught by check afterwards. Only input that seed rejects with 2 may fail here, which the
        // else branch verifies.
        if (RunProgram(Tool, {"pack", source.Path().string(), package.string()}).ExitCode == 0) {
            // Colours count from 0, so a palette of 7 allows 0 to 6 and colour 7 is the first one
            // refused.
            const auto checked = RunProgram(Tool, {"check", package.string(), "--palette", "7"});
            // Bundle files do not go into the levels package, so those cases must pass. That also
            // confirms that the untouched shipped levels fit this palette, and the failures in the
            // other cases come from the replaced file.
            EXPECT_EQ(checked.ExitCode, c.InBundle ? 0 : 1) << checked.Out;
            if (!c.InBundle) {
                // Check reports its findings on standard output, while seed's reasons were looked
                // for on standard error.
                EXPECT_NE(checked.Out.find(c.Said), std::string::npos) << checked.Out;
            }
        } else {
            EXPECT_EQ(c.Exit, 2);
        }
    }
}

TEST(WaterSortToolTest, HelpShowsAnExample) {
    const auto help = RunProgram(Tool, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    // The example is matched word for word, so a change to the help text's sample paths has to be
    // repeated here.
    EXPECT_NE(help.Out.find("tallyrun-watersort pack tests/data/watersort/ out/ws.cvr"), std::string::npos);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
