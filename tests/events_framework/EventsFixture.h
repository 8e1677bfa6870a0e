/*
 * Sets up an events controller for one test, with fake services around it and the network queue
 * talking to a loopback server. The constructor points the data folder and the published link at
 * the test's own directory and server but leaves the controller uninitialised, so a test can still
 * change types, managers or the cached config before it calls Initialize. Dispatch hands a config
 * straight to the controller, while requests to the server go out when PumpFrame steps the host.
 * What the types hear is read with Take, across types, or with Last, for one type.
 */
#pragma once

#include "FakeEventType.h"
#include "awards/manager/AwardsManager.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeVaneUtils.h"
#include "fakes/FakeWebServices.h"
#include "fakes/RecordingAnalytics.h"
#include "net/CNetwork.h"
#include "net/ServerSettings.h"
#include "net/WebRequestGamehost.h"
#include "platform/api/NoAbTests.h"
#include "support/TempFiles.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {

// The engine's transport, noting each header in the order the queue sets it:
// the loopback server hands them over sorted by name.
class HeaderOrderTransport final : public Net::IWebRequest {
public:
    // The headers list is not owned and is written to at each SetRequestHeader, so it must stay at
    // the same address for as long as the transport lives.
    HeaderOrderTransport(Net::CNetworkRequestType type, const std::string& url,
                         std::vector<std::pair<std::string, std::string>>& headers)
        : _inner(type, url), _headers(&headers) {}
    bool isDone() const override { return _inner.isDone(); }
    bool isHttpError() const override { return _inner.isHttpError(); }
    bool isNetworkError() const override { return _inner.isNetworkError(); }
    std::int64_t responseCode() const override { return _inner.responseCode(); }
    void SetDisposeDownloadHandlerOnDispose(bool value) override {
        _inner.SetDisposeDownloadHandlerOnDispose(value);
    }
    void SetTimeout(int seconds) override { _inner.SetTimeout(seconds); }
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override {
        return _inner.uploadHandler();
    }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override {
        _inner.SetUploadHandler(std::move(bytes));
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override {
        return _inner.downloadHandler();
    }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _inner.SetDownloadHandler(std::move(handler));
    }
    // The one method that does more than forward. Pairs are appended without a look at earlier
    // ones, so a header set twice is listed twice.
    void SetRequestHeader(const std::string& key, const std::string& value) override {
        _inner.SetRequestHeader(key, value);
        _headers->emplace_back(key, value);
    }
    std::string GetRequestHeader(const std::string& key) const override {
        return _inner.GetRequestHeader(key);
    }
    void SendWebRequest() override { _inner.SendWebRequest(); }
    Net::ResponseHeaders GetResponseHeaders() const override { return _inner.GetResponseHeaders(); }
    void Abort() override { _inner.Abort(); }
    void Dispose() override { _inner.Dispose(); }
    std::string error() const override { return _inner.error(); }
    std::uint64_t downloadedBytes() const override { return _inner.downloadedBytes(); }
    std::string url() const override { return _inner.url(); }

private:
    Net::WebRequestGamehost _inner;
    std::vector<std::pair<std::string, std::string>>* _headers;
};

// The six types of the game in its order, the game's services as fakes, a
// data folder of the test's own and a controller not yet initialised.
class EventsFixture : public ::testing::Test {
protected:
    EventsFixture() {
        Utils::ApplicationUtils::SetPersistentDirectory((dir / "data").string());
        // The array order becomes the registration order, and tests compare against it: a dispatch
        // reaches 107 before 101 and 101 before 103.
        const struct {
            const char* name;
            std::uint32_t id;
            const char* version;
        } game[] = {{"postcard", 107, "1.4.2"},  {"holiday", 101, "2.7.1"},
                    {"book", 103, "1.7.4"},      {"croco-quest", 106, "1.8.0"},
                    {"watersort", 111, "1.5.0"}, {"snakes-and-ladders", 104, "1.6.2"}};
        for (const auto& type : game) {
            types.push_back(std::make_shared<FakeEventType>(type.name, type.id, type.version, log));
        }
        settings->SetScene(std::make_shared<Settings::EventCoreSettingsSceneScriptable>());
        remote->Load();
        // The link is the server's root, the same prefix the transport factory cuts from the URLs
        // it is given.
        PublishLink(server.Url(""));
    }
    // The settings are set through a static call and would otherwise still hold this test's link
    // after its server is gone.
    ~EventsFixture() override { Net::ServerSettings::Init(nullptr); }

