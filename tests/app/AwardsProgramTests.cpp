// The awards module at start-up: offline without its server links, and
// asking both services when the player's server settings name them.
#include "fakes/FakeWebServices.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::FakeWebServices;
using Corvane::Tests::RunProgram;

TEST(AwardsProgram, OfflineItSaysSoOnceAndWritesItsEmptyState) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    const std::string line = "awards: no server link, offline";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << "once";
    const fs::path state = data / "CorvaneData" / "resources" / "ops" / "com.corvane.awards" / "ModuleData";
    ASSERT_TRUE(fs::exists(state));
    EXPECT_EQ(fs::file_size(state), 101u);
}

TEST(AwardsProgram, WithLinksItAsksForTheCatalogAndThePlayersAwards) {
    FakeWebServices server;
    FakeWebServices::Reply unchanged;
    unchanged.status = 304;
    server.Route("POST", "/catalog/api/v1/awards", {unchanged});
    server.Route("GET", "/profile/api/v2/awards", {unchanged});
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "awards.profile", "link": ")" << server.Url("/profile") << R"("},)"
        << R"({"moduleName": "awards.catalog", "link": ")" << server.Url("/catalog") << R"("}]})";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ((outcome.Out + outcome.Err).find("awards: no server link"), std::string::npos);
    EXPECT_EQ(server.RequestCount("/catalog/api/v1/awards"), 1u);
    EXPECT_EQ(server.RequestCount("/profile/api/v2/awards"), 1u);
}

} // namespace
