/*
 * Drives the content-file provider against a loopback server that plays two hosts, and checks
 * callbacks, files on disk, the saved list and analytics events. A request first gets its id, then
 * either joins a running download of the same path or starts one, which tries the hosts in order
 * until one gives a usable package. Nothing completes until the test steps frames, so requests
 * made back to back are sure to meet the same download. Content already in the cache is the
 * exception and is answered within the call.
 */
#include "core/data/CrcCalculator.h"
#include "core/data/FileBinaryDataProvider.h"
#include "engine/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/web/WebRequest.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeWebServices.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/RecordingAnalytics.h"
#include "net/CNetwork.h"
#include "net/cvcs/CVCSContentProvider.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/TempFiles.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::CVCS::Testing {
namespace {

using Tests::FakeWebServices;
using Bytes = std::vector<std::uint8_t>;
using Bundle = std::shared_ptr<Engine::AssetBundle>;

// Builds a package with the text as its one resource, "data". Tests call this again for the same
// text to work out an expected checksum, which relies on equal text giving equal bytes.
std::string Package(const std::string& text) {
    CVR::CvrPackageWriter writer(false);
    writer.AddResource(CVR::HashValue::Hash("data"), Bytes(text.begin(), text.end()));
    const Bytes bytes = writer.Build();
    return {bytes.begin(), bytes.end()};
}
std::uint32_t Crc(const std::string& body) {
    return DataManagement::CrcCalculator::GetCrc(Bytes(body.begin(), body.end()));
}
FakeWebServices::Reply Answer(std::string body) {
    FakeWebServices::Reply reply;
    reply.body = std::move(body);
    return reply;
}

class IdentifiedApp final : public Fakes::FakeVaneAppController {
public:
    std::string Caid() override { return "caid-7"; }
};

// A content-file provider over the loopback hosts "/cdn1/" and "/cdn2/" and
// a cache folder in a temporary folder; frames are stepped by hand.
class CvcsTest : public Tests::LoopbackFixture {
protected:
    // The CUID is set before the provider is built, so it is there for the first request's
    // headers.
    CvcsTest() {
        app->SetCuid("cuid-9");
        Make();
    }
    // Drops the provider while the app, the analytics recorder and the base fixture's server and
    // network are still alive.
    ~CvcsTest() override { provider.reset(); }
    // Stands for a restart: the old provider is gone before the new one is built, so the two never
    // work on the folder together, and the new one has only the files on disk to go by.
    void Make() {
        provider.reset();
        provider = std::make_unique<CVCSContentProvider>(
            app, network,
            std::make_shared<DataManagement::FileBinaryDataProvider>(DataManagement::FileDataType::OpsContent,
                                                                     Folder().string()));
    }
    // FileBinaryDataProvider joins its root with the subfolder; an absolute
    // subfolder is the folder itself.
    std::filesystem::path Folder() const { return folder.Path() / "com.corvane.cvcs" / "avatars"; }
    // The order matters: "/cdn1/" is asked first and "/cdn2/" only once the first has failed.
    std::vector<std::string> Cdns() const { return {server.Url("/cdn1/"), server.Url("/cdn2/")}; }

    // What the callbacks of one request saw, in order.
    struct Seen {
        std::vector<std::string> Calls;
        Bundle Received;
    };
    // The callbacks hold a reference to `seen`, so it must outlive the request. With wantsBundle
    // false OnSuccess stays unset, and "cached" is then the last call a successful request
    // records.
    ContentRequest Request(const std::string& path, Seen& seen, bool wantsBundle = true) {
        ContentRequest r;
        r.ContentRelativePath = path;
        r.OnRegister = [&seen](std::uint64_t id) { seen.Calls.push_back("register " + std::to_string(id)); };
        if (wantsBundle) {
            r.OnSuccess = [&seen](const Bundle& b) {
                seen.Calls.push_back("success");
                seen.Received = b;
            };
        }
        r.OnFailed = [&seen] { seen.Calls.push_back("failed"); };
        r.OnCached = [&seen] { seen.Calls.push_back("cached"); };
        r.CdnCollection = Cdns();
        return r;
    }
    // Looks at the last call alone. A request without OnSuccess ends on "cached" and would never
    // count as ended, so tests of such requests wait for two calls instead.
    static bool Ended(const Seen& seen) {
        return !seen.Calls.empty() && (seen.Calls.back() == "success" || seen.Calls.back() == "failed");
    }

