/*
 * Runs a ResourcesProvider against a loopback web service and checks what it sends, stores,
 * reports and hands to its callbacks. A test sets the replies with server.Route, builds the
 * provider, then steps frames by hand until a condition holds or a stretch of frame time has
 * passed. The path under test starts with a host list from /coord, goes on with a POST to /content
 * naming ids and the tags held, then downloads from the listed hosts and ends with files under
 * cgas_cache. Delays and time-outs run on stepped frame time, so minutes of waiting pass quickly,
 * but the socket must be quiet before time is moved.
 */
#include "core/json/LibraryJsonProvider.h"
#include "fakes/FakeConfigController.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/RecordingAnalytics.h"
#include "net/CNetwork.h"
#include "net/cgas/CGASServerLink.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasRecords.h"
#include "net/cgas/ResourcesProvider.h"
#include "net_cgas/CgasWire.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace Corvane::CGAS::Testing {
namespace {

using Corvane::Tests::FakeWebServices;
using Paths = std::map<std::string, std::string>;

using Wire::Answer;
using Wire::Crc;

// The server takes the request and sends nothing until server.Release, so the request keeps its
// slot in the client's queue. HeldNow counts such requests.
FakeWebServices::Reply Held() {
    FakeWebServices::Reply reply;
    reply.mode = FakeWebServices::Mode::Silent;
    return reply;
}

std::string Text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The whole client (provider, requests, coordinator, cache) against the fake
// service on loopback: the coordinator lists the hosts /cdnA and /cdnB of the
// same server. Time moves in quarter seconds while no reply crosses the socket.
class ClientTest : public Corvane::Tests::LoopbackFixture {
protected:
    // Two hosts by default, so that a failed check on the first can lead to the second. A test
    // that needs another coordinator answer routes /coord again before it builds the provider.
    ClientTest() {
        server.Route("GET", "/coord", {Answer(Wire::CoordReply({server.Url("/cdnA"), server.Url("/cdnB")}))});
    }
    // Transfers and cache jobs still running finish while the provider exists. It is then dropped
    // before the recorder, the config and the network it was built with.
    ~ClientTest() override {
        if (provider) {
            Settle();
        }
        provider.reset();
    }

    // Building the provider is enough to make it ask /coord, so the routes must be in place before
    // this call. Settle then lets that exchange end, and a request made afterwards starts with the
    // outcome known, be it hosts or a failure. The timeout is in seconds of frame time, and
    // queueSize is the number of content requests that may run side by side.
    void Start(std::int32_t timeout = 30, std::int32_t queueSize = 4) {
        auto link = std::make_shared<CGASServerLink>();
        link->SetLink(server.Url("/"));
        link->SetTimeout(timeout);
        ResourcesProvider::Environment environment;
        environment.PersistentFolder = folder.Path();
        // Reads the field through this at the time of the call, so a test can switch reachability
        // while the provider lives.
        environment.HasInternet = [this] { return internet; };
        provider = std::make_unique<ResourcesProvider>(
            config, link, std::make_shared<Json::LibraryJsonProvider>(),
            std::make_shared<Wire::FixedHeaders>(), network, queueSize, std::move(environment));
        Settle();
    }

    // Until no request is in flight and the cache has no job left, three
    // frames in a row: a finished transfer's completion reaches the main
    // thread a frame after the request stops counting, and may start the
    // next request (a download after its content reply) there.
    void Settle() {
        int idleFrames = 0;
        // A failed ASSERT leaves only this helper: the test is marked failed but its body runs on.
        // The provider may be null here, in which case the network alone decides.
        ASSERT_TRUE(StepUntil([&] {
            const bool idle =
                network->RequestsInProcessNow() == 0 && (!provider || provider->Cache().RunningJobs() == 0);
            idleFrames = idle ? idleFrames + 1 : 0;
            return idleFrames >= 3;
        }));
    }
    // `seconds` of frame time, settling before each quarter second.
    void Advance(float seconds) {
        // A quarter is exact in binary, so no rounding gathers: 31 gives 124 steps, and 0.3 would
        // give two. Stepping without settling first would let a time-out or retry delay run while
        // a reply is still crossing the socket.
        for (float done = 0; done < seconds; done += 0.25f) {
            Settle();
            host.Step(0.25f);
        }
        Settle();
    }

