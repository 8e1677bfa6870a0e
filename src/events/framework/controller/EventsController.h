#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/common/SubControllerGradualLaunch.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/controller/EventsControllerInitializationManagers.h"
#include "events/framework/controller/SubControllerBannersAdapter.h"
#include "events/framework/controller/SubControllerMasterConfig.h"
#include "events/framework/controller/SubControllerNetwork.h"
#include "events/framework/controller/SubControllerPublicApi.h"
#include "events/framework/controller/SubControllerSessionProcessor.h"
#include "events/framework/dispatch/SubControllerEventsProcessor.h"
#include "events/framework/packages/SubControllerPackages.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/SubControllerThemes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The single root of the events framework. It owns every sub-controller,
// checks the record the game hands it, decides once whether the framework
// runs at all, initialises the sub-controllers and the types in a fixed
// order, reads the saved master config and asks for a fresh one. The game
// and the modules reach it only through PublicApi() and the sub-controllers
// each type receives. It lives for the whole run; there is no way back from
// disabled or initialised. Main thread.
class EventsController final : public IEventsFramework {
public:
    // The first controller of the runtime becomes Instance() and makes its
    // sub-controllers; a later one has none and stays disabled.
    EventsController();
    ~EventsController() override;
    EventsController(const EventsController&) = delete;
    EventsController& operator=(const EventsController&) = delete;

    // Null before the first controller of the current runtime.
    static EventsController* Instance();

    // Once, right after construction. A record that fails validation, or the
    // remote switch "events_core_enabled" other than 1 (read as 1 while no
    // configuration has arrived), leaves the framework
    // disabled: nothing is initialised, subscribed or requested, and every
    // public operation answers neutrally.
    void Initialize(std::optional<EventsControllerInitializationManagers> initializationManagers);

    bool IsEnabled() const { return _isEnabled; }
    bool IsInitialized() const { return _isInitialized; }
    // The texts of every failed check, in order; empty when all passed.
    static std::string ValidateManagers(const EventsControllerInitializationManagers& managers);

    SubControllerPublicApi& PublicApi() { return *_publicApi; }

    // Inside the framework. Only the first controller has them.
    SubControllerNetwork& Network() { return *_network; }
    SubControllerMasterConfig& MasterConfig() { return *_masterConfig; }
    SubControllerPackages& Packages() { return *_packages; }
    SubControllerEventsProcessor& EventsProcessor() { return *_eventsProcessor; }
    const SubControllerEventsProcessor& EventsProcessor() const { return *_eventsProcessor; }
    SubControllerBannersAdapter& BannersAdapter() { return *_bannersAdapter; }
    SubControllerUi& Ui() override { return *_ui; }
    SubControllerLocalization& Localization() override { return *_localization; }
    SubControllerThemes& Themes() override { return *_themes; }
    std::weak_ptr<SubControllerThemes> ThemesHandle() override { return _themes; }
    SubControllerStartConditions& StartConditions() { return *_startConditions; }
    SubControllerSessionProcessor& SessionProcessor() { return *_sessionProcessor; }
    SubControllerAvatars& Avatars() override { return *_avatars; }
    SubControllerAwards& Awards() override { return *_awards; }
    std::weak_ptr<SubControllerAwards> AwardsHandle() override { return _awards; }
    SubControllerRewards& Rewards() override { return *_rewards; }
    SubControllerClient& Client() { return *_client; }
    SubControllerGradualLaunch& GradualLaunch() { return *_gradualLaunch; }
    // The events' timers host; null before Initialize or while disabled.
    EventsTimerBehaviour* Timers() const { return _eventInitializationData.Timers; }
    std::uint32_t BannerSystemId() const override;

    // Raised with the sub-controller's name right after each one is
    // initialised, in order: what tests watch.
    Base::Event<std::string_view>& SubControllerInitialized() { return _subControllerInitialized; }

    // What asks every type answers nothing: the framework is off or has no types.
    bool IsIdle() const { return !_isEnabled || !_eventsProcessor || _eventsProcessor->AreSubsEmpty(); }
    // The types the public API may ask: non-null and enabled; `open` also
    // leaves out the temporarily disabled ones. Empty while disabled.
    std::vector<IEventTypeController*> EnabledSubs(bool open) const;
    // The registered, enabled type of that id, temporary restriction or not;
    // null otherwise and while disabled.
    IEventTypeController* EnabledSub(std::uint32_t eventType) const override;

private:
    void InitializeSubControllers(const EventsControllerInitializationManagers& managers,
                                  EventsTimerBehaviour& timers);
    // The types in order; answers whether any asked for the saved config to go.
    bool InitializeTypes(const EventsControllerInitializationManagers& managers);

    bool _isEnabled = false;
    bool _isInitialized = false;
    std::optional<EventsControllerInitializationManagers> _initializationManagers;
    EventInitializationData _eventInitializationData;
    std::unique_ptr<SubControllerNetwork> _network;
    std::unique_ptr<SubControllerMasterConfig> _masterConfig;
    std::unique_ptr<SubControllerPackages> _packages;
    std::unique_ptr<SubControllerEventsProcessor> _eventsProcessor;
    std::unique_ptr<SubControllerBannersAdapter> _bannersAdapter;
    std::unique_ptr<SubControllerUi> _ui;
    std::unique_ptr<SubControllerLocalization> _localization;
    std::shared_ptr<SubControllerThemes> _themes;
    std::unique_ptr<SubControllerStartConditions> _startConditions;
    std::unique_ptr<SubControllerSessionProcessor> _sessionProcessor;
    std::unique_ptr<SubControllerAvatars> _avatars;
    std::shared_ptr<SubControllerAwards> _awards;
    std::unique_ptr<SubControllerRewards> _rewards;
    std::unique_ptr<SubControllerClient> _client;
    std::unique_ptr<SubControllerPublicApi> _publicApi;
    std::unique_ptr<SubControllerGradualLaunch> _gradualLaunch;
    Base::Event<std::string_view> _subControllerInitialized;
    Base::Subscription _timerSessionState;
};

} // namespace Corvane::Tallyrun::Events::Core
