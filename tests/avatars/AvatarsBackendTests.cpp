// The avatars services' protocol on two loopback servers: requests, headers,
// bodies, the blocking rules, the post queue and hostile replies.
#include "AvatarsTestSupport.h"
#include "avatars/backend/AvatarsBackendController.h"
#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsUserProfileController.h"
#include "core/log/Logging.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/web/WebRequest.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeWebServices.h"
#include "fakes/RecordingAnalytics.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "records/save/FileDiskOperations.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Tests::FakeWebServices;
using Reply = FakeWebServices::Reply;
using Mode = FakeWebServices::Mode;
using Recorded = FakeWebServices::RecordedRequest;

// The web fakes carry bodies as strings. Building the string from a range keeps zero bytes, which
// these containers are full of.
template <class T> std::string Encoded(const T& record) {
    const auto bytes = Serialization::GeneratedContainer<T>::SerializeContainer(record);
    return {bytes.begin(), bytes.end()};
}
// A body that cannot be read fails the test and gives a default record, so the caller can go on
// comparing without a check of its own.
template <class T> T Decoded(const std::string& body) {
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    EXPECT_TRUE(read) << "the body is no " << typeid(T).name();
    return read ? read.Value() : T{};
}

Reply Status(int status, std::string body = {}) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}
// Confirms what was posted.
Reply EchoBody(Mode mode = Mode::Whole) {
    Reply reply;
    reply.mode = mode;
    // The body is worked out when the request arrives, so one reply can confirm posts with
    // different avatars.
    reply.bodyFrom = [](const Recorded& request) { return request.body; };
    return reply;
}

class IdentifiedApp final : public Fakes::FakeVaneAppController {
public:
    // This id is expected twice in the requests: alone in x-vane-caid and as the first part of the
    // user-agent.
    std::string Caid() override { return "caid-1"; }
};

class TwoGroups final : public Platform::NoAbTests {
public:
    // Two groups show the joining as well: the basic catalog request carries them as "g1,g2".
    std::vector<std::string> ActualGroups() override { return {"g1", "g2"}; }
};

// A headless engine host that ticks the request queue, the two services on
// loopback and the module's saved data in a temporary folder.
class AvatarsBackend : public testing::Test {
protected:
    // The profile requests are expected to carry this cuid in x-vane-cuid; the catalog requests
    // must not have that header.
    AvatarsBackend() {
        Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string());
        _app.SetCuid("user-1");
    }
    // The backend goes first because it was made with a reference to the network. Kept objects are
    // destroyed while the host still exists, and the web limits are put back because they are set
    // for the whole process and would otherwise reach later tests.
    ~AvatarsBackend() override {
        _backend.reset();
        _network.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        Engine::WebRequest::SetLimits({});
    }

    // No time budget unless a test gives one: the tests step short frames as
    // fast as the machine allows while real sockets work.
    AvatarsBackendController& Backend(float timeOutSeconds = 0) {
        // An earlier backend refers to the network replaced below, so it has to go first. A second
        // call therefore ends the backend that the first one returned.
        _backend.reset();
        Net::CNetworkOptions options;
        options.HasInternet = [] { return true; };
        // Five entries allow five retries without a pause, so a request that keeps meeting a
        // server error reaches the server 1 + 5 = 6 times.
        options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
        options.DeadlineSeconds = 0;
        _network = std::make_unique<Net::CNetwork>(7, options);
        // The language comes from a function, and "fr" is what the accept-language header is
        // checked for.
        _backend = std::make_unique<AvatarsBackendController>(
            *_network, _data, _app, _ab, [] { return "fr"; },
            AvatarsServiceLinks{_catalog.Url("/"), _profile.Url("")}, timeOutSeconds);
        return *_backend;
    }

    // Steps frames until done holds, and returns false after 20 seconds of real time. The limit is
    // not counted in frames, since the sockets work at their own pace. A condition that already
    // holds returns true without a single step.
    bool StepUntil(const std::function<bool()>& done, float delta = 1.0f / 60.0f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            _host.Step(delta);
            // Gives other threads a turn between frames, so the loop does not starve them on a
            // busy machine.
            std::this_thread::yield();
        }
        return true;
    }
    // Steps frames until every request the queue holds has reported.
    bool Settle() {
        // Requests in process and requests waiting are counted apart, so both counts must be zero.
        // Tests settle before their local objects go, as callbacks of open requests may still
        // refer to them.
        return StepUntil(
            [this] { return _network->RequestsInProcessNow() == 0 && _network->WaitingCount() == 0; });
    }

    // Gives the matching requests in the order the server recorded them. The path has to match
    // exactly, so "/api/v1/avatars" does not take in "/api/v1/avatars/basic".
    static std::vector<Recorded> Sent(const FakeWebServices& server, const std::string& method,
                                      const std::string& path) {
        std::vector<Recorded> found;
        for (Recorded& r : server.Requests()) {
            if (r.method == method && r.path == path) {
                found.push_back(std::move(r));
            }
        }
        return found;
    }

    // The order of these members matters: the disk needs the folder, the data needs the disk, and
    // the backend refers to the network, data, app and groups. They are destroyed in reverse, with
    // the host last.
    Engine::Gamehost _host;
    Tests::TempDirectory _folder;
    Fakes::ScopedRecordingAnalytics _analytics;
    Tallyrun::DataSave::FileDiskOperationsBinary _disk{_folder.Path(), nullptr};
    AvatarsDataController _data{_disk};
    IdentifiedApp _app;
    TwoGroups _ab;
    FakeWebServices _catalog;
    FakeWebServices _profile;
    std::unique_ptr<Net::CNetwork> _network;
    std::unique_ptr<AvatarsBackendController> _backend;
};

