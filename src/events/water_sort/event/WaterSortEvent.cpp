/*
 * Runs one event from its creation to its end. The constructor wires the parts together and picks
 * the packages; Initialize then starts the downloads, whose contents come back through the
 * registrar's callbacks as banner, bundle and levels, and the state machine launches the event.
 * The same state machine is told when a finish popup opens and closes, and Terminate takes
 * everything apart. All parts share the one meta record, and each change made to it here is
 * followed by SaveCommonData. Many callbacks capture `this`, so the object must stay at its
 * address and outlive them.
 */
#include "events/water_sort/event/WaterSortEvent.h"

#include "events/framework/common/CommonEventConfigParts.h"
#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"
#include "events/framework/common/EventKitConfigUpdate.h"
#include "events/framework/common/EventKitStateConfig.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/module/WaterSortConstants.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// 48 hours: 172800 / 3600 = 48. The terminator is built with it.
constexpr std::uint32_t TerminateAfterSeconds = 172800;

} // namespace

// Parts are handed to one another: `_data` and `_awards` to `_progress`, `_progress` to `_levels`,
// the conditions and the terminator to `_states`. Members are built in the order the class
// declares them, not in the order listed here, so moving a declaration can pass on a part that
// does not exist yet.
WaterSortEvent::WaterSortEvent(Deps deps, const Core::Records::MasterConfigEvent& config,
                               std::shared_ptr<WaterSortEventMetaDataModel> meta)
    : _deps(std::move(deps)), _config(config), _meta(std::move(meta)),
      _analyticsMeta(config.Meta ? config.Meta->AnalyticsId : std::string(), Core::EventIdOf(config),
                     std::string(WaterSortConstants::EventTypeName),
                     std::string(WaterSortConstants::ModuleVersion)),
      _data(Core::EventIdOf(config), _deps.Files),
      _onboarding(_analyticsMeta, _data.Data.Onboarding,
                  [this](std::uint32_t value) { _data.SetOnboarding(value); }),
      _awards(_deps.Awards, config.Awards),
      _progress({_data, *_meta, *this, _awards, [this] { _deps.SaveCommonData(); }}),
      _levels({_data, _progress, *_meta, _deps.Packages, _analyticsMeta, _random}),
      _registrar(_deps.Registrations, Core::EventIdOf(config)),
      _startConditions(Core::ConditionsOf(_deps.StartConditions, config), WaterSortConstants::EventTypeId,
                       Core::EventIdOf(config)),
      _terminator(TerminateAfterSeconds, _deps.Timers), _finishConditions(_deps.Timers),
      _states({*this, _startConditions, _terminator, _finishConditions}),
      _bannerAnalytics(_analyticsMeta, [this] { return std::uint32_t{GetSegment()}; }) {
    // A record may come without package data, and SelectPackages and the packages controller below
    // both read through this pointer.
    if (!_meta->PackagesData) {
        _meta->PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
    }
    // Must come before the controller is built, as the controller is given the current and update
    // lists this call settles.
    SelectPackages();
    _packages = std::make_unique<WaterSortEventPackagesController>(
        WaterSortEventPackagesController::Deps{_deps.Packages, _deps.Bundles, _registrar, _analyticsMeta,
                                               false, [this] { return GetSegment(); },
                                               [this] { WaterSortAnalytics::StateWait(*this); }},
        _meta->PackagesData->Current, _meta->PackagesData->Update);
}

WaterSortEvent::~WaterSortEvent() {
    // Terminate has already done this for an event that ended, so the call has to bear being
    // repeated. For an event dropped while still running, this is the one that counts.
    _packages->TerminateValidators();
}

std::uint32_t WaterSortEvent::EventId() const {
    return Core::EventIdOf(_config);
}

void WaterSortEvent::SelectPackages() {
    // Called from the constructor alone, which is why a package update taken in while the event
    // runs waits for the next creation. The record is saved even if the choice changed nothing.
    Core::SelectStartPackages(*_meta->PackagesData, _config.Packages, _deps.Packages);
    _deps.SaveCommonData();
}

void WaterSortEvent::Initialize() {
    if (Core::TakeConfiguredDuration<WaterSortEventFlags>(*_meta, _config)) {
        _deps.SaveCommonData();
    }
    _awards.Cache();
    // The callbacks are set before StartDownload, so content that is ready at once still finds its
    // receiver. The last one drops banner and bundle, so code that reads them must expect both to
    // be empty again.
    _registrar.Initialize(
        [this](const WaterSortEventBannerData& banner) { _banner = banner; },
        [this](const WaterSortEventBundleData& bundle) { _bundle = bundle; },
        [this](const WaterSortSequenceDataModel& sequence, bool isSegmentChanged, std::uint8_t newSegment) {
            SetBalance(sequence, isSegmentChanged, newSegment);
        },
        [this] { _states.TryLaunch(); },
        [this] {
            _banner.reset();
            _bundle.reset();
        });
    _packages->StartDownload();
    _states.Initialize([this] { _eventStateChanged.Invoke(); });
}

