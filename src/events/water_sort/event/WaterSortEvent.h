#pragma once

#include "base/Random.h"
#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/framework/common/CommonEventBinaryFilesProvider.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/framework/common/EventKitInstance.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/water_sort/event/IWaterSortEventStateHost.h"
#include "events/water_sort/event/WaterSortEventStateController.h"
#include "events/water_sort/levels/WaterSortEventLevelsProvider.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/module/IWaterSortPopups.h"
#include "events/water_sort/module/WaterSortEventDataProvider.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/packages/WaterSortEventPackagesController.h"
#include "events/water_sort/packages/WaterSortEventPackagesRegistrar.h"
#include "events/water_sort/progress/WaterSortAwardsController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// One configured water sort event: its record, data file, packages,
// progress, award and state machine. The processor makes one per event id
// and drops it once it is terminated. Everything in Deps outlives it.
// Main thread.
class WaterSortEvent final
    : public Core::EventKitInstance<Core::ICommonEventInstance, IWaterSortEventStateHost>,
      public IWaterSortEvent,
      public WaterSortAnalyticsSource {
public:
    using Conditions = Core::CommonEventStartConditions::Conditions;
    using ConditionsMap = Serialization::Dictionary<std::uint32_t, std::uint32_t>;

    struct Deps {
        Core::CommonEventBinaryFilesProvider& Files;
        Core::ICommonEventPackages& Packages;
        Core::ICommonEventBundles& Bundles;
        IWaterSortEventRegistrations& Registrations;
        const Core::SubControllerAwards* Awards = nullptr;
        Core::EventsTimerBehaviour& Timers;
        std::function<void()> SaveCommonData;
        std::function<void()> SaveFinishData;
        // The record leaves the cached list for the pre-removed one.
        std::function<void(const std::shared_ptr<WaterSortEventMetaDataModel>&)> LightFinish;
        // The player's segment for a new event.
        std::function<std::uint8_t()> Segment;
        std::function<std::optional<Conditions>(const ConditionsMap&)> StartConditions;
        // The processor's notifications: (event id, segment).
        std::function<void(std::uint32_t, std::uint32_t)> Launched;
        std::function<void(std::uint32_t, std::uint32_t)> Finished;
        std::function<void(std::uint32_t, std::uint32_t)> LevelsValidated;
        // The record goes to the finish data and the processor drops the
        // event. It runs inside the event's own call stack: the drop must
        // not destroy the event before that stack unwinds.
        std::function<void(WaterSortEvent&)> Terminate;
        // The module's popups; null (or none): no finish popup opens.
        std::function<IWaterSortPopups*()> Popups;
    };

    WaterSortEvent(Deps deps, const Core::Records::MasterConfigEvent& config,
                   std::shared_ptr<WaterSortEventMetaDataModel> meta);
    ~WaterSortEvent() override;

    // ICommonEventInstance
    std::uint32_t EventId() const override;
    bool IsLevelsValid() const override { return _packages->ValidatorLevels().IsPackageValid(); }
    void Initialize() override;
    void UpdateConfig(const Core::Records::MasterConfigEvent& config) override;

    // IWaterSortEvent
    bool IsCanShowFullUi() const override { return EventKitInstance::IsCanShowFullUi(); }
    WaterSortGeneralState GeneralState() const override { return _meta->GeneralStateEnum(); }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _bannerAnalytics; }
    bool IsTerminated() const override { return _states.IsTerminated(); }
    WaterSortEventMetaDataModel* MetaData() override { return _meta.get(); }
    WaterSortEventProgressController* Progress() override { return &_progress; }
    WaterSortEventDataModel* EventRecord() override { return &_data.Data; }
    void SaveEventRecord() override { _data.SaveUnlessAWinIsDue(); }
    WaterSortEventOnboardingController* Onboarding() override { return &_onboarding; }
    const WaterSortAnalyticsSource* Reports() const override { return this; }
    std::uint32_t AwardId() const override { return _awards.GetAwardId(); }
    Base::Event<>* Terminated() override { return &_eventTerminated; }
    void SetScreenOpen(bool isOpen) override { _states.SetOpenState(isOpen); }
    std::shared_ptr<WaterSortEventLevelProgressDataModel>
    GetActualLevelSave(const WaterSortFlaskColorsData* palette) override {
        return _levels.GetActualLevelSave(palette);
    }

    // WaterSortAnalyticsSource
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    const WaterSortEventMetaDataModel& MetaData() const override { return *_meta; }
    const WaterSortEventDataModel* EventData() const override { return &_data.Data; }
    WaterSortPackagesState Packages() const override;

    // The finish popup of a finished, launched event not shown it yet: the
    // reward popup after completion, else the time-over popup (the win
    // screen only the reward popup). `onDone` runs after the popup closes.
    bool TryShowFinishPopupFromStartScreen(std::function<void()> onDone) override;
    bool TryShowFinishPopupFromWinScreen(std::function<void()> onDone) override;
    // The reward popup after the last level, on the event screen.
    bool ShowRewardsPopup(std::function<void()> onClosed) override;

    const Core::Records::MasterConfigEvent& Config() const { return _config; }
    const std::shared_ptr<WaterSortEventMetaDataModel>& MetaRecord() const { return _meta; }
    std::uint32_t FinishDate() const { return WaterSortFinishDate(*_meta); }
    // Chosen once, then kept in the record.
    std::uint8_t GetSegment();
    WaterSortEventStateController& States() { return _states; }
    // Why the screen opener may not try the screen now, or none. Packages
    // still to come are not a refusal: the opener waits for them behind the
    // loading screen.
    std::optional<std::string_view> ScreenRefusal() const;
    Core::CommonEventPackagesController& PackagesController() { return *_packages; }
    Base::Event<>& EventStateChanged() { return _eventStateChanged; }
    Base::Event<>& EventTerminated() { return _eventTerminated; }
    const std::optional<WaterSortEventBannerData>& Banner() const { return _banner; }
    const std::optional<WaterSortEventBundleData>& Bundle() const { return _bundle; }
    const WaterSortEventBundleData* BundleData() const override { return _bundle ? &*_bundle : nullptr; }
    const WaterSortEventBannerData* BannerBundleData() const override {
        return _banner ? &*_banner : nullptr;
    }

