// Event packages against three content hosts on the loopback server: one
// transfer per version, the hosts tried in order, size and CRC checks, the
// registry of saved packages across restarts, and the readers of saved
// bundles and .cvr packages. Hostile replies end in a report and the next
// host, never a crash or a hold.
#include "EventsFixture.h"
#include "core/data/CrcCalculator.h"
#include "engine/Behaviour.h"
#include "engine/TemplateRegistry.h"
#include "engine/web/WebRequest.h"
#include "events/framework/packages/PackagesDownloader.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/events/FakeLiveOpsService.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {
namespace {

using Reply = FakeLiveOpsService::Reply;
using Mode = Tests::FakeWebServices::Mode;
using Reason = PackageCallbackReason;
using Package = Records::MasterConfigEventPackage;
using Bytes = std::vector<std::uint8_t>;

// The literals p/4_9, packages-save/4_9 and package_4_9 used throughout combine this value with
// package id 9, so changing it means changing those strings too.
constexpr std::uint32_t LevelsType = 4; // "levels"

// Component placed on the template that ABundleResourceOfARegisteredTemplateNameIsItsComponent
// registers. Mark carries a value the test can recognise, and DescribeCopy lists it beside the
// base, so a new field has to be listed there as well.
class BundleMarker : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BundleMarker>& d) {
        d.Base<Engine::Behaviour>().Field(&BundleMarker::Mark);
    }
    int Mark = 0;
};

// Copies byte for byte by range, so zero bytes inside a package survive the trip into a string.
std::string Text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A .cvr package of named texts.
Bytes PackageOf(const std::map<std::string, std::string>& resources) {
    CVR::CvrPackageWriter writer(false);
    // The map hands the resources over in name order, so equal maps are written in the same
    // sequence. Each text is stored under the hash of its name, which is why a reader can ask with
    // HashValue::Hash("balance") as well as with the name.
    for (const auto& [name, text] : resources) {
        const Bytes bytes(text.begin(), text.end());
        writer.AddResource(CVR::HashValue::Hash(name), bytes);
    }
    return writer.Build();
}

// Fixture for one framework run with three hosts. Base members such as server and network exist
// before anything here, and liveOps is bound to that server. The usual order in a test is to
// adjust utils or the hosts, call Start or SaveEarlier, set routes with Serve, call Download, then
// step until heard has grown.
class Packages : public EventsFixture {
protected:
    Packages() {
        for (const auto& type : types) {
            type->Enabled = false; // no master-config traffic
        }
        // 1 << 30 is 1,073,741,824 bytes, far above any package built here, so NoSpace appears
        // only in tests that lower this value.
        utils->AvailableBytes = std::int64_t{1} << 30;
        network = OnlineNetwork();
        AnswerHosts({server.Url("/cdn1/"), server.Url("/cdn2/"), server.Url("/cdn3/")});
    }
    // The body limits are static and outlive the fixture, so they go back to their defaults here
    // even when a failed assertion ended the test early. Held replies are let go before the
    // members and the base with its server are destroyed.
    ~Packages() override {
        Engine::WebRequest::SetLimits({});
        server.Release();
    }

    std::shared_ptr<Net::CNetwork> OnlineNetwork() {
        Net::CNetworkOptions options;
        // Reads the flag each time it is asked rather than once at construction, so a test can go
        // offline and back in the middle of a run.
        options.HasInternet = [this] { return online; };
        // Zero waits let the retries follow one another without game time having to pass. With
        // real waits, the tiny default step of StepUntil would hardly ever reach the next attempt.
        options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
        options.DeadlineSeconds = 0;
        return std::make_shared<Net::CNetwork>(7, options);
    }
    // Sets the host list the service will give, in the order the hosts are to be tried. It has to
    // be called before Start, which fetches the list; a test that wants other hosts calls it again
    // first.
    void AnswerHosts(std::vector<std::string> hosts) {
        Records::CdnResponse reply{
            .Success = true, .Content = std::make_shared<Records::CdnContent>(), .Errors = {}};
        reply.Content->Api.assign(hosts.begin(), hosts.end());
        liveOps.AnswerCdn({FakeLiveOpsService::Container(reply)});
    }
    // The framework started with its host list in hand.
    void Start() {
        auto m = Managers();
        // Swapped in before Initialize so that the framework reads free space from the object
        // whose AvailableBytes the tests change.
        m.VaneUtils = utils;
        controller.Initialize(std::move(m));
        // Returning only with the list received lets a later Download begin at once, which the
        // tests expecting a callback inside the call rely on. A failed ASSERT here leaves this
        // helper but not the calling test.
        ASSERT_TRUE(StepUntil([this] { return Downloader().Cdn().IsCdnReceived(); }));
    }
    // The registry of a later run on the same data folder (the framework is
    // one per runtime, so only its registry starts again).
    PackagesCachingController& Restart() {
        // The returned reference is good until the next Restart, which destroys the controller it
        // points to.
        restarted = std::make_unique<PackagesCachingController>();
        // Updates left waiting by the earlier run are moved into place within this call, so files
        // and registry can be checked right after it without stepping.
        restarted->InitializeAndApplyUpdates(controller.Network(), *utils);
        return *restarted;
    }
    // The default step is so small that 100,000 frames add up to about one second of game time:
    // loopback transfers can finish while time-outs stay far off. Passing 1.0f instead drives a
    // time-out on purpose.
    bool StepUntil(const std::function<bool()>& done, float seconds = 1.0e-5f) {
        return Tests::StepUntil(host, done, seconds);
    }
    // Checks waiting requests as well as running ones, since a queued request has not reached the
    // server yet. Tests call it before asserting that nothing was served; without it a count of 0
    // could merely mean "not yet".
    bool Settle() {
        return StepUntil(
            [this] { return network->RequestsInProcessNow() == 0 && network->WaitingCount() == 0; });
    }

