// tallyrun-avatars run as a user runs it.
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Tests::RunProgram;

TEST(AvatarsTool, EncodeThenShowGivesTheSameJsonForEveryKind) {
    Tests::TempDirectory dir;
    struct Case {
        const char* kind;
        const char* json;
    };
    // Each kind has one sample that the tool must carry to bytes and back. The time 8589934597 in
    // user-avatars is 2^33 + 5 and does not fit in 32 bits, so a field that narrowed it would show
    // 5. Empty lists and empty texts are written out because show must print them too.
    const Case cases[] = {
        {"request", R"({"ids":[1,2]})"},
        {"basic",
         R"({"cdn":["https://a/"],"models":[{"order":1,"rules":{"0":500},"avatar_id":3,"res":"b/3","crc":7}]})"},
        {"special",
         R"({"cdn":[],"models":[{"localization":{"title":"Owl"},"avatar_id":12,"res":"s/12","crc":1}]})"},
        {"general", R"({"cdn":[],"models":[{"avatar_id":40,"res":"g/40","crc":2}]})"},
        {"user-avatars", R"({"avatars":[{"id":3,"type":"basic","obtained_at":8589934597}],"timestamp":9})"},
        {"claimed", R"({"avatars":[{"id":3,"obtained_at":5}]})"},
        {"set-avatar", R"({"id":5})"},
        {"module",
         R"({"Version":"1.1.5","UserAvatarId":7,"CachedSpecialIds":[12],"CachedGeneralIds":[],)"
         R"("BasicModels":[{"Progress":{"0":{"Current":5,"Required":10,"CurrentOnWidget":1}},)"
         R"("Id":7,"Type":1,"ReceivedTimestamp":0,"Flags":3}],"SpecialModels":[],"BasicSyncModels":[],)"
         R"("BasicCatalogEtag":"e","SpecialCatalogEtag":"","GeneralCatalogEtag":"",)"
         R"("UserAvatarsRequestTimestamp":0,"Flags":0})"},
        {"sync", R"({"BasicAvatars":[{"Id":1,"ReceivedTimestamp":2,"IsUnlocked":true,"Progress":{"0":4}}],)"
                 R"("SpecialAvatars":[{"Id":12,"ReceivedTimestamp":3}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto in = dir.Write(std::string(c.kind) + ".json", c.json);
        const auto out = dir / (std::string(c.kind) + ".bin");
        const auto encoded = RunProgram(TALLYRUN_AVATARS_TOOL, {"encode", c.kind, in.string(), out.string()});
        ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
        // The show command gets just the path; the kind is not among its arguments.
        const auto shown = RunProgram(TALLYRUN_AVATARS_TOOL, {"show", out.string()});
        ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
        // Both sides are parsed before they are compared, so spaces and the order of keys do not
        // matter. The order of array elements does.
        EXPECT_EQ(nlohmann::json::parse(shown.Out), nlohmann::json::parse(c.json));
    }
    // What the tool writes is what the game reads.
    const auto module = Serialization::GeneratedContainer<AvatarsDataModel>::DeserializeContainerSafe(
        Tests::ReadFileBytes(dir / "module.bin"));
    // Reads the module.bin left by the loop, which is why the folder is declared outside it. The
    // 10 is the Required value given for key 0 in the module sample.
    ASSERT_TRUE(module);
    EXPECT_EQ(module->BasicModels.at(0).Progress.Find(0)->Required, 10u);
}

// Written over a game's saved file, the file loses the game's checksum list
// of the old bytes (else the game sets the new file aside as damaged); other
// files stay.
TEST(AvatarsTool, EncodingOverASavedFileDropsItsStaleChecksumList) {
    Tests::TempDirectory dir;
    const auto in = dir.Write("set.json", R"({"id":5})");
    // The list of a saved file is named by a dot, the file's name and .crc32c, so this one belongs
    // to ModuleData, the path encoded to below. The other list has the same form but another name,
    // which shows that the removal goes by the exact file and not by the ending.
    const auto stale = dir.Write(".ModuleData.crc32c", "0badc0de\n");
    const auto other = dir.Write(".Other.crc32c", "12345678\n");
    const auto encoded = RunProgram(TALLYRUN_AVATARS_TOOL,
                                    {"encode", "set-avatar", in.string(), (dir / "ModuleData").string()});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(AvatarsTool, ExitCodesAndMessagesForAUser) {
    Tests::TempDirectory dir;
    const auto good = dir.Write("good.json", R"({"id":5})");
    // The id -1 lies outside the 32-bit unsigned range. The message has to name the place as
    // avatars[0].id, so that a user can find it in a longer file.
    const auto wrong = dir.Write("wrong.json", R"({"avatars":[{"id":-1}]})");
    const auto broken = dir.Write("broken.json", R"({"id":)");
    // The length 4 is given because the third byte is zero: without it the string would end there
    // and just two bytes would be written.
    const auto damaged = dir.Write("damaged.bin", std::string("\x01\x08\x00\x01", 4));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* err;
    };
    // Exit code 2 stands for wrong arguments or bad input, and 1 for an output that cannot be
    // made. The latter is brought about by using good.json, a file, as the folder of the output.
    // An empty expected message means that the case checks the exit code alone.
    const Case cases[] = {
        {{"encode", "set-avatar", good.string(), (dir / "out").string()}, 0, ""},
        {{"encode", "claimed", wrong.string(), (dir / "out").string()},
         2,
         "avatars[0].id: expected a whole number from 0 to 4294967295"},
        {{"encode", "set-avatar", broken.string(), (dir / "out").string()}, 2, "is not valid JSON"},
        {{"encode", "avatar", good.string(), (dir / "out").string()}, 2, "unknown kind \"avatar\""},
        {{"encode", "set-avatar", good.string(), (good / "out").string()}, 1, "cannot be made"},
        // A file to read that is damaged is bad input, said without the reader's words.
        {{"show", damaged.string()}, 2, "is a damaged module file: its bytes do not read as one"},
        {{"show", (dir / "missing").string()}, 2, ""},
        {{}, 2, ""},
    };
    for (const Case& c : cases) {
        // The first two arguments name the case. A case must have either none or at least two,
        // since both are read here.
        SCOPED_TRACE(c.args.empty() ? std::string("no arguments") : c.args[0] + " " + c.args[1]);
        const auto run = RunProgram(TALLYRUN_AVATARS_TOOL, c.args);
        EXPECT_EQ(run.ExitCode, c.exitCode) << run.Err;
        // Looking for an empty text succeeds in any output, so those cases pass this line whatever
        // the tool says.
        EXPECT_NE(run.Err.find(c.err), std::string::npos) << run.Err;
    }
    // Help that was asked for goes to the standard output with code 0, whereas running without
    // arguments ends with 2.
    const auto help = RunProgram(TALLYRUN_AVATARS_TOOL, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("Example:"), std::string::npos);
}

} // namespace
} // namespace Corvane::Avatars::Testing