    Fakes::ScopedRecordingAnalytics analytics;
    std::shared_ptr<IdentifiedApp> app = std::make_shared<IdentifiedApp>();
    std::unique_ptr<CVCSContentProvider> provider;
};

TEST_F(CvcsTest, RequestsOfOnePathShareOneDownloadAndOneBundle) {
    const std::string body = Package("picture");
    server.Route("/cdn1/pics/a.pack", {Answer(body)});
    Seen one, two, three;
    // The three requests are made without a frame in between, so the second and third find the
    // first one's download still running.
    for (Seen* seen : {&one, &two, &three}) {
        ContentRequest r = Request("pics/a.pack", *seen);
        r.Crc = Crc(body);
        provider->RequestContent(std::move(r));
    }
    // Ids are handed out inside RequestContent, before any frame is stepped, and count up from 1.
    EXPECT_EQ(one.Calls, std::vector<std::string>{"register 1"});
    EXPECT_EQ(three.Calls, std::vector<std::string>{"register 3"});
    // Waiting for the last request is enough, as the earlier ones are answered before it.
    ASSERT_TRUE(StepUntil([&] { return Ended(three); }));
    EXPECT_EQ(one.Calls, (std::vector<std::string>{"register 1", "cached", "success"}));
    EXPECT_EQ(two.Calls, (std::vector<std::string>{"register 2", "cached", "success"}));
    ASSERT_TRUE(one.Received);
    // These compare pointers: the requests must share one bundle, not hold equal copies.
    EXPECT_EQ(one.Received, two.Received);
    EXPECT_EQ(one.Received, three.Received);
    const auto data = one.Received->LoadBytes("data");
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), "picture");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/cdn1/pics/a.pack");
    EXPECT_EQ(requests[0].Header("user-agent"), "caid-7/" + Engine::Application::version());
    EXPECT_EQ(requests[0].Header("x-vane-caid"), "caid-7");
    EXPECT_EQ(requests[0].Header("x-vane-cuid"), "cuid-9");
    EXPECT_TRUE(provider->ContentCached("pics/a.pack"));
    // The list: a CVCSCachedContentData container holding "pics/a.pack".
    const Bytes list = Tests::ReadFileBytes(Folder() / "cvcs_content.data");
    // A CVCSCachedContentData container (payload type 1) listing "pics/a.pack".
    const Bytes golden = {0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x05, 0x00, 0x18, 0x00, 0x00,
                          0x00, 0x0f, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0xd1, 0xd0, 0x01, 0x01, 0x00, 0x0b,
                          0x00, 'p',  'i',  'c',  's',  '/',  'a',  '.',  'p',  'a',  'c',  'k'};
    // Compares the whole file, so any change to the saved layout shows up here.
    EXPECT_EQ(list, golden);

    // Cached: answered before RequestContent returns, without OnCached.
    Seen cached;
    // The id goes on from 3 to 4, and the server's count stays at 1 because the file is read from
    // the cache.
    provider->RequestContent(Request("pics/a.pack", cached));
    EXPECT_EQ(cached.Calls, (std::vector<std::string>{"register 4", "success"}));
    EXPECT_EQ(server.Requests().size(), 1u);

    // The list holds across a restart.
    Make();
    // The new provider has made no request, so it can know of the path only from the saved list.
    EXPECT_TRUE(provider->ContentCached("pics/a.pack"));
}

TEST_F(CvcsTest, ASilentRequestEndsAfterOnCached) {
    server.Route("/cdn1/s.pack", {Answer(Package("s"))});
    Seen silent;
    provider->RequestContent(Request("s.pack", silent, false));
    // Two calls are the complete sequence here: the id, then "cached".
    ASSERT_TRUE(StepUntil([&] { return silent.Calls.size() == 2; }));
    EXPECT_EQ(silent.Calls, (std::vector<std::string>{"register 1", "cached"}));
    EXPECT_TRUE(provider->ContentCached("s.pack"));
}

