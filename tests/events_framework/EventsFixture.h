#pragma once

#include "events/framework/controller/EventsController.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/settings/scene/EventCoreSettingsSceneScriptable.h"
#include "FakeEventType.h"

#include "awards/manager/AwardsManager.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeVaneUtils.h"
#include "fakes/RecordingAnalytics.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "support/TempFiles.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {

// The six types of the game in its order, the game's services as fakes, a
// data folder of the test's own and a controller not yet initialised.
class EventsFixture : public ::testing::Test {
protected:
    EventsFixture() {
        Utils::ApplicationUtils::SetPersistentDirectory((dir / "data").string());
        const struct {
            const char* name;
            std::uint32_t id;
            const char* version;
        } game[] = {{"postcard", 107, "1.4.2"},   {"holiday", 101, "2.7.1"},   {"book", 103, "1.7.4"},
                    {"croco-quest", 106, "1.8.0"}, {"watersort", 111, "1.5.0"}, {"snakes-and-ladders", 104, "1.6.2"}};
        for (const auto& type : game) {
            types.push_back(std::make_shared<FakeEventType>(type.name, type.id, type.version, log));
        }
        settings->SetScene(std::make_shared<Settings::EventCoreSettingsSceneScriptable>());
        remote->Load();
    }

    FakeEventType& Type(std::uint32_t id) {
        for (const auto& type : types) {
            if (type->EventTypeId() == id) {
                return *type;
            }
        }
        throw std::logic_error("no such type");
    }

    EventsControllerInitializationManagers Managers() {
        EventsControllerInitializationManagers m;
        m.EventTypeControllers.assign(types.begin(), types.end());
        m.Settings = settings;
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
    void Initialize() { controller.Initialize(Managers()); }

    static Records::MasterConfigEvent Event(std::uint32_t type, std::uint32_t id) {
        Records::MasterConfigEvent event;
        event.Meta = std::make_shared<Records::MasterConfigEventMeta>();
        event.Meta->EventType = type;
        event.Meta->EventId = id;
        return event;
    }
    static std::shared_ptr<const Records::MasterConfig> Config(std::vector<Records::MasterConfigEvent> events) {
        auto made = std::make_shared<Records::MasterConfig>();
        made->Success = true;
        made->Content.assign(events.begin(), events.end());
        return made;
    }
    void SaveCachedConfig(const Records::MasterConfig& saved) {
        const auto bytes = Records::EventsCoreSerializer().TrySerialize(saved);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::MasterConfigFile, *bytes));
    }
    static bool CachedConfigExists() {
        return PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::MasterConfigFile);
    }
    void Dispatch(std::vector<Records::MasterConfigEvent> events) {
        controller.MasterConfig().Receive(Config(std::move(events)), false, true);
    }
    // The event ids a type received last; "null" for none.
    std::string Last(std::uint32_t id) {
        const FakeEventType& type = Type(id);
        if (type.Received.empty()) {
            return "nothing";
        }
        if (!type.Received.back()) {
            return "null";
        }
        std::string ids;
        for (const auto& event : *type.Received.back()) {
            ids += (ids.empty() ? "" : " ") + std::to_string(event->Meta->EventId);
        }
        return ids;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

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
    std::shared_ptr<Net::CNetwork> network = std::make_shared<Net::CNetwork>();
    std::shared_ptr<Awards::AwardsManager> awards = std::make_shared<Awards::AwardsManager>();
    std::shared_ptr<std::map<std::uint32_t, std::shared_ptr<const WidgetSetupList>>> widgetSetup =
        std::make_shared<std::map<std::uint32_t, std::shared_ptr<const WidgetSetupList>>>();
    EventsController controller;
};

} // namespace Corvane::Tallyrun::Events::Core::Testing
