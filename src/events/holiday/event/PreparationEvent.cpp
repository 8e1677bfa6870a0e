/*
 * Drives one holiday event through its saved states, from New to FullyFinished or
 * DisappearedFromConfig. SetState saves and reports a change, tells the subscribers and then has
 * UpdateState clear what the former state set up and arrange what the new one needs. The packages
 * controller supplies the balance, from which the finish and progress strategies are chosen;
 * strategies, timers and start conditions can in turn move the event on while a call is still
 * running. InitState has to come before the calls that use the strategies. Once RemoveData has
 * deleted the record, the event only keeps its last state.
 */
#include "events/holiday/event/PreparationEvent.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/CommonEventPackagesInitialSelector.h"
#include "events/framework/common/EventKitStateConfigParts.h"
#include "events/framework/common/EventKitStateDates.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/event/IHolidayEventTrackers.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/module/HolidayBalance.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {
using State = PreparationEventState;
using namespace EventPreparationAnalytics;
namespace CoreAnalytics = Core::Analytics::EventsCoreAnalytics;

// These match ModuleName and ModuleVersion of the analytics. The event's meta is built from these
// and the exception reports from those, so a new version has to be entered in both places.
constexpr const char* HolidayTypeName = "holiday";
constexpr const char* HolidayModuleVersion = "2.7.1";
} // namespace

// config.Meta must be set, as it is dereferenced here. The initializers read _config and _deps,
// not the parameters they were moved from, so both must be declared ahead of the members built
// from them.
PreparationEvent::PreparationEvent(Deps deps, Core::Records::MasterConfigEvent config)
    : _deps(std::move(deps)), _config(std::move(config)), _eventId(_config.Meta->EventId),
      _analyticsMeta(*_config.Meta, HolidayTypeName, HolidayModuleVersion),
      _bannerAnalytics(
          _analyticsMeta, [this] { return ContentSegment(); }, [this] { return GetAdditions(this); }),
      _data(_deps.Saved.Event(_eventId)) {
    _packages = std::make_unique<PackagesController>(*this, _deps.Packages, _deps.Assets, _deps.Show);
    _packages->TryMigrateLevelsMode();
    _startConditions =
        std::make_unique<Core::CommonEventStartConditions>(BuildConditions(), EventTypeId, _eventId);
    SelectPackages();
    _packages->Balance().UpdateVariantIndex();
    CacheAvatars();
}

PreparationEvent::~PreparationEvent() {
    _reached.Reset();
    _startConditions->Abort();
    // The tracker is shared by all events and was given this one by reference, so its entry must
    // go before the object does.
    _deps.Trackers.RemoveTrackFinish(*this);
    // An event destroyed before InitState may have no finish strategy.
    if (_finishStrategy) {
        _finishStrategy->ResetState();
    }
}

void PreparationEvent::SelectPackages() {
    namespace Selector = Core::CommonEventPackagesInitialSelector;
    auto& record = PackagesData();
    const std::vector<Core::Records::MasterConfigEventPackage> update(record.PackagesUpdate().begin(),
                                                                      record.PackagesUpdate().end());
    const auto selection =
        Selector::SelectPackages(record.PackagesCurrent(), update, _config.Packages, _deps.Packages);
    Serialization::Array<Core::Records::MasterConfigEventPackage> current;
    for (const auto& package : selection.NewCurrentPackages) {
        // A slot for which no package was selected is empty and left out, so the stored list can
        // be shorter than the selection.
        if (package) {
            current.push_back(*package);
        }
    }
    Serialization::List<Core::Records::MasterConfigEventPackage> updates;
    updates.assign(selection.NewUpdatePackages.begin(), selection.NewUpdatePackages.end());
    record.SetPackages(std::move(current), std::move(updates));
}

std::optional<Core::SubControllerStartConditions::Conditions> PreparationEvent::BuildConditions() const {
    return Core::StartConditionsOf(_deps.StartConditions, _config, EventTypeId, _eventId);
}

void PreparationEvent::CacheAvatars() const {
    Core::CacheOfferedAvatars(_deps.Avatars, _config);
}

// While this is false the strategies are of the Dummy type, and neither banner nor widget may be
// shown.
bool PreparationEvent::IsBalancePrepared() const {
    const auto* segment = Segment();
    return segment && segment->IsPrepared;
}