TEST_F(CvcsTest, ACrcMismatchOnEachHostIsReportedPerHostAndFailsEveryRequest) {
    server.Route("/cdn1/c.pack", {Answer(Package("one"))});
    server.Route("/cdn2/c.pack", {Answer(Package("two"))});
    Seen first, joined;
    ContentRequest r = Request("c.pack", first);
    // Neither package has this checksum, so both hosts answer and both answers are refused.
    r.Crc = 1234;
    provider->RequestContent(std::move(r));
    // This request names no checksum of its own, yet it fails too, because it shares the outcome
    // of the download it joined.
    provider->RequestContent(Request("c.pack", joined));
    ASSERT_TRUE(StepUntil([&] { return Ended(joined); }));
    EXPECT_EQ(first.Calls.back(), "failed");
    EXPECT_EQ(joined.Calls.back(), "failed");
    const auto events = analytics->EventsNamed("cvcs_crcfail");
    // One event for each host tried, in the order of the host list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Param("module"), "cvcs");
    EXPECT_EQ(events[0].Param("version"), "1.3.0");
    EXPECT_EQ(events[0].Param("path"), "c.pack");
    EXPECT_EQ(events[0].Param("exp_crc"), "1234");
    EXPECT_EQ(events[0].Param("calc_crc"), std::to_string(Crc(Package("one"))));
    EXPECT_EQ(events[0].Param("cdn"), server.Url("/cdn1/"));
    EXPECT_EQ(events[1].Param("cdn"), server.Url("/cdn2/"));
    // The refused bytes must not stay behind as a file, or a later request could be served from
    // them.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "c.pack"));
    EXPECT_FALSE(provider->ContentCached("c.pack"));
}

// Bodies a host may send that move on to the next host.
TEST_F(CvcsTest, AnEmptyBodyOrAFileThatIsNoBundleMovesOnToTheNextHost) {
    for (const bool cache : {false, true}) {
        SCOPED_TRACE(cache ? "into the cache" : "in memory");
        // Each round has its own path, so the file cached in one cannot answer the other and the
        // server's counts stay separate.
        const std::string path = cache ? "f/x.pack" : "m/x.pack";
        // The in-memory round gets an empty body and the cache round gets text that is not a
        // package, so each way of loading meets a different kind of bad answer.
        server.Route("/cdn1/" + path, {Answer(cache ? "not a package at all" : "")});
        server.Route("/cdn2/" + path, {Answer(Package("second"))});
        Seen seen;
        ContentRequest r = Request(path, seen);
        r.CacheAvailable = cache;
        provider->RequestContent(std::move(r));
        ASSERT_TRUE(StepUntil([&] { return Ended(seen); }));
        EXPECT_EQ(seen.Calls.back(), "success");
        EXPECT_EQ(server.RequestCount("/cdn2/" + path), 1u);
    }
}

TEST_F(CvcsTest, AFileOverTheSizeLimitIsRefusedAndLeavesNothingInTheCache) {
    // Starts from the current limits and changes the body size alone, so the others keep their
    // values. The setting is static and holds for both rounds.
    Engine::WebRequestLimits limits = Engine::WebRequest::Limits();
    limits.maxBodyBytes = 4096;
    Engine::WebRequest::SetLimits(limits);
    // 20000 characters of content against a limit of 4096 bytes; the "small" package stays below
    // it.
    const std::string large = Package(std::string(20000, 'x'));
    for (const bool cache : {false, true}) {
        SCOPED_TRACE(cache ? "into the cache" : "in memory");
        const std::string path = cache ? "big/f.pack" : "big/m.pack";
        server.Route("/cdn1/" + path, {Answer(large)});
        server.Route("/cdn2/" + path, {Answer(Package("small"))});
        Seen seen;
        ContentRequest r = Request(path, seen);
        r.CacheAvailable = cache;
        provider->RequestContent(std::move(r));
        ASSERT_TRUE(StepUntil([&] { return Ended(seen); }));
        EXPECT_EQ(seen.Calls.back(), "success") << "the next host's small file";
        EXPECT_EQ(server.RequestCount("/cdn2/" + path), 1u);

        // Over the limit on every host: refused, and no file is kept.
        const std::string only = "big/only" + std::string(cache ? "f" : "m") + ".pack";
        server.Route("/cdn1/" + only, {Answer(large)});
        server.Route("/cdn2/" + only, {Answer(large)});
        Seen refused;
        ContentRequest again = Request(only, refused);
        again.CacheAvailable = cache;
        provider->RequestContent(std::move(again));
        ASSERT_TRUE(StepUntil([&] { return Ended(refused); }));
        EXPECT_EQ(refused.Calls.back(), "failed");
        EXPECT_FALSE(provider->ContentCached(only));
        EXPECT_FALSE(std::filesystem::exists(Folder() / only));
    }
}