    // Counts from the start of the server, not of the provider. Tests that build several
    // providers, or look at one phase only, therefore take the size beforehand and compare with
    // it.
    std::vector<FakeWebServices::RecordedRequest> ContentRequests() const {
        std::vector<FakeWebServices::RecordedRequest> posts;
        for (auto& request : server.Requests()) {
            if (request.path == "/content") {
                posts.push_back(std::move(request));
            }
        }
        return posts;
    }
    std::filesystem::path CacheFile(const std::string& name) const {
        return folder.Path() / "cgas_cache" / name;
    }
    std::optional<CachedResourceMetaV2> Meta(const std::string& id) const {
        return provider->Cache().GetCachedResourceMeta(id);
    }

    // Serves `id` from both hosts at files/<id> and lists it in every content reply.
    void Serve(const std::string& id, const std::string& bytes, const std::string& etag = "e1") {
        // This replaces the whole /content route: after Serve for A and then for B, the reply
        // lists B alone, while the files of both stay available.
        server.Route("POST", "/content",
                     {Answer(Wire::ResourcesReply({{id, etag, "files/" + id, 3600, Crc(bytes)}}))});
        server.Route("/cdnA/files/" + id, {Answer(bytes)});
        server.Route("/cdnB/files/" + id, {Answer(bytes)});
    }
    // Downloads `id` through the provider and waits until it is stored.
    void Fetch(const std::string& id, const std::string& bytes) {
        Serve(id, bytes);
        bool got = false;
        provider->GetResourceAsBytesArray(
            id, [&](const Bytes&) { got = true; }, {}, {}, 0);
        ASSERT_TRUE(StepUntil([&] { return got; }));
        // The callback proves only that the bytes were delivered. Settle also waits for the
        // cache's running jobs, which the check below depends on.
        Settle();
        ASSERT_TRUE(provider->IsResourceCached(id));
    }

    // Gives each matching event as "object | message", for example "B | missing resource". A
    // parameter that is absent becomes an empty string, so the separator is there in any case.
    std::vector<std::string> Reports(const std::string& reason) const {
        std::vector<std::string> found;
        for (const auto& event : recorder->EventsNamed("game_handled_exception")) {
            if (event.Param("reason") == reason) {
                found.push_back(event.Param("object").value_or("") + " | " +
                                event.Param("message").value_or(""));
            }
        }
        return found;
    }

    Fakes::ScopedRecordingAnalytics recorder;
    Fakes::FakeConfigController config;
    bool internet = true;
    // Null until a test builds it, and reset between the cases of a loop so that retries of one
    // case cannot show up in the next.
    std::unique_ptr<ResourcesProvider> provider;
};

// The first host serves bytes that do not match the CRC and the second serves the right ones. Each
// is asked once and the caller sees a single success, with no failure call and no report about the
// first host.
TEST_F(ClientTest, BytesComeFromTheHostWithTheRightCrcAndLaterFromTheCache) {
    Start();
    const auto coord = server.Requests();
    ASSERT_EQ(coord.size(), 1u);
    // Its four headers are CoordTest's; none of the content requests' own.
    for (const auto& [name, value] : coord[0].headers) {
        // With a start position of 0, rfind can match only at the very beginning, so a result
        // other than 0 means that the name lacks this prefix.
        EXPECT_NE(name.rfind("x-vane-", 0), 0u) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(CacheFile("coord")));

    const std::string right = "the rate-us texts";
    // The replies are used in turn: the first answers the download, and the empty list answers the
    // update check made later in the test.
    server.Route(
        "POST", "/content",
        {Answer(Wire::ResourcesReply({{"rate_us_loc", "etag-7", "files/rate_us_loc", 3600, Crc(right)}})),
         Answer(Wire::ResourcesReply({}))});
    server.Route("/cdnA/files/rate_us_loc", {Answer("not the texts")});
    server.Route("/cdnB/files/rate_us_loc", {Answer(right)});
    std::optional<std::string> got;
    int failures = 0;
    provider->GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& bytes) { got = Text(bytes); }, [&] { ++failures; }, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, right);
    EXPECT_EQ(failures, 0);
    Settle();

    auto posts = ContentRequests();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, Wire::ResourcesRequest({{"rate_us_loc", ""}}));
    EXPECT_EQ(posts[0].Header("x-vane-screen-resolution"), "375x667");
    EXPECT_EQ(posts[0].Header("x-vane-locale"), "en");
    EXPECT_EQ(posts[0].Header("x-vane-platform"), "android");
    EXPECT_EQ(posts[0].Header("x-vane-status"), "published");
    EXPECT_FALSE(posts[0].HasHeader("x-vane-ram"));
    EXPECT_FALSE(posts[0].HasHeader("x-vane-cuid"));
    EXPECT_EQ(server.RequestCount("/cdnA/files/rate_us_loc"), 1u);
    EXPECT_EQ(server.RequestCount("/cdnB/files/rate_us_loc"), 1u);
    EXPECT_TRUE(std::filesystem::exists(CacheFile("rate_us_loc")));
    const auto meta = Meta("rate_us_loc");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->ETag, "etag-7");
    EXPECT_EQ(meta->ExpirationSeconds, 3600);
    EXPECT_EQ(meta->Crc, Crc(right));

    // From the cache, in a later frame; 0.1 s later one update check with the tag held.
    got.reset();
    provider->GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& bytes) { got = Text(bytes); }, [&] { ++failures; }, {}, 0);
    EXPECT_FALSE(got.has_value());
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, right);
    EXPECT_EQ(ContentRequests().size(), 1u);
    Advance(0.25f);
    posts = ContentRequests();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].body, Wire::ResourcesRequest({{"rate_us_loc", "etag-7"}}));
    // The service left it out: current, so it never expires; nobody is called.
    EXPECT_EQ(Meta("rate_us_loc")->ExpirationSeconds, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Reports("no_data").empty());
}

