#pragma once

#include "base/Random.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/common/CommonEventBinaryFilesProvider.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/framework/common/EventKitInstance.h"
#include "events/snakes_and_ladders/event/ISnakesAndLaddersEventStateHost.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEventStateController.h"
#include "events/snakes_and_ladders/module/ISnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventDataProvider.h"
#include "events/snakes_and_ladders/module/SubControllerCommonData.h"
#include "events/snakes_and_ladders/onboarding/SnakesAndLaddersEventOnboardingController.h"
#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesController.h"
#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesRegistrar.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventContext.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventProgressController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

// One configured board race: its configuration, its record in the common
// data (looked up by id at each use), its progress file, packages, race,
// onboarding and state machine. The processor makes one per event id; a
// restart makes a new one over the same record. Everything in Deps
// outlives it. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEvent final
    : public Core::EventKitInstance<ISnakesAndLaddersEvent, ISnakesAndLaddersEventStateHost>,
      public SnakesAndLaddersAnalyticsSource {
public:
    using Conditions = Core::CommonEventStartConditions::Conditions;
    using ConditionsMap = Serialization::Dictionary<std::uint32_t, std::uint32_t>;

    struct Deps {
        Core::CommonEventBinaryFilesProvider& Files;
        Core::ICommonEventPackages& Packages;
        SnakesAndLaddersBundleSource& Bundles;
        // Null: nothing registered beyond the event.
        ISnakesAndLaddersEventRegistrations* Registrations;
        SubControllerCommonData& CommonData;
        const Core::SubControllerRewards& Rewards;
        const Core::SubControllerAwards& Awards;
        Core::EventsTimerBehaviour& Timers;
        Base::Random& Random;
        // Unix seconds of the local clock.
        std::function<std::uint32_t()> Now;
        // The player's segment for a new event.
        std::function<std::uint8_t()> Segment;
        std::function<std::optional<Conditions>(const ConditionsMap&)> StartConditions;
        // The processor's notifications: (event id, segment).
        std::function<void(std::uint32_t, std::uint32_t)> Launched;
        std::function<void(std::uint32_t, std::uint32_t)> Finished;
        std::function<void(std::uint32_t, std::uint32_t)> LevelsValidated;
        // The banner show and hide requests of the module.
        std::function<void(SnakesAndLaddersEvent&)> BannerShow;
        std::function<void(SnakesAndLaddersEvent&)> BannerHide;
        // The framework UI's popup request (the finish popup).
        std::function<void(SnakesAndLaddersEvent&)> ShowPopup;
        // The event ended: restarted when it may, else filed. It runs inside
        // the event's own call stack: the event must outlive that stack.
        std::function<void(SnakesAndLaddersEvent&)> TerminateOrRestart;
    };

    SnakesAndLaddersEvent(Deps deps, const Core::Records::MasterConfigEvent& config);
    ~SnakesAndLaddersEvent() override;

    // ICommonEventInstance
    std::uint32_t EventId() const override { return _eventId; }
    bool IsLevelsValid() const override { return _packages->ValidatorLevels().IsPackageValid(); }
    void Initialize() override;
    void UpdateConfig(const Core::Records::MasterConfigEvent& config) override;

    // ISnakesAndLaddersEvent
    const Core::Records::MasterConfigEvent& Config() const override { return _config; }
    SnakesAndLaddersEventMetaData& MetaData() override { return Meta(); }
    const SnakesAndLaddersEventMetaData& MetaData() const override;
    const SnakesAndLaddersAnalyticsSource& AnalyticsSource() const override { return *this; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _bannerAnalytics; }
    SnakesAndLaddersEventProgressController* Progress() override { return &_progress; }
    void DeleteData() override { _data.DeleteData(); }
    std::optional<SnakesAndLaddersEventWalletWidgetScriptable> WalletAsset() override;
    std::optional<std::vector<std::uint8_t>> ResourceBytes(const std::string& name) override;
    // The phone banner: the banner area builds every banner for its device
    // from the phone template's variants.
    std::optional<std::string> BannerView() const override {
        return _banner ? std::optional<std::string>(_banner->GetBannerPath(false)) : std::nullopt;
    }

    // SnakesAndLaddersAnalyticsSource
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    std::uint32_t StartDate() const override { return MetaData().StartDate; }
    std::uint32_t CellPosition() const override { return _progress.CellPosition(); }
    std::uint32_t Dices() const override { return _progress.Dices(); }
    std::uint32_t LeaderboardPosition() const override { return _progress.LeaderboardPosition(); }
    bool CanWinAwards() const override { return _progress.IsPossibleToGetAwards(); }
    std::uint32_t AwardIdForPlace(std::uint32_t place) const override;
    const SnakesAndLaddersEventData* EventData() const override { return &_data.Data; }
    SnakesAndLaddersPackagesState Packages() const override;
    std::uint32_t BalanceDays() const override { return _registrar.BalanceDays(); }

    // StartDate + Duration, saturated.
    std::uint32_t FinishDate() const;
    SnakesAndLaddersGeneralState GeneralState() const { return MetaData().GeneralState; }
    bool IsTerminated() const override { return _states.IsTerminated(); }
    Base::Event<>* Terminated() override { return &_eventTerminated; }
    // Why its screen may not open now (terminated, before its start
    // conditions, finished, or its banner seen after the finish); none: it may.
    std::optional<std::string_view> ScreenRefusal() const;
    void OnWidgetShown() override { _states.OnWidgetShown(); }
    void OnWidgetClick() override { _onboarding.WidgetClick(); }
    // Chosen once, then kept in the record.
    std::uint8_t GetSegment();
    // (restarted, whole days of the run) for the levels check.
    std::pair<bool, std::uint32_t> GetRestartsData() const;
    SnakesAndLaddersEventStateController& States() { return _states; }
    SnakesAndLaddersEventOnboardingController& Onboarding() { return _onboarding; }
    SnakesAndLaddersEventPackagesController& PackagesController() { return *_packages; }
    const SnakesAndLaddersEventPackagesRegistrar& Registrar() const { return _registrar; }
    Base::Event<>& EventStateChanged() { return _eventStateChanged; }
    Base::Event<>& EventTerminated() { return _eventTerminated; }
    const std::optional<SnakesAndLaddersEventBannerData>& Banner() const { return _banner; }
    const std::optional<SnakesAndLaddersEventBundleData>& Bundle() const { return _bundle; }
    Core::CommonEventTerminator& Terminator() { return _terminator; }

private:
    // ISnakesAndLaddersEventStateHost
    SnakesAndLaddersEventMetaData& Meta() override;
    void SaveCommonData() override { _deps.CommonData.SaveCommon(); }
    void SaveFinishData() override { _deps.CommonData.SaveFinished(); }
    void LightFinish() override { _deps.CommonData.LightFinishEvent(Meta()); }
    bool AllPackagesRegistered() const override { return _registrar.IsAllRegistered(); }
    bool AllPackagesDownloaded() const override { return _packages->IsAllDownloaded(); }
    void AllowValidations() override { _packages->AllowValidations(); }
    bool IsProgressComplete() const override { return _progress.IsComplete(); }
    Base::Event<>& ProgressCompleted() override { return _progress.Complete; }
    void LaunchEnemies() override;
    void Launch() override;
    void RequestShowPopup() override;
    void HideBanner() override;
    void TerminateOrRestart() override;

    void SelectPackages();
    void SetBalance(const Core::Records::MasterConfigEventPackage& package,
                    const SnakesAndLaddersLevelsContent& content);

    Deps _deps;
    Core::Records::MasterConfigEvent _config;
    std::uint32_t _eventId;
    // The record as last seen, for the calls after it left the common data.
    SnakesAndLaddersEventMetaData _detached;
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    SnakesAndLaddersEventDataProvider _data;
    Core::Analytics::CommonEventBannerAnalytics _bannerAnalytics;
    SnakesAndLaddersEventContext _context;
    SnakesAndLaddersEventProgressController _progress;
    SnakesAndLaddersEventPackagesRegistrar _registrar;
    std::unique_ptr<SnakesAndLaddersEventPackagesController> _packages;
    SnakesAndLaddersEventOnboardingController _onboarding;
    Core::CommonEventStartConditions _startConditions;
    SnakesAndLaddersEventFinishConditions _finishConditions;
    Core::CommonEventTerminator _terminator;
    SnakesAndLaddersEventStateController _states;
    std::optional<SnakesAndLaddersEventBannerData> _banner;
    std::optional<SnakesAndLaddersEventBundleData> _bundle;
    Base::Event<> _eventStateChanged;
    Base::Event<> _eventTerminated;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