// The index of the stage that holds the current progress, plus one for a win: in stage 2 it gives
// 2, and 3 once the event is won. Without a segment it is 0 even after a win.
std::uint32_t PreparationEvent::Stage() const {
    const auto* segment = Segment();
    if (!segment) {
        return 0;
    }
    const auto [info, found] = HolidayBalance::GetRewardInfo(*segment, EventProgress());
    const std::uint32_t index = info ? static_cast<std::uint32_t>(info->Index) : 0;
    return index + (_data.IsWin() ? 1 : 0);
}

float PreparationEvent::Progress() const {
    if (_data.IsWin()) {
        return 1.0F;
    }
    const auto* segment = Segment();
    if (!segment || segment->RewardsInfo.empty()) {
        return 0.0F;
    }
    // Dividing by one more than the last stage's end leaves 1.0 to the win: with an
    // EventProgressTo of 9, progress 9 gives 0.9.
    return static_cast<float>(EventProgress()) /
           static_cast<float>(segment->RewardsInfo.back().EventProgressTo + 1);
}

bool PreparationEvent::IsAvatars() const {
    return Core::OffersAvatars(_deps.Avatars, _config);
}

std::uint32_t PreparationEvent::AvatarId() const {
    // front() needs a list that is not empty, so IsAvatars must hold before it is reached; 0
    // stands for no avatar.
    return IsAvatars() ? _config.Avatars.front().AvatarId : 0;
}

void PreparationEvent::InitState() {
    // The strategies come first, because UpdateState uses the finish strategy without a null
    // check.
    SetFinishEventStrategy();
    SetLevelsStrategy();
    UpdateState(true);
    if (!_isRemoved && CurrentState() == State::New) {
        // SetState reports only the state it enters, so "new" has to be sent here before the move
        // to Wait.
        EventStateChanged(*this, false);
        SetState(State::Wait, false);
    }
}

void PreparationEvent::SetFinishEventStrategy() {
    auto type = FinishEventStrategyType::Dummy;
    if (IsBalancePrepared() && _packages->Balance().Balance()) {
        type = _packages->Balance().Balance()->finishEventMode == FinishEventMode::Default
                   ? FinishEventStrategyType::ByTimeAndWin
                   : FinishEventStrategyType::ByTime;
    }
    // A strategy of the right type is kept, so reading the balance again does not throw away what
    // it has under way.
    if (!_finishStrategy || _finishStrategy->Type() != type) {
        if (_finishStrategy) {
            _finishStrategy->ResetState();
        }
        _finishStrategy = std::make_unique<FinishEventStrategy>(type, *this, _deps.Windows, _deps.Trackers);
        // A strategy made while the event is already Finished was not there when that state was
        // entered, so it has to catch up now.
        if (CurrentState() == State::Finished) {
            _finishStrategy->UpdateState();
        }
    }
}

void PreparationEvent::SetLevelsStrategy() {
    auto type = LevelsStrategyType::Dummy;
    if (IsBalancePrepared()) {
        switch (_data.GetLevelsMode()) {
        case LevelsMode::Default:
            type = LevelsStrategyType::EventLevels;
            break;
        case LevelsMode::AnyLevel:
            type = LevelsStrategyType::AnyLevel;
            break;
        case LevelsMode::ScorePoints:
            type = LevelsStrategyType::ScorePoints;
            break;
        default:
            break;
        }
    }
    if (!_progressStrategy || _progressStrategy->Type() != type) {
        // The choice about additional analytics is fixed when the strategy is made; types other
        // than these two get false.
        const bool additional = type == LevelsStrategyType::AnyLevel ? _deps.AdditionalAnalyticsForAnyLevels
                                : type == LevelsStrategyType::ScorePoints
                                    ? _deps.AdditionalAnalyticsForScorePoints
                                    : false;
        _progressStrategy = std::make_unique<ProgressStrategy>(type, *this, additional);
    }
}

// The arguments are not used: the balance is read back from the packages controller, so
// TrySetBalance has to store it before this call.
void PreparationEvent::ChooseStrategies(const EventBalance&, const SegmentBalance&) {
    SetFinishEventStrategy();
    SetLevelsStrategy();
}