void WaterSortEvent::UpdateConfig(const Core::Records::MasterConfigEvent& config) {
    namespace Update = Core::EventKitConfigUpdate;
    // The first argument tells whether the event is over, ended or finished. On a refusal nothing
    // below runs, and awards, packages and conditions stay as they were.
    if (!Update::Take(IsTerminated() || GeneralState() == WaterSortGeneralState::Finished, _config, config)) {
        return;
    }
    // The duration can change only while the event is idle; once it has left that state, a new
    // configuration no longer moves its length.
    if (GeneralState() == WaterSortGeneralState::Idle &&
        Core::TakeConfiguredDuration<WaterSortEventFlags>(*_meta, config)) {
        _deps.SaveCommonData();
    }
    _awards.UseNewAwards(config.Awards);
    // Cached again because the awards cached by Initialize belong to the earlier configuration.
    _awards.Cache();
    // A package the new configuration changed downloads now and is used
    // when the event is next created.
    if (Core::CommonEventPackagesUpdatesPreparer::Prepare(*_meta->PackagesData, config.Packages)) {
        _deps.SaveCommonData();
    }
    // Follows Prepare, which works on the same package data, and runs even when Prepare reports no
    // change.
    Update::DownloadUpdates(*_meta->PackagesData, *_packages);
    Update::RestartConditions(_meta->HasFlag(WaterSortEventFlags::ConditionsPassed), _startConditions,
                              _deps.StartConditions, config);
}

std::optional<std::string_view> WaterSortEvent::ScreenRefusal() const {
    constexpr bool FullUiIsTheOpenersToWaitFor = true;
    return WaterSortScreenRefusal(*_meta, IsTerminated(), FullUiIsTheOpenersToWaitFor);
}

std::uint8_t WaterSortEvent::GetSegment() {
    // The segment is chosen on the first call and then kept in the saved record: if the source
    // says 3 now and 5 after a restart, the event stays with 3. Without a source it is 0, and that
    // is kept as well. Launch, Terminate and SetBalance read the record directly and do not
    // trigger the choice.
    if (!_meta->HasFlag(WaterSortEventFlags::SegmentSelected)) {
        _meta->Segment = _deps.Segment ? _deps.Segment() : 0;
        _meta->SetFlag(WaterSortEventFlags::SegmentSelected);
        _deps.SaveCommonData();
    }
    return _meta->Segment;
}

void WaterSortEvent::SetBalance(const WaterSortSequenceDataModel& sequence, bool isSegmentChanged,
                                std::uint8_t newSegment) {
    // Read before ApplyBalances, so it tells whether a balance was in use before this sequence.
    const bool wasApplied = _meta->HasFlag(WaterSortEventFlags::BalanceApplied);
    _progress.ApplyBalances(sequence);
    // The levels may correct the segment just for the first balance. With 4 stored and 2 coming
    // with the first sequence, 2 is saved; once a balance is applied, a later sequence leaves the
    // segment alone, so players do not change group midway.
    if (!wasApplied && isSegmentChanged) {
        _meta->Segment = newSegment;
        _deps.SaveCommonData();
    }
    // Told on every call, after the correction, so the listener gets the segment that holds from
    // now on.
    if (_deps.LevelsValidated) {
        _deps.LevelsValidated(EventId(), _meta->Segment);
    }
}

WaterSortPackagesState WaterSortEvent::Packages() const {
    using Type = Core::Records::EventPackageType;
    const auto downloaded = [this](Type type) {
        // A package type without a file controller counts as not downloaded.
        const auto* file = _packages ? _packages->GetPackageFileController(type) : nullptr;
        return file != nullptr && file->IsDownloaded();
    };
    // `_packages` is created at the end of the constructor, after parts that already hold this
    // event. Until then the answer is the default state, and the validators below are not touched.
    if (!_packages) {
        return {};
    }
    WaterSortPackagesState state;
    state.BannerDownloaded = downloaded(Type::Banner);
    state.ResourcesDownloaded = downloaded(Type::Resources);
    state.LevelsDownloaded = downloaded(Type::Levels);
    state.LocalizationDownloaded = downloaded(Type::Localization);
    state.BannerValid = _packages->ValidatorBanner().IsPackageValid();
    state.ResourcesValid = _packages->ValidatorResources().IsPackageValid();
    state.LevelsValid = _packages->ValidatorLevels().IsPackageValid();
    state.LocalizationValid = _packages->ValidatorLocalization().IsPackageValid();
    state.AllValid = _packages->IsAllValid();
    return state;
}

