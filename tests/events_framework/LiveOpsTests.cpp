// The master config and the content-host list against the live-ops service
// on loopback: the request as the server sees it, what each answer changes,
// and every unusable answer reported and harmless.
#include "EventsFixture.h"
#include "core/log/Logging.h"
#include "engine/Application.h"
#include "engine/web/WebRequest.h"
#include "events/framework/packages/CdnController.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/events/FakeLiveOpsService.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "platform/ab/VaneAbController.h"
#include "platform/native/INativeRuntime.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A host-list reply without its content, which the record itself refuses to write.
namespace Corvane::Tallyrun::Events::Core::Testing {
// Serializes as a host-list reply that skips field 2, so the reader finds no content.
struct CdnReplyWithoutContent {
    bool Success = true;
    Serialization::Array<std::string> Errors;
};
} // namespace Corvane::Tallyrun::Events::Core::Testing

// A config whose event lost its meta on the way: it still decodes.
namespace Corvane::Tallyrun::Events::Core::Testing {
// Has the packages of an event but no meta, which lets a test produce bytes that decode into an
// event whose Meta is null.
struct EventWithoutMeta {
    Serialization::Array<Records::MasterConfigEventPackage> Packages;
};
struct ConfigWithEventWithoutMeta {
    bool Success = true;
    Serialization::Array<EventWithoutMeta> Content;
};
} // namespace Corvane::Tallyrun::Events::Core::Testing

namespace Corvane::Serialization {
// Name and class id are those under which the config's reader expects an event. Field 1 is left
// out on purpose and Packages keeps number 2; renumbering it would change what the bytes mean to
// the reader.
template <> struct RecordTraits<Tallyrun::Events::Core::Testing::EventWithoutMeta> {
    using Record = Tallyrun::Events::Core::Testing::EventWithoutMeta;
    static constexpr std::string_view Name = "MasterConfigEvent";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(2, &Record::Packages));
};
// The outer record has to match as well, since its Content array is where the event without meta
// travels.
template <> struct RecordTraits<Tallyrun::Events::Core::Testing::ConfigWithEventWithoutMeta> {
    using Record = Tallyrun::Events::Core::Testing::ConfigWithEventWithoutMeta;
    static constexpr std::string_view Name = "MasterConfig";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &Record::Success), Field(2, &Record::Content));
};
template <>
struct ContainerTraits<Tallyrun::Events::Core::Testing::ConfigWithEventWithoutMeta>
    : Container<1, RecordProfile::ValueForm> {};
// Fields 1 and 3 keep their numbers, so the gap at 2 is the only difference the reader sees.
template <> struct RecordTraits<Tallyrun::Events::Core::Testing::CdnReplyWithoutContent> {
    using Record = Tallyrun::Events::Core::Testing::CdnReplyWithoutContent;
    static constexpr std::string_view Name = "CdnResponse";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &Record::Success), Field(3, &Record::Errors));
};
template <>
struct ContainerTraits<Tallyrun::Events::Core::Testing::CdnReplyWithoutContent>
    : Container<2, RecordProfile::ValueForm> {};
} // namespace Corvane::Serialization

namespace Corvane::Tallyrun::Events::Core::Testing {
namespace {

using Platform::VaneSessionState;
using Reply = FakeLiveOpsService::Reply;
using Mode = Tests::FakeWebServices::Mode;

// A fixed id, so that the user-agent and the X-Vane-CAID header can be compared as whole strings.
class IdentifiedApp final : public Fakes::FakeVaneAppController {
public:
    std::string Caid() override { return "caid-1"; }
};

// One call of the config's signal. The pointer is kept, not a copy of the config, because tests
// check whether a later announcement hands out the very same object.
struct Announcement {
    std::shared_ptr<const Records::MasterConfig> config;
    bool fromCache;
    bool changed;
};

// Joins the events' fixture to a scripted server on loopback. A test scripts the answers, calls
// Start, then drives frames until the outcome shows in the announcements or the reports. Config
// and Event are made public because helpers and parameter tables outside the class use them too.
class LiveOps : public EventsFixture {
public:
    using EventsFixture::Config;
    using EventsFixture::Event;

protected:
    // Subscribes before any test calls Start, because a saved config is announced while the
    // controller is still initializing and a later listener would miss it.
    LiveOps() {
        app = std::make_shared<IdentifiedApp>();
        // The package downloader asks for the host list at start; a test of
        // the host list scripts its own answers.
        Records::CdnResponse hosts{
            .Success = true, .Content = std::make_shared<Records::CdnContent>(), .Errors = {}};
        // One entry is enough to make the list usable. An empty list would add a report of its own
        // and upset the tests that count reports.
        hosts.Content->Api = {"http://127.0.0.1:9/"};
        liveOps.AnswerCdn({FakeLiveOpsService::Container(hosts)});
        _announcements = controller.MasterConfig().MasterConfigReceived().Subscribe(
            [this](std::shared_ptr<const Records::MasterConfig> config, bool fromCache, bool changed) {
                announced.push_back({std::move(config), fromCache, changed});
            });
    }
    // The request limits and the native runtime are set through static functions and outlive the
    // test, so both are put back here for the next one. The runtime is flushed before it is unset,
    // and held replies are let go.
    ~LiveOps() override {
        Engine::WebRequest::SetLimits({});
        server.Release();
        if (_native) {
            _native->Flush();
            Platform::NativeRuntime::Set(nullptr);
        }
    }

