/*
 * Checks that the bounded reader accepts regular files alone and stops at a byte limit, both in
 * the calls that throw and in the one that returns a reason. The parameterised tests make a fresh
 * temporary folder, let the case's function plant an entry at a path in it, and then read that
 * path. Further tests pin the exact limit and the difference between following and refusing a
 * link. The last one puts similar obstacles in front of folder reading, the preferences store and
 * hash comparison, which report the failure in their own ways.
 */
#include "core/data/FolderFiles.h"
#include "core/data/HashUtils.h"
#include "core/data/IOException.h"
#include "core/data/PreferencesStore.h"
#include "core/data/RegularFile.h"
#include "core/data/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;

namespace {

// Plant is a plain function pointer, so a case's lambda can capture nothing and must derive what
// it needs from the path it is given.
struct HostileCase {
    const char* Name;
    // Makes the hostile thing at the path.
    void (*Plant)(const std::filesystem::path& at);
};

class RegularFileRefuses : public testing::TestWithParam<HostileCase> {};

// Each would hang or read without end if opened the ordinary way.
TEST_P(RegularFileRefuses, AtOnceWithAnIOException) {
    TempDirectory dir;
    const std::filesystem::path at = dir / "copy";
    GetParam().Plant(at);
    // The one target that is a readable file holds a single byte, so the limit of 1024 cannot be
    // what refuses that case; the link itself is.
    EXPECT_THROW(RegularFile::ReadAll(at, 1024), IOException);
    EXPECT_THROW(RegularFile::Open(at), IOException);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RegularFileRefuses,
    testing::Values(
        HostileCase{"Fifo",
                    [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        HostileCase{
            "LinkToDevZero",
            [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        HostileCase{"LinkToAFile",
                    [](const std::filesystem::path& at) {
                        // The target's name is built from the link's own path, which keeps both in
                        // the temporary folder and leaves the path itself free for the link.
                        WriteFileBytes(at.string() + ".target", ToBytes("x"));
                        std::filesystem::create_symlink(at.string() + ".target", at);
                    }},
        HostileCase{"Folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        HostileCase{"Missing", [](const std::filesystem::path&) {}}),
    CaseName());

TEST(RegularFile, ReadsUpToTheLimitAndRefusesOneByteMore) {
    TempDirectory dir;
    // The limit is inclusive: 1000 bytes pass with a limit of 1000 and fail with 999. Round
    // brackets matter in Bytes(1000, 7), since braces would make a list of two elements.
    WriteFileBytes(dir / "f", Bytes(1000, 7));
    EXPECT_EQ(RegularFile::ReadAll(dir / "f", 1000), Bytes(1000, 7));
    try {
        (void)RegularFile::ReadAll(dir / "f", 999);
        // FAIL returns from the test instead of throwing, so the handler below sees nothing but
        // what ReadAll throws.
        FAIL() << "read a file over the limit";
    } catch (const IOException& e) {
        EXPECT_EQ(e.Code(), std::errc::file_too_large);
        EXPECT_NE(std::string(e.what()).find("larger than 999 bytes"), std::string::npos) << e.what();
    }
    // An empty file is a successful read of no bytes, not a failure.
    WriteFileBytes(dir / "empty", {});
    EXPECT_TRUE(RegularFile::ReadAll(dir / "empty", 10).empty());
}

} // namespace

namespace {

// The link mode belongs to the case because the same kind of entry can be refused for being a link
// or judged by what it points to.
struct ReasonCase {
    const char* Name;
    void (*Plant)(const std::filesystem::path& at);
    RegularFile::Links Links;
    RegularFile::ReadFailure Reason;
};

class RegularFileTryRead : public testing::TestWithParam<ReasonCase> {};

// The reason decides what a caller does: a missing optional file is quiet,
// anything else is reported with the message, which names the file.
TEST_P(RegularFileTryRead, GivesTheReasonAndNamesTheFile) {
    TempDirectory dir;
    const std::filesystem::path at = dir / "settings.json";
    GetParam().Plant(at);
    const auto read = RegularFile::TryReadText(at, 1024, GetParam().Links);
    // Fatal on purpose: the lines below ask for the error, which has a meaning only when the read
    // failed.
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().reason, GetParam().Reason);
    EXPECT_NE(read.Error().message.find(at.string()), std::string::npos) << read.Error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RegularFileTryRead,
    testing::Values(
        ReasonCase{"Missing", [](const std::filesystem::path&) {}, RegularFile::Links::Follow,
                   RegularFile::ReadFailure::Missing},
        // Opened without waiting for a writer, then refused by its kind.
        ReasonCase{"Fifo", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                   RegularFile::Links::Follow, RegularFile::ReadFailure::NotRegularFile},
        ReasonCase{"Folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
                   RegularFile::Links::Follow, RegularFile::ReadFailure::NotRegularFile},
        ReasonCase{"FollowedLinkToDevZero",
                   [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
                   RegularFile::Links::Follow, RegularFile::ReadFailure::NotRegularFile},
        ReasonCase{"RefusedLink",
                   [](const std::filesystem::path& at) {
                       // The target is a small regular file, so following the link would succeed.
                       // Under Refuse the link itself is reported as NotRegularFile, the same
                       // reason a FIFO or a folder gives.
                       WriteFileBytes(at.string() + ".target", ToBytes("{}"));
                       std::filesystem::create_symlink(at.string() + ".target", at);
                   },
                   RegularFile::Links::Refuse, RegularFile::ReadFailure::NotRegularFile},
        ReasonCase{"TooLarge", [](const std::filesystem::path& at) { WriteFileBytes(at, Bytes(1025, '1')); },
                   RegularFile::Links::Follow, RegularFile::ReadFailure::TooLarge}),
    CaseName());

// The counterpart of the RefusedLink case: with Follow, a link to a regular file yields the
// target's text.
TEST(RegularFileTryRead, FollowsALinkToARegularFileWhenAsked) {
    TempDirectory dir;
    WriteFileBytes(dir / "real.json", ToBytes("{\"a\": 1}"));
    std::filesystem::create_symlink(dir / "real.json", dir / "linked.json");
    const auto read = RegularFile::TryReadText(dir / "linked.json", 1024, RegularFile::Links::Follow);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "{\"a\": 1}");
}

} // namespace

// Every reader of files someone else may have placed goes through the
// bounded reader: a FIFO (which would block the open for good), a folder
// and a file over the limit (sparse, so no disk is used) each give that
// reader's one failure at once.
TEST(RegularFile, TheReadersOfOutsideFilesRefuseWhatIsNoFileOfTheirs) {
    using Plant = void (*)(const std::filesystem::path&);
    const std::pair<const char*, Plant> kinds[] = {
        {"a FIFO", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"a file over the limit",
         [](const std::filesystem::path& at) {
             WriteFileBytes(at, {});
             // Growing the empty file to one byte more than the Package limit makes it the
             // smallest size that must be refused. The file has to exist first, because
             // resize_file does not create it.
             std::filesystem::resize_file(at, RegularFile::Limits::Package + 1);
         }},
    };
    for (const auto& [kind, plant] : kinds) {
        SCOPED_TRACE(kind);
        // A new folder in each round leaves the name in_the_way free for the next kind.
        TempDirectory dir;
        plant(dir / "in_the_way");
        EXPECT_THROW(FolderFiles::ReadAll(dir / "in_the_way"), IOException);

        // The store's constructor does not throw here. The failure shows as the Damaged status,
        // and a lookup answers with no value.
        PreferencesStore preferences(dir / "in_the_way");
        EXPECT_EQ(preferences.Status(), PreferencesStore::LoadStatus::Damaged);
        EXPECT_FALSE(preferences.GetString("k").has_value());

        WriteFileBytes(dir / "plain", ToBytes("x"));
        // The path is compared with itself, so a true result would mean that two failed reads
        // counted as equal files.
        EXPECT_FALSE(
            HashUtils::CompareFilesByHash(dir / "in_the_way", dir / "in_the_way", HashAlgorithmType::MD5));
        // Shows that a readable file does equal itself, so the false result above comes from the
        // obstacle.
        EXPECT_TRUE(HashUtils::CompareFilesByHash(dir / "plain", dir / "plain", HashAlgorithmType::MD5));
    }
}
