#pragma once

#include "events/croco_quest/event/CrocoQuestAwardsController.h"
#include "events/croco_quest/event/CrocoQuestEventOnboardingController.h"
#include "events/croco_quest/event/CrocoQuestEventStateController.h"
#include "events/croco_quest/event/ICrocoEventParts.h"
#include "events/croco_quest/event/ICrocoEventStateHost.h"
#include "events/croco_quest/event/ICrocoWindows.h"
#include "events/croco_quest/module/CrocoQuestDataProviders.h"
#include "events/croco_quest/packages/CrocoQuestEventPackagesController.h"
#include "events/croco_quest/packages/CrocoQuestEventPackagesRegistrar.h"
#include "events/croco_quest/race/CrocoQuestEventNextTryTimer.h"
#include "events/croco_quest/race/CrocoQuestEventProgressController.h"
#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/framework/common/CommonEventBinaryFilesProvider.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/framework/common/EventKitInstance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class SubControllerCommonData;

// One configured croco quest event: its meta record (shared with the common
// data), its progress file, packages, race, award, onboarding and state
// machine. The processor makes one per event id and drops it once it is
// terminated. Everything in Deps outlives it. Main thread.
class CrocoQuestEvent final : public Core::EventKitInstance<Core::ICommonEventInstance, ICrocoEventStateHost>,
                              public ICrocoEventParts {
public:
    using Conditions = Core::CommonEventStartConditions::Conditions;
    using ConditionsMap = Serialization::Dictionary<std::uint32_t, std::uint32_t>;

    struct Deps {
        Core::CommonEventBinaryFilesProvider& Files;
        Core::ICommonEventPackages& Packages;
        Core::ICommonEventBundles& Bundles;
        const CrocoQuestRegistrarServices& Registrations;
        SubControllerCommonData& CommonData;
        ICrocoWindows& Windows;
        IRaceRandom& Random;
        Core::EventsTimerBehaviour& Timers;
        const Core::SubControllerAwards* Awards = nullptr;
        const Core::SubControllerRewards* Rewards = nullptr;
        // The player's segment for a new event.
        std::function<std::uint8_t()> Segment;
        std::function<std::optional<Conditions>(const ConditionsMap&)> StartConditions;
        // The processor's notifications: (event id, segment).
        std::function<void(std::uint32_t, std::uint32_t)> Launched;
        std::function<void(std::uint32_t, std::uint32_t)> Finished;
        std::function<void(std::uint32_t, std::uint32_t)> LevelsValidated;
        // Builds and raises the play request of the event's next level.
        std::function<void(CrocoQuestEvent&)> RequestLevel;
        // The record goes to the finish data and the processor drops the
        // event, from inside the event's own call: the drop must not destroy
        // it before that call returns.
        std::function<void(CrocoQuestEvent&)> Terminate;
    };

    CrocoQuestEvent(Deps deps, const Core::Records::MasterConfigEvent& config,
                    std::shared_ptr<CrocoQuestEventMetaData> meta);
    ~CrocoQuestEvent() override;

    // ICommonEventInstance
    std::uint32_t EventId() const override;
    bool IsLevelsValid() const override { return _packages->ValidatorLevels().IsPackageValid(); }
    void Initialize() override;
    // Nothing for a terminated or finished event or an equal config.
    void UpdateConfig(const Core::Records::MasterConfigEvent& config) override;

    // ICrocoEventParts
    CrocoQuestEventMetaData& MetaData() override { return *_meta; }
    const CrocoQuestEventMetaData& MetaData() const override { return *_meta; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    // Chosen once, at first use, then kept in the record.
    std::uint8_t Segment() const override;
    const CrocoQuestEventTotalProgressData* Standing() const override {
        return _data.Data.ProgressActual.get();
    }
    bool IsRetryRunning() const override { return IsEventPaused(); }
    bool IsActive() const override { return GeneralState() == CrocoQuestGeneralState::Active; }
    bool IsRaceComplete() const override { return _progress.IsComplete(); }
    bool UsesSequence() const override { return _progress.UseSequence(); }
    std::uint32_t AttemptNumber() const override { return _progress.AttemptNumber(); }
    CrocoQuestPackageState PackageState(Core::Records::EventPackageType type) const override;
    void SetBanner(const std::string& bannerView) override { _banner = bannerView; }
    void SetBundle(const CrocoQuestEventBundleData& bundle) override { _bundle = bundle; }
    void SetBalance(const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
                    const std::shared_ptr<CrocoQuestEventSequenceData>& sequence, bool isSegmentChanged,
                    std::uint8_t newSegment) override;
    void TryLaunch() override { _states.TryLaunch(); }
    void UnregisterAll() override {
        _banner.reset();
        _bundle.reset();
    }

    CrocoQuestGeneralState GeneralState() const { return _meta->GeneralStateEnum(); }
    const std::shared_ptr<CrocoQuestEventMetaData>& MetaRecord() const { return _meta; }
    const Core::Records::MasterConfigEvent& Config() const { return _config; }
    std::uint32_t FinishDate() const { return CrocoQuestFinishDate(*_meta); }
    bool IsTerminated() const { return _states.IsTerminated(); }
    // The retry runs and ends in the future.
    bool IsEventPaused() const;
    // Why the event screen may not open now; none when it may.
    std::optional<std::string_view> ScreenRefusal() const {
        return CrocoQuestScreenRefusal(*_meta, IsTerminated());
    }
    // The rewards reach the game at most once per event.
    void ApplyRewards(const std::vector<CrocoQuestEventBalanceReward>& rewards);
    // The event screen's play button: the next level, or the start screen
    // once the event is finished.
    void RequestStartLevel();
    void OnBannerShown() { _states.OnBannerShown(); }
    void OnBannerHide() { _states.OnBannerHide(); }

    CrocoQuestEventPackagesController& PackagesController() { return *_packages; }
    CrocoQuestEventProgressController& Progress() { return _progress; }
    const CrocoQuestEventProgressController& Progress() const { return _progress; }
    CrocoQuestEventNextTryTimer& NextTryTimer() { return _timer; }
    CrocoQuestEventOnboardingController& Onboarding() { return _onboarding; }
    CrocoQuestEventStateController& States() { return _states; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() { return _bannerAnalytics; }
    const std::optional<std::string>& Banner() const { return _banner; }
    // None until the Resources package is registered.
    const std::optional<CrocoQuestEventBundleData>& Bundle() const { return _bundle; }
    Base::Event<>& EventStateChanged() { return _eventStateChanged; }
    Base::Event<>& EventTerminated() { return _eventTerminated; }

private:
    // ICrocoEventStateHost
    CrocoQuestEventMetaData& Meta() override { return *_meta; }
    const ICrocoEventParts& AnalyticsSource() const override { return *this; }
    void SaveCommonData() override;
    void SaveFinishData() override;
    void LightFinish() override;
    bool AllPackagesRegistered() const override { return _registrar.IsAllRegistered(); }
    bool AllPackagesDownloaded() const override { return _packages->IsAllDownloaded(); }
    void AllowValidations() override { _packages->AllowValidations(); }
    bool IsProgressComplete() const override { return _progress.IsComplete(); }
    Base::Event<>& ProgressCompleted() override { return _progress.Complete(); }
    void Launch() override;
    void RequestShowPopup() override { _deps.Windows.RequestShowPopup(EventId()); }
    void HideBanner() override { _deps.Windows.HideBanner(EventId()); }
    void Terminate() override;
    void CloseWindows(bool finishPopupOpen, bool pausePopupOpen, bool screenWasOpen) override;

    void SelectPackages();
    CrocoQuestEventProgressController::Deps ProgressDeps();

    Deps _deps;
    Core::Records::MasterConfigEvent _config;
    std::shared_ptr<CrocoQuestEventMetaData> _meta;
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    CrocoQuestEventDataProvider _data;
    Core::Analytics::CommonEventBannerAnalytics _bannerAnalytics;
    CrocoQuestEventNextTryTimer _timer;
    CrocoQuestEventOnboardingController _onboarding;
    CrocoQuestAwardsController _awards;
    CrocoQuestEventProgressController _progress;
    CrocoQuestEventPackagesRegistrar _registrar;
    std::unique_ptr<CrocoQuestEventPackagesController> _packages;
    Core::CommonEventStartConditions _startConditions;
    Core::CommonEventTerminator _terminator;
    CrocoQuestEventFinishConditions _finishConditions;
    CrocoQuestEventStateController _states;
    std::optional<std::string> _banner;
    std::optional<CrocoQuestEventBundleData> _bundle;
    Base::Event<> _eventStateChanged;
    Base::Event<> _eventTerminated;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