TEST_F(ClientTest, ProviderAnswersFromTheCacheAndGathersUpdateChecks) {
    Start();
    Fetch("A", "alpha");
    Fetch("B", "beta");
    const std::size_t before = ContentRequests().size();

    // A cached path: succeeds inside the call, finished before it returns.
    std::optional<std::string> path;
    const auto handle = provider->GetResourcePathAsync(
        "A", [&](const std::string& p) { path = p; }, {}, {}, 0);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(std::filesystem::path(*path), CacheFile("A"));
    EXPECT_TRUE(std::static_pointer_cast<Net::CGASRequest>(handle)->IsFinished());
    // A, B and A again within 0.1 s: one content request for A and B.
    provider->GetResourcePathAsync("B", {}, {}, {}, 0);
    EXPECT_TRUE(provider->GetResourcePath("A").has_value());
    Advance(0.25f);
    const auto posts = ContentRequests();
    ASSERT_EQ(posts.size(), before + 1);
    // A was looked up twice but is listed once, in the order first asked. Both carry e1, the tag
    // that Serve gives by default.
    EXPECT_EQ(posts.back().body, Wire::ResourcesRequest({{"A", "e1"}, {"B", "e1"}}));

    // An empty array succeeds with an empty dictionary and asks the service
    // nothing, not even an update check.
    std::optional<std::size_t> delivered;
    const auto empty = provider->GetResourcesAsBytesArrays(
        {}, [&](const BytesById& all) { delivered = all.size(); }, {}, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return delivered.has_value(); }));
    EXPECT_EQ(*delivered, 0u);
    EXPECT_TRUE(empty->IsFinished());
    Advance(0.25f);
    EXPECT_EQ(ContentRequests().size(), before + 1);

    // The synchronous path of an uncached id: none, and a request without callbacks.
    Serve("C", "gamma");
    // Taken after Serve and before the lookup, so the wait below ends only on a request that the
    // lookup itself caused.
    const std::size_t sent = ContentRequests().size();
    EXPECT_FALSE(provider->GetResourcePath("C").has_value());
    // Waits for the request itself: the queue can look idle for a few frames
    // before a loaded machine's socket has taken it.
    ASSERT_TRUE(StepUntil([&] { return ContentRequests().size() > sent; }));
    Settle();
    EXPECT_EQ(ContentRequests().back().body, Wire::ResourcesRequest({{"C", ""}}));
    EXPECT_TRUE(provider->GetResourcePath("C").has_value());

    // Invalidating a valid id that is not cached deletes nothing else.
    provider->InvalidateResource("D");
    EXPECT_TRUE(provider->IsResourceCached("A"));
    EXPECT_FALSE(provider->IsResourceCached("D"));
    provider->InvalidateResource("A");
    EXPECT_FALSE(provider->IsResourceCached("A"));
    EXPECT_FALSE(std::filesystem::exists(CacheFile("A.cvm")));
}

