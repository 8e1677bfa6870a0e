/*
 * Checks the static helpers for version order, checksums, folder layout and platform actions, plus
 * the splitting of a "path,guid" text. The version, checksum and path tests are tables or single
 * values without shared state. The folder and platform tests go through process-wide settings, so
 * each sets what it reads before it checks anything. The platform test also puts empty hooks back
 * at its end.
 */
#include "base/Exceptions.h"
#include "core/runtime/StreamingAssetPathAttribute.h"
#include "core/utils/ApplicationUtils.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Corvane::Utils {
namespace {

TEST(ApplicationUtilsTest, CompareVersions) {
    struct Case {
        std::string First, Second;
        int Result;
    };
    // The sign is the reverse of strcmp: 1 means the second version is newer, -1 the first. Parts
    // compare as numbers, so "1.2" against "1.10" gives 1 because 10 is above 2. A missing part
    // counts as zero. A part that is no number, or is as large as 99999999999, ranks below 2, and
    // two unreadable parts end the comparison as equal: "1.x.5" and "1.y.9" give 0 although 5 and
    // 9 differ.
    const std::vector<Case> cases = {
        {"1.2", "1.10", 1},    {"1.10", "1.2", -1},
        {"1.2.0", "1.2", 0},   {"1.2", "1.2.1", 1},
        {"", "1.0", 1},        {"1.0", "", -1},
        {"", "", 0},           {"1.x", "1.2", 1},
        {"1.2", "1.x", -1},    {"1.x", "1.y", 0},
        {"1.x.5", "1.y.9", 0}, {"2", "10", 1},
        {"3.0.0.1", "3", -1},  {"1.99999999999", "1.2", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.First + " vs " + c.Second);
        EXPECT_EQ(ApplicationUtils::CompareVersions(c.First, c.Second), c.Result);
    }
}

TEST(ApplicationUtilsTest, Checksums) {
    // The sum is kept to one byte: 200 + 100 = 300, and 300 - 256 = 44.
    const std::vector<std::uint8_t> bytes{200, 100};
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(bytes), 44);
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(std::vector<std::uint8_t>{}), 0);
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(std::string("AB")), 0x41 + 0x42);
    // U+0416 is 16 04 00 00 in UTF-32: 0x16 + 0x04.
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(std::string("\xD0\x96")), 0x1A);
    // A byte that is no UTF-8 counts as U+FFFD: FD FF 00 00.
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(std::string("\xFF")), (0xFD + 0xFF) & 0xFF);
}

TEST(ApplicationUtilsTest, FoldersHangOffThePersistentFolder) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto root =
        std::filesystem::temp_directory_path() / ("tallyrun-folders-" + std::to_string(::getpid()));
    ApplicationUtils::SetPersistentDirectory((root / "data").string());
    EXPECT_EQ(ApplicationUtils::PersistentDirectory(), (root / "data").string());
    EXPECT_EQ(ApplicationUtils::SaveDirectory(), (root / "data" / "save").string());
    EXPECT_EQ(ApplicationUtils::OpsSaveDirectory(), (root / "data" / "save/ops").string());
    // The assets folder is a sibling of the persistent folder, not a child: it hangs off the
    // parent of "data".
    EXPECT_EQ(ApplicationUtils::AssetsDirectory(), (root / "CorvaneData").string());
    EXPECT_EQ(ApplicationUtils::GameResources(), (root / "CorvaneData" / "resources/game").string());
    EXPECT_EQ(ApplicationUtils::OpsResources(), (root / "CorvaneData" / "resources/ops").string());

    const auto made = root / "a" / "b";
    // With the whole tree gone, one CreateDirectory call has to make root, a and b, parents
    // included.
    std::filesystem::remove_all(root);
    EXPECT_TRUE(ApplicationUtils::CreateDirectory(made.string()));
    EXPECT_TRUE(std::filesystem::is_directory(made));
    EXPECT_TRUE(ApplicationUtils::CreateDirectory(made.string())) << "an existing folder is fine";
    // A plain file stands where a folder is needed, which makes the next creation fail in a
    // predictable way.
    const auto file = root / "file";
    {
        std::FILE* f = std::fopen(file.string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    const auto below = ApplicationUtils::CreateDirectory((file / "below").string());
    ASSERT_FALSE(below);
    EXPECT_EQ(below.Error().reason, std::errc::not_a_directory);
    EXPECT_FALSE(below.Error().message.empty());
    std::filesystem::remove_all(root);
}

TEST(ApplicationUtilsTest, PlatformActionsGoThroughTheHooks) {
    std::vector<std::string> calls;
    // The hooks hold a reference to the local list, so they must be replaced before this test
    // returns.
    ApplicationUtils::SetPlatform(
        {[] { return NetworkReachability::NotReachable; }, [&calls] { calls.push_back("background"); },
         [&calls](const std::string& url) { calls.push_back(url); }, [&calls] { calls.push_back("quit"); }});
    EXPECT_FALSE(ApplicationUtils::IsInternetConnection());
    ApplicationUtils::GoToBackground();
    // Of the two addresses only the second reaches the hook.
    ApplicationUtils::OpenURL("app://x", "https://example.org/about");
    ApplicationUtils::Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "https://example.org/about", "quit"}));
    // Without a reachability hook the connection counts as present.
    ApplicationUtils::SetPlatform({});
    EXPECT_TRUE(ApplicationUtils::IsInternetConnection());
}

#if TALLYRUN_DEVELOPER_BUILD
TEST(ApplicationUtilsTest, TestHooksExistInDeveloperBuilds) {
    try {
        ApplicationUtils::TestNonfatal();
        FAIL();
    } catch (const Base::Exception& e) {
        EXPECT_EQ(e.Message(), "TestNonfatal");
    }
    // The crash happens in a child process, so the test run itself goes on; the text is matched
    // against what the child wrote to stderr.
    EXPECT_DEATH(ApplicationUtils::TestCrash(), "This is a test crash, ignore.");
}
#endif

TEST(StreamingAssetPaths, PathAndGuid) {
    using Core::AssetPath::StreamingAssetPathAttribute;
    struct Case {
        std::string Value;
        bool HasPath;
        std::string Path;
        bool HasGuid;
        std::string Guid;
    };
    // The first comma splits, so "a,b,c" is path "a" and guid "b,c". An empty side counts as
    // absent, and without a comma both are.
    const std::vector<Case> cases = {
        {"sounds/a.ogg,1234", true, "sounds/a.ogg", true, "1234"},
        {",1234", false, "", true, "1234"},
        {"sounds/a.ogg,", true, "sounds/a.ogg", false, ""},
        {"a,b,c", true, "a", true, "b,c"},
        {"no delimiter", false, "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        // The preset text shows that a failed look-up empties its output instead of leaving the
        // old value.
        std::string path = "stale";
        std::string guid = "stale";
        EXPECT_EQ(StreamingAssetPathAttribute::TryGetPath(c.Value, path), c.HasPath);
        EXPECT_EQ(path, c.Path);
        EXPECT_EQ(StreamingAssetPathAttribute::TryGetGuid(c.Value, guid), c.HasGuid);
        EXPECT_EQ(guid, c.Guid);
        EXPECT_EQ(StreamingAssetPathAttribute::GetPath(c.Value).has_value(), c.HasPath);
    }
    EXPECT_EQ(StreamingAssetPathAttribute::ValueFromPathAndGuid("p", "g"), "p,g");
    EXPECT_THROW((void)Core::AssetPath::AssetPathAttribute(Core::TypeKey{}), Base::ArgumentException);
}

} // namespace
} // namespace Corvane::Utils
