/*
 * Drives one event from its start conditions through launch to its end, on top of the shared state
 * machine, and asks the host to show or close the banner, popups and screen. TryLaunch can be
 * called repeatedly: the host's banner and full UI permissions tell which half is already done.
 * EndEvent takes down whatever is still open.
 */
#include "events/postcard/event/PostcardEventStateController.h"

#include "events/postcard/analytics/PostcardAnalytics.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace Analytics = PostcardAnalytics;

namespace {

using Flag = PostcardEventFlags;
using State = PostcardGeneralState;

} // namespace

// Only Now is moved out of deps, so reading deps.Host for _host after the base is built is still
// valid.
PostcardEventStateController::PostcardEventStateController(Deps deps)
    : PostcardEventStateMachine(
          {deps.Host, deps.StartConditions, deps.Terminator, deps.FinishConditions, std::move(deps.Now)},
          {&Analytics::StateWait, &Analytics::StateActive, &Analytics::StateCompleted,
           &Analytics::StateTimeout, &Analytics::StateTerminated, &Analytics::EventStart,
           &Analytics::EventFinish}),
      _host(deps.Host) {}

// The conditions start again; an event they already hold goes on at once.
void PostcardEventStateController::InitializeIdlePassed() {
    StartConditions().Start();
    if (StartConditions().IsReached()) {
        AfterConditionsReached(true);
    } else {
        WaitForConditions();
    }
}

void PostcardEventStateController::InitializeActive() {
    if (Has(Flag::ConditionsPassedFromSync) && _host.HasImpossibleStartCondition()) {
        return;
    }
    AfterConditionsReached(true);
}

// The banner launches first (an Idle event starts with it); the full UI
// follows once.
void PostcardEventStateController::TryLaunch() {
    // Nothing is changed before this check, so a refused call can simply be made again, for
    // example once the packages are registered.
    if (IsTerminated() || Terminator().IsTerminated() || _host.IsAmongFinishedEvents() ||
        !PackagesRegistered()) {
        return;
    }
    if (!_host.IsCanShowBanner()) {
        _host.AllowBanner();
        if (CurrentState() == State::Idle) {
            // The state is set and saved before StateChanged runs, so code reached from there
            // finds the event Active.
            Analytics::EventStart(_host.Parts());
            SetState(State::Active);
            _host.SaveCommonData();
            StateChanged();
        }
        _host.InvokeLaunched();
        _host.RequestShowBanner();
    }
    // The full UI was allowed by an earlier call, so the launched state is not entered a second
    // time.
    if (_host.IsCanShowFullUi()) {
        return;
    }
    _host.AllowFullUi();
    EnterLaunchedState();
    ShowLaunched();
}

void PostcardEventStateController::ShowLaunched() {
    if (IsTerminated()) {
        return; // completed at once, before it could be seen
    }
    _host.RequestShowBanner();
    if (CurrentState() == State::Finished) {
        _host.RequestShowPopups();
    }
}

// Each open mark is cleared before its window is closed, so a close callback that arrives during
// the call finds the window already marked as closed.
void PostcardEventStateController::EndEvent() {
    _host.HideBanner();
    Terminator().Stop();
    _host.Terminate();
    if (IsOpenFinishPopup()) {
        SetOpenFinishPopup(false);
        _host.CloseFinishPopup();
    }
    if (_isOpenPromoPopup) {
        _isOpenPromoPopup = false;
        _host.ClosePromoPopup();
    }
    if (IsOpen()) {
        SetOpenState(false);
        _host.CloseEventScreen();
    }
}

void PostcardEventStateController::OnPromoPopupOpen() {
    _isOpenPromoPopup = true;
    // Saved with the next save of the common record.
    Set(Flag::PromoPopupShown);
}

} // namespace Corvane::Tallyrun::Events::Postcard