Shared::OnboardingController PreparationEvent::Onboarding() {
    // The callback writes to this event's record, so the controller must not outlive the event.
    return MakeOnboarding(*this, _data.OnboardingValue(), [this](std::uint32_t value) {
        _data.SetOnboardingValue(value);
        _data.Save();
    });
}

void PreparationEvent::AddProgress(std::int32_t steps) {
    _progressStrategy->AddProgress(steps);
}

void PreparationEvent::ClaimAvatar() const {
    if (IsAvatars()) {
        _deps.Avatars->ClaimAvatar(AvatarId(), "holiday");
    }
}

void PreparationEvent::SetState(State state, bool isAutoFinishedByTime) {
    // A removed event has reached its final state.
    if (_isRemoved || state == CurrentState()) {
        return;
    }
    // The state is saved first, so that the report and the subscribers already read the new one.
    // UpdateState comes last because it may call SetState again, for instance when the finish time
    // is already past; that inner change then runs to its end within this call.
    _data.SetState(state);
    _data.Save();
    EventStateChanged(*this, isAutoFinishedByTime);
    _stateChanged.Invoke(state);
    UpdateState(false);
}

// Subscription, conditions, timer and strategy are cleared before the current state arranges its
// own, so calling this twice for one state does not double them. onInit matters only to the finish
// strategy.
void PreparationEvent::UpdateState(bool onInit) {
    _reached.Reset();
    _startConditions->Abort();
    _deps.Trackers.RemoveTrackFinish(*this);
    _finishStrategy->ResetState();
    switch (CurrentState()) {
    case State::New:
        _deps.Windows.RequestHideBanner(_eventId);
        break;
    case State::Wait:
        _deps.Windows.RequestHideBanner(_eventId);
        StartWaiting();
        break;
    case State::Active:
        // The balance comes before the timer: TrackFinish may end the event at once, and by then
        // the finish strategy should be the one the balance asks for.
        _packages->Balance().TrySetBalance();
        _deps.Trackers.TrackFinish(*this);
        // The finish tracker may have ended the event already.
        if (CurrentState() == State::Active) {
            _deps.Windows.RequestShowBanner(*this);
            _deps.Windows.RequestShowPopup(*this);
        }
        break;
    case State::Completed:
        _deps.Trackers.TrackFinish(*this);
        break;
    case State::Finished:
        _finishStrategy->SetFinishedState(onInit);
        break;
    case State::FullyFinished:
    case State::DisappearedFromConfig:
        // RemoveData stays last, since it deletes the record that the lines before it write to.
        _deps.Windows.RequestHideBanner(_eventId);
        _data.SetIsBannerHidden(true);
        _data.Save();
        RemoveData();
        break;
    }
}

void PreparationEvent::StartWaiting() {
    // Subscribing before Start makes sure that conditions which are already met are not missed.
    _reached = _startConditions->Reached().Subscribe([this] { OnStartConditionsReached(); });
    _startConditions->Start();
}

void PreparationEvent::OnStartConditionsReached() {
    // Dropping the subscription first keeps a second signal from starting the event again.
    _reached.Reset();
    const std::uint32_t startSeconds = Core::EventKitStateReachedStartDate(*_startConditions);
    _data.SetStartTime(startSeconds);
    _data.SetFinishTime(Core::EventKitStateFinishDate(startSeconds, _config.Meta->DurationSec));
    _data.SetContentSegment(_deps.Segment ? _deps.Segment() : 0);
    // TrySetBalance refuses to read anything until this is set, so it must happen before SetState
    // enters Active and asks for the balance.
    _data.SetIsSegmentSet(true);
    _data.Save();
    // Decided before the move to Active, because the state report leaves out a skipped event. An
    // event whose time is already over at its start counts as skipped.
    _isSkipped = _finishStrategy->IsFinishedByTime();
    SetState(State::Active, false);
    Core::CacheConfiguredAwards(_deps.Awards, _config);
}

