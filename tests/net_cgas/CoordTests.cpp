/*
 * Tests CoordController by itself against a loopback /coord: the headers it sends, the times at
 * which it asks again, and the hosts it offers from its cached file and from replies. Building the
 * controller reads the cached list and sends the first request, so each test prepares the route
 * and the file before Start. Replies arrive while frames are stepped, and the link's delays run on
 * that same frame time. The cache lives as long as the fixture, while the controller may be
 * rebuilt for each case.
 */
#include "core/json/LibraryJsonProvider.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/RecordingAnalytics.h"
#include "net/CNetwork.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "net/cgas/CgasRecords.h"
#include "net/cgas/CoordController.h"
#include "net_cgas/CgasWire.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::CGAS::Testing {
namespace {

using Corvane::Tests::FakeWebServices;

using Wire::Answer;
using Wire::CoordReply;

// The coordinator on loopback; frames are stepped by hand: very short ones
// while a reply crosses the socket, quarter seconds to let the waits run.
class CoordTest : public Corvane::Tests::LoopbackFixture {
protected:
    CoordTest() {
        cache =
            std::make_unique<CacheController>(folder.Path(), std::make_shared<Json::LibraryJsonProvider>(),
                                              std::make_shared<Analytics>("test"));
    }
    // The controller was given a reference to the cache, so it has to go first.
    ~CoordTest() override {
        coord.reset();
        cache.reset();
    }
    void Start() {
        // The delays are in seconds and used in turn, and the last one repeats once the list has
        // run out.
        link = std::make_shared<Net::ServerLink>("CGAS", server.Url("/"), 30,
                                                 std::vector<std::int32_t>{30, 60, 120, 240, 300});
        // The assignment builds the new controller before it drops an old one. A test that calls
        // Start again must therefore reset coord first, or two would share the cache and the
        // network for a moment.
        coord = std::make_unique<CoordController>(
            network, link, *cache, [] { return true; }, std::make_shared<Wire::FixedHeaders>());
    }