    SubControllerPackages& Subs() { return controller.Packages(); }
    PackagesDownloader& Downloader() { return Subs().Registry().Downloader(); }

    // Describes exactly the given bytes, so a test creates a mismatch by serving something else.
    // Version becomes UpdatedAtUnix, which tells one download from another; withCrc = false leaves
    // Crc at 0, which the downloader takes as no checksum to compare.
    static Package PackageWith(const Bytes& bytes, std::uint32_t version = 100, bool withCrc = true) {
        Package package;
        package.PackageType = LevelsType;
        package.PackageId = 9;
        package.UpdatedAtUnix = version;
        package.SizeBytes = static_cast<std::uint32_t>(bytes.size());
        package.Url = "p/4_9";
        package.Crc =
            withCrc ? DataManagement::CrcCalculator::GetCrc(std::span<const std::uint8_t>(bytes)) : 0;
        return package;
    }
    static Reply Body(const Bytes& bytes, int status = 200) {
        return FakeLiveOpsService::Raw(Text(bytes), status);
    }
    // Serve(2, ...) answers GET /cdn2/p/4_9. A single reply is enough for repeated requests: the
    // first test below is served twice from one.
    void Serve(int cdn, std::vector<Reply> replies, const std::string& path = "p/4_9") {
        server.Route("GET", "/cdn" + std::to_string(cdn) + "/" + path, std::move(replies));
    }
    // Counts requests at the server, so it shows how many transfers really happened and not what
    // the client believes.
    std::size_t Served(int cdn, const std::string& path = "p/4_9") const {
        return server.RequestCount("/cdn" + std::to_string(cdn) + "/" + path);
    }

    // Callbacks record "<caller> <reason>".
    EventPackageDownloadCallbackDelegate Heard(std::string caller) {
        return [this, caller](Reason reason) { heard.push_back(caller + " " + std::string(Name(reason))); };
    }
    static std::string_view Name(Reason reason) {
        switch (reason) {
        case Reason::Success:
            return "Success";
        case Reason::NoInternet:
            return "NoInternet";
        case Reason::NoSpace:
            return "NoSpace";
        case Reason::BadFile:
            return "BadFile";
        case Reason::Error:
            return "Error";
        }
        // Reached only by a value outside the cases above; the "?" then shows up in the comparison
        // of heard.
        return "?";
    }
    void Download(const Package& package, std::string caller = "a", bool cold = false,
                  bool nextSession = false) {
        // Many tests pass a temporary package, which is gone when the calling statement ends while
        // the transfer runs on. The request therefore must not depend on this pointer after the
        // call returns.
        Subs().RequestDownloadPackage(&package, Heard(std::move(caller)), meta, cold, nextSession);
    }
    // The count covers everything since heard was last cleared and is met at once if already
    // reached. Clear heard before waiting for a second download, or ask for a higher count.
    bool HeardSomething(std::size_t count = 1) {
        return StepUntil([this, count] { return heard.size() >= count; });
    }
    // "reason message" of each download error about the package.
    std::vector<std::string> DownloadErrors() const {
        // Collects in the order of reporting, so with several failing hosts entry 0 belongs to
        // host 1, entry 1 to host 2 and so on.
        std::vector<std::string> found;
        for (const auto& e : analytics->EventsNamed("lo_download_error")) {
            if (e.Param("object") == "package_4_9") {
                found.push_back(e.Param("reason").value_or("") + " " + e.Param("message").value_or(""));
            }
        }
        return found;
    }
    std::vector<Fakes::RecordedEvent> Reports(std::string_view name) const {
        return analytics->EventsNamed(name);
    }
    static bool Saved() { return PathFilesUtils::IsFileExistsDownloadable("packages-save/4_9"); }
    static Bytes SavedBytes() {
        // A missing file reads as empty bytes, which can never equal good, so comparing against
        // good also proves that the file exists.
        return PathFilesUtils::TryGetFileBytesDownloadable("packages-save/4_9").ValueOr(Bytes{});
    }
    // Reads the registry from disk and not from the controller's memory, so it shows what a later
    // run would find. A missing file and one that does not parse both give nullopt.
    static std::optional<Records::PackagesCachingControllerData> RegistryFile() {
        const auto bytes = PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::PackagesRegistryFile);
        if (!bytes) {
            return std::nullopt;
        }
        auto record =
            Records::EventsCoreSerializer().TryDeserialize<Records::PackagesCachingControllerData>(*bytes);
        return record ? std::optional(std::move(*record)) : std::nullopt;
    }
    // Puts a package in place as a finished earlier run would have.
    void SaveEarlier(const Bytes& bytes, std::uint32_t version) {
        Start();
        Serve(1, {Body(bytes)});
        Download(PackageWith(bytes, version));
        ASSERT_TRUE(HeardSomething());
        ASSERT_EQ(heard.back(), "a Success");
        // Cleared so that the next HeardSomething waits for the test's own download instead of
        // being met by this one.
        heard.clear();
    }

    bool online = true;
    std::unique_ptr<PackagesCachingController> restarted;
    std::shared_ptr<Fakes::FakeVaneUtils> utils = std::make_shared<Fakes::FakeVaneUtils>();
    FakeLiveOpsService liveOps{server};
    // The name and the number reappear in reports: a null download is reported with the object
    // postcard_7.
    Analytics::AnalyticsEventMeta meta{"analytics-7", 7, "postcard", "1.4.2"};
    std::vector<std::string> heard;
    // The usual package: its two resources are read back by name and by hash in the reader tests,
    // and its size and checksum are what most packages here announce.
    const Bytes good = PackageOf({{"levels", "level data"}, {"balance", "{\"coins\": 5}"}});
};

