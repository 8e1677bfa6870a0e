// The game's content service client at start-up: offline without a "CGAS"
// link, and against the fake service when the player's server settings name one.
#include "engine/text/DefaultFonts.h"
#include "fakes/FakeWebServices.h"
#include "net_cgas/CgasWire.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::CGAS::Wire::Answer;
using Corvane::CGAS::Wire::Crc;
using Corvane::Tests::FakeWebServices;
using Corvane::Tests::RunProgram;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(Count(outcome.Out + outcome.Err, "CGAS"), 0u) << outcome.Out << outcome.Err;
    EXPECT_FALSE(fs::exists(data / "persistent" / "cgas_cache" / "coord"));
    // The rate-us module asks for its texts only with a link, so it reports no failure.
    const std::string analytics = ReadAll(data / "native" / "analytics.log");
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
        const auto outcome =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_EQ(server.RequestCount("/cgas/coord"), static_cast<std::size_t>(start));
    }
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].Header("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[0].Header("user-agent").rfind("com.corvane.tallyrun/", 0), 0u)
        << requests[0].Header("user-agent");
}

// The service lists no "rate_us_loc": the rate-us module reports its texts
// as not downloaded, and its windows keep the game's texts.
TEST(CgasProgram, RateUsTextsTheServiceLacksAreReportedOnce) {
    FakeWebServices server;
    server.Route("GET", "/cgas/coord", {Answer(Corvane::CGAS::Wire::CoordReply({server.Url("/cdn")}))});
    server.Route("POST", "/cgas/content", {Answer(Corvane::CGAS::Wire::ResourcesReply({}))});
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = DataFolderLinkedTo(dir.Path() / "data", server);
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "240", "--data-dir", data.string()});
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

// A font bundle as the content service would serve it: the shipped Latin
// font file with every style drawn in one monospaced face, so that text
// drawn with it looks unlike the shipped fonts.
std::string MonospacedFontBundle(const fs::path& assets) {
    nlohmann::json description = nlohmann::json::parse(ReadAll(assets / "l10n" / "fonts" / "latin.json"));
    for (auto& font : description["Fonts"]) {
        font["File"] = "fonts/Fetched.ttf";
    }
    const std::string face = ReadAll(Corvane::Engine::DefaultFonts::FindFile("DejaVuSansMono.ttf"));
    Corvane::CVR::CvrPackageWriter writer(false);
    const std::string text = description.dump();
    writer.AddResource(Corvane::CVR::HashValue::Hash("TextFontFile"),
                       std::vector<std::uint8_t>(text.begin(), text.end()));
    writer.AddResource(Corvane::CVR::HashValue::Hash("fonts/Fetched"),
                       std::vector<std::uint8_t>(face.begin(), face.end()));
    const std::vector<std::uint8_t> bytes = writer.Build();
    return {bytes.begin(), bytes.end()};
}

// The game's fonts from the content service: the shipped assets, with the
// English fonts' meta naming a bundle the service holds.
class CgasFontProgram : public ::testing::Test {
protected:
    CgasFontProgram() {
        fs::copy(TALLYRUN_ASSETS, assets, fs::copy_options::recursive);
        const fs::path settings = assets / "settings" / "TextFontsControllerSettings.json";
        nlohmann::json fonts = nlohmann::json::parse(ReadAll(settings));
        for (auto& meta : fonts["Fonts"]) {
            if (meta["Languages"] == nlohmann::json::array({"en"})) {
                meta["IsDynamic"] = false;
                meta["CgasLink"] = "fonts_latin";
            }
        }
        std::ofstream(settings) << fonts.dump(2);
        bundle = MonospacedFontBundle(assets);
    }