// Seven requests for four slots. The ids differ, so the body of each content request tells which
// one was sent.
TEST_F(ClientTest, AtMostTheQueueSizeOfContentRequestsRunAndTheHighestPriorityWaiterGoesNext) {
    // One of the four running requests answers at once and the rest are
    // held, so exactly one slot frees: the waiter sent into it is the choice.
    // (With every slot freed together the waiters reach the server in any order.)
    server.Route("POST", "/content", {Answer(""), Held(), Held(), Held(), Held(), Answer("")});
    Start();
    std::vector<std::string> failed;
    const auto request = [&](const std::string& id, int priority) {
        provider->GetResourceAsBytesArray(
            id, {}, [&failed, id] { failed.push_back(id); }, {}, priority);
    };
    request("r1", 0);
    request("r2", 0);
    request("r3", 0);
    request("r4", 0);
    request("low", 0);
    request("high1", 5);
    request("high2", 5);
    // Five requests seen and four held means that one has been answered and its slot has been
    // taken again.
    ASSERT_TRUE(StepUntil([&] { return ContentRequests().size() == 5 && server.HeldNow() == 4; }));
    // 200 frames of 0.1 ms make 0.02 s of frame time. A fifth parallel request would get the
    // chance to show itself, while no retry delay comes near its end.
    for (int i = 0; i < 200; ++i) {
        host.Step(1.0e-4f);
    }
    const auto posts = ContentRequests();
    ASSERT_EQ(posts.size(), 5u) << "four run at most";
    // The four first ones travel side by side, so the waiter may reach the
    // server before the last of them: which waiter went is what counts.
    const auto sent = [&](const std::string& id) {
        return std::ranges::any_of(posts, [&](const auto& post) {
            return post.body == Wire::ResourcesRequest({{id, ""}});
        });
    };
    EXPECT_TRUE(sent("high1")) << "the highest priority goes first, the earliest among equals";
    EXPECT_FALSE(sent("high2"));
    EXPECT_FALSE(sent("low"));
    server.Release();
    // All seven fail in the end, and seven requests in total show that no waiter was lost and none
    // was sent twice.
    ASSERT_TRUE(StepUntil([&] { return failed.size() == 7; }));
    EXPECT_EQ(ContentRequests().size(), 7u);
}

TEST_F(ClientTest, ARequestBeforeAnyHostListWaitsForTheCoordinator) {
    FakeWebServices::Reply slow = Answer(Wire::CoordReply({server.Url("/cdnA")}));
    // Holding after 0 bytes keeps the coordinator's reply back entirely. Once released it arrives
    // whole, so the host list is still delivered.
    slow.mode = FakeWebServices::Mode::BytesThenHold;
    slow.bytes = 0;
    server.Route("GET", "/coord", {slow});
    Serve("a", "bytes");
    // Built by hand because Start settles, and with the coordinator's request held the network
    // would not become idle.
    auto link = std::make_shared<CGASServerLink>();
    link->SetLink(server.Url("/"));
    ResourcesProvider::Environment environment;
    environment.PersistentFolder = folder.Path();
    provider = std::make_unique<ResourcesProvider>(
        config, link, std::make_shared<Json::LibraryJsonProvider>(), std::make_shared<Wire::FixedHeaders>(),
        network, 4, std::move(environment));
    ASSERT_TRUE(StepUntil([&] { return server.HeldNow() == 1; }));
    std::optional<std::string> got;
    provider->GetResourceAsBytesArray(
        "a", [&](const Bytes& b) { got = Text(b); }, {}, {}, 0);
    // Frames enough for a content request to leave if it did not wait, but only 0.01 s of frame
    // time, so the time-out plays no part.
    for (int i = 0; i < 100; ++i) {
        host.Step(1.0e-4f);
    }
    EXPECT_TRUE(ContentRequests().empty());
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, "bytes");
    // The waiting request relied on the coordinator's running request and did not start one of its
    // own.
    EXPECT_EQ(server.RequestCount("/coord"), 1u);
}

