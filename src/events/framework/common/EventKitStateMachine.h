#pragma once

#include "base/Subscription.h"
#include "events/framework/common/CommonEventFinishConditions.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/framework/common/EventKitStateDates.h"
#include "events/framework/common/IEventKitStateHost.h"
#include "events/framework/records/DateTimeExt.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// The screen opener's tests that follow a module's own, in the order it
// reports them: the first that fails names the reason; none when all pass.
template <class TFlag, class TMeta>
std::optional<std::string_view> EventKitStateScreenRefusal(const TMeta& meta) {
    const auto has = [&meta](TFlag flag) { return (meta.Flags & static_cast<std::uint64_t>(flag)) != 0; };
    if (!has(TFlag::ConditionsPassed)) {
        return "Before start conditions passed";
    }
    if (has(TFlag::FinishPopupShown)) {
        return "After finish popup shown";
    }
    if (has(TFlag::BannerShownAfterFinish)) {
        return "After visit main screen on finish event";
    }
    return std::nullopt;
}

// A module's "lo_state", "lo_start" and "lo_finish" reports.
template <class TSource> struct EventKitStateReports {
    void (*StateWait)(const TSource&);
    void (*StateActive)(const TSource&);
    void (*StateCompleted)(const TSource&);
    void (*StateTimeout)(const TSource&);
    void (*StateTerminated)(const TSource&);
    void (*EventStart)(const TSource&);
    void (*EventFinish)(const TSource&, bool isComplete);
};

