#include "events/framework/packages/PackagesDownloader.h"

#include "core/data/CrcCalculator.h"
#include "core/tasks/DetachedTasks.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/paths/PackagesUtils.h"
#include "net/CNetwork.h"
#include "net/CNetworkRequestModel.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <system_error>

namespace Corvane::Tallyrun::Events::Core {

namespace {

namespace Report = Analytics::EventsCoreAnalytics;
using RequestPtr = PackagesDownloader::RequestPtr;

bool SameVersion(const Records::MasterConfigEventPackage& a, const Records::MasterConfigEventPackage& b) {
    return a.PackageType == b.PackageType && a.PackageId == b.PackageId && a.UpdatedAtUnix == b.UpdatedAtUnix;
}

std::filesystem::path DownloadedFile(const Records::MasterConfigEventPackage& package) {
    return PackagesUtils::GetPackagePathUpdateFull(package.PackageType, package.PackageId,
                                                   package.UpdatedAtUnix);
}

// Runs a copy of `entries` one at a time while listening for aborts, so a
// callback that aborts a request drops what is still due for it; `drop`
// removes those entries from the copy.
template <typename Entry, typename Drop, typename Run>
void InvokeGuarded(PackagesDownloader& downloader, std::deque<Entry> entries, Drop drop, Run run) {
    if (entries.empty()) {
        return;
    }
    const Base::Subscription aborted = downloader.RequestAborted().Subscribe(
        [&entries, &drop](const RequestPtr& request) { drop(entries, request); });
    while (!entries.empty()) {
        Entry next = std::move(entries.front());
        entries.pop_front();
        run(next);
    }
}

// The completion callbacks of one request; an abort of that request stops them.
void InvokeCallbacks(PackagesDownloader& downloader, const RequestPtr& request,
                     PackageCallbackReason reason) {
    InvokeGuarded(
        downloader,
        std::deque<EventPackageDownloadCallbackDelegate>(request->Callbacks.begin(),
                                                         request->Callbacks.end()),
        [&request](auto& entries, const RequestPtr& aborted) {
            if (aborted == request) {
                entries.clear();
            }
        },
        [reason](const EventPackageDownloadCallbackDelegate& callback) {
            if (callback) {
                callback(reason);
            }
        });
}

// Error to every callback of each request not started; an aborted request's are dropped.
void CdnFail(PackagesDownloader& downloader, const std::vector<RequestPtr>& inProcess) {
    using Pair = std::pair<RequestPtr, EventPackageDownloadCallbackDelegate>;
    std::deque<Pair> pairs;
    for (const RequestPtr& request : inProcess) {
        if (!request->IsStarted) {
            for (const auto& callback : request->Callbacks) {
                pairs.emplace_back(request, callback);
            }
        }
    }
    InvokeGuarded(
        downloader, std::move(pairs),
        [](std::deque<Pair>& entries, const RequestPtr& aborted) {
            std::erase_if(entries, [&aborted](const Pair& p) { return p.first == aborted; });
        },
        [](const Pair& p) {
            if (p.second) {
                p.second(PackageCallbackReason::Error);
            }
        });
}

// `action` over a copy of the list; requests aborted meanwhile are skipped.
template <typename Action>
void ForEachRequest(PackagesDownloader& downloader, const std::vector<RequestPtr>& inProcess, Action action) {
    InvokeGuarded(
        downloader, std::deque<RequestPtr>(inProcess.begin(), inProcess.end()),
        [](std::deque<RequestPtr>& entries, const RequestPtr& aborted) { std::erase(entries, aborted); },
        action);
}

std::string Subject(const Records::MasterConfigEventPackage& package) {
    return "package_" + std::to_string(package.PackageType) + "_" + std::to_string(package.PackageId);
}

// Waits for the worker's CRC of `path`; none when the file could not be read.
Corvane::Core::Tasks::Task<void> AfterCrc(std::filesystem::path path,
                                          std::function<void(std::optional<std::uint32_t>)> then) {
    std::optional<std::uint32_t> crc;
    try {
        crc = co_await DataManagement::CrcCalculator::GetCrcAsync(path, {});
    } catch (const std::exception&) {
        crc.reset();
    }
    then(crc);
}

} // namespace

bool IsRelativePackageUrl(const std::string& packageUrl) {
    const bool absolute = packageUrl.find("://") != std::string::npos || packageUrl.starts_with("//") ||
                          packageUrl.find(':') < packageUrl.find('/');
    if (absolute) {
        return false;
    }
    std::size_t from = 0;
    while (from <= packageUrl.size()) {
        const std::size_t end = std::min(packageUrl.find_first_of("/?#", from), packageUrl.size());
        if (packageUrl.compare(from, end - from, "..") == 0) {
            return false;
        }
        if (end == packageUrl.size() || packageUrl[end] != '/') {
            break;
        }
        from = end + 1;
    }
    return true;
}

std::string PackageUrlOnHost(const std::string& host, const std::string& packageUrl) {
    if (!IsRelativePackageUrl(packageUrl)) {
        return {};
    }
    std::string joined = host;
    while (!joined.empty() && joined.back() == '/') {
        joined.pop_back();
    }
    const std::size_t first = packageUrl.find_first_not_of('/');
    return joined + "/" + (first == std::string::npos ? std::string() : packageUrl.substr(first));
}

void PackagesDownloader::Initialize(SubControllerNetwork& network, Platform::IVaneUtils& utils,
                                    PackageCallback addToRegistry, PackageCallback addToUpdate) {
    _network = &network;
    _utils = &utils;
    _addToRegistry = std::move(addToRegistry);
    _addToUpdate = std::move(addToUpdate);
    _cdn.Initialize(network);
    _cdnReceivedSubscription = _cdn.CdnReceived().Subscribe([this] { OnCdnReceived(); });
    _cdnFailedSubscription = _cdn.CdnFailed().Subscribe([this] { OnCdnFailed(); });
    _cdn.RequestCdn();
}

RequestPtr PackagesDownloader::IsPackageInProcess(const Records::MasterConfigEventPackage& package) const {
    const auto found = std::find_if(_inProcess.begin(), _inProcess.end(), [&package](const RequestPtr& r) {
        return SameVersion(r->Config, package);
    });
    return found == _inProcess.end() ? nullptr : *found;
}

bool PackagesDownloader::IsInProcess(const RequestPtr& request) const {
    return std::find(_inProcess.begin(), _inProcess.end(), request) != _inProcess.end();
}

void PackagesDownloader::Download(const Records::MasterConfigEventPackage& package,
                                  const Analytics::AnalyticsEventMeta& meta,
                                  EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate,
                                  bool isOnNewSession, EventPackageDownloadCallbackDelegate onAttemptFailed) {
    if (const RequestPtr running = IsPackageInProcess(package)) {
        running->Callbacks.push_back(std::move(onDone));
        if (onAttemptFailed) {
            running->CallbacksAttempt.push_back(std::move(onAttemptFailed));
        }
        running->UseColdUpdate = running->UseColdUpdate || useColdUpdate;
        return;
    }
    auto request = std::make_shared<PackageRequest>(package, meta);
    request->Callbacks.push_back(std::move(onDone));
    if (onAttemptFailed) {
        request->CallbacksAttempt.push_back(std::move(onAttemptFailed));
    }
    request->UseColdUpdate = useColdUpdate;
    _inProcess.push_back(request);
    if (isOnNewSession) {
        return;
    }
    if (_isCdnReceived) {
        PrepareRequest(*request);
        StartDownload(request);
    } else if (_cdn.IsCdnReceived()) {
        _cdn.RequestCdn();
    }
}

void PackagesDownloader::AbortDownload(const Records::MasterConfigEventPackage& package) {
    const RequestPtr request = IsPackageInProcess(package);
    if (!request) {
        return;
    }
    if (request->RequestId != 0 && _network) {
        _network->Abort(request->RequestId);
    }
    std::erase(_inProcess, request);
    _requestAborted.Invoke(request);
}

void PackagesDownloader::OnSessionChanged() {
    if (_isCdnReceived) {
        StartDownload();
    } else {
        _cdn.OnSessionChanged();
    }
}

void PackagesDownloader::PrepareRequest(PackageRequest& request) {
    const auto* api = _cdn.GetApi();
    request.Cdn = api ? std::vector<std::string>(api->begin(), api->end()) : std::vector<std::string>{};
    request.CdnIndex = 0;
}

void PackagesDownloader::StartDownload() {
    ForEachRequest(*this, _inProcess, [this](const RequestPtr& request) {
        if (!request->IsStarted) {
            PrepareRequest(*request);
            StartDownload(request);
        }
    });
}

void PackagesDownloader::ReportDownloadError(const PackageRequest& request, const std::string& reason,
                                             const std::string& message, const std::string& url) const {
    Report::DownloadError(request.AnalyticsMeta, Subject(request.Config), reason, message, url);
}

void PackagesDownloader::StartDownload(const RequestPtr& request) {
    const Records::MasterConfigEventPackage& package = request->Config;
    if (!IsRelativePackageUrl(package.Url)) {
        // Only a path under a content host is fetched, never an address the reply names.
        request->IsStarted = false;
        ReportDownloadError(*request, "Error", "package url is not relative", package.Url);
        InvokeCallbacks(*this, request, PackageCallbackReason::Error);
        return;
    }
    const std::int64_t available = _utils->GetAvailableDiskMemoryBytes();
    if (available < static_cast<std::int64_t>(package.SizeBytes)) {
        request->IsStarted = false;
        InvokeCallbacks(*this, request, PackageCallbackReason::NoSpace);
        ReportDownloadError(*request, "NoSpace",
                            "Available space: '" + std::to_string(available) + "'. Required: '" +
                                std::to_string(package.SizeBytes) + "'",
                            package.Url);
        return;
    }
    if (request->CdnIndex >= request->Cdn.size() || !_network->Network()) {
        request->IsStarted = false;
        InvokeCallbacks(*this, request, PackageCallbackReason::Error);
        return;
    }
    request->IsStarted = true;
    request->StartTime = Corvane::Core::CTime::Now();
    const std::string url = PackageUrlOnHost(request->Cdn[request->CdnIndex], package.Url);
    const std::filesystem::path file = DownloadedFile(package);
    (void)PathFilesUtils::CreateDirectory(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);

    std::weak_ptr<const int> alive = _alive;
    auto model = std::make_shared<Net::CNetworkRequestModel>(
        url, Net::CNetworkDownloadHandlerProviders::FileHandlerProvider(file.string()), 0, std::nullopt,
        std::nullopt, static_cast<float>(_network->ModuleSettings()->TimeoutPackage()),
        [this, alive, request, url](const Net::CNetworkRequestSucceedResult&) {
            if (!alive.expired() && IsInProcess(request)) {
                OnPackageReceived(request, url);
            }
        },
        [this, alive, request, url](const Net::CNetworkRequestFailedResult& result) {
            if (alive.expired() || !IsInProcess(request)) {
                return;
            }
            const auto reason = result.Reason == Net::CNetworkRequestFailedReason::NoInternet
                                    ? PackageCallbackReason::NoInternet
                                    : PackageCallbackReason::Error;
            OnPackageRequestResult(request, reason, std::string(Base::NameOf(result.Reason)),
                                   std::to_string(result.ResponseCode), url);
        },
        true, true);
    if (const std::uint64_t id = _network->Network()->Get(std::move(model)); id != 0) {
        request->RequestId = id;
    }
}

void PackagesDownloader::OnPackageReceived(const RequestPtr& request, const std::string& url) {
    const Records::MasterConfigEventPackage& package = request->Config;
    const std::filesystem::path file = DownloadedFile(package);
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(file, error);
    const std::uintmax_t size = exists ? std::filesystem::file_size(file, error) : 0;
    if (!exists || error) {
        BadFile(request, url, "File not exists after download", false);
        return;
    }
    if (size != package.SizeBytes) {
        BadFile(request, url,
                "File has wrong size after download. has: " + std::to_string(size) + ". need " +
                    std::to_string(package.SizeBytes) + ". remove",
                true);
        return;
    }
    if (package.Crc == 0) {
        OnPackageRequestResult(request, PackageCallbackReason::Success, {}, {}, url);
        return;
    }
    // The file is read on a worker; the main thread goes on drawing frames.
    std::weak_ptr<const int> alive = _alive;
    Corvane::Core::Tasks::Forget(
        AfterCrc(file, [this, alive, request, url](std::optional<std::uint32_t> crc) {
            if (alive.expired() || !IsInProcess(request)) {
                return;
            }
            if (!crc) {
                BadFile(request, url, "File not exists after download", false);
            } else if (*crc != request->Config.Crc) {
                BadFile(request, url,
                        "File has wrong crc after download. has: " + std::to_string(*crc) + ". need " +
                            std::to_string(request->Config.Crc) + ". remove",
                        true);
            } else {
                OnPackageRequestResult(request, PackageCallbackReason::Success, {}, {}, url);
            }
        }));
}

void PackagesDownloader::BadFile(const RequestPtr& request, const std::string& url,
                                 const std::string& message, bool remove) {
    if (remove) {
        std::error_code ignored;
        std::filesystem::remove(DownloadedFile(request->Config), ignored);
    }
    OnPackageRequestResult(request, PackageCallbackReason::BadFile, "Bad File", message, url);
}

void PackagesDownloader::OnPackageRequestResult(const RequestPtr& request,
                                                PackageCallbackReason packageReason,
                                                const std::string& reason, const std::string& error,
                                                const std::string& url) {
    if (packageReason != PackageCallbackReason::Success) {
        ReportDownloadError(*request, reason, error, url);
        ++request->CdnIndex;
        if (request->CdnIndex < request->Cdn.size()) {
            StartDownload(request);
            return;
        }
        request->IsStarted = false;
        InvokeCallbacks(*this, request, packageReason);
        return;
    }
    const Corvane::Core::TimeSpan took = Corvane::Core::CTime::Now() - request->StartTime;
    request->AnalyticsMeta.Time = static_cast<std::uint32_t>(std::max(0.0, std::floor(took.TotalSeconds())));
    request->AnalyticsMeta.Url = url;
    std::erase(_inProcess, request);
    const PackageCallback& handOver = request->UseColdUpdate ? _addToUpdate : _addToRegistry;
    const bool kept = handOver && handOver(request->Config, request->AnalyticsMeta);
    InvokeCallbacks(*this, request, kept ? PackageCallbackReason::Success : PackageCallbackReason::Error);
}

void PackagesDownloader::OnCdnReceived() {
    _isCdnReceived = true;
    StartDownload();
}

void PackagesDownloader::OnCdnFailed() {
    CdnFail(*this, _inProcess);
}

} // namespace Corvane::Tallyrun::Events::Core
