#include "events/croco_quest/event/CrocoQuestEventStateController.h"

#include "core/runtime/CTime.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/framework/records/DateTimeExt.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace Analytics = CrocoQuestAnalytics;

namespace {

using Flag = CrocoQuestEventFlags;
using State = CrocoQuestGeneralState;

std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

} // namespace

std::uint32_t CrocoQuestFinishDate(const CrocoQuestEventMetaData& meta) {
    const std::uint64_t end = std::uint64_t{meta.StartDate} + std::uint64_t{meta.Duration};
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(end, 4294967295u));
}

std::optional<std::string_view> CrocoQuestScreenRefusal(const CrocoQuestEventMetaData& meta,
                                                        bool isTerminated) {
    if (isTerminated) {
        return "After event was terminated";
    }
    if (!meta.HasFlag(Flag::ConditionsPassed)) {
        return "Before start conditions passed";
    }
    if (meta.HasFlag(Flag::FinishPopupShown)) {
        return "After finish popup shown";
    }
    if (meta.HasFlag(Flag::BannerShownAfterFinish)) {
        return "After visit main screen on finish event";
    }
    return std::nullopt;
}

void CrocoQuestEventStateController::Initialize(std::function<void()> onStateChanged) {
    _onStateChanged = std::move(onStateChanged);
    _deps.Terminator.Initialize([this] { OnTerminated(); });
    _deps.FinishConditions.Initialize([this](CrocoQuestFinishReason reason) { OnFinishReached(reason); });
    switch (Meta().GeneralStateEnum()) {
    case State::Finished:
        InitializeFinished();
        return;
    case State::Active:
        AfterConditionsReached(true);
        return;
    case State::Idle:
        break;
    default:
        Meta().GeneralState = static_cast<std::uint8_t>(State::Idle);
        _deps.Host.SaveCommonData();
        break;
    }
    InitializeIdle();
}

void CrocoQuestEventStateController::InitializeIdle() {
    if (Meta().HasFlag(Flag::ConditionsPassed)) {
        AfterConditionsReached(true);
        return;
    }
    Analytics::StateWait(_deps.Host.AnalyticsSource());
    _conditionsReached = _deps.StartConditions.Reached().Subscribe([this] { OnConditionsReached(); });
    _deps.StartConditions.Start();
}

void CrocoQuestEventStateController::OnConditionsReached() {
    _conditionsReached = {};
    Meta().SetFlag(Flag::ConditionsPassed);
    const auto start = _deps.StartConditions.TryGetStartDate();
    Meta().StartDate = start ? Core::Records::DateTimeExt::ToUnixTimestamp(*start) : NowUnix();
    _deps.Host.SaveCommonData();
    AfterConditionsReached(false);
}

void CrocoQuestEventStateController::AfterConditionsReached(bool isOnInitialize) {
    const std::uint32_t finishDate = CrocoQuestFinishDate(Meta());
    if (_deps.Terminator.Launch(finishDate)) {
        OnTerminated();
        return;
    }
    if (NowUnix() < finishDate) {
        if (!isOnInitialize) {
            Analytics::StateWait(_deps.Host.AnalyticsSource());
        }
        _deps.FinishConditions.StartCheckTimeout(finishDate);
    } else {
        SetFinished(CrocoQuestFinishReason::Timeout);
        if (!Meta().HasFlag(Flag::BannerShown)) {
            FinishWithoutUi();
            return;
        }
        if (isOnInitialize && !_deps.Host.AllPackagesDownloaded()) {
            FinishWithoutUi();
            return;
        }
        _deps.Host.SaveCommonData();
    }
    _deps.Host.AllowValidations();
}

void CrocoQuestEventStateController::InitializeFinished() {
    if (_deps.Terminator.Launch(CrocoQuestFinishDate(Meta()))) {
        OnTerminated();
        return;
    }
    if (_deps.Host.AllPackagesDownloaded()) {
        _deps.Host.AllowValidations();
    } else {
        FinishWithoutUi();
    }
}

void CrocoQuestEventStateController::TryLaunch() {
    if (_isTerminated) {
        return;
    }
    const ICrocoEventParts& source = _deps.Host.AnalyticsSource();
    if (!_deps.Host.AllPackagesRegistered()) {
        Analytics::StateWait(source);
        return;
    }
    if (_deps.Host.IsCanShowFullUi()) {
        return;
    }
    switch (Meta().GeneralStateEnum()) {
    case State::Active:
        Analytics::StateActive(source);
        StartCheckComplete();
        break;
    case State::Finished:
        if (Meta().FinishReasonEnum() == CrocoQuestFinishReason::Complete) {
            Analytics::StateCompleted(source);
        } else {
            Analytics::StateTimeout(source);
        }
        break;
    default:
        Analytics::EventStart(source);
        Analytics::StateActive(source);
        Meta().GeneralState = static_cast<std::uint8_t>(State::Active);
        _deps.Host.SaveCommonData();
        StartCheckComplete();
        StateChanged();
        break;
    }
    _deps.Host.Launch();
    _deps.Host.RequestShowPopup();
}

