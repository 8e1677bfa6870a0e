#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "core/data/IOException.h"
#include "core/data/RegularFile.h"
#include "core/data/TestFiles.h"

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;

namespace {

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
    EXPECT_THROW(RegularFile::ReadAll(at, 1024), IOException);
    EXPECT_THROW(RegularFile::Open(at), IOException);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RegularFileRefuses,
    testing::Values(HostileCase{"Fifo", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
                    HostileCase{"LinkToDevZero",
                                [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
                    HostileCase{"LinkToAFile",
                                [](const std::filesystem::path& at) {
                                    WriteFileBytes(at.string() + ".target", ToBytes("x"));
                                    std::filesystem::create_symlink(at.string() + ".target", at);
                                }},
                    HostileCase{"Folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
                    HostileCase{"Missing", [](const std::filesystem::path&) {}}),
    CaseName());

TEST(RegularFile, ReadsUpToTheLimitAndRefusesOneByteMore) {
    TempDirectory dir;
    WriteFileBytes(dir / "f", Bytes(1000, 7));
    EXPECT_EQ(RegularFile::ReadAll(dir / "f", 1000), Bytes(1000, 7));
    try {
        (void)RegularFile::ReadAll(dir / "f", 999);
        FAIL() << "read a file over the limit";
    } catch (const IOException& e) {
        EXPECT_EQ(e.Code(), std::errc::file_too_large);
        EXPECT_NE(std::string(e.what()).find("larger than 999 bytes"), std::string::npos) << e.what();
    }
    WriteFileBytes(dir / "empty", {});
    EXPECT_TRUE(RegularFile::ReadAll(dir / "empty", 10).empty());
}

} // namespace