TEST_F(CvcsTest, AJoinedRequestThatAllowsTheCacheKeepsAMemoryDownload) {
    server.Route("/cdn1/n/m/x.pack", {Answer(Package("nested"))});
    Seen memory, joined;
    ContentRequest r = Request("n/m/x.pack", memory);
    // The first request forbids the cache and the one that joins it does not. The joined one
    // decides: the download is written to disk although it began as a memory one.
    r.CacheAvailable = false;
    provider->RequestContent(std::move(r));
    provider->RequestContent(Request("n/m/x.pack", joined));
    ASSERT_TRUE(StepUntil([&] { return Ended(joined); }));
    EXPECT_EQ(joined.Calls, (std::vector<std::string>{"register 2", "cached", "success"}));
    EXPECT_TRUE(provider->ContentCached("n/m/x.pack"));
    // The path's own folders are created below the cache folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder() / "n" / "m" / "x.pack"));
}

TEST_F(CvcsTest, InvalidatingRemovesTheFileAndTheFoldersItEmptiesButNeverTheCacheFolder) {
    server.Route("/cdn1/a/b/c.pack", {Answer(Package("c"))});
    Seen seen;
    provider->RequestContent(Request("a/b/c.pack", seen, false));
    ASSERT_TRUE(StepUntil([&] { return seen.Calls.size() == 2; }));
    ASSERT_TRUE(std::filesystem::exists(Folder() / "a" / "b" / "c.pack"));
    // Removal finishes later, so frames are stepped until the returned task completes.
    auto done = provider->InvalidateContent("a/b/c.pack");
    ASSERT_TRUE(StepUntil([&] { return done.IsCompleted(); }));
    // Removing c.pack empties "b", and removing "b" empties "a", so both folders go; the climb
    // stops at the cache folder.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "a"));
    EXPECT_TRUE(std::filesystem::is_directory(Folder()));
    EXPECT_FALSE(provider->ContentCached("a/b/c.pack"));
}

TEST_F(CvcsTest, APathThatLeavesTheFolderIsRefused) {
    Seen seen;
    // From <temp>/com.corvane.cvcs/avatars this path leads to <temp>/x. It is refused before any
    // host is asked, as the empty request list shows.
    provider->RequestContent(Request("../../x", seen));
    ASSERT_TRUE(StepUntil([&] { return Ended(seen); }));
    EXPECT_EQ(seen.Calls.back(), "failed");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CvcsTest, AnEmptyListIsReportedOnceAndAMissingOneIsNot) {
    // The fixture's constructor has already started a provider with no list on disk, and that must
    // not be reported.
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
    // No content has been stored yet, so the folder may not exist, and the file cannot be written
    // without it.
    std::filesystem::create_directories(Folder());
    Tests::WriteFileText(Folder() / "cvcs_content.data", "");
    Make();
    const auto events = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Param("module"), "cvcs");
    EXPECT_EQ(events[0].Param("reason"), "no_data");
    EXPECT_EQ(events[0].Param("object"), "CachedContentProvider");
    EXPECT_EQ(events[0].Param("message"), "data is null or empty");
}

} // namespace
} // namespace Corvane::CVCS::Testing
