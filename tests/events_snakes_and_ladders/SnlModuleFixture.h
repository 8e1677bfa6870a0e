/*
 * Builds the type controller with fakes at its edges, so that module tests can run it and read
 * back what it asked for. Started() creates the controller, stores it and initialises it; when the
 * controller needs an event, its factory makes a FakeEvent over the controller's own common data
 * and files and keeps it in _made as well. Package removals and screen requests end up as plain
 * strings that a test can compare. The fake events refer to the controller without owning it, so
 * they are usable only while that controller lives.
 */
#pragma once

#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "core/utils/ApplicationUtils.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventDataProvider.h"
#include "events_snakes_and_ladders/SnlRaceFixture.h"
#include "fakes/FakeConfigController.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The type controller on a temporary data folder beside the race fixture
// (its clock, its progress controller), instances made as fakes that read
// their meta data from the controller, recording packages and screens.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A running event reduced to what the type controller reads of it.
class FakeEvent final : public ISnakesAndLaddersEvent {
public:
    // The initialisers rely on the order of the fields: _config is filled before the banner's meta
    // calls EventId(), which reads it, and _source binds to _sourceMeta and _data, which are built
    // before it.
    FakeEvent(Core::Records::MasterConfigEvent config, SubControllerCommonData& common,
              Core::CommonEventBinaryFilesProvider& files)
        : _config(std::move(config)), _common(common), _files(files), _source(_sourceMeta, _data),
          _banner(Core::Analytics::AnalyticsEventMeta("snl", EventId(), "snakes-and-ladders", "1.6.2"),
                  [] { return 1u; }) {}
    std::uint32_t EventId() const override { return _config.Meta->EventId; }
    bool IsLevelsValid() const override { return false; }
    bool IsCanShowBanner() const override { return false; }
    bool IsCanShowFullUi() const override { return CanShowFullUi_; }
    CanShowFullUiEvent& CanShowFullUi() override { return _canShowFullUi; }
    void Initialize() override { ++Initialized; }
    void UpdateConfig(const Core::Records::MasterConfigEvent&) override { ++Updates; }
    const Core::Records::MasterConfigEvent& Config() const override { return _config; }
    // Looked up on every call, so it follows what the controller holds at that moment. The result
    // is dereferenced at once: call this only while the common data has running meta data for this
    // id.
    SnakesAndLaddersEventMetaData& MetaData() override { return *_common.FindRunningMetaData(EventId()); }
    const SnakesAndLaddersEventMetaData& MetaData() const override {
        return *_common.FindRunningMetaData(EventId());
    }
    const SnakesAndLaddersAnalyticsSource& AnalyticsSource() const override { return _source; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    SnakesAndLaddersEventProgressController* Progress() override { return Progress_; }
    // Uses a provider made just for this call, over the controller's files provider and this
    // event's id.
    void DeleteData() override { SnakesAndLaddersEventDataProvider(_files, EventId()).DeleteData(); }
    std::optional<SnakesAndLaddersEventWalletWidgetScriptable> WalletAsset() override { return WalletAsset_; }
    // A name missing from Resources_ gives nullopt, while an entry without bytes gives an empty
    // vector. The bytes are copied out.
    std::optional<std::vector<std::uint8_t>> ResourceBytes(const std::string& name) override {
        const auto found = Resources_.find(name);
        return found == Resources_.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<std::string> BannerView() const override { return BannerView_; }
    Base::Event<>* Terminated() override { return &Terminated_; }
    bool IsTerminated() const override { return IsTerminated_; }
    void OnWidgetShown() override { ++WidgetShown; }
    void OnWidgetClick() override { ++WidgetClicks; }
    // What the event's analytics source reads: its board, progress and opponents.
    SnakesAndLaddersEventData& Data() { return _data; }

    bool CanShowFullUi_ = false;
    bool IsTerminated_ = false;
    Base::Event<> Terminated_;
    int WidgetShown = 0;
    int WidgetClicks = 0;
    std::optional<std::string> BannerView_;
    // Not owned, and null until a test points it at a progress controller that outlives the event.
    SnakesAndLaddersEventProgressController* Progress_ = nullptr;
    std::optional<SnakesAndLaddersEventWalletWidgetScriptable> WalletAsset_ =
        SnakesAndLaddersEventWalletWidgetScriptable{"dice", true};
    // The resources package's files by name.
    std::map<std::string, std::vector<std::uint8_t>> Resources_;
    int Initialized = 0;
    int Updates = 0;

private:
    Core::Records::MasterConfigEvent _config;
    SubControllerCommonData& _common;
    // Stays as default-built and feeds only _source, so that source does not see the meta data
    // MetaData() returns.
    SnakesAndLaddersEventMetaData _sourceMeta;
    Core::CommonEventBinaryFilesProvider& _files;
    SnakesAndLaddersEventData _data;
    // Its analytics meta is fixed to event 7 whatever the configuration says; the banner's meta
    // carries the configured id.
    RaceAnalyticsSource _source;
    Core::Analytics::CommonEventBannerAnalytics _banner;
    CanShowFullUiEvent _canShowFullUi;
};

// Acts as if no package were ever downloaded: requests and aborts leave no trace and their
// callbacks are never called. Only removals are logged.
class RecordingPackages final : public Core::ICommonEventPackages {
public:
    void RequestDownloadPackage(const Core::Records::MasterConfigEventPackage&,
                                Core::EventPackageDownloadCallbackDelegate,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool,
                                Core::EventPackageDownloadCallbackDelegate) override {}
    void RequestForceLastAttempt(const Core::Records::MasterConfigEventPackage&,
                                 const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Core::Records::MasterConfigEventPackage&) override {}
    bool IsPackageDownloaded(const Core::Records::MasterConfigEventPackage&, bool) override { return false; }
    bool IsPackageUpdateDownloaded(const Core::Records::MasterConfigEventPackage&) override { return false; }
    // Removing the first package of Config(1), for example, logs "remove 11".
    void RemovePackage(const Core::Records::MasterConfigEventPackage& p) override {
        Log.push_back("remove " + std::to_string(p.PackageId));
    }
    void RemovePackageUpdate(const Core::Records::MasterConfigEventPackage& p) override {
        Log.push_back("remove update " + std::to_string(p.PackageId));
    }
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t, std::uint32_t,
                                                                 std::string_view) const override {
        return std::nullopt;
    }
    Strings Log;
};

// Event screens that open for the ids in `Opens` and log every request.
class RecordingScreens final : public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;
    std::optional<std::string> GetEventTitle(std::uint32_t) override { return std::nullopt; }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override {
        return nullptr;
    }
    bool TryShowPopup(std::function<void()>) override { return false; }
    // Logs before answering, so a refused request is recorded too: id 7 with placement "popup"
    // adds "7 popup" and returns false unless Opens holds 7.
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        Asked.push_back(std::to_string(eventId) + " " + placement);
        return std::ranges::find(Opens, eventId) != Opens.end();
    }
    std::vector<std::uint32_t> Opens;
    Strings Asked;
};

