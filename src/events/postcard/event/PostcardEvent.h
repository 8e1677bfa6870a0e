#pragma once

#include "base/Event.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/framework/common/EventKitInstance.h"
#include "events/postcard/analytics/PostcardEventBannerAnalytics.h"
#include "events/postcard/event/IPostcardEventStateHost.h"
#include "events/postcard/event/IPostcardWindows.h"
#include "events/postcard/event/PostcardEventAvatarsController.h"
#include "events/postcard/event/PostcardEventAwardsController.h"
#include "events/postcard/event/PostcardEventGrants.h"
#include "events/postcard/event/PostcardEventOnboarding.h"
#include "events/postcard/event/PostcardEventStateController.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/module/PostcardDataProviders.h"
#include "events/postcard/packages/PostcardEventPackagesController.h"
#include "events/postcard/packages/PostcardEventPackagesRegistrar.h"
#include "events/postcard/packages/PostcardPackageObjects.h"
#include "events/postcard/progress/PostcardEventProgressController.h"
#include "events/postcard/sync/PostcardSyncOperations.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Platform {
class IVaneUtils;
}

namespace Corvane::Engine {
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardSavedData;
class SubControllerCommonData;

// What a level-list request answers.
enum class NextLevelRequestStatus { Success = 0, StageComplete = 1, EventFinished = 2 };
using NextLevels = std::pair<NextLevelRequestStatus, std::vector<EventPlayRequest>>;

// One configured postcard event: its meta record (shared with the common
// data), its progress file, packages, progress rules, awards, onboarding and
// state machine. The processor makes one per event id and drops it once it is
// terminated. Everything in Deps outlives it. Main thread.
class PostcardEvent final
    : public Core::EventKitInstance<Core::ICommonEventInstance, IPostcardEventStateHost>,
      public IPostcardEventParts,
      public IPostcardSyncEvent {
public:
    using Conditions = Core::CommonEventStartConditions::Conditions;
    using ConditionsMap = Serialization::Dictionary<std::uint32_t, std::uint32_t>;

    struct Deps {
        PostcardSavedData& Saved;
        SubControllerCommonData& CommonData;
        Core::ICommonEventPackages& Packages;
        IPostcardPackageAssets& Assets;
        IPostcardEventRegistrations& Registrations;
        SubControllerExternalAnimations& Animations;
        IPostcardWindows& Windows;
        IPostcardBanners& Banners;
        Core::EventsTimerBehaviour& Timers;
        const Core::SubControllerAwards& Awards;
        const Core::SubControllerAvatars& Avatars;
        const Core::SubControllerRewards& Rewards;
        Platform::IVaneUtils* VaneUtils = nullptr;
        // The player's segment for a new event.
        std::function<std::uint8_t()> Segment;
        std::function<std::optional<Conditions>(const ConditionsMap&)> StartConditions;
        // The processor's notifications: (event id, segment).
        std::function<void(std::uint32_t, std::uint32_t)> Launched;
        std::function<void(std::uint32_t, std::uint32_t)> Finished;
        std::function<void(std::uint32_t, std::uint32_t)> LevelsValidated;
        // Fills in the event's identity and asks the game for the level.
        std::function<void(PostcardEvent&, EventPlayRequest)> RequestLevel;
        // The processor drops the event and its record is filed, from inside
        // the event's own call: the drop must not destroy it before that
        // call returns.
        std::function<void(PostcardEvent&)> Terminate;
    };

    PostcardEvent(Deps deps, const Core::Records::MasterConfigEvent& config,
                  std::shared_ptr<PostcardEventMetaData> meta);
    ~PostcardEvent() override;
    PostcardEvent(const PostcardEvent&) = delete;
    PostcardEvent& operator=(const PostcardEvent&) = delete;

    // ICommonEventInstance
    std::uint32_t EventId() const override;
    bool IsLevelsValid() const override { return _packages->ValidatorLevels().IsPackageValid(); }
    bool IsCanShowBanner() const override { return _isCanShowBanner; }
    void Initialize() override;
    // Nothing for a terminated or finished event or an equal config.
    void UpdateConfig(const Core::Records::MasterConfigEvent& config) override;

    // IPostcardEventParts
    const PostcardEventMetaData& Meta() const override { return *_meta; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    // Chosen once, at first use, then kept in the record.
    std::uint8_t Segment() const override;
    std::uint32_t StagesCount() const override { return _data.Record().StagesCount; }
    PostcardGeneralState GeneralState() const override { return _meta->GeneralStateEnum(); }
    PostcardProgressFigures Progress() const override;
    PostcardPackagesState Packages() const override;
    std::string BannerViewPath() const override { return _banner.value_or(std::string()); }
    void SetBanner(const std::string& bannerViewPath) override { _banner = bannerViewPath; }
    void SetBundle(const PostcardEventBundleData& bundle) override;
    void SetBalance(const PostcardEventBalanceData& balance, bool isSegmentChanged,
                    std::uint8_t newSegment) override;
    void TryLaunch() override { _states.TryLaunch(); }
    void UnregisterAll() override {
        _banner.reset();
        _bundle.reset();
        _pictures.clear();
    }

    // IPostcardSyncEvent
    const PostcardEventMetaData& SyncMeta() const override { return *_meta; }
    const PostcardEventProgressController& SyncProgress() const override { return _progress; }
    void HotApplySyncData(const SyncData::PostcardCurrentEventSyncData& entry) override;

    const std::shared_ptr<PostcardEventMetaData>& MetaRecord() const { return _meta; }
    const Core::Records::MasterConfigEvent& Config() const { return _config; }
    std::uint32_t FinishDate() const { return _meta->StartDate + _meta->Duration; }
    bool IsTerminated() const { return _terminator.IsTerminated(); }
    // All four packages checked and registered.
    bool IsAllRegistered() const { return _registrar.IsAllRegistered(); }
    const std::optional<PostcardEventBundleData>& Bundle() const { return _bundle; }
    // The award of postcard `stageId` (the config's award of that Value); 0 when none.
    std::uint32_t GetAwardId(std::uint32_t stageId) const { return _awards.GetAwardId(stageId); }
    // Postcard `stage`'s picture from the resources package's postcards
    // asset, read once a registration; null without the asset, its entry or
    // a readable PNG.
    std::shared_ptr<Engine::Sprite> GetCustomAward(std::uint32_t stage);

    // Finished: EventFinished; an unwatched award or no level left:
    // StageComplete; else the current postcard's next requests.
    NextLevels GetNextLevels(std::size_t limit);
    // The request of that cell, handed to the game; nothing for a cell the
    // balance does not have.
    void RequestStartLevel(std::uint32_t globalIndex, std::uint32_t stageIndex, std::uint32_t localIndex);
    // Aborts the start conditions and stops the terminator.
    void DoTerminate();
    void OnBannerShown() { _states.OnBannerShown(); }
    void OnBannerHide() { _states.OnBannerHide(); }

    // Why the event's screen may not be tried now; none when it may.
    std::optional<std::string_view> ScreenRefusal() const;
    // The start screen's popups: the promo of an Active event that showed
    // neither its screen nor its promo, the finish popup of a Finished one
    // that has not shown it. True when the popup opened; `onDone` runs when
    // it closes.
    bool TryShowPromoPopupFromStartScreen(std::function<void()> onDone);
    bool TryShowFinishPopupFromStartScreen(std::function<void()> onDone);
    // The unwatched step's popups, the rewards' and award's, then the
    // avatar's; the step is marked watched first. `onClosed` runs after the
    // last one closes, and at once when only an avatar waits that the module
    // cannot show; with nothing to show, or when a popup does not open,
    // it never runs.
    void ShowRewardsPopup(std::function<void()> onClosed);

    PostcardEventProgressController& ProgressRules() { return _progress; }
    PostcardEventOnboarding& Onboarding() { return *_onboarding; }
    PostcardEventStateController& States() { return _states; }
    PostcardEventPackagesController& PackagesController() { return *_packages; }
    PostcardEventBannerAnalytics& BannerAnalytics() { return _bannerAnalytics; }
    Base::Event<>& EventStateChanged() { return _eventStateChanged; }
    Base::Event<>& EventTerminated() { return _eventTerminated; }

private:
    // IPostcardEventStateHost
    PostcardEventMetaData& Meta() override { return *_meta; }
    const IPostcardEventParts& Parts() const override { return *this; }
    void SaveCommonData() override;
    void SaveFinishData() override;
    void LightFinish() override;
    bool IsAmongFinishedEvents() const override;
    bool HasImpossibleStartCondition() const override { return HasImpossibleCondition(_config); }
    bool AllPackagesRegistered() const override { return _registrar.IsAllRegistered(); }
    bool AllPackagesDownloaded() const override { return _packages->IsAllDownloaded(); }
    void AllowValidations() override { _packages->AllowValidations(); }
    bool IsProgressComplete() const override { return _progress.IsComplete(); }
    Base::Event<>& ProgressCompleted() override { return _progress.Complete(); }
    void AllowBanner() override { _isCanShowBanner = true; }
    void AllowFullUi() override { OpenFullUi(); }
    void InvokeLaunched() override;
    void RequestShowBanner() override;
    void RequestShowPopups() override { _deps.Windows.RequestShowPopups(EventId()); }
    void ClosePromoPopup() override { _deps.Windows.ClosePromoPopup(EventId()); }
    void CloseFinishPopup() override { _deps.Windows.CloseFinishPopup(EventId()); }
    void HideBanner() override { _deps.Banners.RequestHideBanner(EventId()); }
    void Terminate() override;
    void CloseEventScreen() override;

    static bool HasImpossibleCondition(const Core::Records::MasterConfigEvent& config);
    void SelectPackages();
    void MergeSyncProgress(const SyncData::PostcardCurrentEventSyncData& entry, bool isActiveBefore);
    // `step` on this event while it lives: a popup's action may come after
    // the processor dropped it.
    std::function<void()> WhileAlive(std::function<void(PostcardEvent&)> step);
    void FinishRewardsStep(const std::function<void()>& onClosed);

    Deps _deps;
    Core::Records::MasterConfigEvent _config;
    std::shared_ptr<PostcardEventMetaData> _meta;
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    PostcardEventDataProvider& _data;
    PostcardEventAwardsController _awards;
    PostcardEventAvatarsController _avatars;
    PostcardEventGrants _grants;
    PostcardEventProgressController _progress;
    PostcardEventPackagesRegistrar _registrar;
    std::unique_ptr<PostcardEventPackagesController> _packages;
    std::unique_ptr<PostcardEventOnboarding> _onboarding;
    Core::CommonEventStartConditions _startConditions;
    PostcardEventFinishConditions _finishConditions;
    Core::CommonEventTerminator _terminator;
    PostcardEventStateController _states;
    PostcardEventBannerAnalytics _bannerAnalytics;
    std::optional<std::string> _banner;
    // The postcards' pictures by stage (null: none), read at first use.
    std::map<std::uint32_t, std::shared_ptr<Engine::Sprite>> _pictures;
    std::optional<PostcardEventBundleData> _bundle;
    bool _isCanShowBanner = false;
    Base::Event<> _eventStateChanged;
    Base::Event<> _eventTerminated;
    std::shared_ptr<PostcardEvent*> _self = std::make_shared<PostcardEvent*>(this);
};

} // namespace Corvane::Tallyrun::Events::Postcard
