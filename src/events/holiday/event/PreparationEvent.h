#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/module/IHolidayEventParts.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/strategies/FinishEventStrategy.h"
#include "events/holiday/strategies/ProgressStrategy.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

class IHolidayEventTrackers;
class IHolidayWindows;

// The way an event's progress is counted, from its saved levels mode.
enum class LevelsStrategyType : std::uint8_t { Dummy = 0, EventLevels = 1, AnyLevel = 2, ScorePoints = 3 };

// One configured holiday event as the player lives it: its config entry,
// saved record, packages and balance, start conditions and strategies. It
// drives the event through its states (saved, so they survive restarts)
// and answers whether its banner, widget and popups may show. The
// processor makes one per event id. Everything in Deps outlives it.
// Main thread.
class PreparationEvent final : public IHolidayEventParts {
public:
    static constexpr std::uint32_t EventTypeId = 101;

    struct Deps {
        HolidaySavedData& Saved;
        Core::ICommonEventPackages& Packages;
        IHolidayPackageAssets& Assets;
        IHolidayShowRequests& Show;
        IHolidayWindows& Windows;
        IHolidayEventTrackers& Trackers;
        const Core::SubControllerStartConditions* StartConditions = nullptr;
        const Core::SubControllerAwards* Awards = nullptr;
        // The player's content segment, taken when the event starts.
        std::function<std::uint32_t()> Segment;
        std::function<std::uint32_t()> ActiveVariant;
        const Core::SubControllerAvatars* Avatars = nullptr;
        // Registers or unregisters a text, theme or sound set with the game
        // (under the event's marker); none in tests that do not look.
        std::function<void(std::uint32_t, HolidaySettingsKind, Core::Records::EventPackageType,
                           const nlohmann::json&)>
            RegisterSettings;
        std::function<void(std::uint32_t, HolidaySettingsKind, Core::Records::EventPackageType)>
            UnregisterSettings;
        // The counted ordinary games of an any-level or a score-points event
        // reported as its levels (the module's settings).
        bool AdditionalAnalyticsForAnyLevels = false;
        bool AdditionalAnalyticsForScorePoints = false;
    };

    // The config has a meta (the processor drops entries without one).
    PreparationEvent(Deps deps, Core::Records::MasterConfigEvent config);
    ~PreparationEvent() override;

    void InitState();
    void SetState(PreparationEventState state, bool isAutoFinishedByTime);
    void MergeFromEvent(const Core::Records::MasterConfigEvent& configEvent);
    void OnSessionStateChanged(Platform::VaneSessionState state);
    void HideEvent(bool autoFinishedByTime);
    void ClaimAward();
    void RemoveData();
    void SetFinishEventStrategy();
    void SetLevelsStrategy();

    Base::Event<PreparationEventState>& StateChanged() { return _stateChanged; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() { return _bannerAnalytics; }
    PackagesController& Packages() { return *_packages; }
    FinishEventStrategy& FinishStrategy() { return *_finishStrategy; }
    ProgressStrategy& Progression() { return *_progressStrategy; }
    // The event's first steps over its saved value; each step is saved.
    Shared::OnboardingController Onboarding();
    LevelsStrategyType LevelsStrategy() const { return _progressStrategy->Type(); }
    // With avatars: the event's avatar, from the holiday.
    void ClaimAvatar() const;
    bool IsRemoved() const { return _isRemoved; }
    float Progress() const;
    bool IsAvatars() const;
    std::uint32_t AvatarId() const;

    bool CanShowBanner() const;
    void OnShowBanner();
    void OnHideBanner();
    bool CanShowWidget() const;
    bool TryShowPromoPopupFromStartScreen(std::function<void()> onDone);
    bool TryShowFinishWinPopup(std::function<void()> onPopupClosed);
    bool TryShowFinishLosePopup(std::function<void()> onPopupClosed);
    void FinishWinPopupOpened();
    void FinishLosePopupOpened();
    void FinishWinPopupClosed();
    void FinishLosePopupClosed();

    // IHolidayAnalyticsEvent
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    std::uint32_t EventId() const override { return _eventId; }
    PreparationEventState SavedState() const override { return CurrentState(); }
    std::uint32_t ContentSegment() const override { return _data.ContentSegment(); }
    bool IsLevelsModeSet() const override { return _data.GetIsLevelsModeSet(); }
    Preparation::LevelsMode LevelsMode() const override { return _data.GetLevelsMode(); }
    bool IsWin() const override { return _data.IsWin(); }
    std::int32_t EventProgress() const override { return _data.GetEventProgress(Segment()); }
    std::uint32_t Stage() const override;
    bool IsSkipped() const override { return _isSkipped; }
    const SegmentBalance* Segment() const override { return _packages->Balance().Segment(); }
    bool IsPackageDownloaded(Core::Records::EventPackageType type) const override {
        return _packages->IsPackageDownloaded(type);
    }

    // IHolidayEventParts
    EventDataController& Data() override { return _data; }
    EventPackagesDataController& PackagesData() override { return _deps.Saved.Packages(EventId()); }
    const Core::Records::MasterConfigEvent& Config() const override { return _config; }
    bool HasAvatars() const override { return IsAvatars(); }
    std::uint32_t ActiveVariant() const override { return _deps.ActiveVariant ? _deps.ActiveVariant() : 0; }
    void ChooseStrategies(const EventBalance& balance, const SegmentBalance& segment) override;
    void AddProgress(std::int32_t steps) override;
    bool HasSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source) const override;
    void AddSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source,
                     const nlohmann::json& settings) override;
    void RemoveSettings(Core::Records::EventPackageType source) override;
    // Only the sets of those kinds.
    void RemoveSettings(Core::Records::EventPackageType source,
                        std::initializer_list<HolidaySettingsKind> kinds);

private:
    bool IsBalancePrepared() const;
    // The saved state, or the last one once the data is removed.
    PreparationEventState CurrentState() const { return _isRemoved ? _removedState : _data.State(); }
    void UpdateState(bool onInit);
    void StartWaiting();
    void OnStartConditionsReached();
    std::optional<Core::SubControllerStartConditions::Conditions> BuildConditions() const;
    void CacheAvatars() const;
    // The packages this config wants, against the saved ones.
    void SelectPackages();

    Deps _deps;
    Core::Records::MasterConfigEvent _config;
    std::uint32_t _eventId;
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    Core::Analytics::CommonEventBannerAnalytics _bannerAnalytics;
    // The saved data outlives the instance; mutable: reading may fill a
    // record in for the first time.
    EventDataController& _data;
    std::unique_ptr<PackagesController> _packages;
    std::unique_ptr<Core::CommonEventStartConditions> _startConditions;
    Base::Subscription _reached;
    Base::Subscription _promoStates;
    std::unique_ptr<FinishEventStrategy> _finishStrategy;
    std::unique_ptr<ProgressStrategy> _progressStrategy;
    Base::Event<PreparationEventState> _stateChanged;
    bool _isRemoved = false;
    PreparationEventState _removedState = PreparationEventState::New;
    bool _isSkipped = false;
    std::vector<std::pair<HolidaySettingsKind, Core::Records::EventPackageType>> _addedSettings;
};

} // namespace Corvane::Tallyrun::Events::Preparation