TEST_F(AvatarsBackend, AStartAsksForTheCatalogsAndTheUserAvatarsWithTheirHeadersAndBodies) {
    _catalog.Route("GET", "/api/v1/avatars/basic", {Status(304)});
    _catalog.Route("POST", "/api/v1/avatars/special", {Status(304)});
    _catalog.Route("POST", "/api/v1/avatars", {Status(304)});
    UserAvatarsResponseModel held;
    // Three near misses in one list: a time above 32 bits, a kind with a capital letter, and a
    // kind that is not granted from this reply. 2^33 + 5 has 5 as its low 32 bits.
    held.avatars = {{5, "basic", (1ull << 33) + 5}, {6, "Basic", 1}, {7, "general", 1}};
    held.timestamp = 77;
    _profile.Route("GET", "/api/v1/avatars", {Status(200, Encoded(held))});
    _profile.Route("POST", "/api/v1/avatars", {EchoBody()});
    // These ids must turn up in the body of the special catalog request. The general list is left
    // unset for contrast.
    _data.Data().CachedSpecialIds = {4, 5};
    // An avatar still to be synced, which the profile controller posts as {3, 100} once the user's
    // avatars have come.
    _data.Data().BasicModels.push_back(BasicNeedingSync(3, 100));

    AvatarsBackendController& backend = Backend();
    RecordingClaims claims;
    AvatarsUserProfileController profile(claims, _data, backend);
    int replies = 0;
    const auto replied = [&replies](const AvatarsCatalogReply& reply) {
        EXPECT_EQ(reply.StatusCode, 304);
        ++replies;
    };
    // An empty etag leaves out if-none-match; the basic request shows the header with a value.
    backend.GetCatalog(AvatarType::General, "", false, replied, [] { ADD_FAILURE(); });
    backend.GetCatalog(AvatarType::Basic, "etag-b", false, replied, [] { ADD_FAILURE(); });
    backend.GetCatalog(AvatarType::Special, "", false, replied, [] { ADD_FAILURE(); });
    profile.RequestUserAvatars();
    // The sync mark goes away when the echoed post is confirmed, so this waits for the profile
    // exchange as well as for the three catalogs.
    ASSERT_TRUE(StepUntil([&] { return replies == 3 && !NeedsSync(_data.Data().BasicModels[0]); }));
    ASSERT_TRUE(Settle());

    // Only the exact "basic" and "special" kinds are granted, with the low 32 bits of the time.
    ASSERT_EQ(claims.Claims.size(), 1u);
    EXPECT_EQ(claims.Claims[0].first, AvatarType::Basic);
    EXPECT_EQ(claims.Claims[0].second.Id, 5u);
    EXPECT_EQ(claims.Claims[0].second.ReceivedTimestamp, 5u);
    EXPECT_EQ(_data.Data().UserAvatarsRequestTimestamp, 77u);

    const std::string version = Engine::Application::version();
    struct Expected {
        const char* name;
        const FakeWebServices& server;
        const char* method;
        const char* path;
        std::vector<std::pair<std::string, std::string>> present;
        std::vector<std::string> absent;
    };
    const std::vector<std::pair<std::string, std::string>> catalogSet{
        {"content-type", "application/octet-stream"},
        {"x-vane-caid", "caid-1"},
        {"x-vane-version", version},
        {"accept-language", "fr"},
        {"user-agent", "caid-1/" + version}};
    const std::vector<std::pair<std::string, std::string>> profileSet{
        {"content-type", "application/octet-stream"},
        {"x-vane-caid", "caid-1"},
        {"user-agent", "caid-1/" + version},
        {"x-vane-cuid", "user-1"}};
    // The basic request carries the common catalog headers and two of its own. The table checks
    // that the other two catalogs lack both.
    auto basicSet = catalogSet;
    basicSet.emplace_back("if-none-match", "etag-b");
    basicSet.emplace_back("x-vane-ab", "g1,g2");
    const Expected table[] = {
        {"1 basic catalog", _catalog, "GET", "/api/v1/avatars/basic", basicSet, {"x-vane-cuid"}},
        {"2 special catalog",
         _catalog,
         "POST",
         "/api/v1/avatars/special",
         catalogSet,
         {"if-none-match", "x-vane-ab", "x-vane-cuid"}},
        {"3 general catalog",
         _catalog,
         "POST",
         "/api/v1/avatars",
         catalogSet,
         {"if-none-match", "x-vane-ab", "x-vane-cuid"}},
        {"6 user avatars",
         _profile,
         "GET",
         "/api/v1/avatars",
         profileSet,
         {"x-vane-version", "accept-language", "x-vane-from"}},
        {"7 obtained avatars",
         _profile,
         "POST",
         "/api/v1/avatars",
         profileSet,
         {"x-vane-version", "accept-language"}},
    };
    // Checks for absent headers matter as much as those for present ones: x-vane-from must be
    // missing from the first request, when no timestamp is held yet.
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        const auto sent = Sent(e.server, e.method, e.path);
        // The header checks read sent[0], so the test stops here if a request is missing or was
        // sent twice.
        ASSERT_EQ(sent.size(), 1u);
        for (const auto& [name, value] : e.present) {
            EXPECT_EQ(sent[0].Header(name), value) << name;
        }
        for (const std::string& name : e.absent) {
            EXPECT_FALSE(sent[0].HasHeader(name)) << name;
        }
    }
    EXPECT_EQ(
        Decoded<AvatarsCatalogRequestModel>(Sent(_catalog, "POST", "/api/v1/avatars/special")[0].body).ids,
        (std::vector<std::uint32_t>{4, 5}));
    // A list never made goes as an empty array.
    EXPECT_TRUE(
        Decoded<AvatarsCatalogRequestModel>(Sent(_catalog, "POST", "/api/v1/avatars")[0].body).ids.empty());
    EXPECT_EQ(Decoded<UserClaimedAvatarsModel>(Sent(_profile, "POST", "/api/v1/avatars")[0].body).avatars,
              (std::vector<UserClaimedAvatarModel>{{3, 100}}));
    // The user avatars come before the post.
    EXPECT_EQ(_profile.Requests().front().method, "GET");

    // The next ask says since when.
    bool failed = false;
    // The stored timestamp 77 now goes out as x-vane-from. The last recorded request is the one to
    // look at, as the first was sent without it. Empty callbacks are accepted.
    backend.GetUserAvatars({}, [&failed] { failed = true; }, {});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(_profile, "GET", "/api/v1/avatars").back().Header("x-vane-from"), "77");
}

