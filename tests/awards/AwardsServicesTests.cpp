// The awards services' protocol and the catalog on loopback servers:
// requests as received, replies, the blocking rule, the post queue, the
// language check, the catalog's tag and lookups, and hostile replies.
#include "awards/AwardsDataManager.h"
#include "awards/backend/AwardsBackendController.h"
#include "awards/backend/UserAwardsManager.h"
#include "awards/catalog/AwardsMetaManager.h"
#include "awards/images/AwardImages.h"
#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardEventModel.h"
#include "awards/records/AwardsDataModelsSerializer.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "base/Base64.h"
#include "base/Format.h"
#include "core/data/CrcCalculator.h"
#include "core/di/ContextExceptions.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/log/Logging.h"
#include "core/tasks/CancellationToken.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/RoutineManager.h"
#include "engine/web/WebRequest.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeWebServices.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/ArabicSupport.h"
#include "l10n/calendar/HijriCalendar.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/TempFiles.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Awards {
namespace {

using Tests::FakeWebServices;
using Reply = FakeWebServices::Reply;
using Mode = FakeWebServices::Mode;
using Recorded = FakeWebServices::RecordedRequest;
namespace Models = AwardsSystem::RequestsModels;
namespace Requests = AwardsSystem::Requests;
using Net::CNetworkRequestFailedReason;
using Net::CNetworkRequestFailedResult;

// GET and POST to the profile service share this one path. RequestCount(ProfilePath) therefore
// mixes reads and posts, and a test that wants one of them goes through Sent with a method or
// keeps the other from being sent.
constexpr const char* ProfilePath = "/api/v2/awards";
constexpr const char* CatalogPath = "/api/v1/awards";
constexpr const char* MigratePath = "/api/v1/migrate";

// Uses the module's own serialiser, so a canned reply has the layout the client reads. The string
// is built from an iterator range, which keeps zero bytes in the binary record.
template <class T> std::string Encoded(const T& record) {
    const std::vector<std::uint8_t> bytes = Requests::Serialize(record);
    return {bytes.begin(), bytes.end()};
}
// The reverse of Encoded, for bodies the loopback server received. A body that can't be read
// records a non-fatal failure and gives a default T, so the test runs on; callers assert the size
// of a list before they index into it.
template <class T> T Decoded(const std::string& body) {
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    std::optional<T> read = Requests::TryDeserialize<T>(bytes);
    EXPECT_TRUE(read) << "the body is no " << typeid(T).name();
    return read.value_or(T{});
}

// Body and headers default to empty, so Status(304) is a bare answer and Status(200) is a success
// whose body has no bytes, which UserAwardsRepliesAndTheTimeMark uses as an unreadable reply.
Reply Status(int status, std::string body = {},
             std::vector<std::pair<std::string, std::string>> headers = {}) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}
// Plays a profile service that confirms each post: the body is computed per request from the bytes
// just received, so the awards in the answer are the awards that were sent. One route entry thus
// serves posts of different content.
Reply EchoBody() {
    Reply reply;
    reply.bodyFrom = [](const Recorded& request) { return request.body; };
    return reply;
}

// The defaults suit tests that care about the id alone. The type "liveops" matters to the counts
// by type: an entry that should count elsewhere has to have meta.type overwritten after this call.
Models::AwardsCatalogResponseAwardModel CatalogEntry(std::uint32_t id, std::string res = "awards/a",
                                                     std::uint32_t crc = 7) {
    Models::AwardsCatalogResponseAwardModel entry;
    // The resource path is the stem of a picture's address: "awards/one" with a thumbnail request
    // gives "awards/one/thumbnail" in the image tests.
    entry.res = std::move(res);
    entry.crc = {crc};
    entry.meta.award_id = id;
    entry.meta.type = "liveops";
    return entry;
}
// Wraps the entries in the order given, which counts when two of them share an id. The content
// host lies under the reserved "invalid" top-level domain, so a picture request that reached the
// real network by mistake couldn't resolve it.
Models::AwardsCatalogResponseModel Catalog(std::vector<Models::AwardsCatalogResponseAwardModel> entries) {
    Models::AwardsCatalogResponseModel catalog;
    catalog.cdn = {"http://cdn.invalid"};
    catalog.content.assign(entries.begin(), entries.end());
    return catalog;
}

// A fixed client id lets the header test compare "x-vane-caid" and the front of "user-agent"
// exactly.
class IdentifiedApp final : public Fakes::FakeVaneAppController {
public:
    std::string Caid() override { return "caid-1"; }
};

// Two groups rather than one, so the catalog request's body shows both that the list is carried
// whole and that its order is kept.
class TwoGroups final : public Platform::NoAbTests {
public:
    std::vector<std::string> ActualGroups() override { return {"g1", "g2"}; }
};

// A headless host that ticks the request queue, the two services on
// loopback, and the module's files and keys in a temporary folder.
class AwardsServices : public testing::Test {
protected:
    // The members are already built when this body runs, but _data stays uninitialised until the
    // persistent directory points into the temporary folder. Turning the steps round would let
    // Initialize see whatever directory was set before this fixture.
    AwardsServices() {
        Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string());
        _app.SetCuid("user-1");
        _data.Initialize();
    }
    // Tears down from the user to the used: the catalog manager holds the backend by reference and
    // the backend holds the network, so each goes before what it refers to.
    ~AwardsServices() override {
        _catalogManager.reset();
        _backend.reset();
        _network.reset();
        // Root objects that the engine keeps outlive a single test unless they are destroyed here,
        // and would carry their state into the next fixture.
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        // The limits are static, shared by the whole process. The hostile reply test lowers them,
        // and without this reset later tests would run with its small body limit.
        Engine::WebRequest::SetLimits({});
    }

    // Builds a new network and backend, and destroys the earlier ones first. A reference from an
    // earlier call dangles afterwards, and so does one to a catalog manager, which is dropped too
    // because it refers to the old backend. The two servers, _data and _provider stay, so recorded
    // requests and stored keys add up over several calls in one test.
    AwardsBackendController& Backend(AwardsServiceLinks links) {
        _catalogManager.reset();
        _backend.reset();
        _network = MakeNetwork();
        // The language is passed as a function that reads _languageCode at the time of the call,
        // so a test can change the code while the backend lives.
        _backend = std::make_unique<AwardsBackendController>(
            *_network, _localization, [this] { return _languageCode; }, _data, _app, _ab, std::move(links));
        return *_backend;
    }
    // Points the profile links at one server and the catalog links at the other. The bases are
    // passed in two forms, Url("") and Url("/"), and the routes expect the same exact paths for
    // both.
    AwardsBackendController& Backend() {
        return Backend(AwardsServiceLinks::FromBases(_profile.Url(""), _catalog.Url("/")));
    }
    // A catalog manager over a new backend, as a start builds them.
    AwardsMetaManager& CatalogManager() {
        // Called a second time in one test, this acts as a restart: the manager is new, while the
        // saved catalog and the stored tag come from the same _data and _provider.
        Backend();
        _catalogManager = std::make_unique<AwardsMetaManager>(*_backend, _data, _provider);
        return *_catalogManager;
    }

    // Retries at once, no deadline (frames are stepped as fast as the
    // machine allows while a real socket works), and _stallSeconds.
    std::unique_ptr<Net::CNetwork> MakeNetwork() const {
        // The options are read when the network is built, so a test that wants a stall limit sets
        // _stallSeconds before it calls Backend, CatalogManager or Manager.
        Net::CNetworkOptions options;
        options.HasInternet = [] { return true; };
        // Five waits allow five repeats after the first try, which is the 6 requests that
        // ServerErrorsBlockTheirServiceForTheRun counts for a lasting 503.
        options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
        options.DeadlineSeconds = 0;
        options.StallSeconds = _stallSeconds;
        return std::make_unique<Net::CNetwork>(7, options);
    }

    // Drives the game loop until the condition holds. The condition is tested before the first
    // step, so one that already holds costs no frame. It gives false after 30 seconds of real
    // time, and callers wrap it in ASSERT_TRUE so that a hang ends the test instead of the run.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // Each pass adds 1/60 s of game time however little real time went by. While a socket
            // works, game time can run far ahead of the wall clock, which is why limits counted in
            // frame time are off unless a test asks for them.
            _host.Step(1.0f / 60.0f);
            // Gives the loopback servers' threads a chance to run between frames.
            std::this_thread::yield();
        }
        return true;
    }
    // Waits until the network has nothing running and nothing waiting. Posts that the backend
    // still holds back for their turn aren't in these two numbers, so a test that expects several
    // posts first waits for their outcome and then settles.
    bool Settle() {
        return StepUntil(
            [this] { return _network->RequestsInProcessNow() == 0 && _network->WaitingCount() == 0; });
    }
    // Counts what the network holds at this moment, without stepping a frame. Read right after a
    // call, it tells whether that call handed a request over at once.
    std::size_t Queued() const {
        return static_cast<std::size_t>(_network->RequestsInProcessNow()) + _network->WaitingCount();
    }

    // Gives the matching requests in the order the server lists them. The result is empty when
    // none matched, so callers that take [0] or back() first wait until the request must have
    // arrived.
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

    // The raw file rather than a decoded catalog, so a test can show that a refused reply left the
    // saved bytes exactly as they were.
    std::vector<std::uint8_t> SavedCatalogBytes() const {
        return Tests::ReadFileBytes(_data.GetPath("Catalog"));
    }

    // Declared first and therefore destroyed last: the members below, which run on the engine, are
    // gone before their host.
    Engine::Gamehost _host;
    Tests::TempDirectory _folder;
    // Catches analytics events, which is how tests see errors that the module reports instead of
    // returning.
    Fakes::ScopedRecordingAnalytics _analytics;
    // Takes its place from _folder, so it has to be declared after it; _data in turn needs
    // _provider and _json built before it. Reordering these members would pass unbuilt objects to
    // constructors.
    Fakes::FakeFolderDataProvider _provider{_folder / "prefs"};
    Json::LibraryJsonProvider _json;
    AwardsDataManager _data{_provider, _json};
    Fakes::FakeLocalizationController _localization;
    // What the backend takes as the current language. It is separate from _localization, so a
    // language change in a test has to set both.
    std::string _languageCode = "en";
    IdentifiedApp _app;
    TwoGroups _ab;
    FakeWebServices _profile;
    FakeWebServices _catalog;
    // These three are declared in the order they depend on one another, so plain member
    // destruction would also run from the manager to the network.
    std::unique_ptr<Net::CNetwork> _network;
    std::unique_ptr<AwardsBackendController> _backend;
    std::unique_ptr<AwardsMetaManager> _catalogManager;
    // Left empty for most tests; see MakeNetwork for when it is read.
    std::optional<float> _stallSeconds;
};