// --- The downloader ---------------------------------------------------------

TEST_F(Packages, TwoCallsForOneVersionShareOneTransferAndAnotherVersionMakesASecond) {
    Start();
    Serve(1, {Body(good)});
    const Package first = PackageWith(good, 100);
    Download(first, "a");
    // Made before any frame is stepped, so the first request is still in process and the second
    // call joins it, adding only its callback.
    Download(first, "b");
    ASSERT_TRUE(HeardSomething(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"a Success", "b Success"}));
    EXPECT_EQ(Served(1), 1u);
    EXPECT_EQ(SavedBytes(), good);

    heard.clear();
    // The bytes are the same and only the version differs, so the second transfer can be due to
    // nothing but UpdatedAtUnix.
    Download(PackageWith(good, 101), "c");
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"c Success"});
    EXPECT_EQ(Served(1), 2u) << "another UpdatedAtUnix is another request";
}

TEST_F(Packages, OneByteTooLittleSpaceIsNoSpaceWithoutATransfer) {
    utils->AvailableBytes = 99;
    Start();
    Package package = PackageWith(Bytes(100, 7), 100, false);
    // The host could deliver the file, so the request count of 0 shows that the space check (99
    // available against 100 needed) comes before any transfer.
    Serve(1, {Body(Bytes(100, 7))});
    Download(package);
    EXPECT_EQ(heard, std::vector<std::string>{"a NoSpace"}) << "inside the call";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Served(1), 0u);
    EXPECT_EQ(DownloadErrors(), std::vector<std::string>{"NoSpace Available space: '99'. Required: '100'"});
}

TEST_F(Packages, TwoFailingHostsAreReportedAndTheThirdGivesTheFile) {
    Start();
    Serve(1, {Body({}, 404)});
    Serve(2, {Body({}, 404)});
    Serve(3, {Body(good)});
    Download(PackageWith(good));
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"}) << "callers hear only the end of the pass";
    EXPECT_EQ(DownloadErrors(), (std::vector<std::string>{"ResponseCode 404", "ResponseCode 404"}));
    EXPECT_EQ(SavedBytes(), good);
    const auto success = Reports("lo_package_download_success");
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0].Param("url"), server.Url("/cdn3/p/4_9"));
}

TEST_F(Packages, CrcZeroAcceptsAFileOfTheRightSizeUnread) {
    Start();
    // Same length as good but other content: the size check passes, and only a checksum could tell
    // the two apart.
    const Bytes other(good.size(), 'x');
    Serve(1, {Body(other)});
    Package package = PackageWith(good, 100, false);
    Download(package);
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"});
    EXPECT_EQ(SavedBytes(), other) << "no CRC was computed";
}

TEST_F(Packages, ARequestForTheNextSessionWaitsEvenWithHostsInHand) {
    Start();
    Serve(1, {Body(good)});
    Download(PackageWith(good), "a", false, true);
    // There is no event to wait for when nothing should happen, so a fixed five frames give a
    // wrongly started request the chance to show itself.
    for (int frame = 0; frame < 5; ++frame) {
        host.Step(1.0e-5f);
    }
    EXPECT_EQ(Served(1), 0u);
    app->SessionStateChanged().Invoke(Platform::VaneSessionState::started);
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"});
}