private:
    // IWaterSortEventStateHost
    WaterSortEventMetaDataModel& Meta() override { return *_meta; }
    const WaterSortAnalyticsSource& AnalyticsSource() const override { return *this; }
    void SaveCommonData() override { _deps.SaveCommonData(); }
    void SaveFinishData() override { _deps.SaveFinishData(); }
    void LightFinish() override { _deps.LightFinish(_meta); }
    bool AllPackagesRegistered() const override { return _registrar.IsAllRegistered(); }
    bool AllPackagesDownloaded() const override { return _packages->IsAllDownloaded(); }
    void AllowValidations() override { _packages->AllowValidations(); }
    bool IsProgressComplete() const override { return _progress.IsComplete(); }
    Base::Event<>& ProgressCompleted() override { return _progress.Complete(); }
    void Launch() override;
    void RequestShowPopup() override;
    void HideBanner() override {}
    void Terminate() override;

    void SelectPackages();
    bool IsFinishPopupPending() const;
    void SetBalance(const WaterSortSequenceDataModel& sequence, bool isSegmentChanged,
                    std::uint8_t newSegment);

    Deps _deps;
    Core::Records::MasterConfigEvent _config;
    std::shared_ptr<WaterSortEventMetaDataModel> _meta;
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    WaterSortEventDataProvider _data;
    WaterSortEventOnboardingController _onboarding;
    WaterSortAwardsController _awards;
    WaterSortEventProgressController _progress;
    // Draws the earlier level to replay; seeded from entropy.
    Base::Random _random;
    WaterSortEventLevelsProvider _levels;
    WaterSortEventPackagesRegistrar _registrar;
    std::unique_ptr<WaterSortEventPackagesController> _packages;
    Core::CommonEventStartConditions _startConditions;
    Core::CommonEventTerminator _terminator;
    WaterSortEventFinishConditions _finishConditions;
    WaterSortEventStateController _states;
    Core::Analytics::CommonEventBannerAnalytics _bannerAnalytics;
    std::optional<WaterSortEventBannerData> _banner;
    std::optional<WaterSortEventBundleData> _bundle;
    Base::Event<> _eventStateChanged;
    Base::Event<> _eventTerminated;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