// Runs one read of the profile per stored mark, then sends one of each remaining kind of request,
// and compares what the two servers recorded.
TEST_F(AwardsServices, RequestsCarryTheirHeadersAndBodies) {
    _profile.Route("GET", ProfilePath, {Status(304)});
    _catalog.Route("POST", CatalogPath, {Status(304)});
    _catalog.Route("POST", MigratePath, {Status(200, Encoded(Models::AwardsMigrationResponseModel{}))});
    const std::string version = Engine::Application::version();
    struct Case {
        const char* name;
        std::optional<std::int64_t> storedMark;
        std::optional<std::string> from;
    };
    // The order of the cases matters: _data keeps the mark from one case to the next, so the case
    // without any mark has to come first. A mark of 0 counts as none and sends no "x-vane-from",
    // while 1700000000 is sent as decimal text.
    const Case cases[] = {{"first start", std::nullopt, std::nullopt},
                          {"a stored mark", 1700000000, "1700000000"},
                          {"a mark of 0", 0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storedMark) {
            _data.SetUserAwardsRequestTimestamp(*c.storedMark);
        }
        AwardsBackendController& backend = Backend();
        bool notModified = false;
        backend.GetUserAwards([](const auto&) { ADD_FAILURE(); }, [](const auto&) { ADD_FAILURE(); },
                              [&notModified] { notModified = true; });
        ASSERT_TRUE(StepUntil([&] { return notModified; }));
        // The server keeps the reads of the earlier cases too, so the newest one is the last.
        const Recorded get = Sent(_profile, "GET", ProfilePath).back();
        EXPECT_EQ(get.HasHeader("x-vane-from"), c.from.has_value());
        if (c.from) {
            EXPECT_EQ(get.Header("x-vane-from"), *c.from);
        }
    }

    AwardsBackendController& backend = Backend();
    int answers = 0;
    // The catalog route answers 304 here, and that still reaches the success callback. The two
    // catalog requests and the migration therefore bring the count of answers to 3.
    backend.GetAwardMetas(
        "tag-1", [&answers](const auto&) { ++answers; }, [](const auto&) { ADD_FAILURE(); });
    backend.GetAwardMetas(
        "", [&answers](const auto&) { ++answers; }, [](const auto&) { ADD_FAILURE(); });
    backend.Migrate(
        {"old-1"}, [&answers](const auto&) { ++answers; }, [] { ADD_FAILURE(); });
    // The post has no callback, so it doesn't show in the count of answers; the Settle further
    // down is what waits for it.
    backend.PostUserClaimedAwards({{3, 9, {}}}, {});
    _profile.Route("POST", ProfilePath, {EchoBody()});
    ASSERT_TRUE(StepUntil([&] { return answers == 3; }));
    ASSERT_TRUE(Settle());

    std::vector<Recorded> all = _profile.Requests();
    for (Recorded& r : _catalog.Requests()) {
        all.push_back(std::move(r));
    }
    // Three profile reads from the cases, one post, two catalog requests and one migration: 7
    // requests. An exact number also catches a request sent twice.
    ASSERT_EQ(all.size(), 3u + 1u + 2u + 1u);
    for (const Recorded& r : all) {
        SCOPED_TRACE(r.method + " " + r.path);
        EXPECT_EQ(r.Header("content-type"), "application/octet-stream");
        EXPECT_EQ(r.Header("x-vane-caid"), "caid-1");
        EXPECT_EQ(r.Header("x-vane-cuid"), "user-1");
        EXPECT_EQ(r.Header("user-agent"), "caid-1/" + version);
        // The comparison works in both directions: the catalog requests must carry the language,
        // and profile and migration requests must not.
        EXPECT_EQ(r.HasHeader("accept-language"), r.path == CatalogPath);
    }
    const std::vector<Recorded> catalogs = Sent(_catalog, "POST", CatalogPath);
    // The exact size is asserted first because the lines below index both entries.
    ASSERT_EQ(catalogs.size(), 2u);
    // The two run at once and may arrive in either order.
    const bool firstTagged = catalogs[0].HasHeader("if-none-match");
    // With the tagged request at index 0 this reads entry 0 here and entry 1 on the next line;
    // with it at index 1 the two swap. The untagged one was asked with an empty tag, which sends
    // no header at all rather than an empty one.
    EXPECT_EQ(catalogs[firstTagged ? 0 : 1].Header("if-none-match"), "tag-1");
    EXPECT_FALSE(catalogs[firstTagged ? 1 : 0].HasHeader("if-none-match"));
    EXPECT_EQ(catalogs[0].Header("accept-language"), "en");
    const auto request = Decoded<Models::AwardsCatalogRequestModel>(catalogs[0].body);
    // The groups travel in the body, in the order the test platform gives them.
    EXPECT_EQ(std::vector<std::string>(request.ab.begin(), request.ab.end()),
              (std::vector<std::string>{"g1", "g2"}));
    const auto migrate =
        Decoded<Models::AwardsMigrationRequestModel>(Sent(_catalog, "POST", MigratePath)[0].body);
    ASSERT_EQ(migrate.legacy_awards_ids.size(), 1u);
    EXPECT_EQ(migrate.legacy_awards_ids[0], "old-1");
    const auto posted = Decoded<Models::UserClaimedAwardsModel>(Sent(_profile, "POST", ProfilePath)[0].body);
    ASSERT_EQ(posted.awards.size(), 1u);
    // The claim {3, 9, {}} arrives as id 3 and time 9: the fields are passed through unchanged.
    EXPECT_EQ(posted.awards[0].id, 3u);
    EXPECT_EQ(posted.awards[0].obtained_at, 9u);
}

// Takes three replies from one route in turn: not modified, an empty 200 and a real list. The time
// mark has to stay at 1700000000 through the first two, because moving it without having read the
// awards would make the next read ask from too late a time.
TEST_F(AwardsServices, UserAwardsRepliesAndTheTimeMark) {
    Models::UserAwardsResponseModel held;
    held.awards = {{5, "liveops", 100, {}}};
    held.timestamp = 1700000500;
    _data.SetUserAwardsRequestTimestamp(1700000000);
    // Replies are used in order, one per request. The empty 200 isn't retried: a second attempt
    // would have taken the third reply and succeeded.
    _profile.Route("GET", ProfilePath, {Status(304), Status(200), Status(200, Encoded(held))});
    AwardsBackendController& backend = Backend();

    bool notModified = false;
    backend.GetUserAwards([](const auto&) { ADD_FAILURE(); }, [](const auto&) { ADD_FAILURE(); },
                          [&notModified] { notModified = true; });
    ASSERT_TRUE(StepUntil([&] { return notModified; }));
    EXPECT_EQ(_data.GetUserAwardsRequestTimestamp(), 1700000000);

    std::optional<CNetworkRequestFailedResult> failed;
    backend.GetUserAwards([](const auto&) { ADD_FAILURE(); },
                          [&failed](const auto& result) { failed = result; }, [] { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return failed.has_value(); }));
    // A body that can't be read is reported with reason Undefined, code -1 and the placeholder
    // address, not with the 200 that the server sent.
    EXPECT_EQ(failed->Reason, CNetworkRequestFailedReason::Undefined);
    EXPECT_EQ(failed->ResponseCode, -1);
    EXPECT_EQ(failed->Url, "not_set");
    EXPECT_EQ(_data.GetUserAwardsRequestTimestamp(), 1700000000);

    std::vector<Models::UserAwardsResponseAwardModel> awards;
    backend.GetUserAwards([&awards](const auto& got) { awards = got; }, [](const auto&) { ADD_FAILURE(); },
                          [] { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return !awards.empty(); }));
    EXPECT_EQ(awards[0].id, 5u);
    // The new mark is the timestamp in the service's reply, not the time of any award in it (100)
    // nor the local clock.
    EXPECT_EQ(_data.GetUserAwardsRequestTimestamp(), 1700000500);
    // The unreadable reply in the middle didn't block the service: the block is for server errors.
    EXPECT_TRUE(backend.RequestsIsAllowedToUp());
}

// A lasting server error is retried by the network queue and then remembered by the backend. Later
// requests to that service fail without traffic, with the remembered code, while the other service
// stays open until it fails itself.
TEST_F(AwardsServices, ServerErrorsBlockTheirServiceForTheRun) {
    _profile.Route("GET", ProfilePath, {Status(503)});
    _catalog.Route("POST", CatalogPath, {Status(500)});
    AwardsBackendController& backend = Backend();

    std::optional<CNetworkRequestFailedResult> failed;
    // The callbacks that aren't needed are left empty, which the backend has to accept.
    backend.GetUserAwards({}, [&failed](const auto& result) { failed = result; }, {});
    ASSERT_TRUE(StepUntil([&] { return failed.has_value(); }));
    // One routed reply answered six requests, so a route goes on repeating its last reply.
    EXPECT_EQ(_profile.RequestCount(ProfilePath), 6u) << "the queue's attempts";
    EXPECT_FALSE(backend.RequestsIsAllowedToUp());
    EXPECT_EQ(backend.ErrorCodeToUp(), 503);
    failed.reset();
    // No frame is stepped between this call and the check below, so the failure must come from
    // inside the call. The backend builds that result itself, with the code 503 it kept and the
    // placeholder address.
    backend.GetUserAwards({}, [&failed](const auto& result) { failed = result; }, {});
    ASSERT_TRUE(failed.has_value()) << "at once";
    EXPECT_EQ(failed->Reason, CNetworkRequestFailedReason::ResponseCode);
    EXPECT_EQ(failed->ResponseCode, 503);
    EXPECT_EQ(failed->Url, "not_set");
    // A dropped post doesn't call back either; the callback fails the test if it runs.
    backend.PostUserClaimedAwards({{1, 1, {}}}, [](const auto&) { ADD_FAILURE(); });
    EXPECT_EQ(Queued(), 0u) << "a post to a blocked service is dropped";
    EXPECT_TRUE(backend.RequestsIsAllowedToAwards());

    failed.reset();
    backend.GetAwardMetas(
        "", [](const auto&) { ADD_FAILURE(); }, [&failed](const auto& result) { failed = result; });
    ASSERT_TRUE(StepUntil([&] { return failed.has_value(); }));
    EXPECT_EQ(backend.ErrorCodeToAwards(), 500);
    // Taken after the retries have ended, so that the comparison at the end shows that neither the
    // second catalog request nor the migration reached the server.
    const std::size_t sent = _catalog.Requests().size();
    failed.reset();
    backend.GetAwardMetas(
        "", [](const auto&) { ADD_FAILURE(); }, [&failed](const auto& result) { failed = result; });
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->Reason, CNetworkRequestFailedReason::ResponseCode);
    EXPECT_EQ(failed->ResponseCode, 500);
    EXPECT_EQ(failed->Url, "not_set");
    bool migrateFailed = false;
    backend.Migrate(
        {"x"}, [](const auto&) { ADD_FAILURE(); }, [&migrateFailed] { migrateFailed = true; });
    // The migration runs on the catalog's service, so the catalog's 500 blocks it as well. Its
    // failure callback takes no argument and carries no code.
    EXPECT_TRUE(migrateFailed);
    EXPECT_EQ(_catalog.Requests().size(), sent);
}

// Three posts are handed over in one go. The backend passes on one and keeps the others, sending
// the next when the one before has ended, whether it succeeded or failed.
TEST_F(AwardsServices, PostsGoOneAtATimeInOrderAndAFailureDoesNotStopTheNext) {
    // The first post gets the 400 and the later ones are echoed. A total of three posts at the end
    // shows that the 400 wasn't retried.
    _profile.Route("POST", ProfilePath, {Status(400), EchoBody()});
    AwardsBackendController& backend = Backend();
    std::vector<std::uint32_t> confirmed;
    for (std::uint32_t id = 1; id <= 3; ++id) {
        backend.PostUserClaimedAwards({{id, id, {}}}, [&confirmed](const auto& echoed) {
            for (const auto& award : echoed) {
                confirmed.push_back(award.id);
            }
        });
        // The count stays at 1 after the second and third call as well, since the waiting posts
        // are held in the backend and not in the network.
        EXPECT_EQ(Queued(), 1u) << "one post at a time";
    }
    ASSERT_TRUE(StepUntil([&] { return confirmed.size() == 2; }));
    ASSERT_TRUE(Settle());
    // Id 1 is missing because a refused post doesn't call its callback; 2 before 3 shows that the
    // order was kept.
    EXPECT_EQ(confirmed, (std::vector<std::uint32_t>{2, 3}));
    const std::vector<Recorded> posts = Sent(_profile, "POST", ProfilePath);
    ASSERT_EQ(posts.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Decoded<Models::UserClaimedAwardsModel>(posts[i].body).awards[0].id, i + 1);
    }
    EXPECT_TRUE(backend.RequestsIsAllowedToUp()) << "a post's outcome blocks nothing";
}