// A valid type-104 configuration: 7 days, awards 0 to 2, the four packages
// numbered id × 10 + type.
inline std::shared_ptr<const Core::Records::MasterConfigEvent> Config(std::uint32_t id,
                                                                      bool withAwards = true) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config->Meta->EventType = 104;
    config->Meta->EventId = id;
    config->Meta->AnalyticsId = "snl_" + std::to_string(id);
    config->Meta->DurationSec = 7 * 86400;
    for (std::uint32_t type = 1; type <= 4; ++type) {
        Core::Records::MasterConfigEventPackage package;
        package.PackageType = type;
        package.PackageId = id * 10 + type;
        // Config(1) gets packages 11 to 14 and Config(2) 21 to 24. As the types stay below 10, two
        // events with different ids cannot share a package id.
        config->Packages.push_back(package);
    }
    if (withAwards) {
        for (std::uint32_t value = 0; value < 3; ++value) {
            // Gives the entries {500, 0}, {501, 1} and {502, 2}; without awards the list stays
            // empty.
            config->Awards.push_back({500 + value, value});
        }
    }
    return config;
}

class SnlModuleFixture : public RaceFixture {
protected:
    // The save directory has to point into the temporary folder before a controller is made, or
    // files would go wherever it pointed before. _dir exists by now, as members are built before
    // this body runs.
    SnlModuleFixture() { Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string()); }

    // The factory inside reaches the controller through _controller, so the result has to be
    // stored there before any event is made. Started() keeps that order.
    std::unique_ptr<SnakesAndLaddersController> Controller() {
        return std::make_unique<SnakesAndLaddersController>(SnakesAndLaddersControllerInitializationData{
            {"snl_click", true},
            _config,
            nullptr,
            [this](const Core::Records::MasterConfigEvent& config) {
                auto event = std::make_shared<FakeEvent>(config, _controller->CommonData(),
                                                         _controller->FilesProvider());
                // This second owner lets a test examine an event after the controller has let go
                // of it.
                _made.push_back(event);
                return event;
            },
            &_packages,
            &_screens});
    }
    // Hides RaceFixture::Started(), which a test must call by its qualified name to start the race
    // itself. On a second call the new controller is built before the old one is destroyed and
    // initialised after that; events left in _made from the old one then refer to a controller
    // that is gone.
    SnakesAndLaddersController& Started() {
        _controller = Controller();
        _controller->Initialize({});
        return *_controller;
    }
    fs::path ModuleFile(std::string_view name) const {
        return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) /
               "com.corvane.events.snakes-and-ladders" / name;
    }
    std::size_t States(const char* state) const {
        return std::ranges::count_if(_recorder->EventsNamed("lo_state"),
                                     [&](const auto& e) { return e.Param("state") == state; });
    }

    Corvane::Tests::TempDirectory _dir;
    Fakes::FakeConfigController _config;
    RecordingPackages _packages;
    RecordingScreens _screens;
    // Hides the race's progress controller of the same name, still reachable as
    // RaceFixture::_controller. It stands after the fakes it is given and before _made, so at
    // teardown the events go first, then the controller, then the fakes.
    std::unique_ptr<SnakesAndLaddersController> _controller;
    std::vector<std::shared_ptr<FakeEvent>> _made;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
