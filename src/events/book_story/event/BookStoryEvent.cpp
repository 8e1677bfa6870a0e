/*
 * Runs one event as a state machine over its saved state. The constructor builds the parts,
 * InitState enters the saved state, and later changes go through SetState, which saves and reports
 * the new state before UpdateState does the work of entering it. That work waits for the start
 * conditions, adds the event to the trackers or asks for its windows, and it may change the state
 * again before it returns. This is why _isRemoved and the saved state are read again after some
 * calls. Once RemoveData has set _isRemoved, SetState does nothing.
 */
#include "events/book_story/event/BookStoryEvent.h"

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/IBookEventTrackers.h"
#include "events/book_story/event/IBookWindows.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/EventKitStateConfigParts.h"
#include "events/framework/common/EventKitStateDates.h"
#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using State = BookStoryEventState;
using PackageType = Core::Records::EventPackageType;

std::optional<BalanceController::Package> CurrentLevels(EventPackagesDataController& data) {
    for (const auto& package : data.PackagesCurrent()) {
        if (package.PackageType == static_cast<std::uint32_t>(PackageType::Levels)) {
            return package;
        }
    }
    return std::nullopt;
}

} // namespace

BookStoryEvent::BookStoryEvent(Deps deps, Core::Records::MasterConfigEvent config)
    : _deps(std::move(deps)), _config(std::move(config)), _eventId(_config.Meta->EventId),
      _analyticsMeta(*_config.Meta, std::string(Constants::EventTypeName),
                     std::string(Constants::ModuleVersion)) {
    _bannerAnalytics = std::make_unique<Core::Analytics::CommonEventBannerAnalytics>(
        _analyticsMeta, [this] { return Segment(); });
    _packages = std::make_unique<PackagesController>(_eventId, PackagesData(), _deps.Packages, _deps.Assets);
    _packages->SetOwner(*this);
    // The balance comes before _progress, which takes a reference to it. The event's VariantIndex,
    // BalanceIndex and Segment read _progress, so they can't be called until the next statement is
    // done.
    _balance = std::make_unique<BalanceController>(*this, _deps.Packages, std::nullopt);
    _progress = std::make_unique<ProgressController>(*this, _deps.Saved.Progress(_eventId), *_balance);
    _onboarding = std::make_unique<Shared::OnboardingController>(EventsBookStoryAnalytics::MakeOnboarding(
        _analyticsMeta, _progress->Data().OnboardingValue(),
        [this](std::uint32_t value) { _progress->Data().SetOnboardingValue(value); }));
    _startConditions =
        std::make_unique<Core::CommonEventStartConditions>(BuildConditions(), EventTypeId, _eventId);
    _packages->SelectPackages();
    _balance->SetLevelPackage(CurrentLevels(PackagesData()));
    _balance->UpdateVariantIndex(_deps.ActiveVariant ? _deps.ActiveVariant() : 0);
    CacheAvatars();
}

BookStoryEvent::~BookStoryEvent() {
    // Takes the event off the trackers, which were given a reference to it.
    StopBackground();
}

std::optional<Core::SubControllerStartConditions::Conditions> BookStoryEvent::BuildConditions() const {
    return Core::StartConditionsOf(_deps.StartConditions, _config, EventTypeId, _eventId);
}

void BookStoryEvent::CacheAvatars() const {
    Core::CacheOfferedAvatars(_deps.Avatars, _config);
}

bool BookStoryEvent::IsAvatars() const {
    return Core::OffersAvatars(_deps.Avatars, _config);
}

std::uint32_t BookStoryEvent::AvatarId() const {
    return IsAvatars() ? _config.Avatars.front().AvatarId : 0;
}

void BookStoryEvent::RequestLevelStart(const EventPlayRequest& request) const {
    if (_deps.RequestLevel) {
        _deps.RequestLevel(request);
    }
}

