#include "events/postcard/event/PostcardEventStateController.h"

#include "events/framework/records/DateTimeExt.h"
#include "events/postcard/analytics/PostcardAnalytics.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace Analytics = PostcardAnalytics;

namespace {

using Flag = PostcardEventFlags;
using State = PostcardGeneralState;
using Reason = PostcardFinishReason;

} // namespace

void PostcardEventStateController::Initialize(std::function<void()> onStateChanged) {
    _onStateChanged = std::move(onStateChanged);
    _deps.Terminator.Initialize([this] { OnTerminated(); });
    _deps.FinishConditions.Initialize([this](Reason reason) { OnFinishReached(reason); });
    switch (Meta().GeneralStateEnum()) {
    case State::Finished:
        InitializeFinished();
        return;
    case State::Active:
        InitializeActive();
        return;
    case State::Idle:
        InitializeIdle();
        return;
    }
    // A state byte this module never writes.
    Meta().SetGeneralState(State::Idle);
    _deps.Host.SaveCommonData();
    InitializeIdle();
}

void PostcardEventStateController::InitializeIdle() {
    if (Has(Flag::ConditionsPassed)) {
        _deps.StartConditions.Start();
        if (_deps.StartConditions.IsReached()) {
            AfterConditionsReached(true);
        } else {
            _conditionsReached = _deps.StartConditions.Reached().Subscribe([this] { OnConditionsReached(); });
        }
        return;
    }
    Analytics::StateWait(_deps.Host.Parts());
    _conditionsReached = _deps.StartConditions.Reached().Subscribe([this] { OnConditionsReached(); });
    _deps.StartConditions.Start();
}

void PostcardEventStateController::InitializeActive() {
    if (Has(Flag::ConditionsPassedFromSync) && _deps.Host.HasImpossibleStartCondition()) {
        return;
    }
    AfterConditionsReached(true);
}

void PostcardEventStateController::InitializeFinished() {
    if (_deps.Terminator.Launch(FinishDate())) {
        OnTerminated();
        return;
    }
    if (_deps.Host.AllPackagesDownloaded()) {
        _deps.Host.AllowValidations();
    } else {
        FinishWithoutUi();
    }
}

void PostcardEventStateController::OnConditionsReached() {
    _conditionsReached = {};
    if (_deps.Terminator.IsTerminated() || _isTerminated) {
        return;
    }
    if (!Has(Flag::ConditionsPassed)) {
        Meta().SetFlag(Flag::ConditionsPassed);
        const auto start = _deps.StartConditions.TryGetStartDate();
        Meta().StartDate = start ? Core::Records::DateTimeExt::ToUnixTimestamp(*start) : _deps.Now();
        _deps.Host.SaveCommonData();
    }
    AfterConditionsReached(false);
}