    // The A/B module as the desktop host answers it from "native/ab_tests.json".
    std::shared_ptr<Platform::IVaneAbController> AbFromFile(const std::string& json) {
        _native = std::make_shared<Fakes::ScriptedNativeHost>(Fakes::ScriptedNativeHost::Options{true, {}});
        // The file is written before the module is created and initialized, as that is when the
        // groups are asked for. The flush and the two frames let the answer arrive, so the caller
        // can read the groups as soon as this returns.
        Tests::WriteFileText(_native->NativeFolder() / "ab_tests.json", json);
        Platform::NativeRuntime::Set(_native);
        auto ab = Platform::VaneAbController::Create();
        ab->Initialize();
        _native->Flush();
        host.StepFrames(2, 1.0f / 60);
        return ab;
    }
    // Anything that changes what the controller starts with, such as the link, the saved file, the
    // enabled types or the network, has to be set before this call.
    void Start(std::shared_ptr<Platform::IVaneAbController> ab = std::make_shared<Platform::NoAbTests>()) {
        auto m = Managers();
        m.AbController = std::move(ab);
        controller.Initialize(std::move(m));
    }
    // The default step is tiny on purpose: waiting for the real loopback server should use up
    // almost no driven time. A thousand steps add 0.01 s, far from the 15 s after which a request
    // times out.
    bool StepUntil(const std::function<bool()>& done, float seconds = 1.0e-5f) {
        return Tests::StepUntil(host, done, seconds);
    }
    // Both counts are needed. A request made in this frame is held as waiting before it is in
    // process, so looking at the second count alone could end the wait before anything was sent.
    bool Settle() {
        return StepUntil(
            [this] { return network->RequestsInProcessNow() == 0 && network->WaitingCount() == 0; });
    }
    static Records::MasterConfig ConfigOf(std::vector<Records::MasterConfigEvent> events) {
        return *Config(events);
    }
    // Gives an empty vector both for an absent file and for one that cannot be read, so it cannot
    // tell the two apart; CachedConfigExists answers that question.
    static std::vector<std::uint8_t> SavedBytes() {
        return PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::MasterConfigFile)
            .ValueOr(std::vector<std::uint8_t>{});
    }
    static std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }
    std::vector<Fakes::RecordedEvent> Reports(std::string_view name) const {
        return analytics->EventsNamed(name);
    }
    // "reason message" of each download error about `subject`.
    std::vector<std::string> DownloadErrors(std::string_view subject) const {
        // A parameter that was not sent becomes an empty string, so the entry keeps its form: a
        // time-out reads "TimeOut -1".
        std::vector<std::string> found;
        for (const auto& e : Reports("lo_download_error")) {
            if (e.Param("object") == subject) {
                found.push_back(e.Param("reason").value_or("") + " " + e.Param("message").value_or(""));
            }
        }
        return found;
    }
    // The framework's host list, which the package downloader asks for at
    // start; outcomes from now on go to cdnOutcomes.
    CdnController& Cdn() {
        // The tests call this after Start and before asking for the list themselves, so that an
        // outcome raised inside the request call is recorded too.
        CdnController& cdn = controller.Packages().Registry().Downloader().Cdn();
        _cdnReceived = cdn.CdnReceived().Subscribe([this] { cdnOutcomes.push_back("received"); });
        _cdnFailed = cdn.CdnFailed().Subscribe([this] { cdnOutcomes.push_back("failed"); });
        return cdn;
    }

    FakeLiveOpsService liveOps{server};
    std::vector<Announcement> announced;
    std::vector<std::string> cdnOutcomes;

private:
    std::shared_ptr<Fakes::ScriptedNativeHost> _native;
    // Declared after the lists the handlers write to, and so destroyed before them.
    Base::Subscription _announcements;
    Base::Subscription _cdnReceived;
    Base::Subscription _cdnFailed;
};

// Only the headers the framework sets, in their order.
std::vector<std::string> FrameworkHeaders(const std::vector<std::pair<std::string, std::string>>& headers) {
    std::vector<std::string> found;
    for (const auto& [name, value] : headers) {
        if (name == "user-agent" || name.starts_with("X-Vane-") || name.starts_with("x-vane-")) {
            found.push_back(name + ": " + value);
        }
    }
    return found;
}