bool BookStoryEvent::IsFinishedByTime() const {
    // Equal times stand for an event with no end by time. Otherwise the finish second itself
    // counts: with a finish at 1000 the answer is true from 1000 on.
    if (_progress->FinishTime() == _progress->StartTime()) {
        return false;
    }
    return _progress->FinishTime() <= Core::EventKitStateNowUnix();
}

bool BookStoryEvent::IsAutoFinishedByTime() const {
    if (_progress->FinishTime() == _progress->StartTime()) {
        return false;
    }
    // Widened to 64 bits so that adding the 172800 seconds can't wrap. The test is strict: a
    // finish at 1000000 gives true from 1172801, one second after DisappearTime.
    return static_cast<std::uint64_t>(_progress->FinishTime()) + SkipFinishPopUpAfterSeconds <
           Core::EventKitStateNowUnix();
}

std::uint32_t BookStoryEvent::DisappearTime() const {
    if (_progress->FinishTime() == _progress->StartTime()) {
        return 0;
    }
    return _progress->FinishTime() + SkipFinishPopUpAfterSeconds;
}

std::uint32_t BookStoryEvent::SecondsFromStart() const {
    const std::uint32_t now = Core::EventKitStateNowUnix();
    const std::uint32_t start = _progress->StartTime();
    // Without the comparison the unsigned difference would wrap: a start at 500 and a clock at 400
    // would give 4294967196.
    return now > start ? now - start : 0;
}

// More than a getter: the first call saves its answer, 0 if there is no Segment function, and
// later calls return the saved one. ContentSegment reads the saved value without fixing it.
std::uint32_t BookStoryEvent::Segment() {
    if (_progress->WasSegmentSet()) {
        return _progress->ContentSegment();
    }
    const std::uint32_t segment = _deps.Segment ? _deps.Segment() : 0;
    _progress->SetSegment(segment);
    return segment;
}

void BookStoryEvent::InitState() {
    UpdateState();
    if (_isRemoved) {
        return;
    }
    // SetState reports only the state it moves to, so New has to be reported here before the step
    // to Wait.
    if (SavedState() == State::New) {
        EventsBookStoryAnalytics::EventStateChanged(*this, false);
        SetState(State::Wait, false);
    }
    if (!_isRemoved && _progress->Data().IsDisappearedFromConfig()) {
        SetState(State::DisappearedFromConfig, false);
    }
}

void BookStoryEvent::SetState(State state, bool isDisappearedBecauseAutoFinishedByTime) {
    // A removed event has reached its final state.
    if (_isRemoved || state == SavedState()) {
        return;
    }
    // Saved first, so that analytics and subscribers that ask the event for its state get the new
    // one. UpdateState comes last since it can lead to another SetState; that inner change is then
    // reported after this one.
    _progress->SetNewState(state);
    EventsBookStoryAnalytics::EventStateChanged(*this, isDisappearedBecauseAutoFinishedByTime);
    _stateChanged.Invoke(state);
    UpdateState();
}

void BookStoryEvent::StopBackground() {
    // The subscription goes before the abort, so nothing the abort may raise reaches OnReached.
    _reached.Reset();
    _startConditions->Abort();
    _deps.Trackers.RemoveTrackEventFinish(*this);
    _deps.Trackers.RemoveTrackEventDisappear(*this);
}

