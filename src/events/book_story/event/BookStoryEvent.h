#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/book_story/balance/BalanceController.h"
#include "events/book_story/balance/IBookEventParts.h"
#include "events/book_story/levels/ProgressController.h"
#include "events/book_story/module/BookStorySavedData.h"
#include "events/book_story/packages/IBookPackagesOwner.h"
#include "events/book_story/packages/PackagesController.h"
#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/shared/OnboardingController.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

class IBookEventTrackers;
class IBookWindows;

// One configured book story event as the player lives it: its config
// entry, saved progress, packages, balance, start conditions, onboarding
// and banner analytics. It drives the event through its saved states and
// answers whether its banner, widget and time-out popup may show. The
// processor makes one per event id. Everything in Deps outlives it.
// Main thread.
class BookStoryEvent final : public IBookEventParts, public IBookPackagesOwner {
public:
    static constexpr std::uint32_t EventTypeId = 103;
    // After the finish time, how long a finished event waits before it is over.
    static constexpr std::uint32_t SkipFinishPopUpAfterSeconds = 2880 * 60;

    struct Deps {
        BookStorySavedData& Saved;
        Core::ICommonEventPackages& Packages;
        IBookPackageAssets& Assets;
        IBookWindows& Windows;
        IBookEventTrackers& Trackers;
        // The strategies' play requests go out through it.
        std::function<void(const EventPlayRequest&)> RequestLevel;
        // Null: the event starts as one without conditions, claims and pays nothing.
        const Core::SubControllerStartConditions* StartConditions = nullptr;
        const Core::SubControllerAwards* Awards = nullptr;
        const Core::SubControllerRewards* Rewards = nullptr;
        const Core::SubControllerAvatars* Avatars = nullptr;
        // The player's content segment and the game's active variant for the type.
        std::function<std::uint32_t()> Segment;
        std::function<std::uint32_t()> ActiveVariant;
        bool AdditionalAnalyticsForAnyLevels = false;
        // Registers or unregisters a text or theme set of the event with the
        // game; none in tests that do not look.
        std::function<void(std::uint32_t, BookSettingsKind, Core::Records::EventPackageType,
                           const nlohmann::json&)>
            RegisterSettings;
        std::function<void(std::uint32_t, BookSettingsKind, Core::Records::EventPackageType)>
            UnregisterSettings;
    };

    // The config has a meta (the processor drops entries without one).
    BookStoryEvent(Deps deps, Core::Records::MasterConfigEvent config);
    ~BookStoryEvent() override;

    void InitState();
    // The only way the state changes; the same state does nothing.
    void SetState(BookStoryEventState state, bool isDisappearedBecauseAutoFinishedByTime);
    void MergeFromEvent(const Core::Records::MasterConfigEvent& configEvent);
    void OnSessionStateChanged(Platform::VaneSessionState state);
    // Does what reaching the start conditions does, then starts the chain.
    void ForceStart();
    // The packages go for good; the progress record stays.
    void RemoveData();

    Base::Event<BookStoryEventState>& StateChanged() { return _stateChanged; }
    const Core::Records::MasterConfigEvent& Config() const { return _config; }
    PackagesController& Packages() { return *_packages; }
    EventPackagesDataController& PackagesData() { return _deps.Saved.Packages(_eventId); }
    BalanceController& Balance() { return *_balance; }
    ProgressController& Progress() { return *_progress; }
    Shared::OnboardingController& Onboarding() { return *_onboarding; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() { return *_bannerAnalytics; }
    const Core::SubControllerAwards* Awards() const { return _deps.Awards; }
    const Core::SubControllerRewards* Rewards() const { return _deps.Rewards; }
    const Core::SubControllerAvatars* Avatars() const { return _deps.Avatars; }
    bool NeedAdditionalAnalyticsForAnyLevels() const { return _deps.AdditionalAnalyticsForAnyLevels; }
    void RequestLevelStart(const EventPlayRequest& request) const;

    bool IsRemoved() const { return _isRemoved; }
    bool IsFinishedByTime() const;
    bool IsAutoFinishedByTime() const;
    std::uint32_t DisappearTime() const;
    // Whole seconds since the saved start; 0 while the clock is before it.
    std::uint32_t SecondsFromStart() const;
    bool IsAvatars() const;
    std::uint32_t AvatarId() const;

    bool CanShowBanner();
    void OnShowBanner();
    void OnHideBanner();
    bool CanShowWidget();
    bool CanShowFinishPopUpByTime();
    void SetEventScreenShown() { _progress->Data().SetIsEventScreenShown(true); }

    // IBookAnalyticsEvent
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    std::uint32_t EventId() const override { return _eventId; }
    bool IsSkipped() const override { return _isSkipped; }
    BookStoryEventState SavedState() const override { return _progress->State(); }
    std::uint32_t ContentSegment() const override { return _progress->ContentSegment(); }
    bool IsCompletedState() const override { return _progress->IsCompletedState(); }
    bool IsWinPopupShown() const override { return _progress->Data().IsWinPopupShown(); }
    std::int32_t CurrentLevelIndex() const override { return _progress->CurrentLevelIndex(); }
    std::uint32_t CurrentStage() const override { return _progress->CurrentStage(); }
    bool IsPackageDownloaded(Core::Records::EventPackageType type) const override {
        return _packages->IsPackageDownloaded(type);
    }

    // IBookEventParts: the segment is fixed at its first use.
    std::uint32_t Segment() override;
    std::uint32_t VariantIndex() const override { return _progress->VariantIndex(); }
    std::uint32_t BalanceIndex() const override { return _progress->BalanceIndex(); }
    void SaveVariantIndex(std::uint32_t index) override { _progress->SetVariantIndex(index); }
    void SaveBalanceIndex(std::uint32_t index) override { _progress->SetBalanceIndex(index); }

    // IBookPackagesOwner
    const Serialization::Array<Core::Records::MasterConfigEventPackage>& ConfigPackages() const override {
        return _config.Packages;
    }
    bool HasAvatars() const override { return IsAvatars(); }
    void OnPackagesStepLoaded(bool reportState) override;
    bool TrySetBalance() override { return _balance->TrySetBalance(); }
    bool HasSettings(BookSettingsKind kind, PackageType source) const override;
    void AddSettings(BookSettingsKind kind, PackageType source, const nlohmann::json& settings) override;
    void RemoveSettings(BookSettingsKind kind, PackageType source) override;

private:
    void UpdateState();
    void StopBackground();
    void StartWaiting();
    void OnReached();
    std::optional<Core::SubControllerStartConditions::Conditions> BuildConditions() const;
    void CacheAvatars() const;

    Deps _deps;
    Core::Records::MasterConfigEvent _config;
    std::uint32_t _eventId;
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    std::unique_ptr<PackagesController> _packages;
    std::unique_ptr<BalanceController> _balance;
    std::unique_ptr<ProgressController> _progress;
    std::unique_ptr<Shared::OnboardingController> _onboarding;
    std::unique_ptr<Core::Analytics::CommonEventBannerAnalytics> _bannerAnalytics;
    std::unique_ptr<Core::CommonEventStartConditions> _startConditions;
    Base::Subscription _reached;
    Base::Event<BookStoryEventState> _stateChanged;
    bool _isRemoved = false;
    bool _isSkipped = false;
    std::vector<std::pair<BookSettingsKind, PackageType>> _addedSettings;
};

} // namespace Corvane::Tallyrun::Events::BookStory
