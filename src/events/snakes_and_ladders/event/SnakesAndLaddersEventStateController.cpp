#include "events/snakes_and_ladders/event/SnakesAndLaddersEventStateController.h"

#include "events/framework/records/DateTimeExt.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace Analytics = SnakesAndLaddersAnalytics;
namespace MetaExt = SnakesAndLaddersEventMetaDataExt;
using Flag = SnakesAndLaddersEventFlags;
using State = SnakesAndLaddersGeneralState;
using Reason = SnakesAndLaddersFinishReason;

void SnakesAndLaddersEventStateController::Initialize(std::function<void()> onStateChanged) {
    _onStateChanged = std::move(onStateChanged);
    _deps.Terminator.Initialize([this] { OnTerminated(); });
    _deps.FinishConditions.Initialize([this](Reason reason) { OnFinishReached(reason); });
    if (MetaExt::NormalizeState(Meta())) {
        _deps.Host.SaveCommonData();
    }
    switch (Meta().GeneralState) {
    case State::Active:
        AfterConditionsReached(true);
        return;
    case State::Finished:
        InitializeFinished();
        return;
    case State::IdleRestarted:
        InitializeRestarted();
        return;
    case State::Idle:
        InitializeIdle();
        return;
    }
}

void SnakesAndLaddersEventStateController::InitializeIdle() {
    if (Has(Flag::ConditionsPassed)) {
        AfterConditionsReached(true);
        return;
    }
    Analytics::StateWait(_deps.Host.AnalyticsSource());
    _conditionsReached = _deps.StartConditions.Reached().Subscribe([this] { OnConditionsReached(); });
    _deps.StartConditions.Start();
}

void SnakesAndLaddersEventStateController::InitializeFinished() {
    if (_deps.Terminator.Launch(MetaExt::EndDate(Meta()))) {
        OnTerminated();
        return;
    }
    if (_deps.Host.AllPackagesDownloaded()) {
        _deps.Host.AllowValidations();
    } else {
        FinishWithoutUi();
    }
}

// The new run keeps the end; the cleared BalanceApplied and the deleted
// progress file make the next levels validation lay a new board.
void SnakesAndLaddersEventStateController::InitializeRestarted() {
    MetaExt::ApplyRestart(Meta(), _deps.Now());
    _deps.Host.SaveCommonData();
    AfterConditionsReached(true);
}

void SnakesAndLaddersEventStateController::OnConditionsReached() {
    _conditionsReached = {};
    Set(Flag::ConditionsPassed);
    const auto start = _deps.StartConditions.TryGetStartDate();
    Meta().StartDate = start ? Core::Records::DateTimeExt::ToUnixTimestamp(*start) : _deps.Now();
    _deps.Host.SaveCommonData();
    AfterConditionsReached(false);
}

void SnakesAndLaddersEventStateController::AfterConditionsReached(bool isOnInitialize) {
    const std::uint32_t end = MetaExt::EndDate(Meta());
    if (_deps.Terminator.Launch(end)) {
        OnTerminated();
        return;
    }
    if (_deps.Now() < end) {
        if (!isOnInitialize) {
            Analytics::StateWait(_deps.Host.AnalyticsSource());
        }
        _deps.FinishConditions.StartCheckTimeout(end);
    } else {
        SetFinished(Reason::Timeout);
        if (!Has(Flag::BannerShown) || (isOnInitialize && !_deps.Host.AllPackagesDownloaded())) {
            FinishWithoutUi();
            return;
        }
        _deps.Host.SaveCommonData();
    }
    _deps.Host.AllowValidations();
}

void SnakesAndLaddersEventStateController::TryLaunch() {
    if (_isTerminated) {
        return;
    }
    const SnakesAndLaddersAnalyticsSource& source = _deps.Host.AnalyticsSource();
    if (!_deps.Host.AllPackagesRegistered()) {
        Analytics::StateWait(source);
        return;
    }
    if (_deps.Host.IsCanShowFullUi()) {
        return;
    }
    switch (Meta().GeneralState) {
    case State::Idle:
    case State::IdleRestarted:
        Analytics::EventStart(source);
        Analytics::StateActive(source);
        Meta().GeneralState = State::Active;
        _deps.Host.SaveCommonData();
        StartCheckComplete();
        StateChanged();
        break;
    case State::Active:
        Analytics::StateActive(source);
        StartCheckComplete();
        break;
    case State::Finished:
        if (Meta().FinishReason == Reason::Complete) {
            Analytics::StateCompleted(source);
        } else {
            Analytics::StateTimeout(source);
        }
        break;
    }
    if (_isTerminated) {
        return; // completed at once, before it could be seen
    }
    _deps.Host.Launch();
    if (Meta().GeneralState == State::Finished) {
        _deps.Host.RequestShowPopup();
    }
}