void WaterSortEvent::Launch() {
    // The listener is optional and hears of the launch before the UI opens.
    if (_deps.Launched) {
        _deps.Launched(EventId(), _meta->Segment);
    }
    OpenFullUi();
}

void WaterSortEvent::RequestShowPopup() {
    // The popups are looked up anew for each use, and both an unset getter and a null answer mean
    // there is nothing to show.
    if (IWaterSortPopups* popups = _deps.Popups ? _deps.Popups() : nullptr) {
        popups->RequestShowPopup();
    }
}

bool WaterSortEvent::IsFinishPopupPending() const {
    // All four must hold. The shown flag lies in the saved record, so a popup already seen does
    // not come back after a restart.
    return GeneralState() == WaterSortGeneralState::Finished && IsCanShowFullUi() &&
           !_meta->HasFlag(WaterSortEventFlags::FinishPopupShown) && !IsTerminated();
}

bool WaterSortEvent::TryShowFinishPopupFromStartScreen(std::function<void()> onDone) {
    IWaterSortPopups* popups = _deps.Popups ? _deps.Popups() : nullptr;
    // On this early exit `onDone` is not called, so the caller has to carry on by itself when it
    // gets false.
    if (!popups || !IsFinishPopupPending()) {
        return false;
    }
    auto onOpen = [this] { _states.OnFinishPopupOpenFromStartScreen(); };
    // The state machine learns of the closing first and `onDone` runs after it, so the caller
    // continues with the state already updated. The same order holds for the other two places a
    // finish popup opens from.
    auto onClosed = [this, done = std::move(onDone)] {
        _states.OnFinishPopupClosedFromStartScreen();
        if (done) {
            done();
        }
    };
    // A completed event shows its reward; any other finish reason shows the time-over popup.
    const bool completed = _meta->FinishReasonEnum() == WaterSortFinishReason::Complete;
    return completed
               ? popups->OpenRewardPopup(*this, "g_startscreen", std::move(onOpen), std::move(onClosed), true)
               : popups->OpenFinishPopupLose(*this, "g_startscreen", std::move(onOpen), std::move(onClosed),
                                             true);
}

bool WaterSortEvent::TryShowFinishPopupFromWinScreen(std::function<void()> onDone) {
    IWaterSortPopups* popups = _deps.Popups ? _deps.Popups() : nullptr;
    // The win screen takes completed events only. One that ended for another reason gets false
    // here and stays pending for the start screen.
    if (!popups || !IsFinishPopupPending() || _meta->FinishReasonEnum() != WaterSortFinishReason::Complete) {
        return false;
    }
    return popups->OpenRewardPopup(
        *this, "g_event_winscreen", [this] { _states.OnFinishPopupOpenFromWinScreen(); },
        [this, done = std::move(onDone)] {
            _states.OnFinishPopupClosedFromWinScreen();
            if (done) {
                done();
            }
        },
        true);
}

bool WaterSortEvent::ShowRewardsPopup(std::function<void()> onClosed) {
    IWaterSortPopups* popups = _deps.Popups ? _deps.Popups() : nullptr;
    // Unlike the two methods above, this one does not ask whether a popup is pending; that is left
    // to the caller. False also means that there are no popups to open it with.
    return popups && popups->OpenRewardPopup(
                         *this, "ge_screen", [this] { _states.OnFinishPopupOpenFromEventScreen(); },
                         [this, closed = std::move(onClosed)] {
                             _states.OnFinishPopupClosedFromEventScreen();
                             if (closed) {
                                 closed();
                             }
                         },
                         true);
}

void WaterSortEvent::Terminate() {
    // The popup's closing actions reach this event, which goes soon.
    if (IWaterSortPopups* popups = _deps.Popups ? _deps.Popups() : nullptr;
        popups && _states.IsOpenFinishPopup()) {
        popups->CloseFinishPopup();
    }
    // The listener and the terminated event come before the teardown, so whoever hears them still
    // finds packages and registrations in place.
    if (_deps.Finished) {
        _deps.Finished(EventId(), _meta->Segment);
    }
    _eventTerminated.Invoke();
    // Downloads stop before the validators end, and the registrations go last, once no package can
    // bring new content.
    _packages->StopDownload();
    _packages->TerminateValidators();
    _registrar.UnregisterAll();
    if (_deps.Terminate) {
        // `_states` is still used after this call, so the callback must not destroy the event
        // before Terminate returns.
        _deps.Terminate(*this);
    }
    // Its screen shows an event that is gone.
    if (_states.IsOpen()) {
        // Set before the screen is closed, so anything the closing sets off already finds the
        // event not open.
        _states.SetOpenState(false);
        if (IWaterSortPopups* popups = _deps.Popups ? _deps.Popups() : nullptr) {
            popups->CloseEventScreenToStartScreen();
        }
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
