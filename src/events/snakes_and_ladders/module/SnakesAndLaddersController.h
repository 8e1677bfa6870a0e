#pragma once

#include "events/framework/common/EventKitPackagesDoor.h"
#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersReminders.h"
#include "events/snakes_and_ladders/levels/SubControllerLevels.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersControllerInitializationData.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersQuietScreens.h"
#include "events/snakes_and_ladders/module/SubControllerCommonData.h"
#include "events/snakes_and_ladders/module/SubControllerProcessor.h"
#include "events/snakes_and_ladders/rewarded/SubControllerRewarded.h"
#include "events/snakes_and_ladders/sounds/SubControllerSounds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The module's root object as the events framework holds it (type 104,
// "snakes-and-ladders", "1.6.2"). A disabled module (remote switch other
// than 1) opens no file and registers nothing. The game keeps one in its
// project context for the whole process. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController final : public Core::EventTypeControllerBase {
public:
    explicit SnakesAndLaddersController(SnakesAndLaddersControllerInitializationData initializationData);

    std::string EventTypeName() const override;
    std::uint32_t EventTypeId() const override;
    std::string Version() const override;
    std::string ModuleDirectory() const override;
    Core::IEventTypeProviderBanner& ProviderBanner() override { return Banners(); }
    Core::IEventTypeProviderUi& ProviderUi() override {
        if (_initializationData.Screens) {
            return *_initializationData.Screens;
        }
        return _screensUi ? *_screensUi : static_cast<Core::IEventTypeProviderUi&>(_screens);
    }
    Core::IEventTypeProviderLevels& ProviderLevels() override { return _levels; }
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return _processor; }
    // No configuration at all files every cached event as removed.
    void SetEvents(const std::optional<Core::ConfiguredEvents>& events) override;
    // The running events' ids, in creation order.
    std::vector<std::uint32_t> GetCachedEvents() override;
    // A new session lets every event report its banner again.
    void OnSessionStateChanged(Platform::VaneSessionState state) override;

    SubControllerCommonData& CommonData() { return _commonData; }
    SubControllerProcessor& Processor() { return _processor; }
    // The menu banners, made on the presentation floor; set before the
    // framework initialises, else no banner is listed.
    void UseBanners(std::shared_ptr<ISnakesAndLaddersBanners> banners) { _banners = std::move(banners); }
    ISnakesAndLaddersBanners& Banners() { return _banners ? *_banners : _screens; }
    // The event screens and popups, made on the presentation floor; until
    // set every open is refused.
    void UseScreens(std::shared_ptr<Core::IEventTypeProviderUi> screens) { _screensUi = std::move(screens); }
    const SnakesAndLaddersSettings& Settings() const { return _initializationData.Settings; }
    // The events' themes; they find nothing before Initialize.
    Core::CommonEventThemesController& Themes() { return _themes; }
    const Core::CommonEventThemesController& Themes() const { return _themes; }
    SubControllerLevels& Levels() { return _levels; }
    SubControllerSounds& Sounds() { return _sounds; }
    SubControllerRewarded& Rewarded() { return _rewarded; }

    // The player's segment for a new event, as the game's levels adapter
    // answers it for this type; 0 before Initialize.
    std::uint8_t GetSegment() const;
    // An ended event: a new run when it may restart, else filed for good.
    void TerminateOrRestartEvent(const SubControllerProcessor::InstancePtr& event);
    // The same for an event of the module's own, from inside its call
    // stack: the instance is let go once that stack has unwound.
    void TerminateOrRestartEvent(std::uint32_t eventId);
    // The event is done for good: its record goes to the finish data and
    // its packages, current and updates, leave the package store.
    void TerminateEvent(const SnakesAndLaddersEventMetaData& meta);

    // Opens the event's screen with the placement "g_event_reminder"; the
    // event opened, or null (unknown id, or the screen refused).
    ISnakesAndLaddersEvent* TryOpenEventById(std::uint32_t eventId);
    // The first event, in creation order, whose screen opens; null when none.
    ISnakesAndLaddersEvent* TryOpenAnyEvent();
    // The reminders' texts of an event from its language file, plain (no
    // right-to-left fix, no general fallback); none until its texts are
    // registered.
    SnakesAndLaddersReminders::Texts Texts() const;

    // The win screen's cards and wallets, made on the presentation floor;
    // registered at Initialize.
    void UseWinScreenWidgets(std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> feature) {
        _winScreenWidgets = std::move(feature);
    }
    // The framework's UI; null before Initialize.
    Core::SubControllerUi* Ui() const { return CoreInitializationData().Ui; }
    // The framework's texts and timers; null before Initialize.
    Core::SubControllerLocalization* Localization() const { return CoreInitializationData().Localization; }
    Core::EventsTimerBehaviour* Timers() const { return CoreInitializationData().Timers; }
    // The framework's awards door, held weakly: it may end before the views
    // that ask it for pictures.
    std::weak_ptr<Core::SubControllerThemes> ThemesHandle() const {
        return CoreInitializationData().ThemesHandle;
    }
    std::weak_ptr<Core::SubControllerAwards> AwardsHandle() const {
        return CoreInitializationData().AwardsHandle;
    }

    // Unix seconds of the local clock.
    static std::uint32_t Now();
    // What the events read of their bundles; null before the framework hands
    // its packages sub-controller over.
    SnakesAndLaddersBundleSource* Bundles();

protected:
    bool CheckIsEnabled() override;
    bool OnInitialize() override;

private:
    void TerminateOrRestartEvents();
    // Whether the module's own events can be made now.
    bool CanMakeEvents();
    SubControllerProcessor::InstancePtr MakeEvent(const Core::Records::MasterConfigEvent& config);
    // Null when the framework handed no packages sub-controller.
    Core::ICommonEventPackages* Packages();

    SnakesAndLaddersControllerInitializationData _initializationData;
    SubControllerCommonData _commonData;
    SubControllerProcessor _processor;
    SubControllerLevels _levels;
    SnakesAndLaddersQuietScreens _screens;
    SubControllerSounds _sounds;
    SubControllerRewarded _rewarded;
    Core::EventKitPackagesDoor<Core::ICommonEventPackages, Core::SubControllerPackagesDoor> _packagesDoor;
    Core::EventKitPackagesDoor<SnakesAndLaddersBundleSource, SubControllerPackagesBundles> _bundles;
    std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> _winScreenWidgets;
    std::shared_ptr<ISnakesAndLaddersBanners> _banners;
    std::shared_ptr<Core::IEventTypeProviderUi> _screensUi;
    Core::CommonEventThemesController _themes{Constants::Common::EventTypeId};
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
