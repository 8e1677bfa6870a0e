#pragma once

#include "base/Subscription.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/ICommonEventInstance.h"
#include "events/framework/packages/PackagesDownloader.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// What the opener reads of the event's downloads.
struct CommonEventDownloadInfo {
    bool OfflineError = false;
    bool SpaceError = false;
    bool OtherError = false;
    bool AllRequestsFinished = false;
};

// Decides, for one event instance, what asking for its screen does: open it
// now, wait on a loading screen while the packages download (restarting
// finished failed downloads first), or show one of three alerts. The module
// answers the questions from its event and packages controller and passes
// the screen actions on every TryOpen; a second TryOpen while waiting
// replaces them. While waiting, the first of ready, failure, manual close or
// termination ends the wait; an alert that cannot open then falls back to
// the start screen. What it shows may outlive it: an alert's buttons still
// open the start screen, a loading screen closed later does nothing more.
// Main thread.
template <std::derived_from<ICommonEventInstance> T> class CommonEventScreenOpenerBase {
public:
    using AlertType = Analytics::EventsAlertPopupType;
    using OpenEventScreen = std::function<bool(T& ev, const std::string& placement)>;
    using OpenLoadingScreen = std::function<bool(T& ev, std::function<void()> onClosedManually)>;
    // (event, type, first button, second button, placement, use back); with
    // use back the buttons are empty.
    using ShowAlertPopup =
        std::function<bool(T& ev, AlertType type, std::function<void()> first, std::function<void()> second,
                           const std::string& placement, bool useBack)>;
    using OpenStartScreen = std::function<void()>;
    using FailCallbacks = std::function<void(PackageCallbackReason)>;

    CommonEventScreenOpenerBase(std::uint32_t eventTypeId, std::shared_ptr<T> ev)
        : _eventTypeId(eventTypeId), _ev(std::move(ev)) {}
    virtual ~CommonEventScreenOpenerBase() = default;
    CommonEventScreenOpenerBase(const CommonEventScreenOpenerBase&) = delete;
    CommonEventScreenOpenerBase& operator=(const CommonEventScreenOpenerBase&) = delete;

    bool TryOpen(OpenEventScreen openEventScreen, OpenLoadingScreen openLoadingScreen,
                 ShowAlertPopup showAlertPopup, OpenStartScreen openStartScreen, std::string placement) {
        _openEventScreen = std::move(openEventScreen);
        _openLoadingScreen = std::move(openLoadingScreen);
        _showAlertPopup = std::move(showAlertPopup);
        _openStartScreen = std::move(openStartScreen);
        _placement = std::move(placement);

        if (!IsCanTryOpenEventScreen()) {
            return false;
        }
        if (_ev->IsCanShowFullUi()) {
            return _openEventScreen && _openEventScreen(*_ev, _placement);
        }
        if (IsHasValidationError() || IsHasCrossValidationError()) {
            return ShowAlertSomethingWrong(true);
        }
        const CommonEventDownloadInfo info = GetDownloadInfo();
        if (info.AllRequestsFinished && IsHaveSpaceToDownload()) {
            return IsNetworkReachable() ? ListenDownload(true) : ShowAlertOffline(true);
        }
        if (!info.OfflineError && !info.SpaceError && !info.OtherError) {
            return ListenDownload(false);
        }
        if (info.SpaceError) {
            return ShowAlertSpace(true);
        }
        return info.OfflineError ? ShowAlertOffline(true) : ShowAlertSomethingWrong(true);
    }

    // The module calls it when the event is terminated.
    void OnTerminated() {
        if (_isWaitOnLoadingScreen) {
            StopWaiting();
            StartScreen();
        }
    }

    bool IsWaitOnLoadingScreen() const { return _isWaitOnLoadingScreen; }
    std::uint32_t EventTypeId() const { return _eventTypeId; }
    T& Ev() const { return *_ev; }

    bool ShowAlertSomethingWrong(bool useBack) { return ShowAlert(AlertType::SomethingWrong, useBack); }
    bool ShowAlertSpace(bool useBack) { return ShowAlert(AlertType::NoDiskSpace, useBack); }
    bool ShowAlertOffline(bool useBack) { return ShowAlert(AlertType::NoInternet, useBack); }

    bool ShowAlert(AlertType popupType, bool useBack) {
        if (!_showAlertPopup) {
            return false;
        }
        std::function<void()> first;
        std::function<void()> second;
        if (!useBack) {
            // The module may drop this opener while the alert is up.
            first = [start = _openStartScreen] {
                if (start) {
                    start();
                }
            };
            second = first;
        }
        return _showAlertPopup(*_ev, popupType, std::move(first), std::move(second), _placement, useBack);
    }

    void StartScreen() {
        if (_openStartScreen) {
            _openStartScreen();
        }
    }

protected:
    // False refuses the screen; the reason goes to the log.
    virtual bool IsCanTryOpenEventScreen() = 0;
    virtual bool IsHasValidationError() = 0;
    virtual bool IsHasCrossValidationError() = 0;
    virtual CommonEventDownloadInfo GetDownloadInfo() = 0;
    virtual bool IsHaveSpaceToDownload() { return true; }
    virtual void ResetFailsAndRestartDownload() = 0;
    // Subscriptions to the packages controller's download, validation and
    // cross-validation failures; dropping them unsubscribes.
    virtual std::vector<Base::Subscription> SubscribeToFails(FailCallbacks downloadFail,
                                                             std::function<void()> validationFail,
                                                             std::function<void()> combinationFail) = 0;
    virtual bool IsNetworkReachable() = 0;

private:
    bool ListenDownload(bool requestDownload) {
        const auto onClosed = [this, life = std::weak_ptr<const char>(_life)] {
            if (!life.expired()) {
                OnLoadingScreenClosedManually();
            }
        };
        if (!_openLoadingScreen || !_openLoadingScreen(*_ev, onClosed)) {
            return false;
        }
        _failSubscriptions =
            SubscribeToFails([this](PackageCallbackReason reason) { OnDownloadProblemReceived(reason); },
                             [this] { OnValidationFail(); }, [this] { OnValidationFail(); });
        _canShowFullUi = _ev->CanShowFullUi().Subscribe([this] { OnCanShowFullUi(); });
        _isWaitOnLoadingScreen = true;
        if (requestDownload) {
            ResetFailsAndRestartDownload();
        }
        return true;
    }

    void StopWaiting() {
        _isWaitOnLoadingScreen = false;
        _failSubscriptions.clear();
        _canShowFullUi = {};
    }

    void OnCanShowFullUi() {
        StopWaiting();
        if (_openEventScreen) {
            _openEventScreen(*_ev, _placement);
        }
    }

    void OnDownloadProblemReceived(PackageCallbackReason problem) {
        StopWaiting();
        const AlertType type = problem == PackageCallbackReason::NoSpace      ? AlertType::NoDiskSpace
                               : problem == PackageCallbackReason::NoInternet ? AlertType::NoInternet
                                                                              : AlertType::SomethingWrong;
        if (!ShowAlert(type, false)) {
            StartScreen();
        }
    }

    void OnValidationFail() {
        StopWaiting();
        if (!ShowAlertSomethingWrong(false)) {
            StartScreen();
        }
    }

    // The player left the loading screen: nothing more is waited for.
    void OnLoadingScreenClosedManually() { StopWaiting(); }

    std::uint32_t _eventTypeId;
    std::shared_ptr<T> _ev;
    OpenEventScreen _openEventScreen;
    OpenLoadingScreen _openLoadingScreen;
    ShowAlertPopup _showAlertPopup;
    OpenStartScreen _openStartScreen;
    std::string _placement;
    bool _isWaitOnLoadingScreen = false;
    std::vector<Base::Subscription> _failSubscriptions;
    Base::Subscription _canShowFullUi;
    // Expires with the opener, for the loading screen that may outlive it.
    std::shared_ptr<const char> _life = std::make_shared<const char>();
};

} // namespace Corvane::Tallyrun::Events::Core