TEST_F(Packages, AbortingInsideItsOwnCallbackStopsTheRemainingCallbacks) {
    // No space makes the request fail inside the session-start call, with all three callbacks
    // already attached.
    utils->AvailableBytes = 0;
    Start();
    const Package package = PackageWith(good);
    Subs().RequestDownloadPackage(
        &package,
        [&](Reason reason) {
            heard.push_back("a " + std::string(Name(reason)));
            // Removes the request while its callbacks are being run. The downloader has to notice
            // this and stop: b and c are attached to the same request and must stay unheard.
            Subs().AbortDownloadPackage(&package);
        },
        meta, false, true);
    // These two calls do not ask for the next session, yet they join the request already waiting
    // and do not start it. Had either started it, NoSpace would have been heard here and the final
    // list would be longer.
    Download(package, "b");
    Download(package, "c");
    app->SessionStateChanged().Invoke(Platform::VaneSessionState::started);
    EXPECT_EQ(heard, std::vector<std::string>{"a NoSpace"});
    EXPECT_TRUE(Downloader().InProcess().empty());
}

TEST_F(Packages, AFailingHostListTellsWaitingRequestsErrorAndRunningOnesNothing) {
    Start();
    Reply held = Body(good);
    held.mode = Mode::Silent;
    Serve(1, {held});
    Download(PackageWith(good, 100), "running");
    // Version 101 makes this a request of its own, so one transfer is running and one is waiting
    // when the host list fails.
    Download(PackageWith(good, 101), "waiting", false, true);
    // Seeing the reply held at the server proves that the first request is really running before
    // the failure is raised.
    ASSERT_TRUE(StepUntil([this] { return server.HeldNow() == 1; }));
    Downloader().Cdn().CdnFailed().Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"waiting Error"});
    EXPECT_EQ(Downloader().InProcess().size(), 2u) << "both stay for the next session";
}

TEST_F(Packages, WithoutNetworkEveryHostReportsNoInternetBeforeDownloadReturns) {
    Start();
    // Switched off only after Start, which needs the network to get the host list.
    online = false;
    Download(PackageWith(good));
    EXPECT_EQ(heard, std::vector<std::string>{"a NoInternet"});
    // One report per host, all made within the call. No reply came, so the message holds -1 where
    // a refused request holds its status, such as 404.
    EXPECT_EQ(DownloadErrors(),
              (std::vector<std::string>{"NoInternet -1", "NoInternet -1", "NoInternet -1"}));

    online = true;
    Serve(1, {Body(good)});
    // The failed request stayed in process with its callback, so the session start tries it again
    // without a new Download. That is why two results are awaited for one caller.
    app->SessionStateChanged().Invoke(Platform::VaneSessionState::started);
    ASSERT_TRUE(HeardSomething(2));
    EXPECT_EQ(heard.back(), "a Success") << "the same caller hears the later result too";
}

// --- Verification -----------------------------------------------------------

TEST_F(Packages, AWrongSizeOrCrcDeletesTheFileAndSaysWhy) {
    Start();
    Bytes shorter(good.begin(), good.end() - 2);
    Bytes flipped = good;
    // XOR with 0xFF always changes the last byte and keeps the length, so this file passes the
    // size check and fails at the checksum. The shorter one is already stopped by its size.
    flipped.back() ^= 0xFF;
    const Package package = PackageWith(good);
    Serve(1, {Body(shorter)});
    Serve(2, {Body(flipped)});
    // The last host fails as well, so the pass ends without a file and the caller hears a failure.
    Serve(3, {Body({}, 404)});
    Download(package);
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"a Error"});
    const std::uint32_t got = DataManagement::CrcCalculator::GetCrc(std::span<const std::uint8_t>(flipped));
    EXPECT_EQ(DownloadErrors(),
              (std::vector<std::string>{
                  "Bad File File has wrong size after download. has: " + std::to_string(shorter.size()) +
                      ". need " + std::to_string(good.size()) + ". remove",
                  "Bad File File has wrong crc after download. has: " + std::to_string(got) + ". need " +
                      std::to_string(package.Crc) + ". remove",
                  "ResponseCode 404"}));
    // Checks the per-version download path as well as the saved one, so a rejected file may not
    // linger in either place.
    EXPECT_FALSE(std::filesystem::exists(PackagesUtils::GetPackagePathUpdateFull(4, 9, 100)));
    EXPECT_FALSE(Saved());
}

