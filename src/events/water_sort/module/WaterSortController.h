#pragma once

#include "base/Subscription.h"
#include "events/framework/common/EventKitPackagesDoor.h"
#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/water_sort/adverts/SubControllerAdvertise.h"
#include "events/water_sort/levels/SubControllerLevels.h"
#include "events/water_sort/module/IWaterSortPopups.h"
#include "events/water_sort/module/SubControllerCommonData.h"
#include "events/water_sort/module/SubControllerProcessor.h"
#include "events/water_sort/module/WaterSortControllerInitializationData.h"
#include "events/water_sort/module/WaterSortEventsProcessor.h"
#include "events/water_sort/module/WaterSortQuietProviders.h"
#include "events/water_sort/rewarded/SubControllerRewarded.h"
#include "events/water_sort/sounds/SubControllerSounds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// The module's root object as the events framework holds it (type 111,
// "watersort", "1.5.0"). A disabled module (remote switch other than 1)
// opens no file and registers nothing. The game keeps one in its project
// context; it lives until the process ends. Main thread.
class WaterSortController final : public Core::EventTypeControllerBase {
public:
    explicit WaterSortController(WaterSortControllerInitializationData initializationData);

    std::string EventTypeName() const override;
    std::uint32_t EventTypeId() const override;
    std::string Version() const override;
    std::string ModuleDirectory() const override;
    Core::IEventTypeProviderBanner& ProviderBanner() override { return _banners ? *_banners : _quiet; }
    Core::IEventTypeProviderUi& ProviderUi() override { return _ui ? *_ui : _quiet; }
    Core::IEventTypeProviderLevels& ProviderLevels() override { return _levels; }
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return _events; }
    // One running event per configured water sort event; nothing while the
    // module is disabled or has no package store.
    void SetEvents(const std::optional<Core::ConfiguredEvents>& events) override;
    // Ids of the running events past Idle, in creation order.
    std::vector<std::uint32_t> GetCachedEvents() override;
    // A new session lets every event report its banner again.
    void OnSessionStateChanged(Platform::VaneSessionState state) override;

    // The result screen's cards and wallets, made by the game's presentation
    // side; registered at Initialize, so handed in before it.
    void SetWinScreenWidgets(std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> widgets) {
        _winScreenWidgets = std::move(widgets);
    }
    // The module's screens and popups, made by the game's presentation side
    // over this controller; until then the quiet answers.
    void SetUi(std::shared_ptr<Core::IEventTypeProviderUi> ui) { _ui = std::move(ui); }
    // The module's popups, made by the presentation side (usually the same
    // object as the UI); until then no finish popup opens.
    void SetPopups(std::shared_ptr<IWaterSortPopups> popups) { _popups = std::move(popups); }
    IWaterSortPopups* Popups() const { return _popups.get(); }
    // The framework's UI sub-controller; null before Initialize.
    Core::SubControllerUi* Ui() const { return CoreInitializationData().Ui; }
    // The framework's texts; null before Initialize.
    Core::SubControllerLocalization* Localization() const { return CoreInitializationData().Localization; }
    // The framework's themes and shared timers; null before Initialize.
    Core::SubControllerThemes* Themes() const { return CoreInitializationData().Themes; }
    Core::EventsTimerBehaviour* Timers() const { return CoreInitializationData().Timers; }
    // The framework's awards, for the pages that show one; empty before Initialize.
    std::weak_ptr<Core::SubControllerThemes> ThemesHandle() const {
        return CoreInitializationData().ThemesHandle;
    }
    std::weak_ptr<Core::SubControllerAwards> AwardsHandle() const {
        return CoreInitializationData().AwardsHandle;
    }
    // The menu banners of the events, made by the game's presentation side;
    // until then none.
    void SetBanners(std::shared_ptr<Core::IEventTypeProviderBanner> banners) {
        _banners = std::move(banners);
    }
    // Null when the framework handed no packages sub-controller, unless the
    // game handed its own.
    Core::ICommonEventBundles* Bundles();

    SubControllerCommonData& CommonData() { return _commonData; }
    // The event's adverts, under the remote switches.
    SubControllerAdvertise& Advertise() { return _advertise; }
    SubControllerProcessor& Processor() { return _processor; }
    SubControllerSounds& Sounds() { return _sounds; }
    SubControllerRewarded& Rewarded() { return _rewarded; }
    WaterSortEventsProcessor& EventsProcessor() { return _events; }
    // The player's segment for a new event, as the game's levels adapter
    // answers it for this type; 0 before Initialize.
    std::uint8_t GetSegment() const;
    // The event is done for good: its record goes to the finish data and
    // its packages, current and updates, leave the package store.
    void TerminateEvent(const std::shared_ptr<WaterSortEventMetaDataModel>& meta);
    // Opens the event's screen unless the event refuses it now; the screen
    // comes with the module's screens, so until then nothing opens. True
    // when it opened.
    bool OpenEventScreen(IWaterSortEvent& event, const std::string& placement);
    // Asks the game for an ordinary game whose win earns `event` moves.
    void InvokeRequestLevelStart(const IWaterSortEvent& event, std::optional<ScreenRect> playButton);

protected:
    bool CheckIsEnabled() override;
    bool OnInitialize() override;

private:
    // A reminder's (title, text) of the event; empty without the framework's texts.
    std::pair<std::string, std::string> NotificationTexts(std::uint32_t eventId, std::string_view titleKey,
                                                          std::string_view textKey) const;
    // Null when the framework handed no packages sub-controller.
    Core::ICommonEventPackages* Packages();
    std::shared_ptr<WaterSortEvent> MakeEvent(const Core::Records::MasterConfigEvent& config,
                                              std::shared_ptr<WaterSortEventMetaDataModel> meta);
    // A terminated event leaves the processor at once, but it asks from
    // inside its own call: its last reference is let go at the next drain
    // of the main-thread queue, after that call has returned.
    void DropEvent(std::uint32_t eventId);

    WaterSortControllerInitializationData _initializationData;
    SubControllerCommonData _commonData;
    SubControllerAdvertise _advertise;
    SubControllerProcessor _processor;
    WaterSortEventsProcessor _events;
    WaterSortQuietProviders _quiet;
    SubControllerLevels _levels;
    WaterSortQuietRegistrations _quietRegistrations;
    SubControllerSounds _sounds;
    SubControllerRewarded _rewarded;
    std::shared_ptr<Core::IEventTypeProviderUi> _ui;
    std::shared_ptr<IWaterSortPopups> _popups;
    std::shared_ptr<Core::IEventTypeProviderBanner> _banners;
    std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> _winScreenWidgets;
    Core::EventKitPackagesDoor<Core::ICommonEventPackages, Core::SubControllerPackagesDoor> _packagesDoor;
    Core::EventKitPackagesDoor<Core::ICommonEventBundles, Core::CommonEventPackagesBundles> _bundles;
    Base::Subscription _collectionModified;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