    // The live-ops link "events.core"; empty for none.
    static void PublishLink(const std::string& link) {
        // The link is pasted into the JSON as it is, so it must hold no quote or backslash. An
        // empty one gives an empty list of links, not an entry with an empty link.
        auto published = Net::ServerSettingsScrObj::FromJson(
            link.empty() ? std::string(R"({"links": []})")
                         : R"({"links": [{"moduleName": "events.core", "link": ")" + link + R"("}]})");
        // A failure ends this helper, not the test that called it. ASSERT macros need a function
        // returning void, so the constructor can make this check only through such a helper.
        ASSERT_TRUE(published);
        Net::ServerSettings::Init(*published);
    }
    // A queue that retries at once and counts what it sends, by URL path.
    std::shared_ptr<Net::CNetwork> LoopbackNetwork(bool hasInternet = true) {
        Net::CNetworkOptions options;
        // Captured by value, because the parameter is gone by the time the queue asks.
        options.HasInternet = [hasInternet] { return hasInternet; };
        options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
        options.DeadlineSeconds = 0;
        options.TransportFactory = [this](Net::CNetworkRequestType type, const std::string& url) {
            // Cuts by length without comparing, so the URL must start with the server's root; one
            // shorter than the root makes substr throw. What is left is the key, which is why
            // ConfigRequestsSent can look up ConfigPath directly.
            ++sentByPath[url.substr(server.Url("").size())];
            // Each transport gets a list of its own. The pointer to it stays good because a deque
            // does not move its elements when it grows at the end; a vector could, and earlier
            // transports would then write to freed memory.
            sentHeaders.emplace_back();
            return std::make_unique<HeaderOrderTransport>(type, url, sentHeaders.back());
        };
        return std::make_shared<Net::CNetwork>(7, options);
    }
    // Master-config requests the queue has sent, aborted ones included; a
    // request goes out at the frame's pump, so one aborted in the frame it
    // was asked is never sent.
    int ConfigRequestsSent() { return sentByPath[Settings::EventCoreSettingsNetworkScriptable::ConfigPath]; }
    // One frame: what was asked since the last one goes out, and no reply
    // is looked at before the next.
    void PumpFrame() { host.StepFrames(1, 1.0e-5f); }

    FakeEventType& Type(std::uint32_t id) {
        for (const auto& type : types) {
            if (type->EventTypeId() == id) {
                return *type;
            }
        }
        // A reference cannot be null, so an id that no type has ends the test here with a message.
        throw std::logic_error("no such type");
    }

    // Reads the fixture's members at the time of the call, so replace network or settings before
    // it, or change the returned struct, as a test does with DisabledNewEventsSubs. The objects
    // for AbController, VaneUtils and Zendesk are made here and not kept by the fixture; a test
    // that wants to look into them must take the pointer from the struct.
    EventsControllerInitializationManagers Managers() {
        EventsControllerInitializationManagers m;
        m.EventTypeControllers.assign(types.begin(), types.end());
        m.Settings = settings;
        // One object plays all six adapter roles, so what it records is found in a single place.
        m.AdapterUi = adapters;
        m.AdapterLevels = adapters;
        m.AdapterTutorial = adapters;
        m.AdapterBanner = adapters;
        m.AdapterRewards = adapters;
        m.AdapterGradual = adapters;
        m.AppController = app;
        m.ConfigController = remote;
        m.AbController = std::make_shared<Platform::NoAbTests>();
        m.VaneUtils = std::make_shared<Fakes::FakeVaneUtils>();
        m.CNetwork = network;
        m.Zendesk = std::make_shared<Fakes::FakeSupportDesk>();
        m.Awards = awards;
        m.WidgetSetup = widgetSetup;
        return m;
    }
    // Flags such as Enabled must be set on the types before this, since they are read while the
    // controller initialises.
    void Initialize() { controller.Initialize(Managers()); }