void SnakesAndLaddersEventStateController::StartCheckComplete() {
    _deps.FinishConditions.StartCheckComplete(_deps.Host.IsProgressComplete(),
                                              _deps.Host.ProgressCompleted());
}

void SnakesAndLaddersEventStateController::SetFinished(Reason reason) {
    Meta().GeneralState = State::Finished;
    Meta().FinishReason = reason;
    _deps.Host.SaveCommonData();
    const bool completed = reason == Reason::Complete;
    Analytics::EventFinish(_deps.Host.AnalyticsSource(), completed);
    if (completed) {
        Analytics::StateCompleted(_deps.Host.AnalyticsSource());
    } else {
        Analytics::StateTimeout(_deps.Host.AnalyticsSource());
    }
}

void SnakesAndLaddersEventStateController::OnFinishReached(Reason reason) {
    if (_isTerminated) {
        return;
    }
    _deps.FinishConditions.StopCheckTimeout();
    if (Meta().GeneralState != State::Finished) {
        SetFinished(reason);
        if (reason == Reason::Complete) {
            StateChanged();
            ShowPopupOrFinish();
            return;
        }
    }
    if (reason == Reason::Timeout) {
        if (_deps.Terminator.ForceCheck()) {
            _deps.Terminator.Stop();
            OnTerminated();
            return;
        }
        if (!Has(Flag::BannerShown) && !Has(Flag::WidgetShown)) {
            FinishWithoutUi();
            return;
        }
    }
    StateChanged();
    ShowPopupOrFinish();
}

void SnakesAndLaddersEventStateController::ShowPopupOrFinish() {
    if (_deps.Host.IsCanShowFullUi()) {
        _deps.Host.RequestShowPopup();
    } else {
        FinishWithoutUi();
    }
}

void SnakesAndLaddersEventStateController::OnTerminated() {
    if (_isTerminated) {
        return;
    }
    Set(Flag::Terminated);
    Analytics::StateTerminated(_deps.Host.AnalyticsSource());
    if (Meta().GeneralState != State::Finished) {
        SetFinished(Reason::Timeout);
    }
    TerminateOrRestartInternal();
}

void SnakesAndLaddersEventStateController::FinishWithoutUi() {
    TerminateOrRestartInternal();
    StateChanged();
}

void SnakesAndLaddersEventStateController::TerminateOrRestartInternal() {
    if (_isTerminated) {
        return;
    }
    _isTerminated = true;
    _conditionsReached = {};
    _deps.StartConditions.Abort();
    _deps.FinishConditions.StopAll();
    _deps.Host.TerminateOrRestart();
    ClearOpenState();
}

void SnakesAndLaddersEventStateController::OnBannerShown() {
    _deps.Host.LaunchEnemies();
    if (!Has(Flag::BannerShown)) {
        Set(Flag::BannerShown);
        Set(Flag::BannerShownWithReadyResources);
    }
    if (Meta().GeneralState == State::Finished) {
        Set(Flag::BannerShownAfterFinish);
    }
    _deps.Host.SaveCommonData();
    if (Has(Flag::FinishPopupShown)) {
        TerminateOrRestartInternal();
    }
}

void SnakesAndLaddersEventStateController::OnBannerHide() {
    Set(Flag::BannerDisappearShown);
    _deps.Host.SaveCommonData();
    _deps.Host.SaveFinishData();
    TerminateOrRestartInternal();
}

void SnakesAndLaddersEventStateController::OnWidgetShown() {
    if (!Has(Flag::WidgetShown)) {
        Set(Flag::WidgetShown);
        _deps.Host.SaveCommonData();
    }
}

void SnakesAndLaddersEventStateController::OnFinishPopupOpen() {
    Set(Flag::FinishPopupShown);
    _deps.Host.LightFinish();
}

void SnakesAndLaddersEventStateController::OnFinishPopupClosedFromStartScreen() {
    _isOpenFinishPopup = false;
    _deps.Host.HideBanner();
}

void SnakesAndLaddersEventStateController::OnRestartPopupOpen() {
    _isOpenRestartPopup = true;
    if (!Has(Flag::RestartPopupShown)) {
        Set(Flag::RestartPopupShown);
        _deps.Host.SaveCommonData();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