void CrocoQuestEventStateController::StartCheckComplete() {
    _deps.FinishConditions.StartCheckComplete(_deps.Host.IsProgressComplete(),
                                              _deps.Host.ProgressCompleted());
}

void CrocoQuestEventStateController::SetFinished(CrocoQuestFinishReason reason) {
    Meta().GeneralState = static_cast<std::uint8_t>(State::Finished);
    Meta().FinishReason = static_cast<std::uint8_t>(reason);
    _deps.Host.SaveCommonData();
    const bool completed = reason == CrocoQuestFinishReason::Complete;
    Analytics::EventFinish(_deps.Host.AnalyticsSource(), completed);
    if (completed) {
        Analytics::StateCompleted(_deps.Host.AnalyticsSource());
    } else {
        Analytics::StateTimeout(_deps.Host.AnalyticsSource());
    }
}

void CrocoQuestEventStateController::OnFinishReached(CrocoQuestFinishReason reason) {
    if (_isTerminated) {
        return;
    }
    _deps.FinishConditions.StopCheckTimeout();
    const bool upgrade = reason == CrocoQuestFinishReason::Complete &&
                         Meta().FinishReasonEnum() == CrocoQuestFinishReason::Timeout;
    if (Meta().GeneralStateEnum() != State::Finished || upgrade) {
        SetFinished(reason);
    }
    if (_deps.Terminator.ForceCheck()) {
        _deps.Terminator.Stop();
        OnTerminated();
        return;
    }
    if (!Meta().HasFlag(Flag::BannerShown) && !Meta().HasFlag(Flag::ScreenShown)) {
        FinishWithoutUi();
        return;
    }
    StateChanged();
    if (_deps.Host.IsCanShowFullUi()) {
        _deps.Host.RequestShowPopup();
    } else {
        FinishWithoutUi();
    }
}

void CrocoQuestEventStateController::OnTerminated() {
    if (_isTerminated) {
        return;
    }
    Meta().SetFlag(Flag::Terminated);
    Analytics::StateTerminated(_deps.Host.AnalyticsSource());
    if (Meta().GeneralStateEnum() != State::Finished) {
        SetFinished(CrocoQuestFinishReason::Timeout);
    }
    TerminateInternal();
}

void CrocoQuestEventStateController::FinishWithoutUi() {
    TerminateInternal();
    StateChanged();
}

void CrocoQuestEventStateController::TerminateInternal() {
    if (_isTerminated) {
        return;
    }
    _isTerminated = true;
    _deps.Host.HideBanner();
    _conditionsReached = {};
    _deps.StartConditions.Abort();
    _deps.FinishConditions.StopAll();
    _deps.Host.Terminate();
    const bool screenWasOpen = _isOpen;
    _isOpen = false;
    _deps.Host.CloseWindows(_isOpenFinishPopup, _isOpenPausePopup, screenWasOpen);
    _isOpenFinishPopup = false;
    _isOpenPausePopup = false;
}

void CrocoQuestEventStateController::OnBannerShown() {
    if (!Meta().HasFlag(Flag::BannerShown)) {
        Meta().SetFlag(Flag::BannerShown);
        Meta().SetFlag(Flag::BannerShownWithReadyResources);
    }
    if (Meta().GeneralStateEnum() == State::Finished) {
        Meta().SetFlag(Flag::BannerShownAfterFinish);
    }
    _deps.Host.SaveCommonData();
    if (Meta().HasFlag(Flag::FinishPopupShown)) {
        TerminateInternal();
    }
}

void CrocoQuestEventStateController::OnBannerHide() {
    Meta().SetFlag(Flag::BannerDisappearShown);
    _deps.Host.SaveCommonData();
    _deps.Host.SaveFinishData();
    TerminateInternal();
}

void CrocoQuestEventStateController::OnFinishPopupOpenFromStartScreen() {
    _isOpenFinishPopup = true;
    OnFinishPopupOpenFromEventScreen();
}

void CrocoQuestEventStateController::OnFinishPopupOpenFromWinScreen() {
    _isOpenFinishPopup = true;
    OnFinishPopupOpenFromEventScreen();
}

void CrocoQuestEventStateController::OnFinishPopupOpenFromEventScreen() {
    Meta().SetFlag(Flag::FinishPopupShown);
    _deps.Host.LightFinish();
}

void CrocoQuestEventStateController::OnFinishPopupClosedFromStartScreen() {
    _isOpenFinishPopup = false;
    _deps.Host.HideBanner();
}

void CrocoQuestEventStateController::OnFinishPopupClosedFromWinScreen() {
    _isOpenFinishPopup = false;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
