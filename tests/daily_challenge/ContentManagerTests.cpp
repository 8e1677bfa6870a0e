// The content manager on loopback: the month range, the cache decisions of
// a catalogue completion, pack downloads over several hosts, shipped packs
// and the error popups.
#include "DailyChallengeTestSupport.h"
#include "NetworkTestSupport.h"
#include "core/data/CrcCalculator.h"
#include "core/data/GZipUtils.h"
#include "daily_challenge/backend/DailyChallengeBackendApi.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/web/WebRequest.h"
#include "fakes/FakeWebServices.h"
#include "fakes/LoopbackFixture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using DataManagement::CrcCalculator::GetCrc;
using DateTimeExtensions::ToUnixTimestamp;
using Reply = Tests::FakeWebServices::Reply;

// The reply's mode and byte count keep their defaults. Tests that need a held or cut reply set
// them on the returned value before routing it.
Reply Answer(int status, std::string body = {}, Headers headers = {}) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

// Content entries and the cache tables are keyed by this stamp of the month's first day, so tests
// must build it the same way to find an entry.
std::uint32_t Month(int year, int month) {
    return ToUnixTimestamp(Date(year, month, 1));
}

// One module's content side on its own data folder and queue.
class ContentWorld {
public:
    // Data is initialized here, before a test can reach the manager, which is built only on the
    // first call of Manager().
    explicit ContentWorld(const Core::DateTime& now, std::vector<std::string> hosts = {})
        : _fixture(now), _hosts(std::move(hosts)) {
        _data.Initialize();
    }
    // The manager goes first because it works through the api and the queue, then the queue
    // itself. Kept root objects are destroyed last, while the host that lists them is still alive,
    // as one test may build several worlds in a row.
    ~ContentWorld() {
        _manager.reset();
        _network.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    // Builds the manager on the first call and returns the same one afterwards. `local` therefore
    // counts only on that first call: a test with shipped packs must pass it before Update(),
    // which calls Manager() without arguments.
    DailyChallengeResourceManager&
    Manager(std::optional<DailyChallengeLocalContentSettings> local = std::nullopt) {
        if (!_manager) {
            _manager =
                std::make_unique<DailyChallengeResourceManager>(DailyChallengeResourceManager::Services{
                    Settings(), _data, _cache, _api, _server.Url("/"), "2.4.0", std::move(local),
                    _fixture._folder.Dir / "assets", [this] { return Internet; }, nullptr});
            // The subscriptions are made before the manager is handed out, so events raised by the
            // very first StartUpdate are recorded too. They are held in members because they must
            // last as long as the test listens.
            _errors = _manager->DownloadError().Subscribe(
                [this](PopupReason reason, const std::shared_ptr<Core::IFallbackData>&) {
                    Errors.push_back(reason);
                });
            _downloads =
                _manager->CvrDownloaded().Subscribe([this](const DailyChallengeBackendFileModel& f, bool ok) {
                    Downloads.emplace_back(f.FileId, ok);
                });
            _updated = _manager->ContentUpdated().Subscribe([this] { ++Updated; });
        }
        return *_manager;
    }
    DailyChallengeSettings& Settings() { return _fixture._settings; }
    DailyChallengeDataController& Data() { return _data; }
    DailyChallengeCacheManager& Cache() { return _cache; }
    Tests::FakeWebServices& Server() { return _server; }
    Fakes::RecordingAnalytics& Analytics() { return *_fixture._analytics.operator->(); }
    DailyChallengeDataProvider& Files() { return _fixture._provider; }
    fs::path Assets() const { return _fixture._folder.Dir / "assets"; }

    // A reply of one month per (month, file id, updated) with packs at
    // "/packs/N" on every host.
    DailyChallengeBackendResponseModel
    Reply(const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>& months) {
        // Months sharing a file id get one content entry each but a single file entry, stamped
        // with the first month's `updated`. For example {Feb, 2, 10} and {Mar, 2, 20} give two
        // months and one file 2 with stamp 10.
        DailyChallengeBackendResponseModel reply;
        for (const auto& [month, id, updated] : months) {
            reply.Content.push_back({month, id, 1, updated});
            if (!std::ranges::any_of(reply.Files, [id = id](const auto& f) { return f.FileId == id; })) {
                reply.Files.push_back({id, "/packs/" + std::to_string(id), GetCrc(PackBytes(id)), updated});
            }
        }
        for (const std::string& host : _hosts) {
            reply.Cdn.push_back(host);
        }
        // A reply needs some host for its packs to be fetched from, so with none given the world's
        // own server stands in. Its base has no trailing slash, since the file paths start with
        // one.
        if (reply.Cdn.empty()) {
            reply.Cdn.push_back(_server.Url(""));
        }
        return reply;
    }
    // The content follows from the id alone, so the checksum in a reply, the served body and a
    // pre-cached file agree without a shared table. Id 3 gives the bytes of "pack 3".
    static Bytes PackBytes(std::uint32_t id) { return Tests::ToBytes("pack " + std::to_string(id)); }
    void ServePacks(const std::vector<std::uint32_t>& ids) {
        for (const std::uint32_t id : ids) {
            const Bytes bytes = PackBytes(id);
            _server.Route("/packs/" + std::to_string(id),
                          {Answer(200, std::string(bytes.begin(), bytes.end()))});
        }
    }
    // The headers let a test add the etag and server time. Routing the same path again later
    // changes the answer for the next update.
    void ServeCatalogue(const DailyChallengeBackendResponseModel& reply, Headers headers = {}) {
        const auto bytes = DailyChallengeSerializer().TrySerialize(reply);
        _server.Route("/api/v1/dc-content",
                      {Answer(200, std::string(bytes->begin(), bytes->end()), std::move(headers))});
    }
    // A pack already cached and in use for its month.
    void CachedPack(std::uint32_t month, std::uint32_t id, std::uint32_t updated) {
        // The file is saved before the month refers to it. A failed ASSERT leaves only this
        // helper, so the month is then not added, but the calling test runs on.
        ASSERT_TRUE(_cache.SaveFile(PackBytes(id),
                                    {id, "/packs/" + std::to_string(id), GetCrc(PackBytes(id)), updated}));
        _cache.AddContentToCached({month, id, 1, updated});
    }
    bool StepUntil(const std::function<bool()>& done) { return Tests::StepUntil(_host, done); }
    // Steps until the queue is idle and nothing is being asked.
    void Settle() {
        // One idle reading is not the end: a finished request can lead to another in the next
        // frame. Each round waits for an empty queue and then steps once more to let such
        // follow-ups start; the fixed count keeps the loop bounded.
        for (int i = 0; i < 20; ++i) {
            StepUntil(
                [this] { return _network->RequestsInProcessNow() == 0 && _network->WaitingCount() == 0; });
            _host.Step(1.0e-5f);
        }
    }
    // One update, frames of `frame` seconds until it ended.
    void Update(float frame = 1.0e-5f) {
        // An update ends in either ContentUpdated or an error popup, so the two counts are added.
        // The sum is taken before StartUpdate, because an event raised inside that call would
        // otherwise be missed, and comparing with it lets one world update repeatedly.
        const int before = Updated + static_cast<int>(Errors.size());
        Manager().StartUpdate();
        EXPECT_TRUE(Tests::StepUntil(
            _host, [&] { return Updated + static_cast<int>(Errors.size()) > before; }, frame));
        // ContentUpdated comes before the packs have arrived, so their downloads are run to the
        // end here.
        Settle();
    }

    // The manager asks for this through a lambda, so a change made after it was built still takes
    // effect.
    bool Internet = true;
    int Updated = 0;
    std::vector<PopupReason> Errors;
    std::vector<std::pair<std::uint32_t, bool>> Downloads;

private:
    // The order of these members matters. Data refers to the fixture, the cache to data, and the
    // api to the queue, app, groups and device, so each has to be built before its user. The host
    // comes first and so outlives them all.
    Engine::Gamehost _host;
    DailyChallengeFixture _fixture;
    Tests::FakeWebServices _server;
    std::vector<std::string> _hosts;
    IdentifiedApp _app;
    TwoGroups _ab;
    FixedDevice _device;
    std::unique_ptr<Net::CNetwork> _network = MakeQueue();
    DailyChallengeDataController _data{_fixture._settings, _fixture._provider};
    DailyChallengeCacheManager _cache{_data};
    DailyChallengeBackendApi _api{{_fixture._settings, *_network, _app, _ab, _device}};
    std::unique_ptr<DailyChallengeResourceManager> _manager;
    Base::Subscription _errors;
    Base::Subscription _downloads;
    Base::Subscription _updated;
};

// The range starts on the first day of the month of FirstMonthDate; the 17 October used here shows
// the day being dropped. It ends today until the 19th, and a month later from the 20th on.
TEST(ContentManager, MonthRange) {
    struct Case {
        Core::DateTime today;
        Core::DateTime to;
    };
    // The 19th and 20th are the two sides of the switch. From 31 January the next month has no
    // 31st, so the end is cut to 28 February. Today is given at noon, but the end carries no time
    // of day.
    const Case cases[] = {
        {Date(2026, 3, 5, 12), Date(2026, 3, 5)},
        {Date(2026, 3, 19, 12), Date(2026, 3, 19)},
        {Date(2026, 3, 20, 12), Date(2026, 4, 20)},
        {Date(2026, 1, 31, 12), Date(2026, 2, 28)},
    };
    for (const Case& c : cases) {
        ContentWorld world(c.today);
        world.Data().Data().FirstMonthDate = ToUnixTimestamp(Date(2025, 10, 17));
        const auto [from, to] = world.Manager().MonthRange();
        EXPECT_EQ(from, Date(2025, 10, 1));
        EXPECT_EQ(to, c.to);
    }
}

TEST(ContentManager, ACatalogueIsStoredDecidedAndItsPacksDownloaded) {
    ContentWorld world(Date(2026, 3, 5, 12));
    world.Data().Data().FirstMonthDate = Month(2026, 1);
    // February is listed before March on purpose, so finding March first in the stored reply
    // proves the reordering. The two header names differ in case, which HTTP treats as equal.
    world.ServeCatalogue(
        world.Reply({{Month(2026, 2), 2, 10}, {Month(2026, 3), 3, 10}}),
        {{"x-vane-etag", "e1"}, {"X-Vane-Time", std::to_string(ToUnixTimestamp(Date(2026, 3, 5)))}});
    world.ServePacks({2, 3});
    world.Update();
    EXPECT_EQ(world.Updated, 1);
    EXPECT_TRUE(world.Errors.empty());
    const DailyChallengeBackendDataModel stored = *world.Files().GetBackendData();
    EXPECT_EQ(stored.ResponseEtag, "e1");
    EXPECT_EQ(world.Data().BackendData().Response->Content.at(0).Date, Month(2026, 3))
        << "the current month first";
    // Read back through the provider rather than from the live tables, so this checks what was
    // saved.
    const DailyChallengeCacheManagerDataModel cache = *world.Files().GetCacheManagerData();
    EXPECT_EQ(cache.CachedContent.Count(), 2u);
    EXPECT_TRUE(cache.CachedFiles.ContainsKey(2) && cache.CachedFiles.ContainsKey(3));
    EXPECT_TRUE(fs::exists(world.Cache().Folder() / "3"));
    EXPECT_EQ(world.Downloads.size(), 2u);

    // 304: reply and etag kept, the time stored, still decided.
    world.Server().Route("/api/v1/dc-content", {Answer(304, "", {{"X-Vane-Time", "12345"}})});
    // Only the file is removed; the cache table still lists pack 2. The new download shows that
    // the disk is checked as well as the table, even when the server reports no change.
    fs::remove(world.Cache().Folder() / "2");
    world.Update();
    EXPECT_EQ(world.Updated, 2);
    EXPECT_EQ(world.Files().GetBackendData()->ResponseEtag, "e1");
    EXPECT_EQ(world.Files().GetBackendData()->ServerTime, 12345u);
    EXPECT_TRUE(fs::exists(world.Cache().Folder() / "2")) << "a missing pack downloaded again";
}

TEST(ContentManager, CacheDecisions) {
    // The month's cached pack 1 (updated 10) against the reply's entry.
    struct Case {
        const char* name;
        std::uint32_t replyFile;
        std::uint32_t replyUpdated;
        bool cachedOnDisk;
        std::uint32_t inUse; // file id of CachedContent afterwards
        bool waits;          // in CachedContentToUpdate before the download
        bool downloads;
    };
    // The cached stamp is 10. A reply stamp of 10 is not newer, so even a different file id
    // changes nothing. With 20, the month moves to file 2 at once if pack 1 is gone from disk, but
    // keeps using pack 1 until pack 2 has arrived if it is still there.
    const Case cases[] = {
        {"not older: nothing", 2, 10, true, 1, false, false},
        {"older, same file: replaced", 1, 20, true, 1, false, true},
        {"older, not on disk: replaced", 2, 20, false, 2, false, true},
        {"older, new file not cached: waits", 2, 20, true, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentWorld world(Date(2026, 3, 5, 12));
        world.Data().Data().FirstMonthDate = Month(2026, 3);
        world.CachedPack(Month(2026, 3), 1, 10);
        if (!c.cachedOnDisk) {
            fs::remove(world.Cache().Folder() / "1");
        }
        world.ServeCatalogue(world.Reply({{Month(2026, 3), c.replyFile, c.replyUpdated}}));
        // Packs are held back, so the decisions are seen before they arrive.
        Reply held = Answer(200, "pack " + std::to_string(c.replyFile));
        // A silent reply is held by the server until Release(), which leaves time to look at the
        // tables between the decision and the arrival of the pack.
        held.mode = Tests::FakeWebServices::Mode::Silent;
        world.Server().Route("/packs/" + std::to_string(c.replyFile), {held});
        world.Manager().StartUpdate();
        ASSERT_TRUE(world.StepUntil([&] { return world.Updated == 1; }));
        // This is a reference to the live tables, not a copy, so the checks after Release() see
        // the switched month through the same name.
        const DailyChallengeCacheManagerDataModel& tables = world.Data().CacheManagerData();
        EXPECT_EQ(tables.CachedContent.At(Month(2026, 3)).FileId, c.inUse);
        EXPECT_EQ(tables.CachedContentToUpdate.ContainsKey(Month(2026, 3)), c.waits);
        EXPECT_EQ(*world.Files().GetCacheManagerData(), tables) << "saved before ContentUpdated";
        if (c.downloads) {
            // A held request is the proof that the download was really asked for.
            ASSERT_TRUE(world.StepUntil([&] { return world.Server().HeldNow() == 1; }));
        }
        // Without the release the queue would keep waiting on the held pack and Settle() could not
        // reach an idle state.
        world.Server().Release();
        world.Settle();
        if (c.waits) {
            EXPECT_EQ(tables.CachedContent.At(Month(2026, 3)).FileId, 2u) << "switched once the pack came";
            EXPECT_TRUE(tables.CachedContentToUpdate.Empty());
        }
    }
}

// Pack 9 is cached for January 2025, then that month is pointed at file 8. Pack 9 is left on disk
// and in CachedFiles with no month using it, and an update has to remove both traces.
TEST(ContentManager, UnneededPacksAreDeleted) {
    ContentWorld world(Date(2026, 3, 5, 12));
    world.Data().Data().FirstMonthDate = Month(2026, 3);
    world.CachedPack(Month(2025, 1), 9, 10);
    world.Cache().AddContentToCached({Month(2025, 1), 8, 1, 10}); // month now uses another file
    world.ServeCatalogue(world.Reply({{Month(2026, 3), 3, 10}}));
    world.ServePacks({3});
    world.Update();
    EXPECT_FALSE(fs::exists(world.Cache().Folder() / "9"));
    EXPECT_FALSE(world.Files().GetCacheManagerData()->CachedFiles.ContainsKey(9));
}

TEST(ContentManager, HostsAreAskedInTurn) {
    struct Case {
        const char* name;
        int firstStatus;
        int secondStatus;
        bool saved;
    };
    const Case cases[] = {{"first fails, second delivers", 500, 200, true}, {"both fail", 500, 404, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world so that it is destroyed after it, and the world's queue never
        // outlives a server it was sent to.
        Tests::FakeWebServices second;
        ContentWorld world(Date(2026, 3, 5, 12), {});
        world.Data().Data().FirstMonthDate = Month(2026, 3);
        DailyChallengeBackendResponseModel reply = world.Reply({{Month(2026, 3), 17, 10}});
        // One host comes without a trailing slash and one with it, while the file path starts with
        // a slash. Both must join to a single slash, as in "/a/packs/17" and "/b/packs/17".
        reply.Cdn = {world.Server().Url("/a"), second.Url("/b/")};
        world.ServeCatalogue(reply);
        world.Server().Route("/a/packs/17", {Answer(c.firstStatus)});
        const Bytes bytes = ContentWorld::PackBytes(17);
        second.Route(
            "/b/packs/17",
            {Answer(c.secondStatus, c.secondStatus == 200 ? std::string(bytes.begin(), bytes.end()) : "")});
        world.Update();
        ASSERT_TRUE(world.StepUntil([&] { return !world.Downloads.empty(); }));
        world.Settle();
        // One event is expected per file, not per host: a failure on the first host followed by a
        // delivery reports only {17, true}.
        EXPECT_EQ(world.Downloads, (std::vector<std::pair<std::uint32_t, bool>>{{17, c.saved}}));
        // A failed host is silent as long as a later one delivers; the popup comes only when the
        // last host has failed as well.
        EXPECT_EQ(world.Errors.size(), c.saved ? 0u : 1u);
        EXPECT_EQ(second.RequestCount("/b/packs/17"), 1u) << "fetched under the host";
        EXPECT_EQ(fs::exists(world.Cache().Folder() / "17"), c.saved);
    }
}

TEST(ContentManager, ShippedPacksLoadOnceARun) {
    DailyChallengeLocalContentSettings local;
    local.Response.IsRepeatable = true;
    // March 2024 lies well before FirstMonthDate, so this month can only come from the shipped
    // settings and not from the requested range.
    local.Response.Content.push_back({Month(2024, 3), 3, 3, 5});
    local.Response.Files.push_back({3, "3", GetCrc(ContentWorld::PackBytes(3)), 5});
    local.Response.PrepareDictionary();
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom packs" : "shipped packs");
        ContentWorld world(Date(2026, 3, 5, 12));
        // Set before the manager is built. With custom packs on, the shipped pack must stay out of
        // the cache although it lies in the right folder.
        world.Settings().UseCustomCvr = custom;
        world.Data().Data().FirstMonthDate = Month(2026, 3);
        Tests::WriteFileBytes(world.Assets() / "Corvane/com.corvane.dailychallenge/android/3",
                              ContentWorld::PackBytes(3));
        // The catalogue request fails throughout, so whatever reaches the cache came from the
        // shipped files.
        world.Server().Route("/api/v1/dc-content", {Answer(500)});
        world.Manager(local);
        world.Update();
        const fs::path pack = world.Cache().Folder() / "3";
        EXPECT_EQ(fs::exists(pack), !custom);
        if (custom) {
            continue;
        }
        EXPECT_EQ(world.Data().CacheManagerData().CachedContent.At(Month(2024, 3)).FileId, 3u);
        EXPECT_TRUE(world.Data().BackendData().Response->IsRepeatable) << "carried into the stored reply";
        // Unlike a missing pack from the catalogue, a missing shipped pack is not restored by a
        // second update in the same run.
        fs::remove(pack);
        world.Update();
        EXPECT_FALSE(fs::exists(pack)) << "once a run";
        // The invalidation both lifts the once-a-run rule and starts the load itself: no update is
        // started between this call and the pack's return.
        world.Manager().OnFileInvalidated();
        ASSERT_TRUE(world.StepUntil([&] { return fs::exists(pack); })) << "again after an invalidated pack";
        world.Settle();
    }
}

// Shipped settings naming a subfolder outside their packs folder load
// nothing, not even a pack lying where the subfolder points, and say so once.
TEST(ContentManager, AShippedSubfolderOutsideThePacksLoadsNothing) {
    DailyChallengeLocalContentSettings local;
    // From the "android" folder this leads to its sibling "x", where the test puts real packs, so
    // an empty cache means the subfolder was refused and not that nothing was found.
    local.Subfolder = "../x";
    local.Response.IsRepeatable = true;
    // Two packs are listed so that the single dc_error expected at the end shows one report for
    // the whole set, not one per pack.
    for (const std::uint32_t id : {3u, 4u}) {
        local.Response.Content.push_back({Month(2024, id), id, id, 5});
        local.Response.Files.push_back({id, std::to_string(id), GetCrc(ContentWorld::PackBytes(id)), 5});
    }
    local.Response.PrepareDictionary();
    ContentWorld world(Date(2026, 3, 5, 12));
    world.Data().Data().FirstMonthDate = Month(2026, 3);
    // Packs lie in the plain folder too, so falling back to it after refusing the subfolder would
    // also be noticed.
    for (const char* folder : {"android/3", "android/4", "x/3", "x/4"}) {
        Tests::WriteFileBytes(world.Assets() / "Corvane/com.corvane.dailychallenge" / folder,
                              ContentWorld::PackBytes(folder[std::strlen(folder) - 1] == '3' ? 3 : 4));
    }
    world.Server().Route("/api/v1/dc-content", {Answer(500)});
    world.Manager(local);
    world.Update();
    EXPECT_FALSE(fs::exists(world.Cache().Folder() / "3"));
    EXPECT_FALSE(fs::exists(world.Cache().Folder() / "4"));
    EXPECT_EQ(world.Data().CacheManagerData().CachedContent.Count(), 0u);
    // The failed catalogue request adds no dc_error of its own, so the one counted here belongs to
    // the subfolder.
    EXPECT_EQ(world.Analytics().EventsNamed("dc_error").size(), 1u);
}

// A catalogue reply that never arrives whole ends the update with one
// error and leaves what the last good one stored; nothing holds more of a
// reply than the queue's limit or the bytes on the wire (no content
// encoding is decoded, so a compressed bomb stays small and unreadable).
TEST(ContentManager, ABrokenCatalogueReplyKeepsTheStoredOne) {
    using Mode = Tests::FakeWebServices::Mode;
    // `bytes` is how much of the body goes out before the mode takes over: half of it before the
    // connection closes, or nothing at all before the silence.
    const auto streamed = [](Mode mode, std::string body, std::size_t bytes) {
        Reply reply = Answer(200, std::move(body));
        reply.mode = mode;
        reply.bytes = bytes;
        return reply;
    };
    // Unpacked, this is 64 MiB plus one byte, just past that case's limit; packed, it is far below
    // it. The reply therefore arrives whole and fails only when it is read, which is why this case
    // alone expects a dc_error.
    const auto bomb = [] {
        const Bytes zeros((std::size_t{64} << 20) + 1, 0);
        const Bytes packed = GZipUtils::Compress(zeros);
        return Answer(200, std::string(packed.begin(), packed.end()), {{"Content-Encoding", "gzip"}});
    };
    struct Case {
        const char* name;
        std::function<Reply(const std::string& good)> reply;
        // The time-out case uses long frames: 1 s passes in about 20 frames of 0.05 s, where
        // frames of 1.0e-5 s would need 100,000.
        float frame;
        // Only the third case lowers this, to 1 MiB against a 2 MiB body, so that it fails on size
        // and the others on their own cause.
        std::size_t maxBodyBytes;
        std::size_t dcErrors;
    };
    const Case cases[] = {
        {"truncated",
         [&](const std::string& good) { return streamed(Mode::BytesThenClose, good, good.size() / 2); },
         1.0e-5f, std::size_t{64} << 20, 0},
        {"past the 1 s time-out", [&](const std::string& good) { return streamed(Mode::Silent, good, 0); },
         0.05f, std::size_t{64} << 20, 0},
        {"over the limit",
         [](const std::string&) { return Answer(200, std::string(std::size_t{2} << 20, 'x')); }, 1.0e-5f,
         std::size_t{1} << 20, 0},
        {"a gzip bomb", [&](const std::string&) { return bomb(); }, 1.0e-5f, std::size_t{64} << 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentWorld world(Date(2026, 3, 5, 12));
        world.Settings().RequestTimeoutContent = 1;
        world.Data().Data().FirstMonthDate = Month(2026, 3);
        const DailyChallengeBackendResponseModel good = world.Reply({{Month(2026, 3), 3, 10}});
        world.ServeCatalogue(good, {{"x-vane-etag", "e1"}, {"X-Vane-Time", "100"}});
        world.ServePacks({3});
        // This update must succeed first: it stores the reply, etag and tables that the broken one
        // may not touch.
        world.Update();
        ASSERT_EQ(world.Updated, 1);
        // The raw file bytes are kept, so any change to the saved records shows, including one
        // that would still read back as equal data.
        const Bytes reply = Tests::ReadFileBytes(world.Files().CachePath() / "ResourcesManagerData");
        const Bytes cache = Tests::ReadFileBytes(world.Files().CachePath() / "CacheManagerData");
        // Only the difference is compared later, so events from the good update do not count.
        const std::size_t dcErrorsBefore = world.Analytics().EventsNamed("dc_error").size();

        Engine::WebRequestLimits limits;
        limits.maxBodyBytes = c.maxBodyBytes;
        // The limits are set on the class, not on one request, so they hold for every later
        // request until they are reset below. They are changed only after the good update, which
        // runs under the earlier ones.
        Engine::WebRequest::SetLimits(limits);
        const auto body = DailyChallengeSerializer().TrySerialize(good);
        world.Server().Route("/api/v1/dc-content", {c.reply(std::string(body->begin(), body->end()))});
        world.Update(c.frame);
        // Frees the reply that the time-out case left held on the server; the request has already
        // ended by then.
        world.Server().Release();
        Engine::WebRequest::SetLimits({});

        EXPECT_EQ(world.Errors.size(), 1u);
        EXPECT_EQ(world.Updated, 1);
        EXPECT_EQ(world.Analytics().EventsNamed("dc_error").size() - dcErrorsBefore, c.dcErrors)
            << "only a reply that arrived whole is read";
        EXPECT_EQ(Tests::ReadFileBytes(world.Files().CachePath() / "ResourcesManagerData"), reply);
        EXPECT_EQ(Tests::ReadFileBytes(world.Files().CachePath() / "CacheManagerData"), cache);
        // The copy in memory must survive as well as the files, since the running module goes on
        // using it.
        EXPECT_EQ(world.Data().BackendData().ResponseEtag, "e1");
        EXPECT_EQ(*world.Data().BackendData().Response, good);
    }
}

TEST(ContentManager, ErrorPopups) {
    struct Case {
        const char* name;
        bool internet;
        std::uint32_t serverTime;
        PopupReason popup;
    };
    // 20 December and 5 January are only 16 days apart, yet the calendar month differs, and that
    // is what counts. A server time of 0 means unknown: read as a date it would fall in 1970 and
    // wrongly give incorrect_date.
    const Case cases[] = {
        {"offline", false, 0, PopupReason::no_internet},
        {"server in another month", true, ToUnixTimestamp(Date(2026, 12, 20)), PopupReason::incorrect_date},
        {"server time unknown", true, 0, PopupReason::no_content},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentWorld world(Date(2027, 1, 5, 12));
        world.Internet = c.internet;
        // The time is placed straight into the data because the failing request below brings no
        // time header.
        world.Data().BackendData().ServerTime = c.serverTime;
        world.Server().Route("/api/v1/dc-content", {Answer(500)});
        world.Update();
        EXPECT_EQ(world.Errors, std::vector<PopupReason>{c.popup});
        // The last reason stays readable after the event, for code that did not listen when it was
        // raised.
        EXPECT_EQ(world.Manager().LastErrorPopupData(), c.popup);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