TEST_F(Packages, AGoodDownloadSendsItsSuccessWithTimeSpaceUrlCategoryAndUpdate) {
    // 3 * 1024 * 1024 = 3,145,728 bytes, which the report gives as "3", so disk_space counts in
    // units of 1,048,576 bytes.
    utils->AvailableBytes = 3 * 1024 * 1024;
    Start();
    Serve(1, {Body(good)});
    Download(PackageWith(good));
    ASSERT_TRUE(HeardSomething());
    const auto success = Reports("lo_package_download_success");
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0].Param("time_1s"), "0");
    EXPECT_EQ(success[0].Param("disk_space"), "3");
    EXPECT_EQ(success[0].Param("url"), server.Url("/cdn1/p/4_9"));
    EXPECT_EQ(success[0].Param("category"), "levels");
    EXPECT_EQ(success[0].Param("update"), "false");
}

// --- The registry -----------------------------------------------------------

TEST_F(Packages, AnEntryWhoseFileWentAnswersFalseOnceAndLeavesTheRegistry) {
    SaveEarlier(good, 100);
    const Package package = PackageWith(good, 100);
    EXPECT_TRUE(Subs().IsPackageDownloaded(&package, true));
    // Deletes the file behind the registry's back, so the entry still claims a package that is no
    // longer there.
    ASSERT_TRUE(PathFilesUtils::TryRemoveFileDownloadable("packages-save/4_9"));
    EXPECT_FALSE(Subs().IsPackageDownloaded(&package, true));
    // Read from disk, which shows that the stale entry was dropped in the stored registry and not
    // just in memory.
    const auto file = RegistryFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Registry.empty());
}

// A package dropped for damage goes as an ordinary removal does, and the
// first such drop of a run is told once (to a listener and to one that asks
// later); ordinary removals and later drops tell nothing.
TEST_F(Packages, ADropForDamageRemovesThePackageAndIsToldOncePerRun) {
    SaveEarlier(good, 100);
    const Package package = PackageWith(good, 100);
    // Id 10 was never saved. It serves both as an ordinary removal that must stay quiet and as the
    // second damage drop of the run.
    Package other = package;
    other.PackageId = 10;
    int raised = 0;
    const auto heardDrop = Subs().DamagedPackageDropped().Subscribe([&raised] { ++raised; });
    Subs().RemovePackage(&other);
    EXPECT_EQ(raised, 0) << "an ordinary removal";
    EXPECT_FALSE(Subs().TakeDamagedPackageUntold());

    Subs().RemoveDamagedPackage(nullptr);
    EXPECT_EQ(raised, 0) << "no package, no drop";
    Subs().RemoveDamagedPackage(&package);
    EXPECT_FALSE(Subs().IsPackageDownloaded(&package, true)) << "removed, to be asked for again";
    EXPECT_EQ(raised, 1);
    Subs().RemoveDamagedPackage(&other);
    EXPECT_EQ(raised, 1) << "told once a run";
    // Asking also clears the answer: true the first time, false the second, although two drops
    // were made.
    EXPECT_TRUE(Subs().TakeDamagedPackageUntold());
    EXPECT_FALSE(Subs().TakeDamagedPackageUntold());
}

TEST_F(Packages, AColdUpdateWithNothingSavedIsSavedAtOnce) {
    Start();
    Serve(1, {Body(good)});
    Download(PackageWith(good), "a", true);
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"});
    EXPECT_EQ(SavedBytes(), good);
    ASSERT_EQ(Reports("lo_package_download_success").size(), 1u);
    // A cold download counts as an update only when an older version is saved; here there is none,
    // so the file goes straight into place.
    EXPECT_EQ(Reports("lo_package_download_success")[0].Param("update"), "false");
}

TEST_F(Packages, AColdUpdateOverAnOlderVersionWaitsForTheNextStart) {
    const Bytes older = PackageOf({{"levels", "old"}});
    SaveEarlier(older, 100);
    Serve(1, {Body(good)});
    const Package newer = PackageWith(good, 200);
    Download(newer, "a", true);
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(SavedBytes(), older) << "the saved version may be in use";
    EXPECT_EQ(Reports("lo_package_download_success").back().Param("update"), "true");
    // Until the restart the new version is known as a downloaded update while the saved file still
    // holds version 100.
    EXPECT_TRUE(Subs().IsPackageUpdateDownloaded(&newer));

    PackagesCachingController& next = Restart();
    EXPECT_EQ(SavedBytes(), good);
    const auto file = RegistryFile();
    ASSERT_TRUE(file);
    // The single entry {4, 9, 200} shows that version 200 took the place of version 100 instead of
    // being added beside it, and the empty ToUpdate that nothing will be applied a second time.
    EXPECT_EQ(file->Registry, (Serialization::List<Records::CachedPackageMeta>{{LevelsType, 9, 200}}));
    EXPECT_TRUE(file->ToUpdate.empty());
    const Package old = PackageWith(older, 100);
    EXPECT_FALSE(next.IsPackageDownloaded(old, true)) << "one file per type and id: the old version is gone";
    EXPECT_TRUE(next.IsPackageDownloaded(newer, true));
}

