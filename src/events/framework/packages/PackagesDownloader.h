#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/CTime.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/packages/CdnController.h"
#include "events/framework/records/MasterConfig.h"
#include "session/api/platform/IVaneUtils.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

enum class PackageCallbackReason { Success = 0, NoInternet = 1, NoSpace = 2, BadFile = 3, Error = 4 };

using EventPackageDownloadCallbackDelegate = std::function<void(PackageCallbackReason)>;
// A hand-over of a good download to the registry; false fails the request.
using PackageCallback =
    std::function<bool(const Records::MasterConfigEventPackage&, const Analytics::AnalyticsEventMeta&)>;

// Turns a request for one package version into the file
// "packages-update/<type>_<id>_<version>" under the downloadable root:
// requests for one version share one transfer, wait for the content hosts,
// check free space, try the hosts in order and check size and CRC-32 (on a
// worker; the check goes on one dispatcher turn later). A request that
// ends without success stays and starts again at the next session start,
// keeping every caller, so one caller can hear several results. A callback
// may abort its own or another request; an aborted request calls nothing
// more. Main thread.
class PackagesDownloader {
public:
    struct PackageRequest {
        PackageRequest(Records::MasterConfigEventPackage config, Analytics::AnalyticsEventMeta meta)
            : Config(std::move(config)), AnalyticsMeta(std::move(meta)) {}

        Records::MasterConfigEventPackage Config;
        Analytics::AnalyticsEventMeta AnalyticsMeta;
        std::vector<EventPackageDownloadCallbackDelegate> Callbacks;        // empty entries are skipped
        std::vector<EventPackageDownloadCallbackDelegate> CallbacksAttempt; // carried, never called
        bool UseColdUpdate = false;
        bool IsStarted = false;
        std::vector<std::string> Cdn;
        std::size_t CdnIndex = 0;
        Corvane::Core::DateTime StartTime;
        std::uint64_t RequestId = 0;
    };
    using RequestPtr = std::shared_ptr<PackageRequest>;

    PackagesDownloader() = default;
    PackagesDownloader(const PackagesDownloader&) = delete;
    PackagesDownloader& operator=(const PackagesDownloader&) = delete;

    // Asks for the host list.
    void Initialize(SubControllerNetwork& network, Platform::IVaneUtils& utils, PackageCallback addToRegistry,
                    PackageCallback addToUpdate);

    // With no network every host fails inside the call, so the callbacks
    // hear NoInternet before it returns. `isOnNewSession`: wait for the
    // next session start even when hosts are known.
    void Download(const Records::MasterConfigEventPackage& package, const Analytics::AnalyticsEventMeta& meta,
                  EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate, bool isOnNewSession,
                  EventPackageDownloadCallbackDelegate onAttemptFailed);
    void AbortDownload(const Records::MasterConfigEventPackage& package);
    // Kept for its callers; does nothing.
    void ForceRunLastAttempt(const Records::MasterConfigEventPackage&, const Analytics::AnalyticsEventMeta&) {
    }
    void OnSessionChanged();

    Base::Event<const RequestPtr&>& RequestAborted() { return _requestAborted; }
    CdnController& Cdn() { return _cdn; }
    const std::vector<RequestPtr>& InProcess() const { return _inProcess; }

private:
    RequestPtr IsPackageInProcess(const Records::MasterConfigEventPackage& package) const;
    void PrepareRequest(PackageRequest& request);
    void StartDownload();
    void StartDownload(const RequestPtr& request);
    void OnCdnReceived();
    void OnCdnFailed();
    void OnPackageRequestResult(const RequestPtr& request, PackageCallbackReason packageReason,
                                const std::string& reason, const std::string& error, const std::string& url);
    // Verifies the downloaded file, then goes on as OnPackageRequestResult.
    void OnPackageReceived(const RequestPtr& request, const std::string& url);
    void BadFile(const RequestPtr& request, const std::string& url, const std::string& message, bool remove);
    bool IsInProcess(const RequestPtr& request) const;
    void ReportDownloadError(const PackageRequest& request, const std::string& reason,
                             const std::string& message, const std::string& url) const;

    CdnController _cdn;
    std::vector<RequestPtr> _inProcess;
    SubControllerNetwork* _network = nullptr;
    Platform::IVaneUtils* _utils = nullptr;
    PackageCallback _addToRegistry;
    PackageCallback _addToUpdate;
    bool _isCdnReceived = false;
    Base::Event<const RequestPtr&> _requestAborted;
    Base::Subscription _cdnReceivedSubscription;
    Base::Subscription _cdnFailedSubscription;
    // Transfers and CRC tasks hold it weakly: a result after this object is gone is dropped.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

// Whether a package URL is a path under a content host: not absolute, no
// ".." step.
bool IsRelativePackageUrl(const std::string& packageUrl);
// The URL of a package on one host: the two joined with one "/" between
// them. Empty for a package URL that is not relative (absolute, or with a
// ".." step).
std::string PackageUrlOnHost(const std::string& host, const std::string& packageUrl);

} // namespace Corvane::Tallyrun::Events::Core