    std::unique_ptr<CacheController> cache;
    std::shared_ptr<Net::ServerLink> link;
    std::unique_ptr<CoordController> coord;
};

TEST_F(CoordTest, TheHostsAreAskedWithFourHeadersAndKept) {
    server.Route("/coord", {Answer(CoordReply({"https://cdnA/", "https://cdnB/"}))});
    Start();
    int updates = 0;
    const auto updated = coord->OnCDNsUpdated().Subscribe([&] { ++updates; });
    coord->RequestCoordUntilGot(); // a request runs: nothing more
    ASSERT_TRUE(StepUntil([&] { return coord->HasCDNs(); }));
    EXPECT_EQ(*coord->CDNs(), (std::vector<std::string>{"https://cdnA/", "https://cdnB/"}));
    EXPECT_EQ(updates, 1);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].Header("user-agent"), "A1/1.2");
    EXPECT_EQ(requests[0].Header("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[0].Header("connection"), "keep-alive");
    EXPECT_EQ(requests[0].Header("keep-alive"), "timeout=600, max=1000");
}

TEST_F(CoordTest, AFailingCoordinatorIsAskedAfterEachDelayInTurn) {
    server.Route("/coord", {Answer("", 404)});
    Start();
    std::vector<float> askedAt;
    float now = 0;
    // Counted against every request seen so far: one may reach the server
    // while the frame that sent it is still stepping.
    std::size_t seen = 0;
    // Allows for 1400 s in quarter-second frames, a little more than the 1350 s at which the
    // eighth request is due.
    for (int frame = 0; frame < 4 * 1400 && askedAt.size() < 8; ++frame) {
        ASSERT_TRUE(StepUntil([&] { return !network->RequestsInProcessNow(); }));
        // Jumping to the full count makes several requests found in the same frame a single entry.
        if (const std::size_t count = server.RequestCount("/coord"); count > seen) {
            askedAt.push_back(now);
            seen = count;
        }
        host.Step(0.25f);
        now += 0.25f;
    }
    // The delays 30, 60, 120, 240, 300, the last one repeating.
    const std::vector<float> expected = {0, 30, 90, 210, 450, 750, 1050, 1350};
    ASSERT_EQ(askedAt.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(askedAt[i], expected[i], 1.5f) << i;
    }
    EXPECT_FALSE(coord->HasCDNs());
}

// What the cached "coord" file and the coordinator's reply leave: the hosts
// in use at once and after the reply, and whether the coordinator is asked
// again after the first delay.
TEST_F(CoordTest, CachedListsAndRepliesThatGiveNoHosts) {
    Fakes::ScopedRecordingAnalytics recorder;
    using Hosts = std::optional<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::optional<std::string> cached; // the coord file's bytes
        std::string reply;
        // No value means that no list is known, while an empty vector is a list that came without
        // hosts. HasCDNs is false for both, and after both the coordinator is asked again.
        Hosts atOnce;
        Hosts afterReply;
        bool askedAgain;
        bool cacheReport;
    };
    CoordContentResponseModelV2 held;
    held.Cdns.push_back("https://old/");
    // Made with the real serializer, so this file decodes in the way a list stored by the client
    // would.
    const auto heldBytes =
        Serialization::GeneratedContainer<CoordContentResponseModelV2>::SerializeContainer(held);
    const std::string heldFile(heldBytes.begin(), heldBytes.end());
    const std::vector<std::string> fresh = {"https://new/"};
    const std::vector<Case> cases = {
        {"a cached list is used at once and still refreshed", heldFile, CoordReply(fresh),
         std::vector<std::string>{"https://old/"}, fresh, false, false},
        {"a cached coord that does not decode", std::string("not a record"), CoordReply(fresh), std::nullopt,
         fresh, false, true},
        {"garbage from the coordinator", std::nullopt, "garbage", std::nullopt, std::nullopt, true, false},
        {"an empty list from the coordinator", std::nullopt, CoordReply({}), std::nullopt,
         std::vector<std::string>{}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old controller goes before the file and the route change, so it can neither rewrite
        // the file nor add to the request count of this case.
        coord.reset();
        recorder->Clear();
        const std::filesystem::path file = folder.Path() / "cgas_cache" / "coord";
        // An earlier case may have stored its list here. Removing a file that does not exist is no
        // error.
        std::filesystem::remove(file);
        if (c.cached) {
            std::filesystem::create_directories(file.parent_path());
            // The temporary stream is closed at the end of the statement, so the bytes are on disk
            // before Start reads them.
            std::ofstream(file, std::ios::binary) << *c.cached;
        }
        server.Route("/coord", {Answer(c.reply)});
        const std::size_t before = server.RequestCount("/coord");
        Start();
        // Start steps no frames, so the reply cannot have been handled yet and any hosts seen here
        // come from the file.
        EXPECT_EQ(coord->CDNs(), c.atOnce);
        if (c.cacheReport) {
            const auto reports = recorder->EventsNamed("game_handled_exception");
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].Param("reason"), "parse_error");
            EXPECT_EQ(reports[0].Param("object"), "coord");
            EXPECT_FALSE(std::filesystem::exists(file)) << "deleted";
        }
        // The count is checked together with the idle network, because the network also looks idle
        // before the request has been sent.
        ASSERT_TRUE(StepUntil(
            [&] { return server.RequestCount("/coord") == before + 1 && !network->RequestsInProcessNow(); }));
        EXPECT_EQ(coord->CDNs(), c.afterReply);
        EXPECT_EQ(coord->HasCDNs(), c.afterReply && !c.afterReply->empty());
        // 124 quarter seconds are 31 s: past the first delay of 30 s but far from the next one,
        // due at 90 s. At most one more request can therefore be seen.
        for (int i = 0; i < 4 * 31; ++i) {
            ASSERT_TRUE(StepUntil([&] { return !network->RequestsInProcessNow(); }));
            host.Step(0.25f);
        }
        ASSERT_TRUE(StepUntil([&] { return !network->RequestsInProcessNow(); }));
        EXPECT_EQ(server.RequestCount("/coord"), before + (c.askedAgain ? 2 : 1));
    }
}

} // namespace
} // namespace Corvane::CGAS::Testing