// UserAwardsManager filters by the sync flag and turns the models into the service's claim
// records: the award id, the received time as obtained_at, and the additional parameters of a
// trophy.
TEST_F(AwardsServices, OnlyAwardsThatNeedSyncArePostedWithTheirParameters) {
    _profile.Route("POST", ProfilePath, {EchoBody()});
    AwardsBackendController& backend = Backend();
    UserAwardsManager posts(backend);
    auto cup = std::make_shared<DataModels::AwardChallengeModel>();
    cup->SetAwardId(10);
    cup->SetReceivedTimestamp(500);
    cup->SetIsSyncRequired(true);
    // This model never has its sync flag set, so it stands for an award the service already knows.
    auto synced = std::make_shared<DataModels::AwardEventModel>();
    synced->SetAwardId(11);
    auto trophy = std::make_shared<DataModels::AwardEventModel>();
    trophy->SetAwardId(12);
    trophy->SetIsSyncRequired(true);
    // Parameter 1 with the value 4 has to come back out of the decoded post below.
    trophy->AdditionalParams.Add(1, 4);

    posts.OnUserClaimedAward(synced, {});
    // When nothing is left after filtering, no post is made at all, rather than one with an empty
    // list.
    posts.OnUserClaimedAwards({synced}, {});
    EXPECT_EQ(Queued(), 0u);
    bool echoed = false;
    posts.OnUserClaimedAwards({cup, synced, trophy}, [&echoed](const auto&) { echoed = true; });
    ASSERT_TRUE(StepUntil([&] { return echoed; }));
    const auto body = Decoded<Models::UserClaimedAwardsModel>(Sent(_profile, "POST", ProfilePath)[0].body);
    // Two of the three awards are posted and they keep their order in the list: 10, then 12.
    ASSERT_EQ(body.awards.size(), 2u);
    EXPECT_EQ(body.awards[0].id, 10u);
    EXPECT_EQ(body.awards[0].obtained_at, 500u);
    EXPECT_TRUE(body.awards[0].additional_params.Empty());
    EXPECT_EQ(body.awards[1].id, 12u);
    EXPECT_EQ(body.awards[1].additional_params.At(1), 4u);
}

// A list the serialiser can't write must not occupy the single post slot. If it did, the next post
// would wait for a reply that can't come.
TEST_F(AwardsServices, APostTooLargeToWriteIsReportedAndDroppedAndTheNextGoes) {
    _profile.Route("POST", ProfilePath, {EchoBody()});
    AwardsBackendController& backend = Backend();
    AwardsBackendController::ClaimedAwards tooMany(65536, Models::UserClaimedAwardModel{1, 1, {}});
    backend.PostUserClaimedAwards(std::move(tooMany), [](const auto&) { ADD_FAILURE(); });
    // Read without stepping a frame: the serialising, and with it the report, happens inside the
    // call.
    const auto reports = _analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "UserClaimedAwards");
    EXPECT_EQ(reports[0].Param("reason"), "serialize_error");
    bool echoed = false;
    backend.PostUserClaimedAwards({{2, 2, {}}}, [&echoed](const auto&) { echoed = true; });
    ASSERT_TRUE(StepUntil([&] { return echoed; }));
    // One request in total, so the failed post never reached the server and the count belongs to
    // the second one.
    EXPECT_EQ(_profile.RequestCount(ProfilePath), 1u);
}

// While a catalog request runs, language changes raise nothing. When the reply is in, the current
// code is compared once with the code the request was sent with, and OnNeedUpdateCatalog fires if
// they differ.
TEST_F(AwardsServices, LanguageChangesDuringACatalogRequestGiveOneCheckAfterIt) {
    struct Case {
        const char* name;
        std::vector<std::string> changes;
        int raised;
    };
    // First row: sent with "en", then "fr" and "de"; "de" differs from "en", so two changes give
    // one event. Second row: "fr" and back to "en", equal to what was sent, so there is no event.
    const Case cases[] = {{"another code", {"fr", "de"}, 1}, {"back to the sent code", {"fr", "en"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves both languages at "de", so they are set back before the new
        // backend is built.
        _languageCode = "en";
        _localization.SetLanguage("en");
        Reply held = Status(304);
        // Silent makes the server keep the reply until Release, which holds the request open while
        // the language changes.
        held.mode = Mode::Silent;
        _catalog.Route("POST", CatalogPath, {held});
        AwardsBackendController& backend = Backend();
        int raised = 0;
        auto need = backend.OnNeedUpdateCatalog().Subscribe([&raised] { ++raised; });
        bool answered = false;
        backend.GetAwardMetas(
            "", [&answered](const auto&) { answered = true; }, [](const auto&) { ADD_FAILURE(); });
        for (const std::string& code : c.changes) {
            // The code is set before the localisation is told, so whatever SetLanguage sets off
            // already reads the new one.
            _languageCode = code;
            _localization.SetLanguage(code);
        }
        EXPECT_EQ(raised, 0) << "nothing while the request runs";
        // Waits until the request has really arrived and is held, so that Release has a reply to
        // let go.
        ASSERT_TRUE(StepUntil([&] { return _catalog.HeldNow() == 1; }));
        _catalog.Release();
        ASSERT_TRUE(StepUntil([&] { return answered; }));
        // Checked with no further frame after the answer, so the comparison has to be done by the
        // end of the frame that delivers the reply.
        EXPECT_EQ(raised, c.raised);
    }
}

// With empty bases the backend has nowhere to send to. Requests end at once with a local failure,
// posts vanish quietly, and neither service counts as blocked, because no server has refused
// anything.
TEST_F(AwardsServices, WithoutLinksNothingIsSentAndEveryRequestFailsAtOnce) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one has to be put back before that
    // vector goes. It is swapped only around the construction and Init, with no assertion between
    // that could leave the test early.
    Log::Sink previous =
        Log::SetSink([&lines](Log::LogType, const std::string& line) { lines.push_back(line); });
    AwardsBackendController& backend = Backend(AwardsServiceLinks::FromBases("", ""));
    backend.Init();
    Log::SetSink(std::move(previous));
    // Comparing the whole vector shows that the notice is logged once, not once per service.
    EXPECT_EQ(lines, (std::vector<std::string>{"awards: no server link, offline"}));
    std::vector<CNetworkRequestFailedResult> failures;
    backend.GetUserAwards({}, [&failures](const auto& result) { failures.push_back(result); }, {});
    backend.GetAwardMetas("", {}, [&failures](const auto& result) { failures.push_back(result); });
    bool migrateFailed = false;
    backend.Migrate({"x"}, {}, [&migrateFailed] { migrateFailed = true; });
    backend.PostUserClaimedAwards({{1, 1, {}}}, {});
    // Two failures from the two reads; the migration reports through its own flag and the post
    // reports nothing.
    ASSERT_EQ(failures.size(), 2u);
    for (const CNetworkRequestFailedResult& failure : failures) {
        EXPECT_EQ(failure.Reason, CNetworkRequestFailedReason::Undefined);
        EXPECT_EQ(failure.ResponseCode, -1);
        EXPECT_EQ(failure.Url, "not_set");
    }
    EXPECT_TRUE(migrateFailed);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(backend.RequestsIsAllowedToAwards());
    EXPECT_TRUE(backend.RequestsIsAllowedToUp());
}

// The catalog.

TEST_F(AwardsServices, ASavedTagIsSentAndA304KeepsCatalogAndTag) {
    // The catalog file and its tag are written before the manager exists, because it loads them
    // when it is built.
    const std::string saved = Encoded(Catalog({CatalogEntry(5)}));
    _data.SetSavedCatalogFile(std::vector<std::uint8_t>(saved.begin(), saved.end()));
    _provider.SetValue(AwardsDataManager::CatalogEtagKey, std::string("tag-1"));
    _catalog.Route("POST", CatalogPath, {Status(304)});
    AwardsMetaManager& catalog = CatalogManager();
    ASSERT_NE(catalog.ProvideMeta(5), nullptr) << "the saved catalog is loaded at once";
    // Collects each outcome, so that the number of finished updates can be waited for and their
    // results compared in order.
    std::vector<bool> outcomes;
    auto updates = catalog.OnUpdated().Subscribe([&outcomes](bool ok) { outcomes.push_back(ok); });
    catalog.Initialize();
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
    catalog.UpdateAwardsCatalog();
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    // A 304 counts as a successful update, although nothing was replaced.
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    for (const Recorded& r : Sent(_catalog, "POST", CatalogPath)) {
        EXPECT_EQ(r.Header("if-none-match"), "tag-1");
    }
    EXPECT_NE(catalog.ProvideMeta(5), nullptr);
    EXPECT_EQ(_provider.GetValue<std::string>(AwardsDataManager::CatalogEtagKey, std::string()), "tag-1");
    // Compared byte for byte with what was stored at the start.
    EXPECT_EQ(SavedCatalogBytes(), std::vector<std::uint8_t>(saved.begin(), saved.end()));
}

// The tag always has to belong to the catalog in use. When a new catalog comes without one, the
// old tag must go from memory and from storage; sending "tag-old" again could bring a 304 for a
// catalog that is no longer held.
TEST_F(AwardsServices, A200WithoutATagLeavesNoneForTheRunAndNoneAfterARestart) {
    const std::string older = Encoded(Catalog({CatalogEntry(5)}));
    _data.SetSavedCatalogFile(std::vector<std::uint8_t>(older.begin(), older.end()));
    _provider.SetValue(AwardsDataManager::CatalogEtagKey, std::string("tag-old"));
    const std::string newer = Encoded(Catalog({CatalogEntry(6)}));
    // The first update gets the new catalog and the later ones get 304, so the later requests
    // serve only to show which headers they carry.
    _catalog.Route("POST", CatalogPath, {Status(200, newer), Status(304)});
    {
        // The inner block ends the subscription before CatalogManager is called again and destroys
        // the manager it belongs to.
        AwardsMetaManager& catalog = CatalogManager();
        std::vector<bool> outcomes;
        auto updates = catalog.OnUpdated().Subscribe([&outcomes](bool ok) { outcomes.push_back(ok); });
        catalog.UpdateAwardsCatalog();
        ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
        EXPECT_TRUE(outcomes[0]);
        // A new catalog replaces the old one and isn't merged into it: award 5 is gone as soon as
        // the catalog with award 6 is in.
        EXPECT_EQ(catalog.ProvideMeta(5), nullptr);
        EXPECT_NE(catalog.ProvideMeta(6), nullptr);
        catalog.UpdateAwardsCatalog();
        ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    }
    AwardsMetaManager& restarted = CatalogManager();
    EXPECT_NE(restarted.ProvideMeta(6), nullptr) << "the newer catalog was saved";
    bool done = false;
    auto updates = restarted.OnUpdated().Subscribe([&done](bool) { done = true; });
    restarted.UpdateAwardsCatalog();
    ASSERT_TRUE(StepUntil([&] { return done; }));
    const std::vector<Recorded> sent = Sent(_catalog, "POST", CatalogPath);
    // Two requests from the first run and one after the restart, in the order they were sent.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].Header("if-none-match"), "tag-old");
    EXPECT_FALSE(sent[1].HasHeader("if-none-match")) << "later in the same run";
    EXPECT_FALSE(sent[2].HasHeader("if-none-match")) << "after a restart";
}

// Covers how a reply becomes the lookup table: of two entries with the same id the first stays, an
// entry with id 0 isn't indexed, and the reply's tag header goes into the stored key.
TEST_F(AwardsServices, ATaggedReplyIsIndexedFirstEntryFirstAndItsTagStored) {
    auto first = CatalogEntry(5, "awards/first");
    auto second = CatalogEntry(5, "awards/second");
    _catalog.Route(
        "POST", CatalogPath,
        {Status(200, Encoded(Catalog({first, second, CatalogEntry(0)})), {{"x-vane-etag", "tag-2"}})});
    AwardsMetaManager& catalog = CatalogManager();
    // Before any catalog is loaded the list of content hosts is empty, so the value found further
    // down comes from the reply.
    EXPECT_TRUE(catalog.ProvideCdns().empty());
    std::optional<bool> outcome;
    auto updates = catalog.OnUpdated().Subscribe([&outcome](bool ok) { outcome = ok; });
    catalog.Initialize();
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    // Asserted before the next line dereferences the result.
    ASSERT_NE(catalog.ProvideResponseAwardModel(5), nullptr);
    EXPECT_EQ(catalog.ProvideResponseAwardModel(5)->res, "awards/first");
    EXPECT_EQ(catalog.ProvideResponseAwardModel(0), nullptr);
    EXPECT_EQ(catalog.ProvideCdns(), (std::vector<std::string>{"http://cdn.invalid"}));
    EXPECT_EQ(_provider.GetValue<std::string>(AwardsDataManager::CatalogEtagKey, std::string()), "tag-2");
}

// The second call finds a request running and reports false from inside the call. The running one
// isn't disturbed and reports true later, so the outcomes are {false, true} for a single request.
TEST_F(AwardsServices, AnUpdateAskedWhileOneRunsIsRefusedAtOnce) {
    Reply held = Status(200, Encoded(Catalog({CatalogEntry(5)})));
    held.mode = Mode::Silent;
    _catalog.Route("POST", CatalogPath, {held});
    AwardsMetaManager& catalog = CatalogManager();
    std::vector<bool> outcomes;
    auto updates = catalog.OnUpdated().Subscribe([&outcomes](bool ok) { outcomes.push_back(ok); });
    catalog.UpdateAwardsCatalog();
    catalog.UpdateAwardsCatalog();
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    ASSERT_TRUE(StepUntil([&] { return _catalog.HeldNow() == 1; }));
    _catalog.Release();
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    EXPECT_TRUE(outcomes[1]);
    EXPECT_EQ(_catalog.RequestCount(CatalogPath), 1u);
}

// Nothing is loaded at first, so the lookup has to fetch the catalog and answer afterwards. The
// awards come back in the order asked for, 1 then 3, although the catalog lists 3 before 1. Id 2
// is simply left out and doesn't count as a failure.
TEST_F(AwardsServices, AnAsyncLookupFetchesMissingIdsAndLeavesOutTheUnknown) {
    _catalog.Route("POST", CatalogPath, {Status(200, Encoded(Catalog({CatalogEntry(3), CatalogEntry(1)})))});
    AwardsMetaManager& catalog = CatalogManager();
    std::optional<std::vector<std::uint32_t>> found;
    catalog.ProvideMetas(
        {1, 2, 3},
        [&found](const std::vector<AwardsMetaManager::Entry>& entries) {
            // Makes the optional non-empty even when there are no entries, so an empty answer
            // would be told apart from no answer.
            found.emplace();
            for (const auto& entry : entries) {
                found->push_back(entry.meta.award_id);
            }
        },
        [] { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return found.has_value(); }));
    EXPECT_EQ(*found, (std::vector<std::uint32_t>{1, 3}));

    // A token that is cancelled beforehand silences both callbacks, for id 1, which is loaded, and
    // for id 2, which isn't.
    Core::Tasks::CancellationTokenSource cancelled;
    cancelled.Cancel();
    catalog.ProvideMeta(
        1, [](const auto&) { ADD_FAILURE(); }, [] { ADD_FAILURE(); }, cancelled.Token());
    catalog.ProvideMeta(
        2, [](const auto&) { ADD_FAILURE(); }, [] { ADD_FAILURE(); }, cancelled.Token());
    ASSERT_TRUE(Settle());
    // After the queue is idle the manager must not be left in its updating state, since it would
    // then refuse later updates.
    EXPECT_FALSE(catalog.IsUpdating());
}