// With no hosts the request cannot be sent, so the link's 10 s limit runs on the wait itself.
TEST_F(ClientTest, AWaitLongerThanTheLinkTimeOutFailsAndRetries) {
    server.Route("GET", "/coord", {Answer("", 404)});
    Start(10);
    float failedAt = -1;
    float now = 0;
    provider->GetResourceAsBytesArray(
        "a", {}, [&] { failedAt = now; }, {}, 0);
    // The callback reads now by reference during Step, before the increment, and so notes the
    // start of the frame in which it ran. If it never runs, the loop ends at 12 with failedAt
    // still -1 and the check fails. The tolerance of 0.6 covers two quarter-second frames.
    for (; now < 12 && failedAt < 0; now += 0.25f) {
        Settle();
        host.Step(0.25f);
    }
    EXPECT_NEAR(failedAt, 10, 0.6);
    // Hosts now known: the silent retry's attempt sends the content request.
    server.Route("GET", "/coord", {Answer(Wire::CoordReply({server.Url("/cdnA")}))});
    // The first retry delay is 30 s, and the extra second leaves room for frame rounding. Nothing
    // is routed at /content, as the check needs only the request and not its answer.
    Advance(31);
    EXPECT_FALSE(ContentRequests().empty());
}

TEST_F(ClientTest, WithoutReachabilityARequestFailsAtOnceAndRetriesLater) {
    internet = false;
    Start();
    int failures = 0;
    provider->GetResourceAsBytesArray(
        "a", {}, [&] { ++failures; }, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return failures == 1; }));
    internet = true;
    Serve("a", "bytes");
    // Passes the first retry delay of 30 s. That attempt succeeds and stores the file, so no
    // second content request follows.
    Advance(31);
    EXPECT_EQ(ContentRequests().size(), 1u);
    EXPECT_EQ(failures, 1) << "a silent attempt calls nobody";
    EXPECT_TRUE(provider->IsResourceCached("a"));
}

// Three ids with three fates in one call: A is already cached, B is missing from the reply, and C
// is listed and must be downloaded.
TEST_F(ClientTest, AReplyListingFewerIdsFinishesTheRequestAndStillDownloads) {
    Start();
    Fetch("A", "alpha");
    server.Route("POST", "/content",
                 {Answer(Wire::ResourcesReply({{"C", "e", "files/C", 60, Crc("gamma")}}))});
    server.Route("/cdnA/files/C", {Answer("gamma")});
    std::vector<std::vector<std::string>> failed;
    std::map<std::string, std::string> last;
    const auto handle = provider->GetResourcesAsBytesArrays(
        {"A", "B", "C"},
        [&](const BytesById& all) {
            // Merging over calls keeps the check independent of how many times success is reported
            // and of which ids come in which call.
            for (const auto& [id, bytes] : all) {
                last[id] = Text(bytes);
            }
        },
        [&](const std::vector<std::string>& ids) { failed.push_back(ids); }, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return last.contains("C"); }));
    EXPECT_TRUE(handle->IsFinished());
    EXPECT_EQ(last["A"], "alpha");
    EXPECT_EQ(last["C"], "gamma");
    // One failure call naming B alone: neither the cached id nor the one still to be downloaded
    // may appear in it.
    EXPECT_EQ(failed, (std::vector<std::vector<std::string>>{{"B"}}));
    EXPECT_EQ(Reports("no_data"), (std::vector<std::string>{"B | missing resource"}));
    // The cached A is answered without it (in this reply or in its gathered
    // update check, whichever carried it), which marks A as due.
    EXPECT_TRUE(StepUntil([&] { return Meta("A") && Meta("A")->ExpirationSeconds == 0; }));
}

// The times at which content requests were sent, bursts of the queue's own
// retries counted once.
std::vector<float> Attempts(const std::vector<float>& times) {
    std::vector<float> attempts;
    for (const float t : times) {
        // The gap is measured from the start of the current burst, not from the previous request.
        // Times 0, 1, 2, 30, 31 give 0 and 30, while a burst lasting more than 5 s would be
        // counted twice, as 0, 3, 6 gives 0 and 6.
        if (attempts.empty() || t - attempts.back() > 5) {
            attempts.push_back(t);
        }
    }
    return attempts;
}