// One event's life: waiting for its start conditions, launching once its
// packages are registered, finishing by time-out or completion (by default
// a completion after the time-out turns the finish into a win), and the
// end, which runs once whatever asks for it. Timers already due fire inside
// their set-up, so every step checks the state it expects. Each saved step
// writes the common record through the host.
//
// A module derives, naming its meta record, its analytics source and the
// enumerations of its record (states Idle, Active and Finished, reasons
// Timeout and Complete, the shared flag names); it says what a launch and
// an end do beyond the event and overrides the hooks where its rules
// differ. Main thread.
template <class TMeta, class TSource, class TState, class TReason, class TFlag> class EventKitStateMachine {
public:
    using Host = IEventKitStateHost<TMeta, TSource>;
    using FinishConditions = CommonEventFinishConditions<TReason>;
    using Reports = EventKitStateReports<TSource>;

    struct StateParts {
        Host& StateHost;
        CommonEventStartConditions& StartConditions;
        CommonEventTerminator& Terminator;
        FinishConditions& Finish;
        // Unix seconds of the local clock.
        std::function<std::uint32_t()> Now;
    };

    EventKitStateMachine(StateParts parts, Reports reports) : _parts(std::move(parts)), _reports(reports) {}
    virtual ~EventKitStateMachine() = default;
    EventKitStateMachine(const EventKitStateMachine&) = delete;
    EventKitStateMachine& operator=(const EventKitStateMachine&) = delete;

    // Enters the state of the meta; `onStateChanged` raises the event's change.
    void Initialize(std::function<void()> onStateChanged) {
        _onStateChanged = std::move(onStateChanged);
        _parts.Terminator.Initialize([this] { OnTerminated(); });
        _parts.Finish.Initialize([this](TReason reason) { OnFinishReached(reason); });
        switch (CurrentState()) {
        case TState::Finished:
            InitializeFinished();
            return;
        case TState::Active:
            InitializeActive();
            return;
        case TState::Idle:
            break;
        default:
            if (InitializeOwnState(CurrentState())) {
                return;
            }
            // A state byte this module never writes.
            SetState(TState::Idle);
            _parts.StateHost.SaveCommonData();
            break;
        }
        InitializeIdle();
    }
    // After each package registration.
    virtual void TryLaunch() {
        if (_isTerminated || !PackagesRegistered() || _parts.StateHost.IsCanShowFullUi()) {
            return;
        }
        EnterLaunchedState();
        ShowLaunched();
    }
    void OnBannerShown() {
        if (!Has(TFlag::BannerShown)) {
            Set(TFlag::BannerShown);
            Set(TFlag::BannerShownWithReadyResources);
        }
        if (CurrentState() == TState::Finished) {
            Set(TFlag::BannerShownAfterFinish);
        }
        _parts.StateHost.SaveCommonData();
        if (Has(TFlag::FinishPopupShown)) {
            TerminateInternal();
        }
    }
    void OnBannerHide() {
        Set(TFlag::BannerDisappearShown);
        _parts.StateHost.SaveCommonData();
        _parts.StateHost.SaveFinishData();
        TerminateInternal();
    }
    void OnFinishPopupOpenFromStartScreen() {
        _isOpenFinishPopup = true;
        OnFinishPopupOpenFromEventScreen();
    }
    void OnFinishPopupOpenFromWinScreen() {
        _isOpenFinishPopup = true;
        OnFinishPopupOpenFromEventScreen();
    }
    void OnFinishPopupOpenFromEventScreen() {
        Set(TFlag::FinishPopupShown);
        _parts.StateHost.LightFinish();
    }
    void OnFinishPopupClosedFromStartScreen() {
        _isOpenFinishPopup = false;
        _parts.StateHost.HideBanner();
    }
    void OnFinishPopupClosedFromWinScreen() { _isOpenFinishPopup = false; }
    void OnFinishPopupClosedFromEventScreen() {}
    void SetOpenState(bool isOpen) { _isOpen = isOpen; }

    bool IsOpen() const { return _isOpen; }
    bool IsOpenFinishPopup() const { return _isOpenFinishPopup; }
    bool IsTerminated() const { return _isTerminated; }

protected:
    // Entered with the meta Active; by default the finish is checked at once.
    virtual void InitializeActive() { AfterConditionsReached(true); }
    // Idle with its start conditions passed before; by default as Active.
    virtual void InitializeIdlePassed() { AfterConditionsReached(true); }
    // A state beyond Idle, Active and Finished; false when the module does
    // not know it, and the meta then reads Idle (saved).
    virtual bool InitializeOwnState(TState) { return false; }
    // Each road past the start conditions, before the finish date is read.
    virtual void OnConditionsConfirmed() {}
    // Whether an event found timed out as it starts was seen: unseen ones
    // end without their finish popup.
    virtual bool IsSeenAtLateStart() { return Has(TFlag::BannerShown); }
    // Whether the finish checks the grace period and that the event was seen.
    virtual bool ChecksEndAtFinish(TReason) { return true; }
    // Whether a finish by `reason` was seen: unseen ones end without a popup.
    virtual bool IsSeenAtFinish(TReason) { return Has(TFlag::BannerShown) || Has(TFlag::ScreenShown); }
    // Whether a completion after the time-out turns the finish into a win.
    virtual bool CompleteUpgradesTimeout() { return true; }
    // The finish popup asked for, the full UI being allowed.
    virtual void ShowFinishPopup() = 0;
    // The end of a launch, after the state it left: the module's launch steps.
    virtual void ShowLaunched() = 0;
    // Everything of an end beyond the state machine's own parts; runs once.
    virtual void EndEvent() = 0;

    TMeta& Meta() { return _parts.StateHost.Meta(); }
    const TSource& Source() const { return _parts.StateHost.AnalyticsSource(); }
    const Reports& Report() const { return _reports; }
    CommonEventStartConditions& StartConditions() { return _parts.StartConditions; }
    CommonEventTerminator& Terminator() { return _parts.Terminator; }
    std::uint32_t Now() const { return _parts.Now(); }
    TState CurrentState() { return static_cast<TState>(Meta().GeneralState); }
    void SetState(TState state) { Meta().GeneralState = static_cast<decltype(TMeta::GeneralState)>(state); }
    TReason CurrentReason() { return static_cast<TReason>(Meta().FinishReason); }
    bool Has(TFlag flag) { return (Meta().Flags & static_cast<std::uint64_t>(flag)) != 0; }
    void Set(TFlag flag) { Meta().Flags |= static_cast<std::uint64_t>(flag); }
    std::uint32_t FinishDate() { return EventKitStateFinishDate(Meta().StartDate, Meta().Duration); }
    void SetOpenFinishPopup(bool isOpen) { _isOpenFinishPopup = isOpen; }

    // Waits for the start conditions' reach (they may reach inside Start).
    void WaitForConditions() {
        _conditionsReached = _parts.StartConditions.Reached().Subscribe([this] { OnConditionsReached(); });
    }
    // Arms the finish date, or finishes an event found over at its start.
    void AfterConditionsReached(bool isOnInitialize) {
        if (_isTerminated) {
            return;
        }
        OnConditionsConfirmed();
        const std::uint32_t finish = FinishDate();
        if (_parts.Terminator.Launch(finish)) {
            OnTerminated();
            return;
        }
        if (_parts.Now() < finish) {
            if (!isOnInitialize) {
                _reports.StateWait(Source());
            }
            _parts.Finish.StartCheckTimeout(finish);
            if (_isTerminated) {
                return;
            }
        } else {
            SetFinished(TReason::Timeout);
            if (!IsSeenAtLateStart() || (isOnInitialize && !_parts.StateHost.AllPackagesDownloaded())) {
                FinishWithoutUi();
                return;
            }
            _parts.StateHost.SaveCommonData();
        }
        _parts.StateHost.AllowValidations();
    }
    // True once every package registered; else reports the wait.
    bool PackagesRegistered() {
        if (_parts.StateHost.AllPackagesRegistered()) {
            return true;
        }
        _reports.StateWait(Source());
        return false;
    }
    // The state reports of a launch; an Idle event becomes Active (saved).
    void EnterLaunchedState() {
        switch (CurrentState()) {
        case TState::Active:
            _reports.StateActive(Source());
            StartCheckComplete();
            break;
        case TState::Finished:
            if (CurrentReason() == TReason::Complete) {
                _reports.StateCompleted(Source());
            } else {
                _reports.StateTimeout(Source());
            }
            break;
        default:
            _reports.EventStart(Source());
            _reports.StateActive(Source());
            SetState(TState::Active);
            _parts.StateHost.SaveCommonData();
            StartCheckComplete();
            StateChanged();
            break;
        }
    }
    void StateChanged() const {
        if (_onStateChanged) {
            _onStateChanged();
        }
    }

private:
    void InitializeIdle() {
        if (Has(TFlag::ConditionsPassed)) {
            InitializeIdlePassed();
            return;
        }
        _reports.StateWait(Source());
        WaitForConditions();
        _parts.StartConditions.Start();
    }
    void InitializeFinished() {
        if (_parts.Terminator.Launch(FinishDate())) {
            OnTerminated();
            return;
        }
        if (_parts.StateHost.AllPackagesDownloaded()) {
            _parts.StateHost.AllowValidations();
        } else {
            FinishWithoutUi();
        }
    }
    void OnConditionsReached() {
        _conditionsReached = {};
        if (_parts.Terminator.IsTerminated() || _isTerminated) {
            return;
        }
        if (!Has(TFlag::ConditionsPassed)) {
            Set(TFlag::ConditionsPassed);
            const auto start = _parts.StartConditions.TryGetStartDate();
            Meta().StartDate = start ? Records::DateTimeExt::ToUnixTimestamp(*start) : _parts.Now();
            _parts.StateHost.SaveCommonData();
        }
        AfterConditionsReached(false);
    }
    void StartCheckComplete() {
        _parts.Finish.StartCheckComplete(_parts.StateHost.IsProgressComplete(),
                                         _parts.StateHost.ProgressCompleted());
    }
    void SetFinished(TReason reason) {
        SetState(TState::Finished);
        Meta().FinishReason = static_cast<decltype(TMeta::FinishReason)>(reason);
        _parts.StateHost.SaveCommonData();
        const bool completed = reason == TReason::Complete;
        _reports.EventFinish(Source(), completed);
        if (completed) {
            _reports.StateCompleted(Source());
        } else {
            _reports.StateTimeout(Source());
        }
    }
    void OnFinishReached(TReason reason) {
        if (_isTerminated) {
            return;
        }
        _parts.Finish.StopCheckTimeout();
        const bool upgrade =
            CompleteUpgradesTimeout() && reason == TReason::Complete && CurrentReason() == TReason::Timeout;
        if (CurrentState() != TState::Finished || upgrade) {
            SetFinished(reason);
        }
        if (ChecksEndAtFinish(reason)) {
            if (_parts.Terminator.ForceCheck()) {
                _parts.Terminator.Stop();
                OnTerminated();
                return;
            }
            if (!IsSeenAtFinish(reason)) {
                FinishWithoutUi();
                return;
            }
        }
        StateChanged();
        if (_parts.StateHost.IsCanShowFullUi()) {
            ShowFinishPopup();
        } else {
            FinishWithoutUi();
        }
    }
    void OnTerminated() {
        if (_isTerminated) {
            return;
        }
        Set(TFlag::Terminated);
        _reports.StateTerminated(Source());
        if (CurrentState() != TState::Finished) {
            SetFinished(TReason::Timeout);
        }
        TerminateInternal();
    }
    // Ends the event with no popup: unseen, or its packages are missing.
    void FinishWithoutUi() {
        TerminateInternal();
        StateChanged();
    }
    void TerminateInternal() {
        if (_isTerminated) {
            return;
        }
        _isTerminated = true;
        _conditionsReached = {};
        _parts.StartConditions.Abort();
        _parts.Finish.StopAll();
        EndEvent();
    }

    StateParts _parts;
    Reports _reports;
    std::function<void()> _onStateChanged;
    Base::Subscription _conditionsReached;
    bool _isOpen = false;
    bool _isOpenFinishPopup = false;
    bool _isTerminated = false;
};

} // namespace Corvane::Tallyrun::Events::Core
