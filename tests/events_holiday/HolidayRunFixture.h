#pragma once

// The holiday event from an installed fixture to its close, on the events
// framework with only this type: a temporary data folder, a fixed clock and
// no live-ops link, so the cached config the install wrote is what runs.
#include "../events_framework/FakeEventType.h"
#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Gamehost.h"
#include "engine/core/RoutineManager.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/IEventsUiWindows.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/module/IHolidayScreens.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeVaneUtils.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/LocalizationControllerBase.h"
#include "net/CNetwork.h"
#include "net/ServerSettings.h"
#include "platform/api/NoAbTests.h"
#include "session/api/avatars/IAvatarsController.h"
#include "storage/store/LocalStorage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation::Testing {

using State = PreparationEventState;

// Notes each sound id played.
class RecordingSounds final : public Core::IEventSounds {
public:
    std::vector<std::string> Played;
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings>) override {}
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {}
    void PlaySound(const std::string& id) override { Played.push_back(id); }
};

class HolidayRun : public testing::Test {
protected:
    HolidayRun() {
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((dir / "persistent").string());
        // An hour after the install's start day.
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'798'070'400 + 3600));
        settings->SetScene(std::make_shared<Core::Settings::EventCoreSettingsSceneScriptable>());
        remote->Load();
        Net::ServerSettings::Init(*Net::ServerSettingsScrObj::FromJson(R"({"links": []})"));
    }
    ~HolidayRun() override {
        Stop();
        Net::ServerSettings::Init(nullptr);
    }

    static constexpr const char* Fixture = TALLYRUN_TEST_DATA "/events/holiday/scorepoints";

    void Install(const std::string& source = Fixture, const std::vector<std::string>& more = {}) const {
        std::vector<std::string> args = {"install",           source,    "--data-dir",
                                         dir.Path().string(), "--start", "2026-12-24"};
        args.insert(args.end(), more.begin(), more.end());
        const auto installed = Corvane::Tests::RunProgram(TALLYRUN_EVENTS_TOOL, args);
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
    }
    // A copy of the fixture with `edit` run over it, for a case that needs
    // other package objects or another config.
    std::string EditedFixture(const std::function<void(const std::filesystem::path&)>& edit,
                              const std::string& source = Fixture) const {
        const std::filesystem::path copy = dir / "fixture";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
        edit(copy);
        return copy.string();
    }
    // A start of the game: the framework and the module read the folder again.
    EventPreparationController& Start() {
        Stop();
        storage =
            std::make_unique<LocalDataStorage::LocalStorage>(LocalDataStorage::LocalStorageConfig::Create(2));
        holiday = std::make_shared<EventPreparationController>(
            EventPreparationControllerInitializationData{*app,
                                                         *remote,
                                                         *storage,
                                                         moduleSettings,
                                                         {0, 101, 103, 1, 107},
                                                         {0, 101, 103, 1, 107},
                                                         true,
                                                         sounds,
                                                         packagesDoor,
                                                         nullptr,
                                                         makeScreens});
        Core::EventsControllerInitializationManagers m;
        m.EventTypeControllers = {holiday};
        m.Settings = settings;
        m.AdapterUi = adapters;
        m.AdapterLevels = adapters;
        m.AdapterTutorial = adapters;
        m.AdapterBanner = adapters;
        m.AdapterRewards = adapters;
        m.AdapterGradual = adapters;
        m.UiWindows = uiWindows;
        m.Avatars = avatarsController;
        m.AppController = app;
        m.ConfigController = remote;
        m.AbController = std::make_shared<Platform::NoAbTests>();
        m.VaneUtils = std::make_shared<Fakes::FakeVaneUtils>();
        m.CNetwork = network;
        m.Zendesk = std::make_shared<Fakes::FakeSupportDesk>();
        // Offline awards: claims are kept for a later sync.
        awards = std::make_shared<Corvane::Awards::AwardsManager>();
        awards->Init({awardsPrefs,
                      json,
                      *app,
                      *network,
                      localization,
                      {},
                      ab,
                      Corvane::Awards::AwardsServiceLinks{},
                      noAwardsContent,
                      *Corvane::Utils::RoutineManager::Instance()},
                     {});
        m.Awards = awards;
        m.Localization = appTexts;
        m.WidgetSetup =
            std::make_shared<std::map<std::uint32_t, std::shared_ptr<const Core::WidgetSetupList>>>();
        InitializeFramework(std::move(m));
        host->StepFrames(3, 1.0e-3f);
        return *holiday;
    }
    // The framework over the shell's managers; a fixture that builds it the
    // game's way overrides both (and stops its own in its destructor).
    virtual void InitializeFramework(Core::EventsControllerInitializationManagers m) {
        events = std::make_unique<Core::EventsController>();
        events->Initialize(std::move(m));
    }
    virtual void StopFramework() { events.reset(); }
    void Stop() {
        StopFramework();
        awards.reset();
        holiday.reset();
        storage.reset();
    }
    std::vector<std::string> Sent(const std::string& name, const std::string& param) const {
        std::vector<std::string> values;
        for (const auto& sent : analytics->EventsNamed(name)) {
            values.push_back(sent.Param(param).value_or("-"));
        }
        return values;
    }

    // Optional so that a case can end the engine before the module, as the
    // game's exit does.
    std::optional<Engine::Gamehost> host{std::in_place, Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Fakes::ScopedRecordingAnalytics analytics;
    Corvane::Tests::TempDirectory dir;
    std::shared_ptr<Core::Settings::EventCoreSettingsScriptable> settings =
        std::make_shared<Core::Settings::EventCoreSettingsScriptable>();
    std::shared_ptr<Core::Testing::FakeEventsAdapters> adapters =
        std::make_shared<Core::Testing::FakeEventsAdapters>();
    std::shared_ptr<Fakes::FakeVaneAppController> app = std::make_shared<Fakes::FakeVaneAppController>();
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<Fakes::FakeConfigController> remote = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Net::CNetwork> network = std::make_shared<Net::CNetwork>(7, Net::CNetworkOptions{});
    Fakes::FakeFolderDataProvider awardsPrefs{dir / "prefs"};
    Corvane::Json::LibraryJsonProvider json;
    Fakes::FakeLocalizationController localization;
    Platform::NoAbTests ab;
    Corvane::Awards::NoAwardsContent noAwardsContent;
    std::shared_ptr<Corvane::Awards::AwardsManager> awards;
    std::unique_ptr<LocalDataStorage::LocalStorage> storage;
    std::shared_ptr<EventPreparationController> holiday;
    // The app's texts the framework reads event texts through; none: no text.
    std::shared_ptr<Localization::LocalizationControllerBase> appTexts;
    // The module's settings at the next Start.
    EventPreparationSettings moduleSettings;
    std::unique_ptr<Core::EventsController> events;
    // The game's avatars; null: none.
    std::shared_ptr<Avatars::IAvatarsController> avatarsController;
    // The framework's windows; null: none.
    std::shared_ptr<Core::IEventsUiWindows> uiWindows;
    // The module's package store; null: the framework's.
    Core::ICommonEventPackages* packagesDoor = nullptr;
    // Handed to the module at each start; empty: no screens.
    std::function<std::unique_ptr<IHolidayScreens>(EventPreparationController&)> makeScreens;
};

} // namespace Corvane::Tallyrun::Events::Preparation::Testing
