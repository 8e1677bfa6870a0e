#include "events/water_sort/event/WaterSortEventStateController.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace Analytics = WaterSortAnalytics;
using Flag = WaterSortEventFlags;
using State = WaterSortGeneralState;

namespace {

std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

} // namespace

std::uint32_t WaterSortFinishDate(const WaterSortEventMetaDataModel& meta) {
    const std::uint64_t end = std::uint64_t{meta.StartDate} + std::uint64_t{meta.Duration};
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(end, 4294967295u));
}

std::optional<std::string_view> WaterSortScreenRefusal(const WaterSortEventMetaDataModel& meta,
                                                       bool isTerminated, bool isCanShowFullUi) {
    if (isTerminated) {
        return "After event was terminated";
    }
    if (meta.GeneralStateEnum() != State::Active) {
        return "Event State is not active";
    }
    if (!isCanShowFullUi) {
        return "IsCanShowFullUi false";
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

void WaterSortEventStateController::Initialize(std::function<void()> onStateChanged) {
    _onStateChanged = std::move(onStateChanged);
    _deps.Terminator.Initialize([this] { OnTerminated(); });
    _deps.FinishConditions.Initialize([this](WaterSortFinishReason reason) { OnFinishReached(reason); });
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

void WaterSortEventStateController::InitializeIdle() {
    if (Meta().HasFlag(Flag::ConditionsPassed)) {
        AfterConditionsReached(true);
        return;
    }
    Analytics::StateWait(_deps.Host.AnalyticsSource());
    _conditionsReached = _deps.StartConditions.Reached().Subscribe([this] { OnConditionsReached(); });
    _deps.StartConditions.Start();
}

void WaterSortEventStateController::OnConditionsReached() {
    _conditionsReached = {};
    Meta().SetFlag(Flag::ConditionsPassed);
    const auto start = _deps.StartConditions.TryGetStartDate();
    Meta().StartDate = start ? Core::Records::DateTimeExt::ToUnixTimestamp(*start) : NowUnix();
    _deps.Host.SaveCommonData();
    AfterConditionsReached(false);
}

void WaterSortEventStateController::AfterConditionsReached(bool isOnInitialize) {
    const std::uint32_t finishDate = WaterSortFinishDate(Meta());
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
        SetFinished(WaterSortFinishReason::Timeout);
        if (!Meta().HasFlag(Flag::BannerShown) && !Meta().HasFlag(Flag::ScreenShown)) {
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

void WaterSortEventStateController::InitializeFinished() {
    if (_deps.Terminator.Launch(WaterSortFinishDate(Meta()))) {
        OnTerminated();
        return;
    }
    if (_deps.Host.AllPackagesDownloaded()) {
        _deps.Host.AllowValidations();
    } else {
        FinishWithoutUi();
    }
}

void WaterSortEventStateController::TryLaunch() {
    if (_isTerminated) {
        return;
    }
    const WaterSortAnalyticsSource& source = _deps.Host.AnalyticsSource();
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
        if (Meta().FinishReasonEnum() == WaterSortFinishReason::Complete) {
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
    if (Meta().GeneralStateEnum() == State::Finished) {
        _deps.Host.RequestShowPopup();
    }
}

void WaterSortEventStateController::StartCheckComplete() {
    _deps.FinishConditions.StartCheckComplete(_deps.Host.IsProgressComplete(),
                                              _deps.Host.ProgressCompleted());
}

void WaterSortEventStateController::SetFinished(WaterSortFinishReason reason) {
    Meta().GeneralState = static_cast<std::uint8_t>(State::Finished);
    Meta().FinishReason = static_cast<std::uint8_t>(reason);
    _deps.Host.SaveCommonData();
    const bool completed = reason == WaterSortFinishReason::Complete;
    Analytics::EventFinish(_deps.Host.AnalyticsSource(), completed);
    if (completed) {
        Analytics::StateCompleted(_deps.Host.AnalyticsSource());
    } else {
        Analytics::StateTimeout(_deps.Host.AnalyticsSource());
    }
}

void WaterSortEventStateController::OnFinishReached(WaterSortFinishReason reason) {
    if (_isTerminated) {
        return;
    }
    _deps.FinishConditions.StopCheckTimeout();
    const bool upgrade = reason == WaterSortFinishReason::Complete &&
                         Meta().FinishReasonEnum() == WaterSortFinishReason::Timeout;
    if (Meta().GeneralStateEnum() != State::Finished || upgrade) {
        SetFinished(reason);
    }
    if (_deps.Terminator.ForceCheck()) {
        _deps.Terminator.Stop();
        OnTerminated();
        return;
    }
    if (reason != WaterSortFinishReason::Timeout || Meta().HasFlag(Flag::BannerShown) ||
        Meta().HasFlag(Flag::ScreenShown)) {
        StateChanged();
        if (_deps.Host.IsCanShowFullUi()) {
            _deps.Host.RequestShowPopup();
        } else {
            FinishWithoutUi();
        }
        return;
    }
    FinishWithoutUi();
}

void WaterSortEventStateController::OnTerminated() {
    if (_isTerminated) {
        return;
    }
    Meta().SetFlag(Flag::Terminated);
    Analytics::StateTerminated(_deps.Host.AnalyticsSource());
    if (Meta().GeneralStateEnum() != State::Finished) {
        SetFinished(WaterSortFinishReason::Timeout);
    }
    TerminateInternal();
}

void WaterSortEventStateController::FinishWithoutUi() {
    TerminateInternal();
    StateChanged();
}

void WaterSortEventStateController::TerminateInternal() {
    if (_isTerminated) {
        return;
    }
    _isTerminated = true;
    _conditionsReached = {};
    _deps.StartConditions.Abort();
    _deps.FinishConditions.StopAll();
    _deps.Host.Terminate();
}

void WaterSortEventStateController::OnBannerShown() {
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

void WaterSortEventStateController::OnBannerHide() {
    Meta().SetFlag(Flag::BannerDisappearShown);
    _deps.Host.SaveCommonData();
    _deps.Host.SaveFinishData();
    TerminateInternal();
}

void WaterSortEventStateController::OnFinishPopupOpenFromStartScreen() {
    _isOpenFinishPopup = true;
    OnFinishPopupOpenFromEventScreen();
}

void WaterSortEventStateController::OnFinishPopupOpenFromWinScreen() {
    _isOpenFinishPopup = true;
    OnFinishPopupOpenFromEventScreen();
}

void WaterSortEventStateController::OnFinishPopupOpenFromEventScreen() {
    Meta().SetFlag(Flag::FinishPopupShown);
    _deps.Host.LightFinish();
}

void WaterSortEventStateController::OnFinishPopupClosedFromStartScreen() {
    _isOpenFinishPopup = false;
    _deps.Host.HideBanner();
}

void WaterSortEventStateController::OnFinishPopupClosedFromWinScreen() {
    _isOpenFinishPopup = false;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
