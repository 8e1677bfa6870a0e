// The game's content service client at start-up: offline without a "CGAS"
// link, and against the fake service when the player's server settings name one.
#include "fakes/FakeWebServices.h"
#include "net_cgas/CgasWire.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// A data folder whose player's server settings link the content service to
// `server`'s "/cgas/".
fs::path DataFolderLinkedTo(const fs::path& data, const FakeWebServices& server) {
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "CGAS", "link": ")" << server.Url("/cgas/") << R"("}]})";
    return data;
}

TEST(CgasProgram, WithoutALinkTheClientSaysNothingAndSendsNothing) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(Count(outcome.Out + outcome.Err, "CGAS"), 0u) << outcome.Out << outcome.Err;
    EXPECT_FALSE(fs::exists(data / "persistent" / "cgas_cache" / "coord"));
    // The rate-us module asks for its texts only with a link, so it reports no failure.
    std::ifstream log(data / "native" / "analytics.log");
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Count(analytics, "rate_us_loc"), 0u) << analytics;
}

TEST(CgasProgram, ALinkInThePlayersServerSettingsAsksTheCoordinatorAtEachStart) {
    FakeWebServices server;
    FakeWebServices::Reply garbage;
    garbage.body = "no hosts here";
    server.Route("GET", "/cgas/coord", {garbage});
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = DataFolderLinkedTo(dir.Path() / "data", server);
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

// The service lists no "rate_us_loc": the rate-us module reports its texts
// as not downloaded, and its windows keep the game's texts.
TEST(CgasProgram, RateUsTextsTheServiceLacksAreReportedOnce) {
    FakeWebServices server;
    server.Route("GET", "/cgas/coord", {Corvane::CGAS::Wire::Answer(Corvane::CGAS::Wire::CoordReply({server.Url("/cdn")}))});
    server.Route("POST", "/cgas/content", {Corvane::CGAS::Wire::Answer(Corvane::CGAS::Wire::ResourcesReply({}))});
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = DataFolderLinkedTo(dir.Path() / "data", server);
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "240", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    std::ifstream log(data / "native" / "analytics.log");
    std::size_t reports = 0;
    for (std::string line; std::getline(log, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "download_error" &&
            event["params"].value("source", "") == "rate_us_loc") {
            EXPECT_EQ(event["params"].value("module", ""), "com.corvane.rateus");
            EXPECT_EQ(event["params"].value("reason", ""), "download_error");
            ++reports;
        }
    }
    EXPECT_EQ(reports, 1u);
}

} // namespace