void BookStoryEvent::UpdateState() {
    StopBackground();
    switch (SavedState()) {
    case State::New:
        _deps.Windows.RequestHideBanner(_eventId);
        break;
    case State::Wait:
        _deps.Windows.RequestHideBanner(_eventId);
        StartWaiting();
        break;
    case State::Active:
        if (_packages->IsPackageDownloaded(PackageType::Levels)) {
            // Done before the windows are asked, as CanShowBanner refuses without a valid balance.
            // The result is not used: on failure the event stays Active.
            _balance->TrySetBalance();
        }
        _deps.Trackers.AddTrackEventFinish(*this);
        // The finish tracker may have ended the event already.
        if (!_isRemoved && SavedState() == State::Active) {
            _deps.Windows.RequestShowBanner(*this);
            _deps.Windows.RequestShowPopup(*this);
        }
        break;
    case State::Completed:
        _deps.Trackers.AddTrackEventFinish(*this);
        if (!_isRemoved && SavedState() == State::Completed) {
            _deps.Windows.RequestShowBanner(*this);
        }
        break;
    case State::Finished:
        _deps.Trackers.AddTrackEventFinish(*this);
        if (!_isRemoved && SavedState() == State::Finished) {
            _deps.Trackers.AddTrackEventDisappear(*this);
        }
        if (!_isRemoved && SavedState() == State::Finished) {
            _deps.Windows.RequestShowBanner(*this);
        }
        break;
    case State::Disappeared:
    case State::DisappearedFromConfig:
        if (_deps.Windows.OpenedEventId() == _eventId) {
            _deps.Windows.ClosePopups();
            _deps.Windows.OpenStartScreen();
        }
        _deps.Windows.RequestHideBanner(_eventId);
        RemoveData();
        break;
    }
}

void BookStoryEvent::StartWaiting() {
    // Subscribed before Start, so that conditions already met can't be reported unheard.
    _reached = _startConditions->Reached().Subscribe([this] { OnReached(); });
    _startConditions->Start();
}

void BookStoryEvent::OnReached() {
    _reached.Reset();
    const std::uint32_t startSeconds = Core::EventKitStateReachedStartDate(*_startConditions);
    // The times are saved before the state changes: IsFinishedByTime reads them just below, and
    // entering Active adds the finish tracker.
    _progress->SetStartFinishTimes(startSeconds,
                                   Core::EventKitStateFinishDate(startSeconds, _config.Meta->DurationSec));
    // An event already past its finish when it starts still becomes Active; the mark keeps
    // OnShowBanner from sending EventStart for it.
    _isSkipped = IsFinishedByTime();
    SetState(State::Active, false);
    Core::CacheConfiguredAwards(_deps.Awards, _config);
}

void BookStoryEvent::ForceStart() {
    OnReached();
    // Becoming Active can end the event at once, and its packages are then already cleared.
    if (!_isRemoved) {
        _packages->DownloadBanner();
    }
}

void BookStoryEvent::MergeFromEvent(const Core::Records::MasterConfigEvent& configEvent) {
    // Both comparisons need the old config, so they are made before it is replaced.
    const bool changed =
        !Core::Records::MasterConfigEventMetaExt::IsEquals(configEvent.Meta.get(), _config.Meta.get());
    const bool durationChanged =
        configEvent.Meta && configEvent.Meta->DurationSec != _config.Meta->DurationSec;
    _config = configEvent;
    if (changed) {
        const State state = SavedState();
        // Completed and Finished events keep the finish time they have, and without a saved start
        // there is nothing to count a new one from.
        if ((state == State::New || state == State::Wait || state == State::Active) &&
            _progress->StartTime() != 0 && durationChanged) {
            _progress->SetNewFinishTime(
                Core::EventKitStateFinishDate(_progress->StartTime(), _config.Meta->DurationSec));
        }
        if (state == State::Active) {
            _deps.Trackers.AddTrackEventFinish(*this);
        } else if (state == State::Wait) {
            // The subscription belongs to the old conditions, so it is dropped before they are
            // replaced; StartWaiting then subscribes to the new ones.
            _reached.Reset();
            _startConditions->Abort();
            _startConditions =
                std::make_unique<Core::CommonEventStartConditions>(BuildConditions(), EventTypeId, _eventId);
            StartWaiting();
        } else if (state == State::Finished) {
            _deps.Trackers.AddTrackEventDisappear(*this);
        }
    }
    CacheAvatars();
}

void BookStoryEvent::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state != Platform::VaneSessionState::started && state != Platform::VaneSessionState::merged) {
        return;
    }
    if (SavedState() == State::Active) {
        _deps.Trackers.AddTrackEventFinish(*this);
    } else if (SavedState() == State::Finished) {
        _deps.Trackers.AddTrackEventDisappear(*this);
    }
}

