#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/json/LibraryJsonProvider.h"
#include "fakes/LoopbackFixture.h"
#include "net_cgas/CgasWire.h"
#include "net/CNetwork.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "net/cgas/CgasRecords.h"
#include "net/cgas/CoordController.h"
#include "support/TempFiles.h"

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
        cache = std::make_unique<CacheController>(folder.Path(), std::make_shared<Json::LibraryJsonProvider>(),
                                                  std::make_shared<Analytics>("test"));
    }
    ~CoordTest() override {
        coord.reset();
        cache.reset();
    }
    void Start() {
        link = std::make_shared<Net::ServerLink>("CGAS", server.Url("/"), 30, std::vector<std::int32_t>{30, 60, 120, 240, 300});
        coord = std::make_unique<CoordController>(network, link, *cache, [] { return true; }, std::make_shared<Wire::FixedHeaders>());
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
    for (int frame = 0; frame < 4 * 800 && askedAt.size() < 5; ++frame) {
        ASSERT_TRUE(StepUntil([&] { return !network->RequestsInProcessNow(); }));
        if (const std::size_t count = server.RequestCount("/coord"); count > seen) {
            askedAt.push_back(now);
            seen = count;
        }
        host.Step(0.25f);
        now += 0.25f;
    }
    ASSERT_GE(askedAt.size(), 4u);
    const float expected[] = {0, 30, 90, 210};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(askedAt[i], expected[i], 1.5f) << i;
    }
    EXPECT_FALSE(coord->HasCDNs());
}

} // namespace
} // namespace Corvane::CGAS::Testing