    void Serve(FakeWebServices& server) {
        server.Route("GET", "/cgas/coord", {Answer(Corvane::CGAS::Wire::CoordReply({server.Url("/cdn")}))});
        // The first check of the bundle lists it; later ones (with its tag)
        // leave it out: the copy held is current. Answered by the request,
        // since the rate-us module's request for its texts may come first.
        FakeWebServices::Reply content;
        content.bodyFrom = [listing = Corvane::CGAS::Wire::ResourcesReply(
                                {{"fonts_latin", "font-etag-1", "files/fonts_latin", 86400, Crc(bundle)}})](
                               const FakeWebServices::RecordedRequest& request) {
            const bool firstCheck = request.body.find("fonts_latin") != std::string::npos &&
                                    request.body.find("font-etag-1") == std::string::npos;
            return firstCheck ? listing : Corvane::CGAS::Wire::ResourcesReply({});
        };
        server.Route("POST", "/cgas/content", {content});
        server.Route("GET", "/cdn/files/fonts_latin", {Answer(bundle)});
    }
    void LinkTo(const FakeWebServices& server) { DataFolderLinkedTo(data, server); }
    // One headless start of 120 frames; the last frame's picture.
    std::optional<std::string> Start(const fs::path& dataFolder, const std::string& shot) {
        const fs::path png = dir.Path() / (shot + ".png");
        const auto outcome =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", dataFolder.string(),
                                          "--assets", assets.string(), "--screenshot", png.string()});
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        if (outcome.ExitCode != 0) {
            return std::nullopt;
        }
        return ReadAll(png);
    }
    // The content requests about the font bundle (the rate-us module asks for its texts too).
    static std::vector<FakeWebServices::RecordedRequest> Posts(const FakeWebServices& server) {
        std::vector<FakeWebServices::RecordedRequest> posts;
        for (auto& request : server.Requests()) {
            if (request.path == "/cgas/content" && request.body.find("fonts_latin") != std::string::npos) {
                posts.push_back(std::move(request));
            }
        }
        return posts;
    }

    const Corvane::Tests::TempDirectory dir;
    const fs::path assets = dir.Path() / "assets";
    const fs::path data = dir.Path() / "data";
    std::string bundle;
};

TEST_F(CgasFontProgram, ABundleFetchedOnceIsCachedUsedAndKeptForTheNextStartsOffline) {
    // The shipped fonts, offline.
    const auto shipped = Start(dir.Path() / "offline", "shipped");
    ASSERT_TRUE(shipped);

    auto server = std::make_unique<FakeWebServices>();
    Serve(*server);
    LinkTo(*server);
    const auto fetched = Start(data, "fetched");
    ASSERT_TRUE(fetched);
    const fs::path cache = data / "persistent" / "cgas_cache";
    EXPECT_EQ(ReadAll(cache / "fonts_latin"), bundle);
    EXPECT_TRUE(fs::exists(cache / "fonts_latin.cvm"));
    EXPECT_EQ(server->RequestCount("/cdn/files/fonts_latin"), 1u);
    const auto first = Posts(*server);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].body, Corvane::CGAS::Wire::ResourcesRequest({{"fonts_latin", ""}}));
    // Reading the stored bundle is an answer from the cache, checked with its tag.
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_EQ(first[i].body, Corvane::CGAS::Wire::ResourcesRequest({{"fonts_latin", "font-etag-1"}}));
    }
    EXPECT_NE(*fetched, *shipped) << "the menu's texts are drawn with the fetched face";

    // The next start draws with the cached bundle and only asks whether it changed.
    const auto again = Start(data, "again");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *fetched);
    const auto posts = Posts(*server);
    ASSERT_EQ(posts.size(), first.size() + 1);
    EXPECT_EQ(posts.back().body, Corvane::CGAS::Wire::ResourcesRequest({{"fonts_latin", "font-etag-1"}}));
    EXPECT_EQ(server->RequestCount("/cdn/files/fonts_latin"), 1u);

    // With the service gone, the bundle still serves.
    server.reset();
    const auto offline = Start(data, "gone");
    ASSERT_TRUE(offline);
    EXPECT_EQ(*offline, *fetched);
    EXPECT_EQ(ReadAll(cache / "fonts_latin"), bundle);
}

} // namespace