// Sends the same bad reply to the catalog, the profile and the migration requests. Each has to
// fail through its own callback, while the catalog in memory, the file on disk and both services'
// open state remain as they were.
TEST_F(AwardsServices, HostileRepliesLeaveThePreviousCatalogCurrentAndOnDisk) {
    const std::string previous = Encoded(Catalog({CatalogEntry(5)}));
    const std::vector<std::uint8_t> previousBytes(previous.begin(), previous.end());
    // A valid catalog with awards 6 and 7, from which the bad replies are cut or altered. Finding
    // award 6 afterwards would mean that part of a refused reply was taken over.
    const std::string whole = Encoded(Catalog({CatalogEntry(6), CatalogEntry(7)}));
    struct Case {
        const char* name;
        Reply reply;
        Engine::WebRequestLimits limits;
        // A stall limit of frame time, so a held reply costs no wall clock.
        std::optional<float> stall;
    };
    // Here the connection closes half-way through the body. The next reply, halfBody, is a
    // complete transfer whose content ends too early, so one tests the transport and the other the
    // parser.
    Reply cut = Status(200, whole);
    cut.mode = Mode::BytesThenClose;
    cut.bytes = whole.size() / 2;
    Reply halfBody = Status(200, whole.substr(0, whole.size() / 2));
    Reply gzipped = Status(200, whole);
    gzipped.gzipBody = true;
    Engine::WebRequestLimits small;
    // Half the size of the catalog, so a reply that is otherwise valid goes over the limit.
    small.maxBodyBytes = whole.size() / 2;
    Reply held = Status(200, whole);
    held.mode = Mode::Silent;
    // The last case sets 1.0 s of frame time, which 60 steps of 1/60 s use up; the reply is held
    // on the server meanwhile.
    const Case cases[] = {
        {"garbage", Status(200, "not a container at all"), {}, {}},
        {"cut at half by the server", cut, {}, {}},
        {"half a body", halfBody, {}, {}},
        {"gzip-encoded", gzipped, {}, {}},
        {"over the size limit", Status(200, whole), small, {}},
        {"held past a lowered stall limit", held, {}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved again for each case, so that a damaged file in one case wouldn't make the
        // following ones fail too.
        _data.SetSavedCatalogFile(previousBytes);
        // Limits and stall time have to be in place before CatalogManager builds the network and
        // the requests start.
        Engine::WebRequest::SetLimits(c.limits);
        _stallSeconds = c.stall;
        _catalog.Route("POST", CatalogPath, {c.reply});
        _profile.Route("GET", ProfilePath, {c.reply});
        _catalog.Route("POST", MigratePath, {c.reply});
        AwardsMetaManager& catalog = CatalogManager();
        std::optional<bool> outcome;
        auto updates = catalog.OnUpdated().Subscribe([&outcome](bool ok) { outcome = ok; });
        catalog.UpdateAwardsCatalog();
        std::optional<CNetworkRequestFailedResult> profileFailed;
        bool migrateFailed = false;
        // _backend is the one CatalogManager has just built, so the three requests run on the same
        // network.
        _backend->GetUserAwards([](const auto&) { ADD_FAILURE(); },
                                [&profileFailed](const auto& result) { profileFailed = result; },
                                [] { ADD_FAILURE(); });
        _backend->Migrate(
            {"x"}, [](const auto&) { ADD_FAILURE(); }, [&migrateFailed] { migrateFailed = true; });
        ASSERT_TRUE(
            StepUntil([&] { return outcome.has_value() && profileFailed.has_value() && migrateFailed; }));
        EXPECT_FALSE(*outcome);
        EXPECT_NE(catalog.ProvideMeta(5), nullptr);
        EXPECT_EQ(catalog.ProvideMeta(6), nullptr);
        EXPECT_EQ(SavedCatalogBytes(), previousBytes);
        // Bad content, a broken connection and a stall don't block a service; otherwise one
        // damaged reply would stop the awards for the whole run.
        EXPECT_TRUE(_backend->RequestsIsAllowedToAwards());
        EXPECT_TRUE(_backend->RequestsIsAllowedToUp());
        // Lets go of replies still held in the silent case, on both servers, before the next case
        // changes the routes.
        _catalog.Release();
        _profile.Release();
        ASSERT_TRUE(Settle());
    }
}

TEST_F(AwardsServices, AMigrateReplyIsHandedOnAsItCame) {
    // Checking its length against the sent ids is the migrator's.
    Models::AwardsMigrationResponseModel reply;
    // One id is sent and three rows come back. The backend hands on all three and doesn't trim the
    // reply.
    reply.awards = {{1, "a"}, {2, "b"}, {3, "c"}};
    _catalog.Route("POST", MigratePath, {Status(200, Encoded(reply))});
    AwardsBackendController& backend = Backend();
    std::optional<Models::AwardsMigrationResponseModel> got;
    backend.Migrate(
        {"a"}, [&got](const auto& answer) { got = answer; }, [] { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->awards.size(), 3u);
}

// The manager, over a catalog it is handed and a loopback profile service
// that confirms every post.

Models::AwardsCatalogResponseAwardModel SetEntry(std::uint32_t id, std::uint32_t setId, std::int16_t weight) {
    // An entry that belongs to a set. Set id 0 means no set: such an award competes with no other
    // and is listed after the sets.
    auto entry = CatalogEntry(id);
    entry.meta.set_id = setId;
    entry.meta.weight = weight;
    return entry;
}

class AwardsManagerTest : public AwardsServices {
protected:
    // Starts a manager over the fixture's storage. Called again in the same test it acts as the
    // next run of the game: it loads what the previous manager saved. The catalog base is empty,
    // so the catalog comes solely from the Catalog helper, and the posts are confirmed by echo.
    AwardsManager& Manager(AwardsManagerSettings settings = {}) {
        _profile.Route("POST", ProfilePath, {EchoBody()});
        _network = MakeNetwork();
        _manager = std::make_unique<AwardsManager>();
        _manager->Init({_provider, _json, _app, *_network, _localization, [this] { return _languageCode; },
                        _ab, AwardsServiceLinks::FromBases(_profile.Url(""), ""), _noContent,
                        *Corvane::Utils::RoutineManager::Instance()},
                       settings);
        // Assigning drops the subscription to an earlier manager. _countChanges itself isn't
        // reset, so tests compare it with a value taken beforehand.
        _counted = _manager->AwardsCountChanged().Subscribe([this] { ++_countChanges; });
        return *_manager;
    }
    // Hides the free function of the same name, hence the qualified call inside. It needs a
    // manager to be running and puts the catalog in place without any request.
    void Catalog(std::vector<Models::AwardsCatalogResponseAwardModel> entries) {
        _manager->MetaManager().ApplyAwardsCatalog(Awards::Catalog(std::move(entries)));
    }
    // An offline manager over a localisation and a request queue of the test's own.
    AwardsManager& ManagerOver(Localization::ILocalizationController& localization, Net::CNetwork& network) {
        // With no links the manager sends nothing to the awards services. It keeps references to
        // the caller's localisation and network, so a test that passes locals has to reset
        // _manager before they go out of scope. _counted isn't attached here.
        _manager = std::make_unique<AwardsManager>();
        _manager->Init({_provider,
                        _json,
                        _app,
                        network,
                        localization,
                        {},
                        _ab,
                        AwardsServiceLinks{},
                        _noContent,
                        *Corvane::Utils::RoutineManager::Instance()},
                       {});
        return *_manager;
    }
    // Counts reads as well as posts, since both use this path. Tests that rely on it clear the
    // user id first, which keeps the profile read from being sent.
    std::size_t Posts() const { return _profile.RequestCount(ProfilePath); }
    // Looks at whether the file exists, not at its content. A test calls ForgetSave first, so that
    // a file found afterwards must come from a save made since then.
    bool Saved() const { return std::filesystem::exists(_manager->DataManager().GetPath("ModuleData")); }
    // Removing a file that isn't there is no error, so this can be called whether or not something
    // was saved.
    void ForgetSave() { std::filesystem::remove(_manager->DataManager().GetPath("ModuleData")); }
    // Searches the manager's current data, so after a restart it finds the reloaded cup and not
    // the earlier object. It gives null for an id that isn't held.
    std::shared_ptr<DataModels::AwardChallengeModel> Cup(std::uint32_t id) const {
        for (const auto& cup : _manager->DataManager().Data().ChallengeModels) {
            if (cup->AwardId() == id) {
                return cup;
            }
        }
        return nullptr;
    }
    // Runs before the base destructor, so the manager ends while the network, the storage and the
    // localisation still exist. The subscription is dropped before the manager it came from.
    ~AwardsManagerTest() override {
        _counted.Reset();
        _manager.reset();
    }

    // A provider without pictures; a sprite request fails at once with it. It is declared before
    // _manager, which refers to it.
    NoAwardsContent _noContent;
    std::unique_ptr<AwardsManager> _manager;
    int _countChanges = 0;
    Base::Subscription _counted;
};

// A cup claimed at time 100 without parameters. Its sync argument decides whether the claim is
// posted to the service.
ClaimAwardModel CupClaim(std::uint32_t id, bool sync) {
    return {id, AwardType::Challenge, sync, 100, false, std::nullopt};
}
// A trophy received at time 100, with its sync flag off. It passes a parameter map even when that
// is empty, unlike a cup, which passes none.
ClaimAwardModel TrophyClaim(std::uint32_t id, std::vector<std::pair<std::uint16_t, std::uint32_t>> params) {
    DataModels::AdditionalParamsMap map;
    for (const auto& [key, value] : params) {
        map.Add(key, value);
    }
    return {id, AwardType::Event, false, 100, false, map};
}

// Follows the claims through their three switches: an award is added if it isn't held yet, saved
// if the call asks for it, and posted if the claim has its sync flag.
TEST_F(AwardsManagerTest, ClaimsAddSaveAndPostAsAsked) {
    _app.SetCuid(""); // the sync waits
    AwardsManager& manager = Manager();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(manager.DataActualized());
    Catalog({CatalogEntry(1), CatalogEntry(2), CatalogEntry(3)});
    // Drops whatever the start may have saved, so that the checks below see this test's own saves.
    ForgetSave();
    EXPECT_FALSE(manager.ClaimAwards({}, true));
    EXPECT_FALSE(Saved()) << "an empty claim saves nothing";

    EXPECT_TRUE(manager.ClaimAwards({CupClaim(1, false)}, false));
    EXPECT_FALSE(Saved()) << "saved only when asked";
    EXPECT_EQ(Queued(), 0u) << "posted only with its sync flag";
    // The result is false although sync and saving were both asked for: a cup that is already held
    // isn't claimed again.
    EXPECT_FALSE(manager.ClaimAwards({CupClaim(1, true)}, true)) << "the cup exists";
    EXPECT_TRUE(manager.ClaimAwards({CupClaim(2, true)}, true));
    EXPECT_TRUE(Saved());
    ASSERT_TRUE(Settle());
    // Cup 2 is the one claim that was both new and marked for sync, and with the user id empty no
    // profile read adds to the count.
    EXPECT_EQ(Posts(), 1u);
    EXPECT_FALSE(Cup(2)->IsSyncRequired()) << "the confirmed post clears the flag";
    // Four claims were made and two of them added a cup, yet one change of the count was reported.
    EXPECT_EQ(_countChanges, 1);
}

// Each value triple is the award id, the current and the required number. A cup is done when
// current reaches required; whether its badge shows depends on the player having had it unfinished
// before.
TEST_F(AwardsManagerTest, CupValuesFollowTheTable) {
    AwardsManager& manager = Manager();
    Catalog({CatalogEntry(1), CatalogEntry(2), CatalogEntry(3)});
    manager.ClaimAwards({CupClaim(1, false), CupClaim(2, false), CupClaim(3, false)}, true);

    manager.SetChallengeAwardValues({1, 4, 31});
    ForgetSave();
    const int before = _countChanges;
    // Setting 4/31 on a cup that already stands at 4/31 is not skipped: it saves and reports like
    // a real change.
    manager.SetChallengeAwardValues({1, 4, 31});
    EXPECT_EQ(_countChanges, before + 1) << "its own values still report";
    EXPECT_TRUE(Saved());

    // Cup 2 goes from 0/0 straight to 31/31, so it is accepted, already watched, and marked to be
    // posted.
    manager.SetChallengeAwardValues({2, 31, 31});
    EXPECT_EQ(Cup(2)->State(), AwardState::Accepted);
    EXPECT_TRUE(Cup(2)->IsWatched()) << "claimed at 0/0, so never seen unfinished";
    EXPECT_TRUE(Cup(2)->IsSyncRequired());
    // An attempt to go back from 31 to 10 leaves the done cup unchanged.
    manager.SetChallengeAwardValues({2, 10, 31});
    EXPECT_EQ(Cup(2)->CurrentValue, 31) << "a done cup keeps its values";

    // The list form skips ids that aren't held, such as 9 here. Cup 3 first stands at 30/31 and is
    // then completed, so unlike cup 2 it remains unwatched.
    manager.SetChallengeAwardsValues({{3, 30, 31}, {9, 1, 1}});
    manager.SetChallengeAwardsValues({{3, 31, 31}});
    EXPECT_EQ(Cup(3)->State(), AwardState::Accepted);
    EXPECT_FALSE(Cup(3)->IsWatched());
    ASSERT_TRUE(Settle());
    // Cup 1 is unfinished at 4/31 and cup 2 is already watched, which leaves cup 3 for the badge.
    EXPECT_EQ(manager.GetUnwatchedCountByTab(AwardsTabType::Challenges), 1);
}

// A second claim of a held trophy replaces its parameters only when it brings more of them. Two
// replace one; the third claim has one against two and is ignored, even though its value 200 is
// higher than 100.
TEST_F(AwardsManagerTest, ATrophyTakesOnlyLongerParameters) {
    AwardsManager& manager = Manager();
    manager.ClaimAward(TrophyClaim(7, {{1, 100}}));
    manager.ClaimAward(TrophyClaim(7, {{1, 100}, {2, 3}}));
    manager.ClaimAward(TrophyClaim(7, {{1, 200}}));
    const auto& trophies = manager.DataManager().Data().EventModels;
    // Three claims of award 7 leave one trophy, updated in place.
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0]->AdditionalParams.Count(), 2u);
    EXPECT_EQ(trophies[0]->AdditionalParams.At(1), 100u);
    EXPECT_EQ(trophies[0]->AdditionalParams.At(2), 3u);
}