TEST_F(LiveOps, TheMasterConfigRequestCarriesTheHeadersInOrder) {
    const std::string version = Engine::Application::version();
    // These five are the same in each case; only the ones after them vary.
    const std::vector<std::string> identity = {"user-agent: caid-1/" + version, "X-Vane-CAID: caid-1",
                                               "X-Vane-Version: " + version, "X-Vane-Module-Version: 1.14.0",
                                               "X-Vane-AB: g1,g2"};
    struct Case {
        const char* name;
        bool cached;
        const char* bannerType;
        std::vector<std::string> rest;
    };
    // The ids of type 107 (5 and 7) and type 104 (12) go out as one list, 5,7,12. With no id, or
    // with an empty banner type, the header is left out altogether and not sent empty.
    const Case cases[] = {
        {"cached ids and a banner type",
         true,
         "standard",
         {"X-Vane-Cached: 5,7,12", "X-Vane-Banner-Type: standard",
          "X-Vane-Submodule-Version: postcard=1.4.2;holiday=2.7.1;snakes-and-ladders=1.6.2"}},
        {"no cached id",
         false,
         "standard",
         {"X-Vane-Banner-Type: standard",
          "X-Vane-Submodule-Version: postcard=1.4.2;holiday=2.7.1;snakes-and-ladders=1.6.2"}},
        {"no banner type",
         true,
         "",
         {"X-Vane-Cached: 5,7,12",
          "X-Vane-Submodule-Version: postcard=1.4.2;holiday=2.7.1;snakes-and-ladders=1.6.2"}},
    };
    // Disabled types still hold a cached id, 99. It must not show up in the cached header, whose
    // expected value is compared in full.
    for (const std::uint32_t id : {103u, 106u, 111u}) {
        Type(id).Enabled = false;
        Type(id).Cached = {99};
    }
    liveOps.AnswerConfig({FakeLiveOpsService::Container(ConfigOf({}))});
    const auto ab = AbFromFile(R"({"ab_first": "g1", "ab_second": "g2"})");
    ASSERT_EQ(ab->ActualGroups(), (std::vector<std::string>{"g1", "g2"}));
    Start(ab);
    // Lets the request made at start finish first, so that each case below adds exactly one.
    ASSERT_TRUE(Settle());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(107).Cached = c.cached ? std::vector<std::uint32_t>{5, 7} : std::vector<std::uint32_t>{};
        Type(104).Cached = c.cached ? std::vector<std::uint32_t>{12} : std::vector<std::uint32_t>{};
        adapters->BannerType = c.bannerType;
        const std::size_t before = liveOps.ConfigCount();
        // A started session asks for the config again, which lets the three cases share one
        // controller; the cached ids and the banner type are read anew for each request.
        app->SessionStateChanged().Invoke(VaneSessionState::started);
        ASSERT_TRUE(Settle());
        const auto requests = liveOps.Requests(FakeLiveOpsService::ConfigPath);
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().method, "GET");
        std::vector<std::string> expected = identity;
        expected.insert(expected.end(), c.rest.begin(), c.rest.end());
        // The order can only be checked on the sending side. What the server received is looked up
        // by name below.
        EXPECT_EQ(FrameworkHeaders(sentHeaders.back()), expected);
        // And what the server read, by name.
        for (const std::string& header : expected) {
            // "X-Vane-CAID: caid-1" is cut at the first colon and space into x-vane-caid and
            // caid-1. The name is lowered because the server's copy is looked up in lower case.
            const auto colon = header.find(": ");
            std::string name = header.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            EXPECT_EQ(requests.back().Header(name), header.substr(colon + 2)) << name;
        }
        // The loop above finds only expected headers, so these two lines make sure that a header
        // meant to be left out did not reach the server.
        EXPECT_EQ(requests.back().HasHeader("x-vane-cached"), c.cached);
        EXPECT_EQ(requests.back().HasHeader("x-vane-banner-type"), *c.bannerType != 0);
    }
}

TEST_F(LiveOps, WithNoEnabledTypeNothingIsSentAndNothingReported) {
    for (const auto& type : types) {
        type->Enabled = false;
    }
    Start();
    app->SessionStateChanged().Invoke(VaneSessionState::started);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ConfigRequestsSent(), 0);
    // Zero means that no config request is under way; the tests below rely on it in the same way.
    EXPECT_EQ(controller.Network().MasterConfigRequestId(), 0u);
    EXPECT_EQ(liveOps.CdnCount(), 1u) << "only the packages' host list, asked once at start";
    EXPECT_TRUE(Reports("lo_download_error").empty());
    EXPECT_TRUE(announced.empty());
}

TEST_F(LiveOps, WithoutALinkTheFrameworkIsOfflineQuietly) {
    // Has to come before Start, where the link's absence is logged.
    PublishLink("");
    std::vector<std::string> lines;
    const auto listening = Log::LineWritten().Subscribe(
        [&lines](Log::LogType, const std::string& text, const std::string&) { lines.push_back(text); });
    Start();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "events: no live-ops link, offline"), lines.end());
    app->SessionStateChanged().Invoke(VaneSessionState::started);
    CdnController& hosts = Cdn();
    hosts.RequestCdn();
    // No frame is driven between the request and this check, so the failure must be raised inside
    // the call itself.
    EXPECT_EQ(cdnOutcomes, std::vector<std::string>{"failed"}) << "waiting downloads hear a failure at once";
    EXPECT_TRUE(sentByPath.empty());
    EXPECT_TRUE(Reports("lo_download_error").empty());
    EXPECT_TRUE(Reports("game_handled_exception").empty());
}

TEST_F(LiveOps, AFirstStartDispatchesTheReplyAndSavesItByteForByte) {
    const std::string reply = FakeLiveOpsService::Encoded(ConfigOf({Event(107, 5)}));
    liveOps.AnswerConfig({FakeLiveOpsService::Raw(reply)});
    Start();
    EXPECT_TRUE(announced.empty()) << "nothing saved, nothing to announce";
    ASSERT_TRUE(StepUntil([this] { return !announced.empty(); }));
    EXPECT_FALSE(announced[0].fromCache);
    EXPECT_TRUE(announced[0].changed);
    // Compares pointers: the config that is announced and the one that is held are one object.
    EXPECT_EQ(controller.MasterConfig().CurrentMasterConfig(), announced[0].config);
    EXPECT_EQ(Last(107), "5");
    // The bytes are saved as they came, not encoded again from the decoded config.
    EXPECT_EQ(SavedBytes(), BytesOf(reply));
    EXPECT_EQ(controller.Network().MasterConfigRequestId(), 0u);
}

