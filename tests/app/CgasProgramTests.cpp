// The game's content service client at start-up: offline without a "CGAS"
// link, and against the fake service when the player's server settings name one.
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

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(CgasProgram, WithoutALinkTheClientSaysNothingAndSendsNothing) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(Count(outcome.Out + outcome.Err, "CGAS"), 0u) << outcome.Out << outcome.Err;
    EXPECT_FALSE(fs::exists(data / "persistent" / "cgas_cache" / "coord"));
}

TEST(CgasProgram, ALinkInThePlayersServerSettingsAsksTheCoordinatorAtEachStart) {
    FakeWebServices server;
    FakeWebServices::Reply garbage;
    garbage.body = "no hosts here";
    server.Route("GET", "/cgas/coord", {garbage});
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "CGAS", "link": ")" << server.Url("/cgas/") << R"("}]})";
    for (int start = 1; start <= 2; ++start) {
        const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_EQ(server.RequestCount("/cgas/coord"), static_cast<std::size_t>(start));
    }
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].Header("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[0].Header("user-agent").rfind("com.corvane.tallyrun/", 0), 0u) << requests[0].Header("user-agent");
}

} // namespace