TEST_F(AvatarsBackend, ACatalogServerErrorBlocksTheCatalogsButNotTheProfile) {
    _catalog.Route("/api/v1/avatars/basic", {Status(503)});
    AvatarsBackendController& backend = Backend();
    bool failed = false;
    // A 503 is a failure and not a reply to hand on, so the success callback must stay silent.
    backend.GetCatalog(
        AvatarType::Basic, "", false, [](const AvatarsCatalogReply&) { ADD_FAILURE(); },
        [&failed] { failed = true; });
    ASSERT_TRUE(StepUntil([&] { return failed; }));
    EXPECT_FALSE(backend.CatalogRequestsIsAllowed());
    EXPECT_EQ(backend.CatalogErrorCode(), 503);
    const std::size_t sent = _catalog.Requests().size();
    // The failure is reported once, after one first try and five retries.
    EXPECT_EQ(sent, 6u) << "the queue's own retries come first";

    // The basic catalog failed, yet special and general are refused too: the block holds for the
    // service and not for one kind.
    int atOnce = 0;
    backend.GetCatalog(AvatarType::Special, "", false, {}, [&atOnce] { ++atOnce; });
    backend.GetAvatarsWithIds(AvatarType::General, {1, 2}, false, {}, [&atOnce] { ++atOnce; });
    EXPECT_EQ(atOnce, 2) << "a blocked service answers before the call returns";
    // The profile has no route here, so its request fails, but it does reach the server and leaves
    // the profile service open.
    bool profileAnswered = false;
    backend.GetUserAvatars({}, [&profileAnswered] { profileAnswered = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return profileAnswered; }));
    ASSERT_TRUE(Settle());
    // Compared after settling, so a catalog request that slipped past the block would have been
    // recorded by now.
    EXPECT_EQ(_catalog.Requests().size(), sent);
    EXPECT_EQ(Sent(_profile, "GET", "/api/v1/avatars").size(), 1u);
    EXPECT_TRUE(backend.UserAvatarsRequestsIsAllowed());
}