TEST_F(Packages, ASavedVersionCallsBackSuccessInsideTheCallAndQueuesNothing) {
    SaveEarlier(good, 100);
    // SaveEarlier has already made a request to this host, so the later count is compared with
    // this one and not with 0.
    const std::size_t served = Served(1);
    Download(PackageWith(good, 100));
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"});
    EXPECT_TRUE(Downloader().InProcess().empty());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Served(1), served);
}

TEST_F(Packages, AnEmptyWaitingListAtStartWritesNothing) {
    SaveEarlier(good, 100);
    // With the file gone, any save during the restart would bring it back, which makes a needless
    // write visible.
    ASSERT_TRUE(PathFilesUtils::TryRemoveFileDownloadable(PackagesUtils::PackagesRegistryFile));
    (void)Restart();
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::PackagesRegistryFile));
}

TEST_F(Packages, ACorruptRegistryIsReportedKeptAsideAndReplacedAtTheNextSave) {
    const Bytes garbage{2, 0xFF, 0x00, 0x13};
    // Written before Start because the registry is read while the framework initializes.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::PackagesRegistryFile, garbage));
    Start();
    const auto reports = Reports("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "packages_registry");
    // The damaged bytes are kept unchanged under another name, so the later save does not destroy
    // them.
    EXPECT_EQ(PathFilesUtils::TryGetFileBytesDownloadable("packages.corrupt").ValueOr(Bytes{}), garbage);
    EXPECT_TRUE(Subs().Registry().Data().Registry.empty());
    Serve(1, {Body(good)});
    Download(PackageWith(good));
    ASSERT_TRUE(HeardSomething());
    const auto file = RegistryFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Registry.size(), 1u);
}

// Without the good copy a damaged registry makes every saved package look
// gone, and its event with it until the service answers.
TEST_F(Packages, ADamagedRegistryKeepsTheSavedPackagesFromItsGoodCopy) {
    SaveEarlier(good, 100);
    const auto saved = PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::PackagesRegistryFile);
    ASSERT_TRUE(saved);
    // Cuts the registry to its first half, 50 of 100 bytes for example, by writing straight to its
    // path. Only this file is damaged; the good copy is left for the restart to find.
    Tests::WriteFileText(PathFilesUtils::GetRootDirectoryDownloadable() / PackagesUtils::PackagesRegistryFile,
                         std::string(saved->begin(), saved->begin() + saved->size() / 2));
    PackagesCachingController& next = Restart();
    EXPECT_TRUE(next.IsPackageDownloaded(PackageWith(good, 100), true));
    const auto reports = Reports("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("object"), "packages_registry");
    EXPECT_NE(reports[0].Param("message").value_or("").find("good copy"), std::string::npos);
    // The restart also puts the full registry back, byte for byte as before, so a following run
    // would not need the good copy again.
    EXPECT_EQ(
        PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::PackagesRegistryFile).ValueOr(Bytes{}),
        *saved);
}

// --- Readers ----------------------------------------------------------------

TEST_F(Packages, CvrReadsAnswerQuietlyForWhatIsNotThere) {
    SaveEarlier(good, 100);
    EXPECT_EQ(Subs().GetCvrResourceString(LevelsType, 9, "levels"), "level data");
    // An absent text reads as an empty string, while absent bytes read as nullopt, so only the
    // byte form tells a missing resource from an empty one.
    EXPECT_EQ(Subs().GetCvrResourceString(LevelsType, 9, "absent"), "");
    EXPECT_EQ(Subs().GetCvrResourceBytes(LevelsType, 10, "levels"), std::nullopt) << "no saved file";
    const auto balance = Subs().GetCvrResourceBytes(LevelsType, 9, CVR::HashValue::Hash("balance"));
    ASSERT_TRUE(balance);
    EXPECT_EQ(Text(*balance), "{\"coins\": 5}");
    EXPECT_TRUE(Reports("game_handled_exception").empty());
}