void BookStoryEvent::RemoveData() {
    _packages->Clear();
    _isRemoved = true;
}

bool BookStoryEvent::CanShowBanner() {
    if (IsAutoFinishedByTime() || !_packages->AreAllPackagesLoaded() || !_balance->IsValid()) {
        return false;
    }
    // Until the resources are validated, each call that gets this far asks for their data again.
    if (!_packages->IsResourcesValidated() && !_packages->GetResourcesData()) {
        return false;
    }
    const State state = SavedState();
    return state == State::Active || state == State::Completed || state == State::Finished;
}

void BookStoryEvent::OnShowBanner() {
    _deps.Windows.OnShowBanner(*this);
    if (_progress->Data().IsBannerShown()) {
        return;
    }
    // Set for a skipped event too, so EventStart is sent at most once, and never for an event that
    // was skipped when its banner first showed.
    _progress->Data().SetIsBannerShown(true);
    if (!_isSkipped) {
        Core::Analytics::EventsCoreAnalytics::EventStart(_analyticsMeta, ContentSegment());
    }
}

void BookStoryEvent::OnHideBanner() {
    _deps.Windows.OnHideBanner(*this);
}

bool BookStoryEvent::CanShowFinishPopUpByTime() {
    EventProgressDataController& data = _progress->Data();
    // With a finish at 1000000 the popup may show from that second through 1172800, and only if
    // the banner or widget was shown before.
    return SavedState() == State::Finished && IsFinishedByTime() && !IsAutoFinishedByTime() &&
           (data.IsBannerShown() || data.IsWidgetShown()) && !data.IsFinishPopupShown();
}

bool BookStoryEvent::CanShowWidget() {
    const State state = SavedState();
    // Finished is left out here, unlike in CanShowBanner. A completed event keeps its widget only
    // while an animation is still due.
    return _balance->IsValid() && !IsAutoFinishedByTime() && _packages->AreAllPackagesLoaded() &&
           (state == State::Active || state == State::Completed) &&
           (!_progress->IsCompletedState() || _progress->NeedWidgetAnimation());
}

void BookStoryEvent::OnPackagesStepLoaded(bool reportState) {
    const State state = SavedState();
    if (reportState && (state == State::Wait || state == State::Active)) {
        // The state has not changed here; it is reported again for the loaded step. The requests
        // below are repeated at each step because CanShowBanner stays false until all packages are
        // loaded.
        EventsBookStoryAnalytics::EventStateChanged(*this, false);
    }
    _deps.Windows.RequestShowBanner(*this);
    _deps.Windows.RequestShowPopup(*this);
}

bool BookStoryEvent::HasSettings(BookSettingsKind kind, PackageType source) const {
    return std::ranges::find(_addedSettings, std::pair{kind, source}) != _addedSettings.end();
}

void BookStoryEvent::AddSettings(BookSettingsKind kind, PackageType source, const nlohmann::json& settings) {
    if (HasSettings(kind, source)) {
        return;
    }
    if (_deps.RegisterSettings) {
        _deps.RegisterSettings(_eventId, kind, source, settings);
    }
    // Noted even when there is no register function, so HasSettings and the guard above work the
    // same.
    _addedSettings.emplace_back(kind, source);
}

void BookStoryEvent::RemoveSettings(BookSettingsKind kind, PackageType source) {
    const auto found = std::ranges::find(_addedSettings, std::pair{kind, source});
    if (found == _addedSettings.end()) {
        return;
    }
    // `found` is used again after this call, so UnregisterSettings must not add or remove settings
    // of this event.
    if (_deps.UnregisterSettings) {
        _deps.UnregisterSettings(_eventId, kind, source);
    }
    _addedSettings.erase(found);
}

} // namespace Corvane::Tallyrun::Events::BookStory