// What the server answers, as pairs of type and event id, to a start whose saved config holds 107
// with 5 and 101 with 6.
struct RestartCase {
    const char* name;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> reply;
    bool changed;
};

class LiveOpsRestart : public LiveOps, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(LiveOpsRestart, AnnouncesTheSavedCopyBeforeTheRequestThenTheAnswer) {
    SaveCachedConfig(ConfigOf({Event(107, 5), Event(101, 6)}));
    const std::vector<std::uint8_t> savedBytes = SavedBytes();
    std::vector<Records::MasterConfigEvent> events;
    for (const auto& [type, id] : GetParam().reply) {
        events.push_back(Event(type, id));
    }
    const std::string reply = FakeLiveOpsService::Encoded(ConfigOf(events));
    // Guards the case that differs only in order. If both encodings were equal, the check that the
    // file stays untouched could not tell a rewrite from no write.
    ASSERT_NE(BytesOf(reply), savedBytes);
    liveOps.AnswerConfig({FakeLiveOpsService::Raw(reply)});
    // Stays -1 if no cached announcement comes. The 0 expected below therefore proves two things:
    // the announcement came, and no request had been sent by then.
    int sentAtCachedAnnouncement = -1;
    const auto first =
        controller.MasterConfig().MasterConfigReceived().Subscribe([&](const auto&, bool fromCache, bool) {
            if (fromCache) {
                sentAtCachedAnnouncement = ConfigRequestsSent();
            }
        });
    Start();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].fromCache);
    EXPECT_FALSE(announced[0].changed);
    EXPECT_EQ(sentAtCachedAnnouncement, 0);
    // Start only queues the request; it is sent with the next frame.
    PumpFrame();
    EXPECT_EQ(ConfigRequestsSent(), 1);
    EXPECT_EQ(Last(107), "5");
    ASSERT_TRUE(StepUntil([this] { return announced.size() == 2; }));
    EXPECT_FALSE(announced[1].fromCache);
    EXPECT_EQ(announced[1].changed, GetParam().changed);
    // Changed is about content, not bytes. The same two events in another order keep the held
    // object and the file, while a single event 107 with id 9 replaces both.
    if (GetParam().changed) {
        EXPECT_NE(announced[1].config, announced[0].config);
        EXPECT_EQ(SavedBytes(), BytesOf(reply));
    } else {
        EXPECT_EQ(announced[1].config, announced[0].config) << "the object already held";
        EXPECT_EQ(SavedBytes(), savedBytes) << "the file is left untouched";
    }
    EXPECT_EQ(controller.MasterConfig().CurrentMasterConfig(), announced[1].config);
}