TEST_F(AvatarsBackend, ASelectedAvatarServerErrorBlocksTheProfileButNotTheCatalogs) {
    _profile.Route("/api/v2/profile/avatar", {Status(500)});
    _catalog.Route("/api/v1/avatars/basic", {Status(304)});
    // PostSelectedAvatar takes no id; it reads this value from the shared data, and the posted
    // body must hold it.
    _data.Data().UserAvatarId = 9;
    AvatarsBackendController& backend = Backend();
    backend.PostSelectedAvatar();
    // This post has no callback, so the block itself is the sign that the server error has been
    // handled.
    ASSERT_TRUE(StepUntil([&] { return !backend.UserAvatarsRequestsIsAllowed(); }));
    EXPECT_EQ(backend.UserAvatarsErrorCode(), 500);
    ASSERT_TRUE(Settle());
    const auto posted = Sent(_profile, "POST", "/api/v2/profile/avatar");
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(Decoded<UserSetAvatarModel>(posted[0].body).id, 9u);
    const std::size_t sent = _profile.Requests().size();

    bool failedAtOnce = false;
    backend.GetUserAvatars({}, [&failedAtOnce] { failedAtOnce = true; }, {});
    EXPECT_TRUE(failedAtOnce);
    // The two posts have no failure callback to watch. That they were held back shows in the
    // unchanged request count below.
    backend.PostUserClaimedAvatars({{1, 2}},
                                   [](const std::vector<UserClaimedAvatarModel>&) { ADD_FAILURE(); });
    backend.PostSelectedAvatar();
    bool catalogAnswered = false;
    // The catalog exchange does two jobs: it shows that the other service still works, and it
    // gives a wrongly sent profile request time to arrive.
    backend.GetCatalog(AvatarType::Basic, "", false,
                       [&](const AvatarsCatalogReply&) { catalogAnswered = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return catalogAnswered; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(_profile.Requests().size(), sent);
    EXPECT_TRUE(backend.CatalogRequestsIsAllowed());
}

TEST_F(AvatarsBackend, PostsGoOneAfterAnotherAndAFailedOneBlocksNothing) {
    // The first post fails with a server error after the queue's retries; the rest are held until released.
    std::vector<Reply> replies(6, Status(500));
    // The seventh reply echoes the body but is held until Release. It also answers the eighth
    // post, as it is the last in the list.
    replies.push_back(EchoBody(Mode::Silent));
    _profile.Route("POST", "/api/v1/avatars", replies);
    AvatarsBackendController& backend = Backend();
    std::vector<std::vector<UserClaimedAvatarModel>> confirmed;
    const auto confirm = [&confirmed](const std::vector<UserClaimedAvatarModel>& avatars) {
        confirmed.push_back(avatars);
    };
    // Queued in one go, without a frame between them, so their order on the wire is the work of
    // the post queue.
    backend.PostUserClaimedAvatars({{1, 10}}, confirm);
    backend.PostUserClaimedAvatars({{2, 20}}, confirm);
    backend.PostUserClaimedAvatars({{3, 30}}, confirm);

    const auto posts = [this] { return Sent(_profile, "POST", "/api/v1/avatars").size(); };
    // A held reply means the second post has arrived: six tries of the first and one of the second
    // make seven.
    ASSERT_TRUE(StepUntil([&] { return _profile.HeldNow() == 1; }));
    EXPECT_EQ(posts(), 7u);
    // Half a second of frame time in which the third post could start if the queue did not wait
    // for an answer.
    _host.StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(posts(), 7u) << "the third waits for the second";
    _profile.Release();
    // Releasing the second lets the third go out, which is then held in its turn. Waiting for both
    // signs avoids counting too early.
    ASSERT_TRUE(StepUntil([&] { return confirmed.size() == 1 && _profile.HeldNow() == 1; }));
    EXPECT_EQ(posts(), 8u);
    _profile.Release();
    ASSERT_TRUE(StepUntil([&] { return confirmed.size() == 2; }));
    ASSERT_TRUE(Settle());

    // Unlike a failed selected avatar, a failed post of claimed avatars leaves the profile service
    // open, and the queue goes on with the next one.
    EXPECT_TRUE(backend.UserAvatarsRequestsIsAllowed());
    EXPECT_EQ(confirmed, (std::vector<std::vector<UserClaimedAvatarModel>>{{{2, 20}}, {{3, 30}}}));
    const auto sent = Sent(_profile, "POST", "/api/v1/avatars");
    EXPECT_EQ(Decoded<UserClaimedAvatarsModel>(sent[0].body).avatars,
              (std::vector<UserClaimedAvatarModel>{{1, 10}}));
    // Posts 0 to 5 are the tries of the first list and 6 is the second, so the third is at index
    // 7.
    EXPECT_EQ(Decoded<UserClaimedAvatarsModel>(sent[7].body).avatars,
              (std::vector<UserClaimedAvatarModel>{{3, 30}}));
}

TEST_F(AvatarsBackend, AMissingOrUnchangedUserAvatarsListStillPostsThePendingOnes) {
    // Both statuses mean there is no new list, but not that the service is in trouble: the pending
    // avatar is still posted, nothing is claimed and the timestamp stays 0.
    for (const int status : {404, 304}) {
        SCOPED_TRACE(status);
        FakeWebServices& profileServer = _profile;
        profileServer.Route("GET", "/api/v1/avatars", {Status(status)});
        profileServer.Route("POST", "/api/v1/avatars", {EchoBody()});
        // Set again in each round, because the round before has cleared the sync mark.
        _data.Data().BasicModels = {BasicNeedingSync(3, 100)};
        AvatarsBackendController& backend = Backend();
        RecordingClaims claims;
        AvatarsUserProfileController profile(claims, _data, backend);
        profile.RequestUserAvatars();
        ASSERT_TRUE(StepUntil([&] { return !NeedsSync(_data.Data().BasicModels[0]); }));
        // The claims and the profile controller end with this round, so no request may still be
        // open.
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(backend.UserAvatarsRequestsIsAllowed());
        EXPECT_TRUE(claims.Claims.empty());
        EXPECT_EQ(_data.Data().UserAvatarsRequestTimestamp, 0u);
    }
}

TEST_F(AvatarsBackend, HostileRepliesFailCleanlyAndBlockNothing) {
    UserAvatarsResponseModel held;
    held.avatars = {{5, "basic", 1}};
    const std::string whole = Encoded(held);
    struct Case {
        const char* name;
        Reply reply;
        // True where a body arrives whole but cannot be read, as with garbage. Failures on the
        // way, such as a cut connection, a time-out or a size limit, are not reported.
        bool reported; // an unreadable body the catalog controller reports
        float budget = 0;
    };
    Reply truncated = Status(200, whole);
    truncated.mode = Mode::BytesThenClose;
    // Half of a valid container is sent before the connection closes, so the bytes that do arrive
    // look right.
    truncated.bytes = whole.size() / 2;
    Reply held1s = Status(200, whole);
    // A valid reply that the server holds back. With a budget of 1 the request has to give up by
    // itself, since Release is called later.
    held1s.mode = Mode::Silent;
    // 16 MiB of zeros, which gzip shrinks to a tiny fraction, so the size on the wire says little
    // about the size unpacked.
    Reply bomb = Status(200, std::string(16u << 20, '\0'));
    bomb.gzipBody = true;
    bomb.headers = {{"Content-Encoding", "gzip"}};
    const Case cases[] = {
        {"garbage", Status(200, "not a container at all"), true},
        {"truncated", truncated, false},
        {"past the time-out", held1s, false, 1},
        {"over the transport limit", Status(200, std::string(4096, 'x')), false},
        {"gzip bomb", bomb, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports of the case before would otherwise count for this one.
        _analytics->Clear();
        // Making a std::string compares the text and not the pointers. The other cases get the
        // default limits back, so the 1024-byte limit stays with the one case whose 4096-byte body
        // must exceed it.
        Engine::WebRequest::SetLimits(c.name == std::string("over the transport limit")
                                          ? Engine::WebRequestLimits{1024}
                                          : Engine::WebRequestLimits{});
        _catalog.Route("/api/v1/avatars/basic", {c.reply});
        _profile.Route("GET", "/api/v1/avatars", {c.reply});
        AvatarsBackendController& backend = Backend(c.budget);
        AvatarsBasicCatalogController basic(_data, backend, _disk);
        // Empty until an update arrives, which tells "not yet" from an update that reports false.
        std::optional<bool> updated;
        auto updates = basic.OnUpdated().Subscribe([&updated](bool ok) { updated = ok; });
        basic.Init();
        bool profileFailed = false;
        // The same reply goes to the profile, where it must end in the failure callback: neither
        // as a list nor as "not modified".
        backend.GetUserAvatars([](const std::vector<UserAvatarsResponseAvatarModel>&) { ADD_FAILURE(); },
                               [&profileFailed] { profileFailed = true; }, [] { ADD_FAILURE(); });
        ASSERT_TRUE(StepUntil([&] { return updated.has_value() && profileFailed; }));
        EXPECT_FALSE(*updated);
        EXPECT_FALSE(basic.IsDownloaded());
        EXPECT_EQ(!ModuleReports(*_analytics).empty(), c.reported);
        EXPECT_TRUE(backend.CatalogRequestsIsAllowed());
        EXPECT_TRUE(backend.UserAvatarsRequestsIsAllowed());
        // Lets go of a reply still held from the time-out case, then settles while the controller
        // and the callbacks' locals still exist.
        _catalog.Release();
        _profile.Release();
        ASSERT_TRUE(Settle());
    }
}

TEST_F(AvatarsBackend, WithoutLinksNothingIsSentAndEveryRequestFailsAtOnce) {
    Net::CNetworkOptions options;
    options.HasInternet = [] { return true; };
    // Made directly and not through Backend, which would fill in the links. The local backend
    // below ends before this network does.
    _network = std::make_unique<Net::CNetwork>(7, options);
    std::vector<std::string> lines;
    // The sink writes to a local list, so the former one is put back before the checks and before
    // that list goes.
    Log::Sink previous =
        Log::SetSink([&lines](Log::LogType, const std::string& line) { lines.push_back(line); });
    AvatarsBackendController backend(*_network, _data, _app, _ab, {}, AvatarsServiceLinks{}, 15);
    int failures = 0;
    // Two rounds show that a service logs its missing link once and not on each call, while the
    // requests go on failing: 2 * 3 = 6 failures.
    for (int i = 0; i < 2; ++i) {
        backend.GetCatalog(AvatarType::Basic, "", false, {}, [&failures] { ++failures; });
        backend.GetAvatarsWithIds(AvatarType::Special, {1}, false, {}, [&failures] { ++failures; });
        backend.GetUserAvatars({}, [&failures] { ++failures; }, {});
        backend.PostUserClaimedAvatars({{1, 1}}, {});
        backend.PostSelectedAvatar();
    }
    Log::SetSink(std::move(previous));
    EXPECT_EQ(failures, 6);
    EXPECT_EQ(lines.size(), 2u) << "one line a service";
    // Nothing may be queued either, as a request left waiting would be sent later.
    EXPECT_EQ(_network->RequestsInProcessNow() + static_cast<std::int32_t>(_network->WaitingCount()), 0);
    // A missing link refuses requests without marking the service as blocked.
    EXPECT_TRUE(backend.CatalogRequestsIsAllowed());
    EXPECT_TRUE(backend.UserAvatarsRequestsIsAllowed());
}

TEST(AvatarsBackendCalls, KindsThatAskForNothing) {
    // None fails at once, a kind past General and ids of the basic kind neither send nor answer.
    Tests::TempDirectory folder;
    Utils::ApplicationUtils::SetPersistentDirectory((folder / "persistent").string());
    Tallyrun::DataSave::FileDiskOperationsBinary disk{folder.Path(), nullptr};
    AvatarsDataController data{disk};
    IdentifiedApp app;
    TwoGroups ab;
    Net::CNetworkOptions options;
    options.HasInternet = [] { return true; };
    // No host steps frames in this test, so a driver is not needed; a request wrongly queued would
    // show in the counts at the end.
    options.CreateDriver = false;
    Net::CNetwork network(7, options);
    // Both links are given, so a refusal comes from the kind and not from a missing link.
    AvatarsBackendController backend(network, data, app, ab, {}, {"http://127.0.0.1:9", "http://127.0.0.1:9"},
                                     15);
    int answers = 0;
    const auto counted = [&answers](const AvatarsCatalogReply&) { ++answers; };
    // This failure counts 10 and the other callbacks 1, so a total of 10 means one failure here
    // and no answer from the calls below.
    backend.GetCatalog(AvatarType::None, "", false, counted, [&answers] { answers += 10; });
    EXPECT_EQ(answers, 10);
    backend.GetCatalog(static_cast<AvatarType>(4), "", false, counted, [&answers] { ++answers; });
    backend.GetAvatarsWithIds(AvatarType::Basic, {1}, false, counted, [&answers] { ++answers; });
    EXPECT_EQ(answers, 10);
    EXPECT_EQ(network.RequestsInProcessNow() + static_cast<std::int32_t>(network.WaitingCount()), 0);
}

// The real backend, noting the kinds of the catalog requests in the order
// they are made.
class NotingBackend final : public IAvatarsBackend {
public:
    // Owns the real backend but only refers to the list, which must outlive this object.
    NotingBackend(std::unique_ptr<AvatarsBackendController> real, std::vector<AvatarType>& kinds)
        : _real(std::move(real)), _kinds(kinds) {}
    void GetCatalog(AvatarType type, const std::string& etag, bool force,
                    std::function<void(const AvatarsCatalogReply&)> onSuccess,
                    std::function<void()> onFailed) override {
        // Noted before passing the call on, so the order is that of the calls even if the real
        // backend answers at once.
        _kinds.push_back(type);
        _real->GetCatalog(type, etag, force, std::move(onSuccess), std::move(onFailed));
    }
    // Requests by id are passed on without a note; the list holds the catalog requests alone.
    void GetAvatarsWithIds(AvatarType type, const std::vector<std::uint32_t>& ids, bool force,
                           std::function<void(const AvatarsCatalogReply&)> onSuccess,
                           std::function<void()> onFailed) override {
        _real->GetAvatarsWithIds(type, ids, force, std::move(onSuccess), std::move(onFailed));
    }
    void AbortCatalogUpdating(AvatarType type) override { _real->AbortCatalogUpdating(type); }
    void ForceGetCatalogLastAttempt(AvatarType type) override { _real->ForceGetCatalogLastAttempt(type); }
    std::string CatalogUrl(AvatarType type) const override { return _real->CatalogUrl(type); }
    void GetUserAvatars(std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)> onSuccess,
                        std::function<void()> onFailed, std::function<void()> notModified) override {
        _real->GetUserAvatars(std::move(onSuccess), std::move(onFailed), std::move(notModified));
    }
    void PostUserClaimedAvatars(
        std::vector<UserClaimedAvatarModel> avatars,
        std::function<void(const std::vector<UserClaimedAvatarModel>&)> onSuccess) override {
        _real->PostUserClaimedAvatars(std::move(avatars), std::move(onSuccess));
    }

private:
    std::unique_ptr<AvatarsBackendController> _real;
    std::vector<AvatarType>& _kinds;
};

// The module root over the real backend and loopback services: each kind
// asks for its catalog as it is made (general, basic, special: requests 3,
// 1 and 2), and the user's avatars are asked for.
TEST_F(AvatarsBackend, TheRootAsksForTheCatalogsInTheOrderOfItsKinds) {
    _catalog.Route("GET", "/api/v1/avatars/basic", {Status(304)});
    _catalog.Route("POST", "/api/v1/avatars/special", {Status(304)});
    _catalog.Route("POST", "/api/v1/avatars", {Status(304)});
    _profile.Route("GET", "/api/v1/avatars", {Status(304)});
    Net::CNetworkOptions options;
    options.HasInternet = [] { return true; };
    options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
    options.DeadlineSeconds = 0;
    // The fixture's Backend is not used, because it works on the fixture's data, while here the
    // backend must share the data that the root hands to MakeBackend.
    _network = std::make_unique<Net::CNetwork>(7, options);
    Fakes::FakeConfigController config;
    // The root is run with the feature switched on in the config.
    config.Values["avatars_enabled"] = 1;
    config.Load();
    Fakes::FakeLocalizationController texts;
    std::vector<AvatarType> kinds;
    AvatarsControllerSetup setup;
    setup.Disk = &_disk;
    setup.ConfigController = &config;
    setup.LocalizationController = &texts;
    // The root calls this during Init and owns the result. The network, the loopback servers and
    // the kinds list belong to the test and outlive the root, which is declared after them.
    setup.MakeBackend = [this, &kinds](AvatarsDataController& data, float timeOutSeconds) {
        return std::unique_ptr<IAvatarsBackend>(std::make_unique<NotingBackend>(
            std::make_unique<AvatarsBackendController>(
                *_network, data, _app, _ab, [] { return "en"; },
                AvatarsServiceLinks{_catalog.Url("/"), _profile.Url("")}, timeOutSeconds),
            kinds));
    };
    AvatarsController root;
    AvatarsSettings settings;
    // Zero means no time budget, as elsewhere in the fixture: frames here run much faster than
    // real time.
    settings.TimeoutConfigSeconds = 0;
    root.Init(setup, settings);
    // Checked before any frame is stepped, so the three requests have to be made inside Init
    // itself.
    EXPECT_EQ(kinds, (std::vector{AvatarType::General, AvatarType::Basic, AvatarType::Special}));
    // The servers are checked by count and not by order, as requests sent close together may
    // arrive in another order than they were made.
    ASSERT_TRUE(
        StepUntil([this] { return _catalog.Requests().size() == 3 && _profile.Requests().size() == 1; }));
    ASSERT_TRUE(Settle());
    for (const auto& [method, path] :
         {std::pair{"POST", "/api/v1/avatars"}, std::pair{"GET", "/api/v1/avatars/basic"},
          std::pair{"POST", "/api/v1/avatars/special"}}) {
        EXPECT_EQ(Sent(_catalog, method, path).size(), 1u) << path;
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing
