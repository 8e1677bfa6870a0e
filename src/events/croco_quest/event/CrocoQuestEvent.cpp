/*
 * Builds one event's parts around a shared meta record, gives them callbacks into the event, and
 * starts them in Initialize. From then on the state machine drives the event through host calls
 * such as Launch, Terminate and CloseWindows, while the registrar delivers banner, bundle and
 * balance through the setters. Segment, duration and the rewards flag live in the meta record and
 * are saved through the common data; onboarding steps go to the event's own data provider.
 */
#include "events/croco_quest/event/CrocoQuestEvent.h"

#include "core/runtime/CTime.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/module/SubControllerCommonData.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/common/CommonEventConfigParts.h"
#include "events/framework/common/EventKitConfigUpdate.h"
#include "events/framework/common/EventKitStateConfig.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/records/MasterConfigRules.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr std::uint32_t TerminateAfterSeconds = 172800;
using Flag = CrocoQuestEventFlags;

} // namespace

// Members initialize in declaration order, so a part may use only what is declared above it: the
// timer needs _data, the progress needs the timer, and the states need the conditions and
// terminator. Several callbacks capture this, so the event must keep one address for life.
CrocoQuestEvent::CrocoQuestEvent(Deps deps, const Core::Records::MasterConfigEvent& config,
                                 std::shared_ptr<CrocoQuestEventMetaData> meta)
    : _deps(std::move(deps)), _config(config), _meta(std::move(meta)),
      _analyticsMeta(config.Meta ? config.Meta->AnalyticsId : std::string(), Core::EventIdOf(config),
                     std::string(CrocoQuestAnalytics::TypeName), std::string(Constants::Module::Version)),
      _data(Core::EventIdOf(config), _deps.Files),
      _bannerAnalytics(
          _analyticsMeta, [this] { return std::uint32_t{Segment()}; },
          [this] {
              return CrocoQuestAnalytics::GetAdditionsDict(this).value_or(
                  Core::Analytics::AnalyticsParameters{});
          }),
      _timer(_data, _deps.Timers, [this] { _bannerAnalytics.ResetSessionFlag(); }),
      _onboarding(_analyticsMeta, _data.Data.Onboarding,
                  [this](std::uint32_t value) { _data.SetOnboarding(value); }),
      _awards(_deps.Awards, config.Awards), _progress(ProgressDeps()), _registrar(_deps.Registrations, *this),
      _startConditions(Core::ConditionsOf(_deps.StartConditions, config), Constants::Module::EventTypeId,
                       Core::EventIdOf(config)),
      _terminator(TerminateAfterSeconds, _deps.Timers), _finishConditions(_deps.Timers),
      _states({*this, _startConditions, _terminator, _finishConditions}) {
    if (!_meta->PackagesData) {
        _meta->PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
    }
    // Fills the record's package data while _packages is still null, so SelectPackages must not
    // use the controller.
    SelectPackages();
    _packages = std::make_unique<CrocoQuestEventPackagesController>(
        CrocoQuestEventPackagesController::Deps{_deps.Packages, _deps.Bundles, _registrar, *this, false});
}

CrocoQuestEvent::~CrocoQuestEvent() = default;

// Runs inside the initializer list, so it may bind only members declared before _progress. The
// award id is looked up when the callback is called, so awards replaced by UpdateConfig take
// effect.
CrocoQuestEventProgressController::Deps CrocoQuestEvent::ProgressDeps() {
    CrocoQuestRaceCompletion completion{[this] { return _awards.GetAwardId(); },
                                        [this] { _awards.TryClaimAward(); },
                                        [this](const auto& rewards) { ApplyRewards(rewards); }};
    return {_data,
            *_meta,
            *this,
            _timer,
            _deps.Random,
            _deps.Rewards,
            [this] { SaveCommonData(); },
            std::move(completion)};
}

std::uint32_t CrocoQuestEvent::EventId() const {
    return Core::EventIdOf(_config);
}

void CrocoQuestEvent::SaveCommonData() {
    _deps.CommonData.SaveCommon();
}

void CrocoQuestEvent::SaveFinishData() {
    _deps.CommonData.SaveFinished();
}

void CrocoQuestEvent::LightFinish() {
    _deps.CommonData.LightFinishEvent(_meta);
}

void CrocoQuestEvent::SelectPackages() {
    Core::SelectStartPackages(*_meta->PackagesData, _config.Packages, _deps.Packages);
    SaveCommonData();
}

// The states start last, so that their host calls, such as IsProgressComplete, meet a progress and
// a timer that are already initialized.
void CrocoQuestEvent::Initialize() {
    if (Core::TakeConfiguredDuration<Flag>(*_meta, _config)) {
        SaveCommonData();
    }
    _awards.Cache();
    _packages->StartDownload();
    _progress.Initialize();
    _timer.Initialize();
    _states.Initialize([this] { _eventStateChanged.Invoke(); });
}

void CrocoQuestEvent::UpdateConfig(const Core::Records::MasterConfigEvent& config) {
    namespace Update = Core::EventKitConfigUpdate;
    if (!Update::Take(IsTerminated() || GeneralState() == CrocoQuestGeneralState::Finished, _config,
                      config)) {
        return;
    }
    // Only an idle event takes a new duration, because the finish date is StartDate + Duration.
    // With start 1000 and duration 500, taking 300 later would move the end from 1500 to 1300.
    if (GeneralState() == CrocoQuestGeneralState::Idle &&
        Core::TakeConfiguredDuration<Flag>(*_meta, config)) {
        SaveCommonData();
    }
    _awards.UseNewAwards(config.Awards);
    CrocoQuestEventPackagesUpdatesPreparer::Prepare(*_meta, config.Packages, _deps.CommonData);
    Update::DownloadUpdates(*_meta->PackagesData, *_packages);
    Update::RestartConditions(_meta->HasFlag(Flag::ConditionsPassed), _startConditions, _deps.StartConditions,
                              config);
}

// Const for callers, yet the first call writes to the shared record and saves it. The flag, not
// the value, marks the choice as made, since 0 is a real result and also the one stored when there
// is no segment function.
std::uint8_t CrocoQuestEvent::Segment() const {
    if (!_meta->HasFlag(Flag::SegmentSelected)) {
        _meta->Segment = _deps.Segment ? _deps.Segment() : 0;
        _meta->SetFlag(Flag::SegmentSelected);
        _deps.CommonData.SaveCommon();
    }
    return _meta->Segment;
}

// The comparison is strict: with a finish date of 1000 the event is paused at 999 but not at 1000,
// even if the timer still reports a timeout.
bool CrocoQuestEvent::IsEventPaused() const {
    return _timer.IsInNextTryTimeout() &&
           _timer.NextTryTimeoutFinishDate() >
               Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

void CrocoQuestEvent::SetBalance(const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
                                 const std::shared_ptr<CrocoQuestEventSequenceData>& sequence,
                                 bool isSegmentChanged, std::uint8_t newSegment) {
    // Read before ApplyBalances, so that a flag set during this call cannot block the segment
    // change. Once a balance has been applied, later segment changes are ignored.
    const bool wasApplied = _meta->HasFlag(Flag::BalanceApplied);
    if (balance) {
        _progress.ApplyBalances(*balance, sequence.get());
    }
    if (!wasApplied && isSegmentChanged) {
        _meta->Segment = newSegment;
        SaveCommonData();
    }
    if (_deps.LevelsValidated) {
        _deps.LevelsValidated(EventId(), _meta->Segment);
    }
}

// A type without a file controller or validator reads as all false. _packages is null until the
// constructor's last statement.
CrocoQuestPackageState CrocoQuestEvent::PackageState(Core::Records::EventPackageType type) const {
    if (!_packages) {
        return {};
    }
    const auto* file = _packages->GetPackageFileController(type);
    const auto validator = _packages->GetPackageValidator(type);
    CrocoQuestPackageState state;
    state.Downloaded = file != nullptr && file->IsDownloaded();
    state.Validated = validator && validator->IsPackageValidated();
    state.Valid = validator && validator->IsPackageValid();
    return state;
}

// The flag is set only after TryApplyRewards succeeds, so a failed attempt can be repeated, while
// a success blocks later calls through the saved record.
void CrocoQuestEvent::ApplyRewards(const std::vector<CrocoQuestEventBalanceReward>& rewards) {
    if (_meta->HasFlag(Flag::RewardsApplied) || !_progress.TryApplyRewards(rewards)) {
        return;
    }
    _meta->SetFlag(Flag::RewardsApplied);
    SaveCommonData();
}

void CrocoQuestEvent::RequestStartLevel() {
    if (GeneralState() == CrocoQuestGeneralState::Finished) {
        _deps.Windows.OpenStartScreen();
        return;
    }
    if (_deps.RequestLevel) {
        _deps.RequestLevel(*this);
    }
}

void CrocoQuestEvent::Launch() {
    if (_deps.Launched) {
        _deps.Launched(EventId(), _meta->Segment);
    }
    _deps.Windows.ShowBanner(EventId(), _meta->StartDate, _banner.value_or(std::string()));
    OpenFullUi();
}

// Subscribers hear of the end first, before downloads stop and the packages are unregistered.
void CrocoQuestEvent::Terminate() {
    _eventTerminated.Invoke();
    _packages->StopDownload();
    _packages->ValidatorBanner().Terminate();
    _packages->ValidatorResources().Terminate();
    _packages->ValidatorLocalization().Terminate();
    _packages->ValidatorLevels().Terminate();
    _registrar.UnregisterAll();
    // Last, because the processor drops the event here. The object must survive the call: EndEvent
    // goes on to CloseWindows, which still reads _deps and _meta.
    if (_deps.Terminate) {
        _deps.Terminate(*this);
    }
}

void CrocoQuestEvent::CloseWindows(bool finishPopupOpen, bool pausePopupOpen, bool screenWasOpen) {
    if (finishPopupOpen) {
        _deps.Windows.CloseFinishPopup(EventId());
    }
    // Sent whatever was open, so an event that ends with no window showing still reports its
    // finish.
    if (_deps.Finished) {
        _deps.Finished(EventId(), _meta->Segment);
    }
    if (pausePopupOpen) {
        _deps.Windows.ClosePausePopup(EventId());
    }
    if (screenWasOpen) {
        _deps.Windows.CloseEventScreen(EventId());
        _deps.Windows.OpenStartScreen();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