// Awards of one set are steps of the same thing, so the list and the badges take the one with the
// greatest weight. Four trophies are held: 11 and 12 share set 4, 13 has no set and 14 isn't in
// the catalog, so two are shown.
TEST_F(AwardsManagerTest, OfOneSetOnlyTheHeaviestIsShownAndCounted) {
    struct Case {
        const char* name;
        std::int16_t first;
        std::int16_t second;
        std::uint32_t shown;
    };
    // With weights 5 and 5 the second isn't heavier, so 11 stays; with 5 and 7 award 12 takes its
    // place.
    const Case cases[] = {{"equal weights keep the first", 5, 5, 11}, {"a heavier second wins", 5, 7, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case would otherwise load the trophies that the first one saved.
        if (_manager) {
            _manager->DataManager().DeleteAll();
        }
        AwardsManager& manager = Manager();
        Catalog({SetEntry(11, 4, c.first), SetEntry(12, 4, c.second), SetEntry(13, 0, 0)});
        // Award 13 is claimed before the two of the set and still comes after them in the list.
        manager.ClaimAward(TrophyClaim(13, {}));
        manager.ClaimAward(TrophyClaim(11, {}));
        manager.ClaimAward(TrophyClaim(12, {}));
        manager.ClaimAward(TrophyClaim(14, {})); // not in the catalog
        const auto shown = manager.GetEventsAwards();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0]->AwardId(), c.shown);
        EXPECT_EQ(shown[1]->AwardId(), 13u) << "awards of no set follow the sets";
        EXPECT_EQ(manager.GetUnwatchedCountByTab(AwardsTabType::Events), 2);
        EXPECT_EQ(manager.GetTotalUnwatched(), 2);
        manager.SetTabWatched(AwardsTabType::Events);
        EXPECT_EQ(manager.GetTotalUnwatched(), 0);
        // The total is also kept in the saved data, and has to follow when the tab is marked as
        // watched.
        EXPECT_EQ(manager.DataManager().Data().TotalUnwatched, 0);
    }
}

// With the badges turned off, the unwatched trophy 7 is counted neither in its tab nor in the
// total, and the total in the saved data stays 0 as well.
TEST_F(AwardsManagerTest, BadgesOffCountNothing) {
    AwardsManagerSettings settings;
    settings.ShowNewAwardsBadges = false;
    AwardsManager& manager = Manager(settings);
    Catalog({CatalogEntry(7)});
    manager.ClaimAward(TrophyClaim(7, {}));
    EXPECT_EQ(manager.GetUnwatchedCountByTab(AwardsTabType::Events), 0);
    EXPECT_EQ(manager.GetTotalUnwatched(), 0);
    EXPECT_EQ(manager.DataManager().Data().TotalUnwatched, 0);
}

// Gathers the small lookups: number parameters of the catalog, texts with their fallbacks, the
// failure event of a picture, and the tabs that follow from the options.
TEST_F(AwardsManagerTest, TextsAndParametersOfTheCatalog) {
    AwardsManager& manager = Manager();
    auto march = CatalogEntry(1);
    march.meta.uiParams.Add("dc_month", "3");
    // A value that isn't a number gives -1, as does an award without a catalog entry, so -1 stands
    // for "no month or year" to the caller.
    march.meta.uiParams.Add("dc_year", "x");
    Catalog({march});
    EXPECT_EQ(manager.GetMonthParam(1), 3);
    EXPECT_EQ(manager.GetYearParam(1), -1);
    EXPECT_EQ(manager.GetMonthParam(2), -1);
    // A tab without a text shows its key. The same call gives the text as soon as it is set, so
    // the first result isn't kept.
    EXPECT_EQ(manager.GetLocalizedTab(AwardsTabType::Events), "awards_tab_events");
    _localization.SetText("awards_tab_events", "Events");
    EXPECT_EQ(manager.GetLocalizedTab(AwardsTabType::Events), "Events");
    _localization.SetText("awards_date_mask", "{0}.{1}.{2}");
    // The mask's places are day, month and year in that order.
    EXPECT_EQ(manager.GetNewDateLocalized(1, 1, 1445), "1.1.1445");
    std::vector<std::pair<AwardType, std::uint32_t>> failed;
    auto fails = manager.AwardLoadFail().Subscribe(
        [&failed](AwardType type, std::uint32_t id) { failed.emplace_back(type, id); });
    manager.ClaimAward(TrophyClaim(1, {}));
    bool called = false;
    // The provider here has no content, so the request fails within the call. The caller still
    // gets its callback, with the award and a null sprite, and the failure event names the type
    // and the id.
    manager.GetAwardSpriteAsync(
        manager.DataManager().Data().EventModels[0], AwardResourceType::Thumbnail,
        [&called](const auto& award, const auto& sprite) { called = award && !sprite; });
    EXPECT_TRUE(called) << "no sprite after a failure";
    EXPECT_EQ(failed, (std::vector<std::pair<AwardType, std::uint32_t>>{{AwardType::Event, 1}}));
    manager.SetOptions(ActiveOptions::Challenges | ActiveOptions::Events);
    // Each option that is set gives one tab.
    EXPECT_EQ(manager.GetAllTabs(),
              (std::vector<AwardsTabType>{AwardsTabType::Challenges, AwardsTabType::Events}));
}

