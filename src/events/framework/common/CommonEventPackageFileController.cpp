/*
 * Drives the download of an event's main package and its optional update through the shared
 * packages interface. Requests go out with callbacks that reach this object through a weak
 * pointer, and the main package's result comes back to OnDownloadCallback, which sets the two
 * state flags and informs the owner. Call Initialize before StartDownload, because a package
 * already on disk may be answered during the request itself. The update is fetched quietly and
 * changes neither flag.
 */
#include "events/framework/common/CommonEventPackageFileController.h"

#include "events/framework/records/MasterConfigRules.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

bool SameUpdate(const std::optional<Records::MasterConfigEventPackage>& a,
                const std::optional<Records::MasterConfigEventPackage>& b) {
    // Two absent updates count as the same, an absent and a present one as different.
    if (!a || !b) {
        return !a && !b;
    }
    return Records::MasterConfigEventPackageExt::IsEquals(*a, *b);
}

} // namespace

CommonEventPackageFileController::CommonEventPackageFileController(
    Package package, std::optional<Package> packageUpdate, ICommonEventPackages& controllerPackages,
    Analytics::AnalyticsEventMeta analyticsEventMeta)
    : _package(std::move(package)), _controllerPackages(&controllerPackages),
      _analyticsEventMeta(std::move(analyticsEventMeta)), _packageUpdate(std::move(packageUpdate)),
      _self(std::make_shared<CommonEventPackageFileController*>(this)) {}

// A callback that has already locked _self keeps the shared pointer alive, and the null tells it
// that the controller is gone.
CommonEventPackageFileController::~CommonEventPackageFileController() {
    *_self = nullptr;
}

void CommonEventPackageFileController::Initialize(std::function<void()> onRequestFinished,
                                                  std::function<void()> onDownloadFinished,
                                                  ReasonCallback onProblemReceived,
                                                  ReasonCallback onProblemAttemptReceived) {
    _onRequestFinished = std::move(onRequestFinished);
    _onDownloadFinished = std::move(onDownloadFinished);
    _onProblemReceived = std::move(onProblemReceived);
    _onProblemAttemptReceived = std::move(onProblemAttemptReceived);
}

void CommonEventPackageFileController::StartDownload() {
    // A package already on disk is answered Success by the downloader at once.
    if (!_isDownloaded) {
        std::weak_ptr<CommonEventPackageFileController*> self = _self;
        // The first flag is true for an update, the second for a request meant for a new session.
        _controllerPackages->RequestDownloadPackage(
            _package, DownloadCallback(), _analyticsEventMeta, false, false,
            [self](PackageCallbackReason reason) {
                if (const auto owner = self.lock(); owner && *owner && (*owner)->_onProblemAttemptReceived) {
                    (*owner)->_onProblemAttemptReceived(reason);
                }
            });
    }
    RequestUpdate();
}

EventPackageDownloadCallbackDelegate CommonEventPackageFileController::DownloadCallback() {
    return [self = std::weak_ptr(_self)](PackageCallbackReason reason) {
        if (const auto owner = self.lock(); owner && *owner) {
            (*owner)->OnDownloadCallback(reason);
        }
    };
}

void CommonEventPackageFileController::RequestUpdate() {
    if (_packageUpdate && !_controllerPackages->IsPackageUpdateDownloaded(*_packageUpdate)) {
        // The empty callbacks mean that the update's success or failure is not reported to the
        // owner.
        _controllerPackages->RequestDownloadPackage(*_packageUpdate, {}, _analyticsEventMeta, true, false,
                                                    {});
    }
}

void CommonEventPackageFileController::OnDownloadCallback(PackageCallbackReason reason) {
    // Set before the owner is called, so a handler that asks sees the request as finished.
    // _onRequestFinished runs for success and failure alike, and on a first success IsDownloaded
    // is still false at that moment.
    _isDownloadRequestFinished = true;
    if (_onRequestFinished) {
        _onRequestFinished();
    }
    if (reason != PackageCallbackReason::Success) {
        if (_onProblemReceived) {
            _onProblemReceived(reason);
        }
        return;
    }
    _isDownloaded = true;
    if (_onDownloadFinished) {
        _onDownloadFinished();
    }
}

void CommonEventPackageFileController::StartDownloadUpdates(const std::optional<Package>& package) {
    // An unchanged update returns here, so a download already running for it is not disturbed.
    if (SameUpdate(package, _packageUpdate)) {
        return;
    }
    // The old update has to be aborted and removed before _packageUpdate is overwritten, as its
    // description is held nowhere else here.
    if (_packageUpdate) {
        _controllerPackages->AbortDownloadPackage(*_packageUpdate);
        _controllerPackages->RemovePackageUpdate(*_packageUpdate);
    }
    _packageUpdate = package;
    RequestUpdate();
}

void CommonEventPackageFileController::StopDownload() {
    _controllerPackages->AbortDownloadPackage(_package);
    if (_packageUpdate) {
        _controllerPackages->AbortDownloadPackage(*_packageUpdate);
    }
}

void CommonEventPackageFileController::RestartDownload() {
    // Only a failed request is opened again. After a success StartDownload does not ask for the
    // main package, so no callback would come to set the flag back.
    if (_isDownloadRequestFinished && !_isDownloaded) {
        _isDownloadRequestFinished = false;
    }
    StopDownload();
    StartDownload();
}

void CommonEventPackageFileController::ReDownloadBrokenPackage(bool isOnNewSession) {
    _controllerPackages->AbortDownloadPackage(_package);
    // With isOnNewSession true the request counts as finished straight away, while IsDownloaded
    // stays false until the new copy arrives.
    _isDownloadRequestFinished = isOnNewSession;
    _isDownloaded = false;
    _controllerPackages->RemoveDamagedPackage(_package);
    // Made directly, not through StartDownload, so the update is left alone and attempt problems
    // are not reported; the final result still reaches OnDownloadCallback.
    _controllerPackages->RequestDownloadPackage(_package, DownloadCallback(), _analyticsEventMeta, false,
                                                isOnNewSession, {});
}

void CommonEventPackageFileController::ForceRunLastAttempt() {
    // Concerns the main package alone; once it is downloaded there is nothing left to force.
    if (!_isDownloaded) {
        _controllerPackages->RequestForceLastAttempt(_package, _analyticsEventMeta);
    }
}

void CommonEventPackageFileController::RemovePackage() {
    _controllerPackages->RemovePackage(_package);
    if (_packageUpdate) {
        _controllerPackages->RemovePackageUpdate(*_packageUpdate);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