void PreparationEvent::MergeFromEvent(const Core::Records::MasterConfigEvent& configEvent) {
    // With an equal meta the running timers and conditions still hold, so only the config is
    // exchanged.
    if (Core::Records::MasterConfigEventMetaExt::IsEquals(configEvent.Meta.get(), _config.Meta.get())) {
        _config = configEvent;
        return;
    }
    const auto saved = CurrentState();
    _config = configEvent;
    CacheAvatars();
    switch (saved) {
    case State::Active:
    case State::Completed:
        // A new duration moves the finish but not the start. The timer entry is then removed and
        // added again so that it follows the new time.
        _data.SetFinishTime(Core::EventKitStateFinishDate(_data.StartTime(), _config.Meta->DurationSec));
        _data.Save();
        _deps.Trackers.RemoveTrackFinish(*this);
        _deps.Trackers.TrackFinish(*this);
        break;
    case State::Finished:
        _finishStrategy->UpdateState();
        break;
    case State::Wait:
        // The subscription belongs to the conditions object that is about to be replaced, so it is
        // released first; StartWaiting subscribes to the new one.
        _reached.Reset();
        _startConditions->Abort();
        _startConditions =
            std::make_unique<Core::CommonEventStartConditions>(BuildConditions(), EventTypeId, _eventId);
        StartWaiting();
        break;
    default:
        break;
    }
}

void PreparationEvent::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state != Platform::VaneSessionState::started && state != Platform::VaneSessionState::merged) {
        return;
    }
    if (CurrentState() == State::Finished) {
        _finishStrategy->UpdateState();
    } else if (CurrentState() == State::Active) {
        // Tracking again also ends the event at once if its finish time has passed in the
        // meantime.
        _deps.Trackers.TrackFinish(*this);
    }
}

void PreparationEvent::HideEvent(bool autoFinishedByTime) {
    // Reason, additions, stage and segment are collected before SetState, because entering
    // FullyFinished deletes the record they come from. A skipped event gives "skipped" as its
    // reason whatever the win flag says.
    const char* reason = _isSkipped ? "skipped" : (_data.IsWin() ? "win" : "time");
    const auto additions = GetFinishEventAdditions(this);
    const auto stage = Stage();
    const auto segment = _data.ContentSegment();
    SetState(State::FullyFinished, autoFinishedByTime);
    CoreAnalytics::EventFinish(_analyticsMeta, reason, segment, stage, additions);
}

void PreparationEvent::ClaimAward() {
    if (_config.Awards.empty()) {
        return;
    }
    // Only the award with the lowest Value is claimed, and the earlier one on a tie: values 30, 10
    // and 20 pick the second.
    const auto first =
        std::ranges::min_element(_config.Awards, {}, &Core::Records::MasterConfigEventAward::Value);
    if (_deps.Awards) {
        _deps.Awards->ClaimAward(first->AwardId, true);
    }
    const auto now = Core::EventKitStateNowUnix();
    const auto start = _data.StartTime();
    // A clock that stands before the start counts as no time: a start of 1000 sends 0 at 990 and
    // 60 at 1060.
    CoreAnalytics::RewardClaim(_analyticsMeta, _data.ContentSegment(), now > start ? now - start : 0,
                               first->AwardId, {}, GetAdditions(this));
}

void PreparationEvent::RemoveData() {
    // Its wrapper stays with the saved data: a later instance of the id
    // starts from a fresh record. The state is kept here, the record is gone.
    _removedState = _data.State();
    _packages->Clear();
    _data.DeleteRecord();
    // From here on SetState returns at once, so a late call cannot save a state to the deleted
    // record through it.
    _isRemoved = true;
}

bool PreparationEvent::CanShowBanner() const {
    // The packages have to be complete only for the first showing; a banner that was shown before
    // may return while one of them is missing.
    if (!IsBalancePrepared() || !(_packages->IsAllPackagesLoaded() || _data.IsBannerShown()) ||
        _finishStrategy->IsAutoFinishedByTime() || _data.IsBannerHidden()) {
        return false;
    }
    const auto state = CurrentState();
    return state == State::Active || state == State::Completed ||
           (state == State::Finished && _data.IsBannerShown());
}

void PreparationEvent::OnShowBanner() {
    _deps.Windows.OnShowBanner(*this);
    if (_data.IsBannerShown()) {
        return;
    }
    // The start is reported at the first showing of the banner, not on entering Active. The saved
    // flag keeps later showings from reporting it again, and a skipped event sets the flag without
    // a report.
    _data.SetIsBannerShown(true);
    _data.Save();
    if (!_isSkipped) {
        CoreAnalytics::EventStart(_analyticsMeta, _data.ContentSegment(), GetAdditions(this));
    }
}