// Without a user id the profile can't be asked for. The manager looks again about once a second of
// game time and starts the sync when an id is there.
TEST_F(AwardsManagerTest, TheSyncWaitsForTheUserIdInSecondSteps) {
    _profile.Route("GET", ProfilePath, {Status(304)});
    _app.SetCuid("");
    Manager();
    // 120 frames of 1/60 s are two seconds, long enough for more than one look at the id.
    for (int frame = 0; frame < 120; ++frame) {
        _host.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(_profile.RequestCount(ProfilePath), 0u);
    _app.SetCuid("user-2");
    // 0.5 s and 0.6 s together pass the one-second wait, so the next look happens within these two
    // steps.
    _host.Step(0.5f);
    _host.Step(0.6f);
    ASSERT_TRUE(StepUntil([&] { return _profile.RequestCount(ProfilePath) == 1; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(_profile, "GET", ProfilePath)[0].Header("x-vane-cuid"), "user-2");
}

// Spans two runs. The first, offline from the sync's view, saves cup 1 at 12/30 and cup 2 with a
// pending sync. The second reads the service's list, merges it with the saved awards and posts
// what is still pending.
TEST_F(AwardsManagerTest, TheSyncMergesTheServicesAwardsAndPostsWhatIsPending) {
    _app.SetCuid(""); // the first run's sync waits
    AwardsManager& first = Manager();
    first.ClaimAwards({CupClaim(1, false), CupClaim(2, false)}, true);
    first.SetChallengeAwardValues({1, 12, 30});
    // Set by hand and saved explicitly, so that the next run finds an award whose post never went
    // through.
    Cup(2)->SetIsSyncRequired(true);
    first.DataManager().Save();
    ASSERT_TRUE(Settle());

    Models::UserAwardsResponseModel listed;
    DataModels::AdditionalParamsMap crown;
    crown.Add(1, 100);
    // Cup 1 is held locally but unfinished; award 9 isn't held at all. The two rows therefore take
    // different ways through the merge.
    listed.awards = {{1, "dc", 50, {}}, {9, "liveops", 777, crown}};
    listed.timestamp = 1700000001;
    _profile.Route("GET", ProfilePath, {Status(200, Encoded(listed))});
    // Counted with the method, because the second run also sends a read to the same path.
    const std::size_t postsBefore = Sent(_profile, "POST", ProfilePath).size();
    _app.SetCuid("user-1");
    Manager();
    ASSERT_TRUE(StepUntil([&] { return Sent(_profile, "POST", ProfilePath).size() == postsBefore + 1; }));
    ASSERT_TRUE(Settle());

    // The service lists cup 1, so it becomes done whatever its local progress was: 12/30 gives way
    // to 1/1, and it is marked as watched so that no badge appears.
    EXPECT_EQ(Cup(1)->State(), AwardState::Accepted);
    EXPECT_EQ(Cup(1)->CurrentValue, 1);
    EXPECT_EQ(Cup(1)->RequiredValue, 1);
    EXPECT_TRUE(Cup(1)->IsWatched());
    const auto& trophies = _manager->DataManager().Data().EventModels;
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0]->AwardId(), 9u);
    EXPECT_EQ(trophies[0]->State(), AwardState::Accepted);
    EXPECT_TRUE(trophies[0]->IsWatched());
    // Award 9 comes from the service, so it needs no post; its time 777 and its parameter are
    // taken from the reply.
    EXPECT_FALSE(trophies[0]->IsSyncRequired());
    EXPECT_EQ(trophies[0]->ReceivedTimestamp(), 777u);
    EXPECT_EQ(trophies[0]->AdditionalParams.At(1), 100u);
    // The post holds the local awards pending after the merge, the cup it won included; the
    // service's trophy is not posted back.
    const auto posted =
        Decoded<Models::UserClaimedAwardsModel>(Sent(_profile, "POST", ProfilePath).back().body);
    ASSERT_EQ(posted.awards.size(), 2u);
    EXPECT_EQ(posted.awards[0].id, 1u);
    EXPECT_EQ(posted.awards[1].id, 2u);
    EXPECT_FALSE(Cup(1)->IsSyncRequired()) << "confirmed";
    // The mark of this reply is stored, so the next read can ask from there.
    EXPECT_EQ(_manager->DataManager().GetUserAwardsRequestTimestamp(), 1700000001);
}

// A list with no awards in it is still a valid answer: the merge has nothing to do, but the
// pending cup 3 has to be posted all the same.
TEST_F(AwardsManagerTest, AnEmptyListPostsThePendingLocalAwards) {
    _app.SetCuid(""); // the first run's sync waits
    AwardsManager& first = Manager();
    first.ClaimAwards({CupClaim(3, false)}, true);
    Cup(3)->SetIsSyncRequired(true);
    first.DataManager().Save();
    ASSERT_TRUE(Settle());
    _profile.Route("GET", ProfilePath, {Status(200, Encoded(Models::UserAwardsResponseModel{}))});
    const std::size_t postsBefore = Sent(_profile, "POST", ProfilePath).size();
    _app.SetCuid("user-1");
    Manager();
    // Waits for the flag and not for the request, since the flag is cleared when the confirmation
    // has been handled.
    ASSERT_TRUE(StepUntil([&] { return !Cup(3)->IsSyncRequired(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(_profile, "POST", ProfilePath).size(), postsBefore + 1);
}

// Pictures, over a content provider the test answers when it likes.

class ScriptedContent final : public IAwardsContentProvider {
public:
    // Nothing is answered here. The request is kept with its callbacks, and the test calls
    // OnSuccess or OnFailed itself, so it decides when and how often an answer arrives.
    void RequestContent(CVCS::ContentRequest request) override { Requests.push_back(std::move(request)); }
    // Recorded so that a test can see whether stored content was thrown away after it proved
    // unusable.
    void InvalidateContent(const std::string& path) override { Invalidated.push_back(path); }
    std::vector<CVCS::ContentRequest> Requests;
    std::vector<std::string> Invalidated;
};

// An asset source in memory, which lets a test build a bundle with no asset, one or several
// without a package file.
class MemoryAssets final : public Engine::IAssetSource {
public:
    explicit MemoryAssets(std::map<std::string, std::vector<std::uint8_t>> assets)
        : _assets(std::move(assets)) {}
    // An unknown name gives an empty optional, which is different from an asset that has no bytes.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const override {
        const auto found = _assets.find(name);
        return found == _assets.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<std::string> List() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : _assets) {
            names.push_back(name);
        }
        return names;
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> _assets;
};

// A valid picture as small as possible. The content host test reads a texture width of 1 from it.
std::vector<std::uint8_t> OnePixelPng() {
    return Base::Base64::Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
}
// The bundle takes over the source, and the source holds its own copy of the assets.
std::shared_ptr<Engine::AssetBundle> Bundle(std::map<std::string, std::vector<std::uint8_t>> assets) {
    return Engine::AssetBundle::FromSource("bundle", std::make_unique<MemoryAssets>(std::move(assets)));
}

class AwardImagesTest : public AwardsServices {
protected:
    // No links are given, so the catalog can't be fetched and stays as applied here. The three
    // entries serve different tests: 1 has a checksum of its own, 2 has a path that climbs out of
    // its folder, and 3 is for caching.
    AwardImagesTest() {
        _catalogManager =
            std::make_unique<AwardsMetaManager>(Backend(AwardsServiceLinks{}), _data, _provider);
        _catalogManager->ApplyAwardsCatalog(Awards::Catalog(
            {CatalogEntry(1, "awards/one", 11), CatalogEntry(2, "../x"), CatalogEntry(3, "awards/three")}));
        _store = std::make_unique<AwardImages>(_content, *_catalogManager);
    }
    // The store refers to the catalog manager that the base class owns, so it goes before the base
    // destructor resets that.
    ~AwardImagesTest() override { _store.reset(); }
    ScriptedContent _content;
    std::unique_ptr<AwardImages> _store;
};

// Both requests come before the content does, so the second joins the first. One download makes
// one sprite, but each requester counts as a use, and each has to release it.
TEST_F(AwardImagesTest, RequestsBeforeArrivalShareOneDownloadAndOneSprite) {
    std::vector<std::shared_ptr<Engine::Sprite>> got;
    const auto keep = [&got](const std::shared_ptr<Engine::Sprite>& sprite) { got.push_back(sprite); };
    _store->ProvideSprite(1, AwardResourceType::Thumbnail, keep, [] { ADD_FAILURE(); });
    _store->ProvideSprite(1, AwardResourceType::Thumbnail, keep, [] { ADD_FAILURE(); });
    ASSERT_EQ(_content.Requests.size(), 1u);
    // The path is the entry's resource path followed by the name of the picture kind; checksum and
    // hosts come from the catalog.
    EXPECT_EQ(_content.Requests[0].ContentRelativePath, "awards/one/thumbnail");
    EXPECT_EQ(_content.Requests[0].Crc, 11u);
    EXPECT_EQ(_content.Requests[0].CdnCollection, (std::vector<std::string>{"http://cdn.invalid"}));
    _content.Requests[0].OnSuccess(Bundle({{"picture.png", OnePixelPng()}}));
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0], got[1]);
    // Two requesters give two uses. The first release brings the count to 1 and the sprite lives
    // on; the second brings it to 0 and destroys it.
    EXPECT_EQ(_store->UseCount(got[0]), 2);
    _store->ReleaseSprite(got[0]);
    EXPECT_FALSE(got[0]->IsDestroyed());
    _store->ReleaseSprite(got[1]);
    EXPECT_TRUE(got[0]->IsDestroyed()) << "freed with the last release";
    EXPECT_EQ(_store->UseCount(got[0]), 0);
}

// The release comes while the store is still delivering the sprite. The use has to be counted
// before the callback runs, and the store mustn't rely on the sprite afterwards.
TEST_F(AwardImagesTest, ARequesterThatReleasesInItsCallbackFreesTheSprite) {
    std::shared_ptr<Engine::Sprite> got;
    _store->ProvideSprite(1, AwardResourceType::Thumbnail,
                          [this, &got](const auto& sprite) {
                              got = sprite;
                              _store->ReleaseSprite(sprite);
                          },
                          {});
    _content.Requests[0].OnSuccess(Bundle({{"picture.png", OnePixelPng()}}));
    ASSERT_TRUE(got);
    // The shared pointer keeps the object readable, so IsDestroyed can be asked after the sprite
    // was freed.
    EXPECT_TRUE(got->IsDestroyed());
}

// Caching fetches content without claiming a use. A later request for the same picture joins that
// download, and the sprite then has one use, the requester's.
TEST_F(AwardImagesTest, CachingThenProvidingJoinsWithOneUseAndACacheOnlyArrivalMakesNoSprite) {
    _store->CacheSprite(1, AwardResourceType::Thumbnail);
    std::shared_ptr<Engine::Sprite> got;
    _store->ProvideSprite(1, AwardResourceType::Thumbnail, [&got](const auto& sprite) { got = sprite; }, {});
    ASSERT_EQ(_content.Requests.size(), 1u);
    _content.Requests[0].OnSuccess(Bundle({{"picture.png", OnePixelPng()}}));
    ASSERT_TRUE(got);
    EXPECT_EQ(_store->UseCount(got), 1);

    _store->CacheSprite(3, AwardResourceType::Thumbnail);
    ASSERT_EQ(_content.Requests.size(), 2u);
    auto bundle = Bundle({{"picture.png", OnePixelPng()}});
    _content.Requests[1].OnSuccess(bundle);
    // The request for award 3 was already settled by the first answer, so this one must change
    // nothing.
    _content.Requests[1].OnSuccess(bundle); // a second answer finds nothing waiting
    bool failed = false;
    // A new request goes out because an arrival with nobody waiting makes no sprite. It is still
    // unanswered at the end, so the failure callback hasn't run.
    _store->ProvideSprite(3, AwardResourceType::Thumbnail, {}, [&failed] { failed = true; });
    EXPECT_EQ(_content.Requests.size(), 3u) << "nothing was kept from the cache-only arrival";
    EXPECT_FALSE(failed);
}

// A picture's bundle must hold exactly one asset and that asset must decode. Either fault ends in
// one failure callback.
TEST_F(AwardImagesTest, BundlesThatAreNoSinglePictureFail) {
    struct Case {
        const char* name;
        std::map<std::string, std::vector<std::uint8_t>> assets;
        bool invalidated;
    };
    // Only bytes that don't decode cause the content to be invalidated; a wrong number of assets
    // doesn't.
    const Case cases[] = {
        {"two assets", {{"a.png", OnePixelPng()}, {"b.png", OnePixelPng()}}, false},
        {"no asset", {}, false},
        {"not a picture", {{"a.png", {1, 2, 3}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that index 0 is this case's request. That there is one each time shows that
        // an earlier failure doesn't keep the picture from being requested again.
        _content.Requests.clear();
        _content.Invalidated.clear();
        int failures = 0;
        _store->ProvideSprite(
            1, AwardResourceType::Fullscreen, [](const auto&) { ADD_FAILURE(); },
            [&failures] { ++failures; });
        ASSERT_EQ(_content.Requests.size(), 1u);
        _content.Requests[0].OnSuccess(Bundle(c.assets));
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(_content.Invalidated.size(), c.invalidated ? 1u : 0u);
    }
    _content.Requests.clear();
    int failures = 0;
    _store->ProvideSprite(1, AwardResourceType::Fullscreen, {}, [&failures] { ++failures; });
    _content.Requests[0].OnFailed();
    EXPECT_EQ(failures, 1) << "a failed download";
}

// Three ways to have nothing to request: a resource path that climbs upwards, an award missing
// from the catalog, and id 0. Each fails inside the call, before the provider is asked.
TEST_F(AwardImagesTest, AnUnsafeResourcePathOrAnUnknownAwardFailsAtOnceUnrequested) {
    int failures = 0;
    _store->ProvideSprite(2, AwardResourceType::Thumbnail, {}, [&failures] { ++failures; });
    _store->ProvideSprite(9, AwardResourceType::Thumbnail, {}, [&failures] { ++failures; });
    _store->ProvideSprite(0, AwardResourceType::Thumbnail, {}, [&failures] { ++failures; });
    // Caching has no callback, so the empty request list is the evidence that the path was refused
    // here too.
    _store->CacheSprite(2, AwardResourceType::Thumbnail);
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(_content.Requests.empty());
}

// Pictures through the real content provider, from a content host the
// catalog names: the package's CRC decides.
TEST_F(AwardsServices, PicturesFromTheContentHostNeedTheirCatalogCrc) {
    // The package is built with the real writer and served as it is. The client fetches it,
    // compares checksums, opens it and decodes the picture inside.
    CVR::CvrPackageWriter writer(false);
    writer.AddResource(CVR::HashValue::Hash("thumbnail"), OnePixelPng());
    const std::vector<std::uint8_t> package = writer.Build();
    // Taken over the whole package as served, since that is what the catalog's number describes.
    const std::uint32_t crc = DataManagement::CrcCalculator::GetCrc(package);
    FakeWebServices cdn;
    cdn.Route("/awards/one/thumbnail", {Status(200, std::string(package.begin(), package.end()))});
    cdn.Route("/awards/two/thumbnail", {Status(200, std::string(package.begin(), package.end()))});
    auto app = std::make_shared<IdentifiedApp>();
    // The content provider shares ownership of its network, so the fixture's unique pointer is
    // turned into a shared one.
    auto network = std::shared_ptr<Net::CNetwork>(MakeNetwork());
    CvcsAwardsContentProvider content(app, network);
    // Both awards lead to the same bytes. Award 2 states a checksum that is one higher, so nothing
    // but the checksum can explain its failure.
    auto catalog =
        Awards::Catalog({CatalogEntry(1, "awards/one", crc), CatalogEntry(2, "awards/two", crc + 1)});
    // Replaces the host that can't be resolved with the loopback one; it has to be done before the
    // catalog is applied.
    catalog.cdn = {cdn.Url("/")};
    AwardsMetaManager meta(Backend(AwardsServiceLinks{}), _data, _provider);
    meta.ApplyAwardsCatalog(catalog);
    AwardImages images(content, meta);

    std::shared_ptr<Engine::Sprite> sprite;
    bool failed = false;
    images.ProvideSprite(
        1, AwardResourceType::Thumbnail, [&sprite](const auto& s) { sprite = s; }, [] { ADD_FAILURE(); });
    images.ProvideSprite(
        2, AwardResourceType::Thumbnail, [](const auto&) { ADD_FAILURE(); }, [&failed] { failed = true; });
    ASSERT_TRUE(StepUntil([&] { return sprite && failed; }));
    EXPECT_EQ(sprite->texture()->width(), 1);
    EXPECT_EQ(images.UseCount(sprite), 1);
    // One request per picture, so the mismatch wasn't answered by downloading again.
    EXPECT_EQ(cdn.RequestCount("/awards/one/thumbnail"), 1u);
    EXPECT_EQ(cdn.RequestCount("/awards/two/thumbnail"), 1u);
    images.ReleaseSprite(sprite);
    EXPECT_TRUE(sprite->IsDestroyed());
    // Lets the local network finish before the locals are destroyed.
    ASSERT_TRUE(StepUntil([&] { return network->RequestsInProcessNow() == 0; }));
}

// The test's switch for the calendar: the language alone is set by the test, while this override
// asks for Hijri dates.
class HijriArabic final : public Fakes::FakeLocalizationController {
public:
    bool UseHijriCalendar() const override { return true; }
};

TEST(HijriCalendarTest, CivilIslamicDates) {
    struct Case {
        int year, month, day;
        // Listed as day, month, year, the reverse of the Gregorian columns: {1, 9, 1445} is day 1
        // of month 9 in 1445.
        Localization::HijriDate hijri;
    };
    const Case cases[] = {
        {622, 7, 19, {1, 1, 1}},     // the epoch of the civil calendar
        {2023, 7, 19, {1, 1, 1445}}, // 1 Muharram 1445
        {2024, 3, 11, {1, 9, 1445}}, // 1 Ramadan 1445
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(Localization::ToHijri(c.year, c.month, c.day), c.hijri);
    }
}

// One moment shown by two managers: in the Gregorian calendar as 19/7/2023 and in the Hijri
// calendar as the first day of 1445, the same pair of dates as in the table above.
TEST_F(AwardsManagerTest, AnArabicDateWithTheHijriCalendar) {
    AwardsManager& english = Manager();
    _localization.SetText("awards_date_mask", "{0}/{1}/{2}");
    EXPECT_EQ(english.GetCollectedDateTextLocalized(1689768000), "19/7/2023") << "12:00 UTC, 19 July 2023";
    // The manager refers to the network that is replaced below, so it has to be gone first.
    _manager.reset();
    HijriArabic arabic;
    arabic.SetLanguage("ar");
    arabic.SetText("awards_date_mask", "{0}/{1}/{2}");
    _network = MakeNetwork();
    // Day 1, month 1, year 1445, shaped with Hindu digits.
    EXPECT_EQ(ManagerOver(arabic, *_network).GetCollectedDateTextLocalized(1689768000), "١/١/١٤٤٥");
    // The localisation is a local of this test and the manager holds a reference to it, so the
    // manager ends before it does.
    _manager.reset();
}

// The screen's texts in English and in Arabic, where "fixed" texts are shaped.
TEST_F(AwardsManagerTest, TheScreensTextsAreFixedForArabicWhereTheyShouldBe) {
    // The same texts run through both languages. In English the expected fix changes nothing; in
    // Arabic it is ArabicSupport::Fix, so one set of expectations covers both.
    Fakes::FakeLocalizationController arabic;
    arabic.SetLanguage("ar");
    // These two flags have to match the ones the manager uses, or the Arabic expectations would
    // differ in shape.
    const auto fixed = [](const std::string& text) {
        return Localization::ArabicSupport::Fix(text, false, true);
    };
    const std::string progress = "التقدم {0}/{1}"; // "progress 3/10"
    const std::string march = "مارس";
    const std::string title = "كأس";
    struct Case {
        Fakes::FakeLocalizationController* localization;
        std::function<std::string(const std::string&)> fix;
    };
    const Case cases[] = {{&_localization, [](const std::string& t) { return t; }}, {&arabic, fixed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localization->GetActual());
        c.localization->SetText("awards_challenges_progress", progress);
        c.localization->SetText("month_full_03", march);
        c.localization->SetText("month_short_11", "Nov");
        c.localization->SetText("um_awards_dc_completed", title);
        // A trophy of the type "tournaments" takes its title from this text and not from its
        // catalog entry, whose title is set to "unused" to make a mix-up visible.
        c.localization->SetText("tournaments_award_key", title + " 1");
        c.localization->SetText("um_awards_toast_network_no_title", "no title");
        _network = MakeNetwork();
        AwardsManager& manager = ManagerOver(*c.localization, *_network);
        auto cup = CatalogEntry(1);
        cup.meta.localization.Add("title", title);
        auto tournament = CatalogEntry(2);
        tournament.meta.type = "tournaments";
        tournament.meta.localization.Add("title", "unused");
        Catalog({cup, CatalogEntry(3), tournament});
        // The four trophies keep this order, so they are indexed below as: an entry with a title,
        // a tournament, an entry without a title, and no entry.
        manager.ClaimAwards({TrophyClaim(1, {}), TrophyClaim(2, {}), TrophyClaim(3, {}), TrophyClaim(4, {})},
                            true);
        const auto& trophies = manager.DataManager().Data().EventModels;

        EXPECT_EQ(manager.ArabicFix(title), c.fix(title));
        EXPECT_EQ(manager.ArabicFix(""), "");
        // The numbers are filled in before the text is fixed. Shaping the mask first would be a
        // different string in Arabic.
        EXPECT_EQ(manager.GetProgressTextLocalized(3, 10), c.fix(Base::Format(progress, 3, 10)));
        DataModels::AwardChallengeModel held;
        held.CurrentValue = 3;
        held.RequiredValue = 10;
        EXPECT_EQ(manager.GetProgressTextLocalized(held), c.fix(Base::Format(progress, 3, 10)));
        EXPECT_EQ(manager.GetMonthLocalized(3, true, true), c.fix(march));
        // The third argument turns the fixing off, for callers that need the plain text; the
        // second chooses the full name or the short one.
        EXPECT_EQ(manager.GetMonthLocalized(3, true, false), march) << "unfixed when asked";
        EXPECT_EQ(manager.GetMonthLocalized(11, false, false), "Nov");
        EXPECT_EQ(manager.GetDcCompleted(), c.fix(title));
        EXPECT_EQ(manager.GetYearLocalized("2024"), c.fix("2024"));
        EXPECT_EQ(manager.GetLocalizedRetryTitle(true), c.fix("no title"));
        // This tab has no text here, so its key is shown, and even the key goes through the fix.
        EXPECT_EQ(manager.GetLocalizedTab(AwardsTabType::Challenges), c.fix("awards_tab_challenges"));
        EXPECT_EQ(manager.GetAwardLocalized(trophies[0]), c.fix(title)) << "the meta's title";
        EXPECT_EQ(manager.GetAwardLocalized(trophies[1]), c.fix(title + " 1")) << "a tournament's trophy";
        // With no title in the entry, no entry, or no award, the result is an empty text and not a
        // key.
        EXPECT_EQ(manager.GetAwardLocalized(trophies[2]), "") << "a meta without a title";
        EXPECT_EQ(manager.GetAwardLocalized(trophies[3]), "") << "no meta";
        EXPECT_EQ(manager.GetAwardLocalized(nullptr), "");
        // The next case uses another localisation and a new network, so this manager has to end
        // first.
        _manager.reset();
    }
}

// The toast's texts and type are chosen anew at each call from whether the network says it is
// reachable.
TEST_F(AwardsManagerTest, TheToastSaysBadNetworkWhileReachableAndNoNetworkOtherwise) {
    _localization.SetText("um_awards_toast_network_bad_title", "Bad");
    _localization.SetText("um_awards_toast_network_bad_desc", "Try again");
    _localization.SetText("um_awards_toast_network_no_title", "Offline");
    bool reachable = true;
    Net::CNetworkOptions options;
    // Captures the variable by reference, so changing it below changes the answer of the network
    // that already exists.
    options.HasInternet = [&reachable] { return reachable; };
    Net::CNetwork network(7, options);
    AwardsManager& manager = ManagerOver(_localization, network);
    const auto bad = manager.ConfigureToastTexts();
    EXPECT_EQ(bad.Title, "Bad");
    EXPECT_EQ(bad.Description, "Try again");
    EXPECT_EQ(bad.Type, Analytics::ToastType::error);
    reachable = false;
    const auto offline = manager.ConfigureToastTexts();
    EXPECT_EQ(offline.Title, "Offline");
    // Unlike a tab's name, a missing description isn't replaced by its key, which would otherwise
    // appear in the toast.
    EXPECT_EQ(offline.Description, "") << "a missing text is empty";
    EXPECT_EQ(offline.Type, Analytics::ToastType::offline);
    // The manager refers to the network declared in this test and has to go before it.
    _manager.reset();
}

// Trophies are grouped by the year they were received, newest year first and newest trophy first
// within a year. One without a catalog entry is left out of the groups and of the counts.
TEST_F(AwardsManagerTest, CollectedTrophiesByYearCountsByTypeAndTheRetryEvent) {
    AwardsManager& manager = Manager();
    auto tournament = CatalogEntry(4);
    tournament.meta.type = "tournaments";
    Catalog({CatalogEntry(1), CatalogEntry(2), CatalogEntry(3), tournament, CatalogEntry(6)});
    // 2023-07-19, 2024-01-02, 2023-12-31, 2024-05-05 (12:00 UTC); 5 has no meta.
    const std::pair<std::uint32_t, std::uint64_t> received[] = {
        {1, 1689768000}, {2, 1704196800}, {3, 1704024000}, {4, 1714910400}, {5, 1714910400}};
    for (const auto& [id, time] : received) {
        manager.ClaimAward({id, AwardType::Event, false, time, false, std::nullopt});
    }
    manager.ClaimAward(CupClaim(6, false)); // a cup, Locked
    const auto years = manager.GetCollectedEventAwardsByYears();
    std::vector<std::pair<std::int32_t, std::vector<std::uint32_t>>> seen;
    for (const auto& [year, trophies] : years) {
        seen.emplace_back(year, std::vector<std::uint32_t>{});
        for (const auto& trophy : trophies) {
            seen.back().second.push_back(trophy->AwardId());
        }
    }
    // In 2024 May comes before January, so 4 precedes 2; in 2023 31 December comes before July, so
    // 3 precedes 1. Trophy 5 shares its time with 4 but has no entry.
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::vector<std::uint32_t>>>{{2024, {4, 2}},
                                                                                      {2023, {3, 1}}}));

    // Trophies 1, 2 and 3. Cup 6 is of the same type but still locked, and the tournament is
    // counted under its own type.
    EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::liveops), 3);
    EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::tournaments), 1);
    EXPECT_EQ(manager.GetAwardsCountByType("dc"), 0);
    // Current and required both at 1 complete the cup, which raises the count from 3 to 4.
    manager.SetChallengeAwardValues({6, 1, 1});
    EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::liveops), 4) << "an accepted cup counts too";

    int retries = 0;
    auto retry = manager.OnShowChallengesAwardsRetry().Subscribe([&retries] { ++retries; });
    manager.ShowChallengesAwardsRetry();
    EXPECT_EQ(retries, 1);
}