    // A default event has a null Meta. This one gets a Meta of its own with the two ids set and
    // the other fields at their defaults.
    static Records::MasterConfigEvent Event(std::uint32_t type, std::uint32_t id) {
        Records::MasterConfigEvent event;
        event.Meta = std::make_shared<Records::MasterConfigEventMeta>();
        event.Meta->EventType = type;
        event.Meta->EventId = id;
        return event;
    }
    static std::shared_ptr<const Records::MasterConfig>
    Config(std::vector<Records::MasterConfigEvent> events) {
        auto made = std::make_shared<Records::MasterConfig>();
        made->Success = true;
        made->Content.assign(events.begin(), events.end());
        return made;
    }
    void SaveCachedConfig(const Records::MasterConfig& saved) {
        const auto bytes = Records::EventsCoreSerializer().TrySerialize(saved);
        // Returns before bytes is dereferenced if serialising gave nothing.
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::MasterConfigFile, *bytes));
    }
    static bool CachedConfigExists() {
        return PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::MasterConfigFile);
    }
    // The fixture does not hold on to the config it makes here. A test that compares event
    // addresses afterwards builds its own with Config and keeps the pointer.
    void Dispatch(std::vector<Records::MasterConfigEvent> events) {
        controller.MasterConfig().Receive(Config(std::move(events)), false, true);
    }
    // The event ids a type received last; "null" for none.
    std::string Last(std::uint32_t id) {
        const FakeEventType& type = Type(id);
        // Three cases stay apart: no call yet gives "nothing", a call without a list gives "null",
        // and a list with no events gives an empty string.
        if (type.Received.empty()) {
            return "nothing";
        }
        if (!type.Received.back()) {
            return "null";
        }
        std::string ids;
        for (const auto& event : *type.Received.back()) {
            // The space goes before each id except the first, so ids 2 and 1 give "2 1".
            ids += (ids.empty() ? "" : " ") + std::to_string(event->Meta->EventId);
        }
        return ids;
    }
    // Empties the log in place, so the pointers the fake types hold to it stay good. A second call
    // gives just the lines written since the first.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // Members are built from here down and destroyed from the bottom up, and the order matters:
    // log outlives the types' own list, server, sentByPath and sentHeaders outlive the fixture's
    // hold on network, and the controller goes first, while the services it was given still exist.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Fakes::ScopedRecordingAnalytics analytics;
    Corvane::Tests::TempDirectory dir;
    std::vector<std::string> log;
    std::vector<std::shared_ptr<FakeEventType>> types;
    std::shared_ptr<Settings::EventCoreSettingsScriptable> settings =
        std::make_shared<Settings::EventCoreSettingsScriptable>();
    std::shared_ptr<FakeEventsAdapters> adapters = std::make_shared<FakeEventsAdapters>();
    std::shared_ptr<Fakes::FakeVaneAppController> app = std::make_shared<Fakes::FakeVaneAppController>();
    std::shared_ptr<Fakes::FakeConfigController> remote = std::make_shared<Fakes::FakeConfigController>();
    Tests::FakeWebServices server;
    // Filled by the transport factory. Looking up a path adds it with 0 if it is missing, so
    // ConfigRequestsSent gives 0 before the first request.
    std::map<std::string, int> sentByPath;
    // The headers of each attempt, as the queue set them.
    std::deque<std::vector<std::pair<std::string, std::string>>> sentHeaders;
    // The call just stores lambdas; they use server, sentByPath and sentHeaders later, when a
    // request goes out.
    std::shared_ptr<Net::CNetwork> network = LoopbackNetwork();
    std::shared_ptr<Awards::AwardsManager> awards = std::make_shared<Awards::AwardsManager>();
    std::shared_ptr<std::map<std::uint32_t, std::shared_ptr<const WidgetSetupList>>> widgetSetup =
        std::make_shared<std::map<std::uint32_t, std::shared_ptr<const WidgetSetupList>>>();
    EventsController controller;
};

} // namespace Corvane::Tallyrun::Events::Core::Testing