TEST_F(Packages, ADamagedSavedPackageIsAReadExceptionAndNull) {
    SaveEarlier(good, 100);
    // The registry still lists the package, so the reader opens the file and fails on its content.
    // That is a reported error, unlike the quiet answer for a file that is not there.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("packages-save/4_9", Bytes{1, 2, 3}));
    EXPECT_EQ(Subs().GetCvrResourceBytes(LevelsType, 9, "levels"), std::nullopt);
    const auto reports = Reports("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "read_exception");
    EXPECT_EQ(reports[0].Param("object"), "package_4_9");
    // Starts as true so that a failed check which reset its names to false would be caught.
    std::map<std::string, bool> names{{"levels", true}};
    EXPECT_FALSE(Subs().TryCheckBundleResourcesExists(LevelsType, 9, 7, names));
    EXPECT_TRUE(names.at("levels")) << "left alone";
}

TEST_F(Packages, BundleChecksSetEachNameAndRefuseNamesLeavingTheBundle) {
    // "../x" is really stored in the package, so a false answer for it comes from refusing the
    // name and not from a failed lookup.
    SaveEarlier(PackageOf({{"banner.png", "not read"}, {"settings.json", "{}"}, {"../x", "outside"}}), 100);
    // Each name starts with the opposite of its expected answer, so every entry has to be written
    // for the comparison to hold.
    std::map<std::string, bool> names{
        {"banner.png", false}, {"settings.json", false}, {"absent", true}, {"../x", true}};
    EXPECT_TRUE(Subs().TryCheckBundleResourcesExists(LevelsType, 9, 7, names));
    EXPECT_EQ(names, (std::map<std::string, bool>{
                         {"../x", false}, {"absent", false}, {"banner.png", true}, {"settings.json", true}}));
    EXPECT_EQ(*Subs().GetBundleResource<Bytes>(LevelsType, 9, 7, "settings.json"), (Bytes{'{', '}'}));
    EXPECT_EQ(Subs().GetBundleResource<Bytes>(LevelsType, 9, 7, "../x"), nullptr);
    std::map<std::string, bool> none{{"a", true}};
    EXPECT_FALSE(Subs().TryCheckBundleResourcesExists(LevelsType, 10, 7, none)) << "no saved file";
    EXPECT_TRUE(Reports("game_handled_exception").empty());
}

TEST_F(Packages, ABundleResourceOfARegisteredTemplateNameIsItsComponent) {
    // The package saved below holds only "other", so the component can come from nowhere but this
    // registration. The saved file is still required: the same name asked with id 10 gives
    // nullptr.
    Engine::TemplateRegistry::Register<BundleMarker>(
        "events.test.PackageView", [](Engine::Transform* parent) {
            Engine::GameObject* root = Engine::GameObject::Create("PackageView", parent);
            root->AddComponent<BundleMarker>()->Mark = 42;
            return root;
        });
    SaveEarlier(PackageOf({{"other", "x"}}), 100);
    BundleMarker* marker =
        Subs().GetBundleResource<BundleMarker>(LevelsType, 9, 7, "events.test.PackageView");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Mark, 42);
    EXPECT_EQ(Subs().GetBundleResource<BundleMarker>(LevelsType, 10, 7, "events.test.PackageView"), nullptr)
        << "no saved package, nothing read";
}

TEST_F(Packages, NullPackagesAreReportedAndADownloadHearsErrorInsideTheCall) {
    Start();
    EXPECT_FALSE(Subs().IsPackageDownloaded(nullptr, true));
    EXPECT_FALSE(Subs().IsPackageUpdateDownloaded(nullptr));
    Subs().RequestDownloadPackage(nullptr, Heard("a"), meta);
    // Checked without stepping a frame, which is what proves that the callback ran inside the
    // call.
    EXPECT_EQ(heard, std::vector<std::string>{"a Error"});
    // Joins the four parameters with "|" so that one comparison covers content and order. A line
    // ending in "|" is a report with an empty message.
    std::vector<std::string> seen;
    for (const auto& e : Reports("game_handled_exception")) {
        seen.push_back(e.Param("source").value_or("") + "|" + e.Param("reason").value_or("") + "|" +
                       e.Param("object").value_or("") + "|" + e.Param("message").value_or(""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "IsPackageDownloaded|invalid_value|Try check null package|",
                        "IsPackageUpdateDownloaded|invalid_value|Try check null package|",
                        "RequestDownloadPackage|invalid_value|postcard_7|Try download null package"}));
}

// --- URLs -------------------------------------------------------------------

TEST(PackageUrls, AreJoinedToTheHostAndRefusedWhenNotRelative) {
    // A slash on both sides becomes one, and the next line shows that a missing one is added.
    EXPECT_EQ(PackageUrlOnHost("http://127.0.0.1:8/cdn/", "/p/4_9"), "http://127.0.0.1:8/cdn/p/4_9");
    EXPECT_EQ(PackageUrlOnHost("http://127.0.0.1:8/cdn", "p/4_9"), "http://127.0.0.1:8/cdn/p/4_9");
    // Two dots inside a longer segment such as b..c are allowed; only a segment that is exactly
    // ".." is refused, whether at the start, in the middle or at the end.
    EXPECT_EQ(PackageUrlOnHost("http://h/", "a/b..c/d"), "http://h/a/b..c/d");
    for (const char* refused :
         {"http://elsewhere/x", "//elsewhere/x", "mailto:x", "../x", "p/../../x", "p/.."}) {
        EXPECT_EQ(PackageUrlOnHost("http://h/", refused), "") << refused;
    }
}