TEST_F(ClientTest, ContentFailuresRetryOnTheLinkDelaysExceptFinalAnswers) {
    struct Case {
        const char* name;
        FakeWebServices::Reply reply;
        std::vector<float> attempts;
    };
    // The retry times are running sums of the link's delays 30, 60, 120, 240 and 300: 30, then 30
    // + 60 = 90, then 210, 450 and 750. The following one would come at 1050, after the loop has
    // stopped at 800.
    const std::vector<Case> cases = {
        {"404 is final", Answer("", 404), {0}},
        {"500 is retried", Answer("", 500), {0, 30, 90, 210, 450, 750}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous provider goes before the route changes, otherwise its pending retries would
        // be answered and counted as part of this case.
        provider.reset();
        server.Route("POST", "/content", {c.reply});
        Start();
        const std::size_t before = ContentRequests().size();
        std::vector<float> times;
        float now = 0;
        // The case name doubles as the resource id, so the cases do not share an id.
        provider->GetResourceAsBytesArray(c.name, {}, {}, {}, 0);
        for (; now < 800; now += 0.25f) {
            Settle();
            // Starts behind the requests already noted, so each gets one time. With 6 before this
            // case and 2 noted since, the scan goes on at index 8.
            for (std::size_t i = before + times.size(); i < ContentRequests().size(); ++i) {
                times.push_back(now);
            }
            host.Step(0.25f);
        }
        const auto attempts = Attempts(times);
        ASSERT_EQ(attempts.size(), c.attempts.size());
        for (std::size_t i = 0; i < attempts.size(); ++i) {
            EXPECT_NEAR(attempts[i], c.attempts[i], 2.0f) << i;
        }
    }
}

TEST_F(ClientTest, A404StopsTheRetriesAlreadyRunningForItsIds) {
    server.Route("POST", "/content", {Answer("", 500)});
    Start();
    provider->GetResourceAsBytesArray("x", {}, {}, {}, 0);
    // Well short of the 30 s delay: what has been sent by now is the first attempt with the
    // queue's own quick repeats, and the silent retry is still waiting.
    Advance(10);
    const std::size_t failedOnce = ContentRequests().size();
    // The same id asked again and answered 404: its silent retries end too.
    server.Route("POST", "/content", {Answer("", 404)});
    provider->GetResourceAsBytesArray("x", {}, {}, {}, 0);
    Advance(1);
    // Exactly one more, since a 404 is not repeated by the queue either.
    ASSERT_EQ(ContentRequests().size(), failedOnce + 1);
    // Longer than all five delays together, which end 750 s after the first failure, so a
    // surviving retry would have been sent.
    Advance(800);
    EXPECT_EQ(ContentRequests().size(), failedOnce + 1);
}

TEST_F(ClientTest, AContentRequestDuringTheCoordinatorsWaitAsksItAtOnce) {
    server.Route("GET", "/coord", {Answer("", 404)});
    Start();
    Advance(5);
    ASSERT_EQ(server.RequestCount("/coord"), 1u);
    server.Route("GET", "/coord", {Answer(Wire::CoordReply({server.Url("/cdnA")}))});
    Serve("a", "bytes");
    std::optional<std::string> got;
    provider->GetResourceAsBytesArray(
        "a", [&](const Bytes& b) { got = Text(b); }, {}, {}, 0);
    // StepUntil rather than Advance: the coordinator's remaining wait must not be used up by the
    // test, or its second request would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, "bytes");
    EXPECT_EQ(server.RequestCount("/coord"), 2u) << "asked again 25 s before its wait ended";
}

TEST_F(ClientTest, ABatchDownloadsPastAFailureAndRetriesOnlyTheFailedOne) {
    Start();
    server.Route("POST", "/content",
                 {Answer(Wire::ResourcesReply({{"a", "e", "files/a", 0, Crc("1")},
                                               {"b", "e", "files/b", 0, Crc("2")},
                                               {"c", "e", "files/c", 0, Crc("3")}}))});
    server.Route("/cdnA/files/a", {Answer("1")});
    // The other host has no route for this file, and the single report expected below names the
    // first host only. An error status therefore ends the download there, unlike a CRC mismatch,
    // which moves on to the next host.
    server.Route("/cdnA/files/b", {Answer("", 404)});
    server.Route("/cdnA/files/c", {Answer("3")});
    std::vector<std::string> failed;
    std::size_t delivered = 0;
    bool failedBeforeC = false;
    provider->GetResourcesAsBytesArrays(
        {"a", "b", "c"}, [&](const BytesById& all) { delivered = all.size(); },
        [&](const std::vector<std::string>& ids) {
            failed = ids;
            // Two delivered ids mean that both a and c have arrived. A smaller count here would
            // show that the failure was announced before the batch had gone on past b.
            failedBeforeC = delivered < 2;
        },
        {}, 0);
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    EXPECT_EQ(delivered, 2u);
    EXPECT_FALSE(failedBeforeC);
    EXPECT_EQ(failed, (std::vector<std::string>{"b"}));
    // The message ends with a space after ResponseCode, and the comparison needs it.
    EXPECT_EQ(Reports("download_error"),
              (std::vector<std::string>{server.Url("/cdnA") +
                                        "/files/b | Error on download file. Reason: ResponseCode "}));
}

TEST_F(ClientTest, TheRetryOfAFailedDownloadAsksForItAlone) {
    Start();
    // A CRC of 0 in the record lets the bytes through unchecked, which is why "2" is accepted at
    // the end. The second reply lists b alone, matching what the retry should ask for.
    server.Route("POST", "/content",
                 {Answer(Wire::ResourcesReply({{"a", "e", "files/a", 0, 0}, {"b", "e", "files/b", 0, 0}})),
                  Answer(Wire::ResourcesReply({{"b", "e", "files/b", 0, 0}}))});
    server.Route("/cdnA/files/a", {Answer("1")});
    // Only two content requests are made in the whole test, so six 500 answers can be used up
    // before "2" only because a download repeats itself after a 500.
    server.Route("/cdnA/files/b", {Answer("", 500), Answer("", 500), Answer("", 500), Answer("", 500),
                                   Answer("", 500), Answer("", 500), Answer("2")});
    std::optional<std::string> retried;
    provider->GetResourcesAsBytesArrays(
        {"a", "b"}, {}, {},
        [&](const BytesById& all) {
            if (all.contains("b")) {
                retried = Text(all.at("b"));
            }
        },
        0);
    Advance(31);
    const auto posts = ContentRequests();
    ASSERT_EQ(posts.size(), 2u);
    // The body leaves out a, which is already stored, and sends an empty tag for b because nothing
    // is held for it.
    EXPECT_EQ(posts[1].body, Wire::ResourcesRequest({{"b", ""}}));
    EXPECT_EQ(retried, "2");
}

// Retries kept under the ids joined with an underscore would give both requests the same key, a_b,
// and one would replace or cancel the other.
TEST_F(ClientTest, OneIdWithAnUnderscoreAndTwoIdsKeepTheirOwnRetries) {
    server.Route("POST", "/content", {Answer("", 500)});
    Start();
    provider->GetResourceAsBytesArray("a_b", {}, {}, {}, 0);
    provider->GetResourcesAsBytesArrays({"a", "b"}, {}, {}, {}, 0);
    Settle();
    // Index of the first request after the initial attempts and their quick repeats. Bodies from
    // there on can come only from the delayed retries.
    const std::size_t first = ContentRequests().size();
    Advance(31);
    const auto posts = ContentRequests();
    bool single = false;
    bool pair = false;
    for (std::size_t i = first; i < posts.size(); ++i) {
        single |= posts[i].body == Wire::ResourcesRequest({{"a_b", ""}});
        pair |= posts[i].body == Wire::ResourcesRequest({{"a", ""}, {"b", ""}});
    }
    EXPECT_TRUE(single);
    EXPECT_TRUE(pair);
}

// Each kind of bad reply must fail both ids in one call, and the table tells whether a report is
// made and whether a silent retry follows.
TEST_F(ClientTest, BadContentRepliesFailAsTheirKindAsks) {
    struct Case {
        const char* name;
        FakeWebServices::Reply reply;
        const char* reason; // the report, if any
        std::string report;
        bool retried;
    };
    FakeWebServices::Reply cut = Answer(std::string(1000, 'x'));
    // Only 10 of the 1000 bytes arrive before the connection closes, so this is a broken transfer
    // and not a short but complete reply.
    cut.mode = FakeWebServices::Mode::BytesThenClose;
    cut.bytes = 10;
    // Replies that arrived whole but are useless (empty, garbage) and the 304 are final, while the
    // 503, the broken transfer and the oversized body are tried again. The last body is 64 *
    // 1048576 + 1 bytes, one more than 64 MiB.
    const std::vector<Case> cases = {
        {"503", Answer("", 503), nullptr, "", true},
        {"304", Answer("", 304), nullptr, "", false},
        {"empty", Answer(""), "no_data", "x, y | Response data is empty", false},
        {"garbage", Answer("not a record"), "parse_error", "x, y", false},
        {"cut", cut, nullptr, "", true},
        {"over 64 MiB", Answer(std::string((std::size_t{64} << 20) + 1, 'x')), nullptr, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        provider.reset();
        // Reports are counted per case, so those of earlier cases must be gone before the new
        // provider starts.
        recorder->Clear();
        server.Route("POST", "/content", {c.reply});
        Start();
        std::vector<std::string> failed;
        provider->GetResourcesAsBytesArrays(
            {"x", "y"}, {}, [&](const std::vector<std::string>& ids) { failed = ids; }, {}, 0);
        ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
        EXPECT_EQ(failed, (std::vector<std::string>{"x", "y"}));
        // A null reason skips the check; it does not prove that nothing was reported.
        if (c.reason) {
            const auto reports = Reports(c.reason);
            ASSERT_EQ(reports.size(), 1u);
            // Compares the beginning only, so a report may go on with details after the expected
            // text.
            EXPECT_EQ(reports[0].substr(0, c.report.size()), c.report);
        }
        // Taken after the failure call, so only a request from the silent retry can raise the
        // count.
        const std::size_t before = ContentRequests().size();
        Advance(31);
        EXPECT_EQ(ContentRequests().size() > before, c.retried);
    }
}

// The second reply is a 404 because that is final: it ends the retries and makes the total of two
// exact.
TEST_F(ClientTest, AContentReplySlowerThanTheTimeOutFailsAndRetries) {
    server.Route("POST", "/content", {Held(), Answer("", 404)});
    Start(10);
    int failures = 0;
    provider->GetResourceAsBytesArray(
        "x", {}, [&] { ++failures; }, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return server.HeldNow() == 1; }));
    // Up to 12.5 s, enough for the 10 s time-out. The frames are stepped directly, as Advance
    // would settle first and the held request never lets the network become idle.
    for (int i = 0; i < 50 && failures == 0; ++i) {
        host.Step(0.25f);
    }
    EXPECT_EQ(failures, 1);
    server.Release();
    Advance(31);
    EXPECT_EQ(ContentRequests().size(), 2u);
}

