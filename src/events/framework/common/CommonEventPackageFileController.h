#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/common/ICommonEventPackages.h"

#include <functional>
#include <optional>

namespace Corvane::Tallyrun::Events::Core {

// The download state of one package type of one event: its main package and
// an optional pending update fetched as a cold update. The packages door
// must outlive it; a download callback may arrive after the controller
// asked to abort, and is then still honoured. Main thread.
class CommonEventPackageFileController {
public:
    using Package = Records::MasterConfigEventPackage;
    using ReasonCallback = std::function<void(PackageCallbackReason)>;

    CommonEventPackageFileController(Package package, std::optional<Package> packageUpdate,
                                     ICommonEventPackages& controllerPackages,
                                     Analytics::AnalyticsEventMeta analyticsEventMeta);
    CommonEventPackageFileController(const CommonEventPackageFileController&) = delete;
    CommonEventPackageFileController& operator=(const CommonEventPackageFileController&) = delete;
    ~CommonEventPackageFileController();

    void Initialize(std::function<void()> onRequestFinished, std::function<void()> onDownloadFinished,
                    ReasonCallback onProblemReceived, ReasonCallback onProblemAttemptReceived);

    const Package& MainPackage() const { return _package; }
    const std::optional<Package>& PackageUpdate() const { return _packageUpdate; }
    bool IsDownloadRequestFinished() const { return _isDownloadRequestFinished; }
    bool IsDownloaded() const { return _isDownloaded; }

    void StartDownload();
    // Nothing when `package` is the pending update; else the old update is
    // aborted and removed and `package` (may be none) takes its place.
    void StartDownloadUpdates(const std::optional<Package>& package);
    void StopDownload();
    void RestartDownload();
    // Removes the saved main package and asks for it again.
    void ReDownloadBrokenPackage(bool isOnNewSession);
    void ForceRunLastAttempt();
    void RemovePackage();

private:
    void OnDownloadCallback(PackageCallbackReason reason);
    void RequestUpdate();
    // Calls OnDownloadCallback while this controller lives.
    EventPackageDownloadCallbackDelegate DownloadCallback();

    Package _package;
    ICommonEventPackages* _controllerPackages;
    Analytics::AnalyticsEventMeta _analyticsEventMeta;
    std::optional<Package> _packageUpdate;
    std::function<void()> _onRequestFinished;
    std::function<void()> _onDownloadFinished;
    ReasonCallback _onProblemReceived;
    ReasonCallback _onProblemAttemptReceived;
    bool _isDownloadRequestFinished = false;
    bool _isDownloaded = false;
    // The downloader's callbacks hold this, so a callback after destruction does nothing.
    std::shared_ptr<CommonEventPackageFileController*> _self;
};

} // namespace Corvane::Tallyrun::Events::Core