INSTANTIATE_TEST_SUITE_P(Replies, LiveOpsRestart,
                         ::testing::Values(RestartCase{"EqualButForOrder", {{101, 6}, {107, 5}}, false},
                                           RestartCase{"Changed", {{107, 9}}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Start asks once and the two session starts ask twice more, all before a frame has passed. Each
// call replaces the waiting request, so one reaches the server.
TEST_F(LiveOps, TwoSessionStartsInOneFrameLeaveOneRequestAndOnlyStartedAsks) {
    liveOps.AnswerConfig({FakeLiveOpsService::Container(ConfigOf({Event(107, 5)}))});
    Start();
    // Collects the id after each of the three calls; a new id shows that a new request took the
    // old one's place.
    std::vector<std::uint64_t> asked{controller.Network().MasterConfigRequestId()};
    for (int i = 0; i < 2; ++i) {
        app->SessionStateChanged().Invoke(VaneSessionState::started);
        asked.push_back(controller.Network().MasterConfigRequestId());
    }
    EXPECT_NE(asked[0], asked[1]);
    EXPECT_NE(asked[1], asked[2]);
    EXPECT_EQ(network->WaitingCount(), 2u) << "the host list and the last master config: each new request "
                                              "aborts the one held for the frame";
    PumpFrame();
    EXPECT_EQ(ConfigRequestsSent(), 1);
    EXPECT_EQ(network->RequestsInProcessNow(), 2);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(announced.size(), 1u) << "the aborted ones never answer";
    EXPECT_EQ(liveOps.ConfigCount(), 1u) << "the aborted ones never left the machine";
    EXPECT_TRUE(announced[0].changed);
    EXPECT_TRUE(Reports("lo_download_error").empty());
    EXPECT_TRUE(Reports("game_handled_exception").empty());

    // None of the other session states may ask, so both the count of requests sent and the
    // server's own count have to stay where they are.
    const std::size_t reached = liveOps.ConfigCount();
    for (const auto state :
         {VaneSessionState::merged, VaneSessionState::may_stop, VaneSessionState::stopped}) {
        app->SessionStateChanged().Invoke(state);
    }
    PumpFrame();
    EXPECT_EQ(ConfigRequestsSent(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(liveOps.ConfigCount(), reached);
}

// An answer that is no usable config, with the single report it must lead to. The scripted reply
// serves the repeated attempts as well.
struct FailureCase {
    const char* name;
    std::function<Reply()> reply;
    const char* report; // "reason message"
    std::size_t attempts;
};

class LiveOpsFailure : public LiveOps, public ::testing::WithParamInterface<FailureCase> {};

// The first start has nothing saved, so afterwards there must be no announcement, no held config
// and no file. Request id 0 shows that a new request may follow.
TEST_P(LiveOpsFailure, IsReportedAsADownloadErrorAndChangesNothing) {
    liveOps.AnswerConfig({GetParam().reply()});
    Start();
    ASSERT_TRUE(StepUntil([this] { return !Reports("lo_download_error").empty(); }));
    EXPECT_EQ(DownloadErrors("config"), std::vector<std::string>{GetParam().report});
    const auto report = Reports("lo_download_error")[0];
    EXPECT_EQ(report.Param("url"), liveOps.Url(FakeLiveOpsService::ConfigPath));
    EXPECT_EQ(report.Param("lo_type"), "events.core");
    EXPECT_EQ(liveOps.ConfigCount(), GetParam().attempts);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(controller.MasterConfig().CurrentMasterConfig(), nullptr);
    EXPECT_FALSE(CachedConfigExists());
    EXPECT_EQ(controller.Network().MasterConfigRequestId(), 0u);
}

// A well-formed reply that carries the server's own verdict, so it gets through decoding and fails
// on Success.
Reply ServerSays(bool success, std::vector<std::string> errors) {
    Records::MasterConfig config;
    config.Success = success;
    config.Errors.assign(errors.begin(), errors.end());
    return FakeLiveOpsService::Container(config);
}

// A refusal by the server is final after one attempt, its errors joined with a comma or replaced
// by a fixed text when there are none. Status 500 is tried six times before the report, which then
// carries the status.
INSTANTIATE_TEST_SUITE_P(
    Replies, LiveOpsFailure,
    ::testing::Values(FailureCase{"BackendErrors",
                                  [] {
                                      return ServerSays(false, {"a", "b"});
                                  },
                                  "Backend a, b", 1},
                      FailureCase{"BackendWithoutErrors", [] { return ServerSays(false, {}); },
                                  "Backend unknown server errors (empty)", 1},
                      FailureCase{"ServerErrorSixTimes", [] { return FakeLiveOpsService::Raw("", 500); },
                                  "MaxRetryAttemptsAchieved 500", 6}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LiveOps, AReplyHeldPastFifteenSecondsOfDrivenTimeIsATimeOut) {
    Reply held = FakeLiveOpsService::Container(ConfigOf({Event(107, 5)}));
    held.mode = Mode::Silent;
    liveOps.AnswerConfig({held});
    Start();
    // Waits until the server holds the request, so that the seconds counted below all fall after
    // it was sent.
    ASSERT_TRUE(StepUntil([this] { return server.HeldNow() == 1; }));
    // Fourteen steps of one second, on top of the tiny ones before, stay below 15 s. The wait
    // after them also steps by whole seconds, so the time-out falls within the next few steps.
    for (int second = 0; second < 14; ++second) {
        host.Step(1.0f);
    }
    EXPECT_TRUE(DownloadErrors("config").empty()) << "still inside the 15 s";
    ASSERT_TRUE(StepUntil([this] { return !DownloadErrors("config").empty(); }, 1.0f));
    EXPECT_EQ(DownloadErrors("config"), std::vector<std::string>{"TimeOut -1"});
    EXPECT_EQ(controller.Network().MasterConfigRequestId(), 0u);
}

TEST_F(LiveOps, WithNoNetworkTheReportComesBeforeTheRequestReturns) {
    // Replaced before Start, because the controller gets its network side there.
    network = LoopbackNetwork(false);
    Start();
    EXPECT_EQ(DownloadErrors("config"), std::vector<std::string>{"NoInternet -1"});
    // No frame is driven anywhere in this test: the first report is there when Start returns, and
    // this call adds the second before it returns.
    controller.MasterConfig().RequestMasterConfig();
    EXPECT_EQ(DownloadErrors("config").size(), 2u);
    EXPECT_EQ(controller.Network().MasterConfigRequestId(), 0u);
    EXPECT_EQ(ConfigRequestsSent(), 0);
}

struct BadReplyCase {
    const char* name;
    std::function<Reply()> reply;
    const char* code;
};

class LiveOpsBadReply : public LiveOps, public ::testing::WithParamInterface<BadReplyCase> {};

// Starts from a saved config so that the loss of a good one would show. The reply's failure must
// leave the held object, the file and the single cached announcement as they were.
TEST_P(LiveOpsBadReply, IsAParseErrorAndChangesNothing) {
    SaveCachedConfig(ConfigOf({Event(107, 5)}));
    const std::vector<std::uint8_t> savedBytes = SavedBytes();
    liveOps.AnswerConfig({GetParam().reply()});
    Start();
    ASSERT_TRUE(StepUntil([this] { return !Reports("game_handled_exception").empty(); }));
    const auto reports = Reports("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), liveOps.Url(FakeLiveOpsService::ConfigPath));
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "config");
    // The text after the prefix is the exception's own and is not pinned; the checks only ask that
    // there is some.
    const std::string prefix = std::string("response code: ") + GetParam().code + ". parse exception: ";
    EXPECT_TRUE(reports[0].Param("message").value_or("").starts_with(prefix)) << *reports[0].Param("message");
    EXPECT_GT(reports[0].Param("message")->size(), prefix.size());
    EXPECT_EQ(announced.size(), 1u) << "only the saved copy";
    EXPECT_EQ(controller.MasterConfig().CurrentMasterConfig(), announced[0].config);
    EXPECT_EQ(SavedBytes(), savedBytes);
}

// Built with event id 9 where the saved config has 5, so a reply accepted by mistake would show as
// a change.
Reply CutAtHalf() {
    const std::string whole =
        FakeLiveOpsService::Encoded(Records::MasterConfig(*LiveOps::Config({LiveOps::Event(107, 9)})));
    return FakeLiveOpsService::Raw(whole.substr(0, whole.size() / 2));
}
// The config inside is good; only the packing differs. The expected parse error means that a
// compressed body is not unpacked before it is decoded.
Reply Gzipped() {
    Reply reply =
        FakeLiveOpsService::Container(Records::MasterConfig(*LiveOps::Config({LiveOps::Event(107, 9)})));
    reply.gzipBody = true;
    return reply;
}

// Status 304 with an empty body counts as a broken reply too, even though a saved copy exists. The
// status is part of the expected message in each case.
INSTANTIATE_TEST_SUITE_P(
    Replies, LiveOpsBadReply,
    ::testing::Values(BadReplyCase{"Garbage",
                                   [] { return FakeLiveOpsService::Raw("not a container at all"); }, "200"},
                      BadReplyCase{"CutAtHalf", CutAtHalf, "200"},
                      BadReplyCase{"NotModified", [] { return FakeLiveOpsService::Raw("", 304); }, "304"},
                      BadReplyCase{"GzipBody", Gzipped, "200"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LiveOps, ABodyOverTheSizeLimitFailsAfterTheRetries) {
    const std::string reply = FakeLiveOpsService::Encoded(ConfigOf({Event(107, 5), Event(101, 6)}));
    Engine::WebRequestLimits small;
    // Half the reply's size, so each attempt runs over the limit. The failure is retried like a
    // server error, which gives six requests in all.
    small.maxBodyBytes = reply.size() / 2;
    Engine::WebRequest::SetLimits(small);
    liveOps.AnswerConfig({FakeLiveOpsService::Raw(reply)});
    Start();
    ASSERT_TRUE(StepUntil([this] { return !DownloadErrors("config").empty(); }));
    ASSERT_EQ(DownloadErrors("config").size(), 1u);
    EXPECT_TRUE(DownloadErrors("config")[0].starts_with("MaxRetryAttemptsAchieved "))
        << DownloadErrors("config")[0];
    EXPECT_EQ(liveOps.ConfigCount(), 6u);
    EXPECT_EQ(controller.MasterConfig().CurrentMasterConfig(), nullptr);
    EXPECT_FALSE(CachedConfigExists());
}

// How to spoil the saved file, and the report it must cause. The function runs inside the test
// body, since the folder it writes to belongs to the running test.
struct SavedFileCase {
    const char* name;
    std::function<void()> make;
    const char* reason;
    const char* message; // empty: any
};

class LiveOpsSavedFile : public LiveOps, public ::testing::WithParamInterface<SavedFileCase> {};

// A bad saved file must not stop the start: the controller is initialized, holds no config, tells
// of the file once and still asks the server.
TEST_P(LiveOpsSavedFile, IsReportedAndTheStartGoesOnWithoutAConfig) {
    GetParam().make();
    Start();
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(controller.MasterConfig().CurrentMasterConfig(), nullptr);
    const auto reports = Reports("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "master_config");
    EXPECT_EQ(reports[0].Param("reason"), GetParam().reason);
    EXPECT_EQ(reports[0].Param("object"), "cached_config");
    if (*GetParam().message) {
        EXPECT_EQ(reports[0].Param("message"), GetParam().message);
    } else {
        EXPECT_FALSE(reports[0].Param("message").value_or("").empty());
    }
    PumpFrame();
    EXPECT_EQ(ConfigRequestsSent(), 1) << "the request still goes out";
}

// Writes through the same file helper that reads the config back, but without the decoding or
// checking of a real save.
void SaveRaw(std::vector<std::uint8_t> bytes) {
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::MasterConfigFile, bytes));
}

// A file without bytes is told apart from one whose bytes do not decode: no_data with a fixed
// message against parse_error. A failed read has a third reason.
INSTANTIATE_TEST_SUITE_P(
    Files, LiveOpsSavedFile,
    ::testing::Values(SavedFileCase{"WrongFirstByte",
                                    [] {
                                        auto bytes = *Records::EventsCoreSerializer().TrySerialize(
                                            Records::MasterConfig(
                                                *LiveOps::Config({LiveOps::Event(107, 5)})));
                                        bytes[0] = 2;
                                        SaveRaw(bytes);
                                    },
                                    "parse_error", ""},
                      SavedFileCase{"ZeroLength", [] { SaveRaw({}); }, "no_data", "file bytes are null"},
                      SavedFileCase{"Unreadable",
                                    [] {
                                        // A regular file whose every read fails, whoever runs the test.
                                        const auto root = PathFilesUtils::GetRootDirectoryDownloadable();
                                        // The link needs its folder, which nothing has created yet
                                        // in a fresh test.
                                        std::filesystem::create_directories(root);
                                        std::filesystem::create_symlink(
                                            "/proc/self/mem", root / PackagesUtils::MasterConfigFile);
                                    },
                                    "read_exception", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// The bytes are moved under another name and not lost, and the usual name is free again, so the
// next start does not trip over the same file.
TEST_F(LiveOps, ASavedCopyThatDoesNotDecodeIsSetAside) {
    auto bytes = *Records::EventsCoreSerializer().TrySerialize(ConfigOf({Event(107, 5)}));
    bytes[0] = 2;
    SaveRaw(bytes);
    Start();
    EXPECT_FALSE(CachedConfigExists());
    EXPECT_EQ(PathFilesUtils::TryGetFileBytesDownloadable("master_config.corrupt")
                  .ValueOr(std::vector<std::uint8_t>{}),
              bytes);
}

// A config the game saved and then found damaged offline: the running
// event goes on from the good copy, and the damage is told.
TEST_F(LiveOps, ADamagedSavedConfigKeepsTheRunningEventFromItsGoodCopy) {
    const auto bytes = *Records::EventsCoreSerializer().TrySerialize(ConfigOf({Event(107, 5)}));
    // A real save, unlike SaveRaw in the test above, because it also leaves the good copy that the
    // start falls back on.
    controller.MasterConfig().SaveMasterConfig(bytes);
    auto damaged = bytes;
    damaged.resize(damaged.size() / 2);
    // Writes over the file directly, so that the good copy is not replaced by the damaged bytes.
    Tests::WriteFileText(PathFilesUtils::GetRootDirectoryDownloadable() / PackagesUtils::MasterConfigFile,
                         std::string(damaged.begin(), damaged.end()));
    Start();
    // The config from the good copy is announced just like any cached one, and one report still
    // tells of the damage.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].fromCache);
    EXPECT_EQ(Last(107), "5");
    const auto reports = Reports("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("object"), "cached_config");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_NE(reports[0].Param("message").value_or("").find("good copy"), std::string::npos);
    EXPECT_EQ(SavedBytes(), bytes) << "the good copy is back in place";
}

// Flipped bytes that still decode but leave an event failing its checks do
// not replace a cached config whose events pass them.
TEST_F(LiveOps, AReplyWithAnEventFailingItsChecksDoesNotReplaceAGoodCachedConfig) {
    const auto bytes = *Records::EventsCoreSerializer().TrySerialize(ConfigOf({Event(107, 5)}));
    controller.MasterConfig().SaveMasterConfig(bytes);
    ConfigWithEventWithoutMeta damaged;
    damaged.Content.push_back({});
    const auto damagedBytes =
        Serialization::GeneratedContainer<ConfigWithEventWithoutMeta>::SerializeContainer(damaged);
    // Guards the test's premise. If these bytes stopped decoding, the reply would be refused as a
    // parse error and the check of the events would not be reached.
    ASSERT_FALSE(
        Records::EventsCoreSerializer().TryDeserialize<Records::MasterConfig>(damagedBytes)->Content[0].Meta)
        << "it still decodes, its event without a meta";
    liveOps.AnswerConfig({FakeLiveOpsService::Raw(std::string(damagedBytes.begin(), damagedBytes.end()))});
    Start();
    ASSERT_TRUE(StepUntil([this] {
        return ConfigRequestsSent() == 1 && network->RequestsInProcessNow() == 0 &&
               !Reports("game_handled_exception").empty();
    }));
    const auto reports = Reports("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    // The reason differs from parse_error: the reply was read, and one of its events was then
    // refused.
    EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
    EXPECT_EQ(reports[0].Param("object"), "config");
    ASSERT_EQ(announced.size(), 1u) << "only the cached config";
    EXPECT_EQ(Last(107), "5");
    EXPECT_EQ(SavedBytes(), bytes);
}

// The host list the package downloader asks for, over the framework's network side.
TEST_F(LiveOps, AGoodHostListIsKeptAndNothingAsksAgainForTheRun) {
    // With the types disabled no config request goes out, so the last headers sent are the host
    // list's.
    for (const auto& type : types) {
        type->Enabled = false;
    }
    Records::CdnResponse reply{
        .Success = true, .Content = std::make_shared<Records::CdnContent>(), .Errors = {}};
    // Of the four entries only those with http or https are kept, in their order; the ftp and file
    // ones are dropped without a report.
    reply.Content->Api = {"http://a.example/", "ftp://x", "file:///etc", "https://b.example"};
    Reply held = FakeLiveOpsService::Container(reply);
    // Holding the reply keeps the first request open while the calls below ask again, so they must
    // join it and not send their own.
    held.mode = Mode::Silent;
    liveOps.AnswerCdn({held});
    Start();
    CdnController& hosts = Cdn();
    EXPECT_EQ(hosts.GetApi(), nullptr);
    hosts.RequestCdn();
    hosts.RequestCdn();
    hosts.OnSessionChanged();
    ASSERT_TRUE(StepUntil([this] { return server.HeldNow() == 1; }));
    EXPECT_EQ(hosts.GetApi(), nullptr) << "nothing before the answer";
    server.Release();
    ASSERT_TRUE(StepUntil([this] { return !cdnOutcomes.empty(); }));
    EXPECT_EQ(cdnOutcomes, std::vector<std::string>{"received"});
    ASSERT_NE(hosts.GetApi(), nullptr);
    EXPECT_EQ(*hosts.GetApi(), (Records::Array<std::string>{"http://a.example/", "https://b.example"}));
    // Once a list is held, neither a new ask nor a new session sends anything; the server's count
    // below is still 1.
    hosts.RequestCdn();
    hosts.OnSessionChanged();
    ASSERT_TRUE(Settle());
    const auto requests = liveOps.Requests(FakeLiveOpsService::CdnPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sentByPath[FakeLiveOpsService::CdnPath], 1);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_TRUE(FrameworkHeaders(sentHeaders.back()).empty()) << "no identifying headers";
    for (const auto& [name, value] : requests[0].headers) {
        EXPECT_FALSE(name.starts_with("x-vane-")) << name;
    }
    EXPECT_TRUE(Reports("game_handled_exception").empty());
}

// An unusable host list, the report it leads to and, where it is fixed, the report's message.
struct CdnFailureCase {
    const char* name;
    std::function<Reply()> reply;
    const char* event; // the report's name
    const char* reason;
    const char* message; // empty: any
};

class LiveOpsCdnFailure : public LiveOps, public ::testing::WithParamInterface<CdnFailureCase> {};

TEST_P(LiveOpsCdnFailure, IsReportedOnceRaisesCdnFailedAndTheNextAskSends) {
    for (const auto& type : types) {
        type->Enabled = false;
    }
    // Takes the place of the good list that the fixture's constructor scripted.
    liveOps.AnswerCdn({GetParam().reply()});
    Start();
    CdnController& hosts = Cdn();
    // The downloader's own request from the start is still waiting for its frame, so this ask
    // joins it and a single report follows.
    hosts.RequestCdn();
    ASSERT_TRUE(StepUntil([this] { return !cdnOutcomes.empty(); }));
    EXPECT_EQ(cdnOutcomes, std::vector<std::string>{"failed"});
    EXPECT_EQ(hosts.GetApi(), nullptr);
    const auto reports = Reports(GetParam().event);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), GetParam().reason);
    EXPECT_EQ(reports[0].Param("object"), "cdn");
    if (*GetParam().message) {
        EXPECT_EQ(reports[0].Param("message"), GetParam().message);
    }
    const std::string& url = liveOps.Url(FakeLiveOpsService::CdnPath);
    // The two kinds of report carry the address under different names: url in a download error,
    // source in a handled exception.
    EXPECT_EQ(reports[0].Param(std::string_view(GetParam().event) == "lo_download_error" ? "url" : "source"),
              url);
    // Counts on the sending side, so the second request need not be answered: one frame is enough
    // to see it leave.
    const int before = sentByPath[FakeLiveOpsService::CdnPath];
    hosts.RequestCdn();
    PumpFrame();
    EXPECT_EQ(sentByPath[FakeLiveOpsService::CdnPath], before + 1) << "an unusable answer is asked for again";
}

// Starts from a successful reply whose list of hosts is empty, and lets the caller change it. Left
// unchanged, it is the EmptyApi case.
Reply CdnOf(std::function<void(Records::CdnResponse&)> change) {
    Records::CdnResponse reply{
        .Success = true, .Content = std::make_shared<Records::CdnContent>(), .Errors = {}};
    change(reply);
    return FakeLiveOpsService::Container(reply);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LiveOpsCdnFailure,
    ::testing::Values(
        CdnFailureCase{"EmptyApi", [] { return CdnOf([](auto&) {}); }, "game_handled_exception", "no_data",
                       "Content.Api is empty"},
        CdnFailureCase{"OnlyRefusedEntries",
                       [] { return CdnOf([](auto& r) {
                                // Both entries are refused for their scheme, so the list ends up
                                // empty and is reported just as if the server had sent none.
                                r.Content->Api = {"ftp://x", "file:///etc"};
                            }); },
                       "game_handled_exception", "no_data", "Content.Api is empty"},
        CdnFailureCase{"ContentNull",
                       [] {
                           // Encoded from the test's own record with its default Success of true,
                           // so the refusal must come from the absent content and not from the
                           // server's verdict.
                           const auto bytes =
                               Serialization::GeneratedContainer<CdnReplyWithoutContent>::SerializeContainer(
                                   {});
                           return FakeLiveOpsService::Raw(std::string(bytes.begin(), bytes.end()));
                       },
                       "game_handled_exception", "no_data", "Content is null"},
        CdnFailureCase{"BackendErrors",
                       [] {
                           // Content stays in place here, so Success alone decides. The errors are
                           // joined as for the config, but the report keeps reason and message
                           // apart.
                           return CdnOf([](auto& r) {
                               r.Success = false;
                               r.Errors = {"a", "b"};
                           });
                       },
                       "lo_download_error", "Backend", "a, b"},
        CdnFailureCase{"Garbage", [] { return FakeLiveOpsService::Raw("garbage"); }, "game_handled_exception",
                       "parse_error", ""},
        CdnFailureCase{"ServerError", [] { return FakeLiveOpsService::Raw("", 500); }, "lo_download_error",
                       "MaxRetryAttemptsAchieved", "500"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Testing