TEST_F(ClientTest, ServedBytesThatFailTheirCheckOrNamesNotAskedForStoreNothing) {
    Start();
    // Sent gzip-encoded: kept as sent, so the CRC of the plain bytes fails on both hosts.
    FakeWebServices::Reply bomb = Answer(std::string(100000, '0'));
    bomb.gzipBody = true;
    bomb.headers = {{"Content-Encoding", "gzip"}};
    // The second reply answers the request for r. Its CRC of 0 switches the byte check off, so the
    // name is the only thing that can make the client refuse it.
    server.Route("POST", "/content",
                 {Answer(Wire::ResourcesReply({{"z", "e", "files/z", 0, Crc(std::string(100000, '0'))}})),
                  Answer(Wire::ResourcesReply({{"../x", "e", "files/z", 0, 0}}))});
    server.Route("/cdnA/files/z", {bomb});
    server.Route("/cdnB/files/z", {bomb});
    int failures = 0;
    provider->GetResourceAsBytesArray(
        "z", {}, [&] { ++failures; }, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return failures == 1; }));
    EXPECT_FALSE(provider->IsResourceCached("z"));
    // One report for both attempts, naming the host that was tried last.
    EXPECT_EQ(Reports("download_error"),
              (std::vector<std::string>{server.Url("/cdnB") + "/files/z | Crc failed"}));

    provider->GetResourceAsBytesArray(
        "r", {}, [&] { ++failures; }, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return failures == 2; }));
    Settle();
    EXPECT_EQ(Reports("invalid_value"), (std::vector<std::string>{"../x | not requested"}));
    // This is where ../x would land if it were joined to the cgas_cache folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
    EXPECT_FALSE(std::filesystem::exists(CacheFile("r")));
}

// The link is left without an address, which Start would have set, so the provider is built by
// hand.
TEST_F(ClientTest, WithoutALinkNothingIsSentAndRequestsFailAtOnce) {
    auto link = std::make_shared<CGASServerLink>();
    ResourcesProvider::Environment environment;
    environment.PersistentFolder = folder.Path();
    provider = std::make_unique<ResourcesProvider>(
        config, link, std::make_shared<Json::LibraryJsonProvider>(), std::make_shared<Wire::FixedHeaders>(),
        network, 4, std::move(environment));
    EXPECT_TRUE(provider->Offline());
    int failures = 0;
    provider->GetResourceAsBytesArray(
        "a", {}, [&] { ++failures; }, {}, 0);
    ASSERT_TRUE(StepUntil([&] { return failures == 1; }));
    EXPECT_FALSE(provider->GetResourcePath("a").has_value());
    // Passes the first retry delay, to show that the failed request neither reaches the server
    // later nor calls its failure callback again.
    Advance(31);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(recorder->EventsNamed("game_handled_exception").empty());
}

} // namespace
} // namespace Corvane::CGAS::Testing