// The cloud record carries awards between devices as maps from award id to received time. The
// export takes what is done, and the import adds what isn't held and posts it to the profile
// service.
TEST_F(AwardsManagerTest, CloudSyncExportsDoneAwardsAndImportsWhatIsMissing) {
    // Posts() counts reads too, so the profile read is held back for the whole test.
    _app.SetCuid(""); // no sync with the service
    AwardsManager& manager = Manager();
    Catalog({CatalogEntry(1), CatalogEntry(2), CatalogEntry(3), CatalogEntry(7)});
    manager.ClaimAwards({CupClaim(1, false), CupClaim(2, false), TrophyClaim(7, {})}, true);
    manager.SetChallengeAwardValues({1, 31, 31});
    // Cup 2 stands at 3/31 and must not be exported, since an importing device would take it as
    // done.
    manager.SetChallengeAwardValues({2, 3, 31});
    ASSERT_TRUE(Settle());
    const auto exported = manager.GetSyncData();
    ASSERT_TRUE(exported);
    const auto record =
        DataModels::AwardsDataModelsSerializer::TryDeserialize<DataModels::AwardsSyncData>(*exported);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->ChallengeAwardsDict.Count(), 1u) << "only the done cup";
    EXPECT_TRUE(record->ChallengeAwardsDict.ContainsKey(1));
    ASSERT_EQ(record->EventAwardsDict.Count(), 1u);
    // The value is the time at which the trophy was claimed, 100 in TrophyClaim.
    EXPECT_EQ(*record->EventAwardsDict.Find(7), 100u);

    // Another device's record: cup 3 and trophy 8 are new, trophy 7 is held.
    DataModels::AwardsSyncData other;
    other.ChallengeAwardsDict.Add(3, 500);
    // Trophy 7 is held with time 100; the foreign 900 must not overwrite it.
    other.EventAwardsDict.Add(7, 900);
    other.EventAwardsDict.Add(8, 600);
    const auto bytes = DataModels::AwardsDataModelsSerializer::Serialize(other);
    ForgetSave();
    const std::size_t postsBefore = Posts();
    const int countsBefore = _countChanges;
    EXPECT_TRUE(manager.SetSyncData(bytes));
    EXPECT_TRUE(Saved());
    // Two awards were added but the count is reported once, after the whole import.
    EXPECT_EQ(_countChanges, countsBefore + 1);
    const auto cup = Cup(3);
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->State(), AwardState::Accepted);
    // It was won on another device, so it comes in as already watched.
    EXPECT_TRUE(cup->IsWatched());
    const auto local = manager.DataManager().GetLocalAwardsAsDictionary();
    ASSERT_TRUE(local.ContainsKey(8));
    EXPECT_EQ((*local.Find(8))->ReceivedTimestamp(), 600u);
    EXPECT_EQ((*local.Find(7))->ReceivedTimestamp(), 100u) << "a held trophy keeps its own time";
    ASSERT_TRUE(StepUntil([&] { return Posts() == postsBefore + 1; }));
    ASSERT_TRUE(Settle());
    const auto posted =
        Decoded<Models::UserClaimedAwardsModel>(Sent(_profile, "POST", ProfilePath).back().body);
    std::vector<std::uint32_t> ids;
    for (const auto& award : posted.awards) {
        ids.push_back(award.id);
    }
    // Both new awards go out in one post. Trophy 7 isn't in it, because nothing about it changed.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{3, 8}));

    // Nothing new: true, nothing saved or posted.
    ForgetSave();
    // The same record a second time is accepted, but it contains nothing that is missing, so there
    // is no save.
    EXPECT_TRUE(manager.SetSyncData(bytes));
    EXPECT_FALSE(Saved());
    // A second recorder from here on, so that what it holds belongs to the two refused records.
    Fakes::ScopedRecordingAnalytics reports;
    EXPECT_FALSE(manager.SetSyncData({}));
    const std::string junk = "not a record";
    EXPECT_FALSE(manager.SetSyncData(std::vector<std::uint8_t>(junk.begin(), junk.end())));
    const auto events = reports->EventsNamed("game_handled_exception");
    ASSERT_FALSE(events.empty());
    // The last event belongs to the junk record, which was given last.
    EXPECT_EQ(events.back().Param("source"), "SetSyncData");
    EXPECT_EQ(events.back().Param("reason"), "parse_error");
}