void PostcardEventStateController::AfterConditionsReached(bool isOnInitialize) {
    if (_isTerminated) {
        return;
    }
    Meta().ClearFlag(Flag::ConditionsPassedFromSync);
    const std::uint32_t finish = FinishDate();
    if (_deps.Terminator.Launch(finish)) {
        OnTerminated();
        return;
    }
    if (_deps.Now() < finish) {
        if (!isOnInitialize) {
            Analytics::StateWait(_deps.Host.Parts());
        }
        _deps.FinishConditions.StartCheckTimeout(finish);
        if (_isTerminated) {
            return;
        }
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

void PostcardEventStateController::TryLaunch() {
    if (_isTerminated || _deps.Terminator.IsTerminated() || _deps.Host.IsAmongFinishedEvents()) {
        return;
    }
    const IPostcardEventParts& parts = _deps.Host.Parts();
    if (!_deps.Host.AllPackagesRegistered()) {
        Analytics::StateWait(parts);
        return;
    }
    if (!_deps.Host.IsCanShowBanner()) {
        _deps.Host.AllowBanner();
        if (Meta().GeneralStateEnum() == State::Idle) {
            Analytics::EventStart(parts);
            Meta().SetGeneralState(State::Active);
            _deps.Host.SaveCommonData();
            StateChanged();
        }
        _deps.Host.InvokeLaunched();
        _deps.Host.RequestShowBanner();
    }
    if (_deps.Host.IsCanShowFullUi()) {
        return;
    }
    _deps.Host.AllowFullUi();
    switch (Meta().GeneralStateEnum()) {
    case State::Active:
        Analytics::StateActive(parts);
        StartCheckComplete();
        break;
    case State::Finished:
        if (Meta().FinishReasonEnum() == Reason::Complete) {
            Analytics::StateCompleted(parts);
        } else {
            Analytics::StateTimeout(parts);
        }
        break;
    case State::Idle:
        Analytics::EventStart(parts);
        Analytics::StateActive(parts);
        Meta().SetGeneralState(State::Active);
        _deps.Host.SaveCommonData();
        StartCheckComplete();
        StateChanged();
        break;
    }
    if (_isTerminated) {
        return; // completed at once, before it could be seen
    }
    _deps.Host.RequestShowBanner();
    if (Meta().GeneralStateEnum() == State::Finished) {
        _deps.Host.RequestShowPopups();
    }
}

void PostcardEventStateController::StartCheckComplete() {
    _deps.FinishConditions.StartCheckComplete(_deps.Host.IsProgressComplete(),
                                              _deps.Host.ProgressCompleted());
}

void PostcardEventStateController::SetFinished(Reason reason) {
    Meta().SetGeneralState(State::Finished);
    Meta().SetFinishReason(reason);
    _deps.Host.SaveCommonData();
    const bool completed = reason == Reason::Complete;
    Analytics::EventFinish(_deps.Host.Parts(), completed);
    if (completed) {
        Analytics::StateCompleted(_deps.Host.Parts());
    } else {
        Analytics::StateTimeout(_deps.Host.Parts());
    }
}

void PostcardEventStateController::OnFinishReached(Reason reason) {
    if (_isTerminated) {
        return;
    }
    _deps.FinishConditions.StopCheckTimeout();
    const bool isFinished = Meta().GeneralStateEnum() == State::Finished;
    if (!isFinished || (reason == Reason::Complete && Meta().FinishReasonEnum() == Reason::Timeout)) {
        SetFinished(reason);
    }
    if (_deps.Terminator.ForceCheck()) {
        _deps.Terminator.Stop();
        OnTerminated();
        return;
    }
    if (Has(Flag::ScreenShown) || Has(Flag::BannerShown)) {
        StateChanged();
        if (!_deps.Host.IsCanShowFullUi()) {
            FinishWithoutUi();
            return;
        }
        _deps.Host.ClosePromoPopup();
        _deps.Host.RequestShowPopups();
        return;
    }
    FinishWithoutUi();
}

void PostcardEventStateController::OnTerminated() {
    if (_isTerminated) {
        return;
    }
    Meta().SetFlag(Flag::Terminated);
    Analytics::StateTerminated(_deps.Host.Parts());
    if (Meta().GeneralStateEnum() != State::Finished) {
        SetFinished(Reason::Timeout);
    }
    TerminateInternal();
}

void PostcardEventStateController::FinishWithoutUi() {
    TerminateInternal();
    StateChanged();
}

void PostcardEventStateController::TerminateInternal() {
    if (_isTerminated) {
        return;
    }
    _isTerminated = true;
    _conditionsReached = {};
    _deps.Host.HideBanner();
    _deps.StartConditions.Abort();
    _deps.FinishConditions.StopAll();
    _deps.Terminator.Stop();
    _deps.Host.Terminate();
    if (_isOpenFinishPopup) {
        _isOpenFinishPopup = false;
        _deps.Host.CloseFinishPopup();
    }
    if (_isOpenPromoPopup) {
        _isOpenPromoPopup = false;
        _deps.Host.ClosePromoPopup();
    }
    if (_isOpen) {
        _isOpen = false;
        _deps.Host.CloseEventScreen();
    }
}

void PostcardEventStateController::OnBannerShown() {
    if (!Has(Flag::BannerShown)) {
        Meta().SetFlag(Flag::BannerShown);
        Meta().SetFlag(Flag::BannerShownWithReadyResources);
    }
    if (Meta().GeneralStateEnum() == State::Finished) {
        Meta().SetFlag(Flag::BannerShownAfterFinish);
    }
    _deps.Host.SaveCommonData();
    if (Has(Flag::FinishPopupShown)) {
        TerminateInternal();
    }
}

void PostcardEventStateController::OnBannerHide() {
    Meta().SetFlag(Flag::BannerDisappearShown);
    _deps.Host.SaveCommonData();
    _deps.Host.SaveFinishData();
    TerminateInternal();
}

void PostcardEventStateController::OnPromoPopupOpen() {
    _isOpenPromoPopup = true;
    // Saved with the next save of the common record.
    Meta().SetFlag(Flag::PromoPopupShown);
}

void PostcardEventStateController::OnFinishPopupOpen() {
    _isOpenFinishPopup = true;
    Meta().SetFlag(Flag::FinishPopupShown);
    _deps.Host.LightFinish();
}

void PostcardEventStateController::OnFinishPopupClosed() {
    _isOpenFinishPopup = false;
    _deps.Host.HideBanner();
}

} // namespace Corvane::Tallyrun::Events::Postcard