TEST_F(Packages, AnAbsolutePackageUrlIsRefusedBeforeAnyTransfer) {
    Start();
    Package package = PackageWith(good);
    package.Url = "http://elsewhere/x";
    Download(package);
    EXPECT_EQ(heard, std::vector<std::string>{"a Error"});
    EXPECT_EQ(DownloadErrors(), std::vector<std::string>{"Error package url is not relative"});
    ASSERT_TRUE(Settle());
    // Settle has run by now, so the one request in the whole log is the host list fetched by
    // Start. Neither a content host nor any other path was asked.
    EXPECT_EQ(server.Requests().size(), 1u) << "only the host list";
}

TEST_F(Packages, ALeadingSlashKeepsTheHostsPath) {
    Start();
    Package package = PackageWith(good);
    package.Url = "/p/4_9";
    // The route is /cdn1/p/4_9. Ordinary URL resolution would take the leading slash as the server
    // root and ask for /p/4_9, which is not served.
    Serve(1, {Body(good)});
    Download(package);
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"});
    EXPECT_EQ(Served(1), 1u);
}

// --- Hostile replies --------------------------------------------------------

struct HostileCase {
    // Becomes the last part of the test name, so it must be unique and made of letters and digits
    // only, as GoogleTest requires.
    const char* name;
    std::function<void(Packages&, Reply&)> script; // makes host 1's reply hostile
    const char* reasonPrefix;                      // of host 1's report
    bool held = false;                             // host 1 holds its reply: drive its time-out
};

class HostilePackages : public Packages, public ::testing::WithParamInterface<HostileCase> {
public:
    using Packages::good;
};

TEST_P(HostilePackages, EndInAReportAndTheNextHost) {
    Start();
    Reply reply = Body(good);
    // Runs before Serve, which takes a copy of the reply: changes made to it afterwards would not
    // reach host 1.
    GetParam().script(*this, reply);
    Serve(1, {reply});
    Serve(2, {Body(good)});
    Download(PackageWith(good));
    if (GetParam().held) {
        // Whole seconds only while host 1 holds, so the next host has time to answer.
        ASSERT_TRUE(StepUntil([this] { return server.HeldNow() == 1; }));
        ASSERT_TRUE(StepUntil([this] { return !DownloadErrors().empty(); }, 1.0f));
    }
    ASSERT_TRUE(StepUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"});
    const auto errors = DownloadErrors();
    // Exactly one report for host 1, also in the cases where its request was retried: retries are
    // not reported one by one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(GetParam().reasonPrefix)) << errors[0];
    EXPECT_EQ(SavedBytes(), good);
    server.Release();
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HostilePackages,
    ::testing::Values(
        HostileCase{"WrongSize", [](Packages&, Reply& r) { r.body += "xx"; }, "Bad File File has wrong size"},
        HostileCase{"WrongCrc", [](Packages&, Reply& r) { r.body.back() ^= 1; },
                    "Bad File File has wrong crc"},
        HostileCase{"NotFound", [](Packages&, Reply& r) { r.status = 404; }, "ResponseCode 404"},
        HostileCase{"ServerErrorSixTimes", [](Packages&, Reply& r) { r.status = 500; },
                    "MaxRetryAttemptsAchieved 500"},
        HostileCase{"CutMidway",
                    [](Packages&, Reply& r) {
                        r.mode = Mode::BytesThenClose;
                        r.bytes = r.body.size() / 2;
                    },
                    "MaxRetryAttemptsAchieved"},
        HostileCase{"HeldPastTheTimeOut", [](Packages&, Reply& r) { r.mode = Mode::Silent; }, "TimeOut -1",
                    true},
        HostileCase{"OverTheSizeLimit",
                    [](Packages&, Reply& r) {
                        Engine::WebRequestLimits small;
                        // Must be computed before the body grows. With a good body of 100 bytes
                        // the limit is 200, host 1 sends 400 and is cut off, and host 2's 100
                        // still fit under the same limit. The fixture's destructor restores the
                        // defaults.
                        small.maxBodyBytes = r.body.size() * 2;
                        Engine::WebRequest::SetLimits(small);
                        r.body.resize(r.body.size() * 4, 'x');
                    },
                    "MaxRetryAttemptsAchieved"},
        HostileCase{"Gzipped", [](Packages&, Reply& r) { r.gzipBody = true; },
                    "Bad File File has wrong size"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Packages, AClosedPortIsTheNextHost) {
    // Replaces the three default hosts before Start reads the list. Nothing is expected to listen
    // on port 1, so the connection itself fails and no status ever arrives.
    AnswerHosts({"http://127.0.0.1:1/", server.Url("/cdn2/")});
    Start();
    Serve(2, {Body(good)});
    Download(PackageWith(good));
    ASSERT_TRUE(HeardSomething());
    EXPECT_EQ(heard, std::vector<std::string>{"a Success"});
    ASSERT_EQ(DownloadErrors().size(), 1u);
    // Only the prefix is compared, since the rest of the message depends on how the connection
    // failed.
    EXPECT_TRUE(DownloadErrors()[0].starts_with("MaxRetryAttemptsAchieved")) << DownloadErrors()[0];
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Testing