void PreparationEvent::OnHideBanner() {
    _deps.Windows.OnHideBanner(*this);
}

bool PreparationEvent::CanShowWidget() const {
    // A won event keeps its widget beyond Active, until a finish popup has opened or the widget is
    // marked completed.
    return IsBalancePrepared() && !_finishStrategy->IsAutoFinishedByTime() && !_data.NeedSkipFinishPopup() &&
           !_data.IsWidgetCompleted() && (CurrentState() == State::Active || _data.IsWin());
}

// When a condition fails, onDone is dropped without being called, so the caller must go on by
// itself after false.
bool PreparationEvent::TryShowPromoPopupFromStartScreen(std::function<void()> onDone) {
    if (CurrentState() != State::Active || !_packages->IsAllPackagesLoaded() || _data.IsPromoPopupShown() ||
        _data.IsEventScreenShown() || _isRemoved || _isSkipped) {
        return false;
    }
    // The subscription begins only when the popup opens, and closes it if the event ends
    // underneath. Both callbacks hold this event, which must therefore outlive the popup.
    auto onOpen = [this] {
        _promoStates = _stateChanged.Subscribe([this](State state) {
            if (state == State::Finished || state == State::FullyFinished ||
                state == State::DisappearedFromConfig) {
                _deps.Windows.ClosePromoPopup();
            }
        });
    };
    auto onClosed = [this, onDone = std::move(onDone)] {
        // Released before onDone runs, so a state change made there no longer tries to close a
        // popup that is already gone.
        _promoStates.Reset();
        if (onDone) {
            onDone();
        }
    };
    return _deps.Windows.OpenPromoPopup(*this, "g_startscreen", std::move(onOpen), std::move(onClosed));
}

bool PreparationEvent::TryShowFinishWinPopup(std::function<void()> onPopupClosed) {
    return _finishStrategy->TryShowFinishWinPopup(std::move(onPopupClosed));
}

bool PreparationEvent::TryShowFinishLosePopup(std::function<void()> onPopupClosed) {
    return _finishStrategy->TryShowFinishLosePopup(std::move(onPopupClosed));
}

void PreparationEvent::FinishWinPopupOpened() {
    // Saved on opening and not on closing, so a popup left open when the game quits still counts
    // as seen. It also makes CanShowWidget false.
    _data.SetNeedSkipFinishPopup(true);
    _data.Save();
    _finishStrategy->FinishWinPopupOpened();
}

void PreparationEvent::FinishLosePopupOpened() {
    _data.SetNeedSkipFinishPopup(true);
    _data.Save();
    _finishStrategy->FinishLosePopupOpened();
}

void PreparationEvent::FinishWinPopupClosed() {
    _finishStrategy->FinishWinPopupClosed();
}

void PreparationEvent::FinishLosePopupClosed() {
    _finishStrategy->FinishLosePopupClosed();
}

bool PreparationEvent::HasSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source) const {
    return std::ranges::find(_addedSettings, std::pair{kind, source}) != _addedSettings.end();
}

// A pair of kind and source is registered once; a second call is ignored, even with other
// settings, until RemoveSettings has dropped the pair.
void PreparationEvent::AddSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source,
                                   const nlohmann::json& settings) {
    if (HasSettings(kind, source)) {
        return;
    }
    if (_deps.RegisterSettings) {
        _deps.RegisterSettings(_eventId, kind, source, settings);
    }
    _addedSettings.emplace_back(kind, source);
}

void PreparationEvent::RemoveSettings(Core::Records::EventPackageType source) {
    RemoveSettings(
        source, {HolidaySettingsKind::Themes, HolidaySettingsKind::Localization, HolidaySettingsKind::Sound});
}

void PreparationEvent::RemoveSettings(Core::Records::EventPackageType source,
                                      std::initializer_list<HolidaySettingsKind> kinds) {
    for (const auto kind : kinds) {
        // Each kind is searched for anew, because erasing can invalidate earlier iterators. A kind
        // that was not added is passed over, so callers may name more than is registered.
        const auto found = std::ranges::find(_addedSettings, std::pair{kind, source});
        if (found == _addedSettings.end()) {
            continue;
        }
        if (_deps.UnregisterSettings) {
            _deps.UnregisterSettings(_eventId, kind, source);
        }
        _addedSettings.erase(found);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