// Old-style trophies, known by text ids, are added to the legacy record in two forms: a map of id
// to time, and a list of complete records. An id that is already there isn't added again.
TEST_F(AwardsManagerTest, LegacyTrophiesFromAnotherDeviceJoinTheLegacyRecordOnce) {
    _app.SetCuid("");
    AwardsManager& manager = Manager();
    // A precondition: the trophies arrive after this device's own migration has ended.
    ASSERT_TRUE(manager.Migrator().MigrationCompleted());
    Serialization::Dictionary<std::string, std::int64_t> received;
    manager.MigrateSyncEventAwardsData(received);
    EXPECT_TRUE(manager.DataManager().LegacyData().MedalsEvents.empty()) << "an empty input does nothing";
    received.Add("ev_a", 20240101120000);
    // An entry with an empty id is skipped, so this call adds "ev_a" alone.
    received.Add("", 20240101120000);
    manager.MigrateSyncEventAwardsData(received);
    DataModels::AwardEvent given;
    given.id = "ev_b";
    // Set on purpose: the stored copy below has it cleared, because a trophy that was migrated
    // elsewhere still has to be migrated here. The list holds the same record twice and yields one
    // entry.
    given.is_migrated = true;
    manager.MigrateSyncEventAwardsData(std::vector<DataModels::AwardEvent>{given, given});
    manager.MigrateSyncEventAwardsData(received); // held: nothing more
    ASSERT_TRUE(Settle());
    const auto& legacy = manager.DataManager().LegacyData();
    ASSERT_EQ(legacy.MedalsEvents.size(), 2u);
    EXPECT_EQ(legacy.MedalsEvents[0].id, "ev_a");
    EXPECT_EQ(legacy.MedalsEvents[0].state, AwardState::Accepted);
    EXPECT_EQ(legacy.MedalsEvents[0].award_type, AwardType::Event);
    // The time is taken over as the number it came as, without conversion.
    EXPECT_EQ(legacy.MedalsEvents[0].received_timestamp, 20240101120000);
    EXPECT_TRUE(legacy.MedalsEvents[0].is_watched);
    EXPECT_EQ(legacy.MedalsEvents[1].id, "ev_b");
    EXPECT_TRUE(legacy.MedalsEvents[1].is_watched);
    EXPECT_FALSE(legacy.MedalsEvents[1].is_migrated);
    EXPECT_TRUE(_provider.HasEntry(AwardsDataManager::LegacyDataKey)) << "the legacy record was stored";
}

// Reads the settings file that goes with the game, then texts with faults. A fault costs the key
// or the file its values but never the start: defaults take their place.
TEST(AwardsManagerSettingsTest, TheShippedFileAndTextsThatAreNoSettings) {
    Fakes::ScopedRecordingAnalytics analytics;
    const auto shipped = AwardsManagerSettings::Read(std::filesystem::path(TALLYRUN_ASSETS) /
                                                     "settings/AwardsManagerSettings.json");
    EXPECT_EQ(shipped.Options, ActiveOptions::Events);
    EXPECT_TRUE(shipped.EnabledSwipes && shipped.ShowProgressOnZero && shipped.ShowNewAwardsBadges);
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());

    // One good key and one of the wrong kind: the flag is read as false and the options keep their
    // default, so keys are judged one by one.
    const auto partial =
        AwardsManagerSettings::FromJsonText(R"({"showNewAwardsBadges": false, "options": "x"})");
    EXPECT_FALSE(partial.ShowNewAwardsBadges);
    EXPECT_EQ(partial.Options, ActiveOptions::Events) << "a key of the wrong kind keeps its default";
    // Text that isn't JSON, JSON that isn't an object, and no text at all. Each gives the defaults
    // and one report.
    for (const char* text : {"not json", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        // The recorder is shared by the three texts, so it is emptied to let the size of 1 hold
        // for each.
        analytics->Clear();
        const auto read = AwardsManagerSettings::FromJsonText(text);
        EXPECT_EQ(read.Options, ActiveOptions::Events);
        EXPECT_TRUE(read.ShowNewAwardsBadges);
        const auto reports = analytics->EventsNamed("game_handled_exception");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Param("source"), "AwardsManagerSettings");
    }
}

// A medal type carries its kind in the low 16 bits. The crown is found by that part, and the first
// crown in the list with that number is taken.
TEST(AwardsManagerSettingsTest, CrownsByTheLow16BitsOfTheMedalTypeFirstMatchFirst) {
    const auto shipped = AwardsManagerSettings::Read(std::filesystem::path(TALLYRUN_ASSETS) /
                                                     "settings/AwardsManagerSettings.json");
    // The shipped file has to define a crown for each of these four kinds, or a player with that
    // medal would see none.
    for (const MedalSubType type :
         {MedalSubType::Gold, MedalSubType::Silver, MedalSubType::Bronze, MedalSubType::White}) {
        EXPECT_TRUE(shipped.CrownAwards.TryGetSettingsByMedalType(static_cast<std::uint32_t>(type)))
            << static_cast<int>(type);
    }

    const auto read = AwardsManagerSettings::FromJsonText(R"({"crowns": [
        {"crownType": 200, "crownSprite": "crown_silver", "rankColor": "#FF0000"},
        {"crownType": 200, "crownSprite": "second", "rankColor": "#00FF00"},
        {"crownType": 300, "rankColor": "not a colour"},
        {"crownType": 7},
        {"crownType": "Gold"},
        "not a crown",
        {"crownType": 400}]})");
    // Of seven entries three stay: both with 200 and the one with 400. The bad colour, the unknown
    // number 7, the type given as text and the plain string each lose their own entry and nothing
    // else.
    ASSERT_EQ(read.CrownAwards.Crowns.size(), 3u) << "a bad colour or type leaves its crown out";
    // 0x10000 sets a bit above the low 16. Masking it off leaves 200, so the lookup still finds
    // the silver crown.
    const auto silver = read.CrownAwards.TryGetSettingsByMedalType(0x10000u | 200u);
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->CrownSprite, "crown_silver");
    EXPECT_EQ(silver->RankColor.r, 1.0f);
    // The first of the two crowns with 200 is red and the second green; green at 0 confirms that
    // the first was taken.
    EXPECT_EQ(silver->RankColor.g, 0.0f);
    const auto white = read.CrownAwards.TryGetSettingsByMedalType(400);
    ASSERT_TRUE(white);
    EXPECT_EQ(white->RankColor.g, 1.0f) << "the default colour";
    // Its crown was dropped because of the colour, so the lookup finds nothing rather than a crown
    // in the default colour.
    EXPECT_FALSE(read.CrownAwards.TryGetSettingsByMedalType(300));
    EXPECT_FALSE(read.CrownAwards.TryGetSettingsByMedalType(0));
}

// A module that asks for an award's picture before the manager started gets
// the not-initialised error naming the manager, not a read through null.
TEST(AwardsManagerBeforeInit, ItsImagesAreRefusedWithTheNotInitialisedError) {
    // Built without Init, so the object that serves pictures doesn't exist yet.
    AwardsManager manager;
    try {
        manager.Images().CacheSprite(7, AwardResourceType::Thumbnail);
        // Reached only if nothing was thrown, in which case the test has to fail by itself.
        ADD_FAILURE() << "no error";
    } catch (const Core::CNotInitializedException& error) {
        // The message has to name the manager, so that whoever reads the log knows which part was
        // used too early.
        EXPECT_NE(std::string(error.what()).find("AwardsManager"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Corvane::Awards
