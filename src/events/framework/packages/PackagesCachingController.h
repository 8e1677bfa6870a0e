#pragma once

#include "events/framework/packages/PackagesDownloader.h"
#include "events/framework/records/PackagesCachingControllerData.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Events::Core {

// Which package versions are saved on the device ("packages-save/<type>_<id>",
// one file per type and id) and which newer ones wait in "packages-update"
// for the next start (cold updates). The record lives in "packages" and is
// written whole at every change. The registry keeps one entry per type and
// id: a hand-over or an applied update replaces the entry of an older
// version, so the old version's presence check answers false. Main thread.
class PackagesCachingController {
public:
    struct UpdatableMeta {
        Records::CachedPackageMeta Meta;
        bool IsUpdate = false;
    };

    PackagesCachingController() = default;
    PackagesCachingController(const PackagesCachingController&) = delete;
    PackagesCachingController& operator=(const PackagesCachingController&) = delete;

    // Reads the record, applies the waiting updates (saving only when there
    // were any), then starts the downloader, which asks for the host list.
    // A damaged record (off its checksum list or not decoding) is reported,
    // kept aside as "packages.corrupt" and its good copy answers; with none
    // left the registry starts empty.
    void InitializeAndApplyUpdates(SubControllerNetwork& network, Platform::IVaneUtils& utils);

    // The entry of a saved version (any version without the check). An
    // entry whose file is gone is dropped and saved, and answers none.
    std::optional<Records::CachedPackageMeta>
    IsPackageDownloaded(const Records::MasterConfigEventPackage& package, bool withVersionCheck);
    // The entry of that exact version in the registry or the waiting list,
    // when its file is there.
    std::optional<UpdatableMeta>
    IsPackageDownloadedUpdatable(const Records::MasterConfigEventPackage& package) const;

    // A saved version calls back Success inside the call and queues nothing.
    void Download(const Records::MasterConfigEventPackage& package,
                  EventPackageDownloadCallbackDelegate onDone, const Analytics::AnalyticsEventMeta& meta,
                  bool useColdUpdate, bool isOnNewSession,
                  EventPackageDownloadCallbackDelegate onAttemptFailed);
    void ForceRunLastAttempt(const Records::MasterConfigEventPackage& package,
                             const Analytics::AnalyticsEventMeta& meta) {
        _downloader.ForceRunLastAttempt(package, meta);
    }
    void AbortDownload(const Records::MasterConfigEventPackage& package) {
        _downloader.AbortDownload(package);
    }
    // Delete the file; the entry goes at the next presence question.
    void Remove(const Records::MasterConfigEventPackage& package);
    void RemoveUpdate(const Records::MasterConfigEventPackage& package);
    void OnSessionChanged() { _downloader.OnSessionChanged(); }

    PackagesDownloader& Downloader() { return _downloader; }
    const Records::PackagesCachingControllerData& Data() const { return _data; }

private:
    void ReadData();
    void ApplyUpdates();
    void SaveData();
    // Replaces the entry of the same type and id, or appends.
    void PutInRegistry(const Records::CachedPackageMeta& entry);
    bool AddToRegistry(const Records::MasterConfigEventPackage& package,
                       const Analytics::AnalyticsEventMeta& meta);
    bool AddToUpdate(const Records::MasterConfigEventPackage& package,
                     const Analytics::AnalyticsEventMeta& meta);
    void SendSuccessAnalytics(const Analytics::AnalyticsEventMeta& meta,
                              const Records::MasterConfigEventPackage& package, bool isUpdate);

    PackagesDownloader _downloader;
    Platform::IVaneUtils* _utils = nullptr;
    Records::PackagesCachingControllerData _data;
};

} // namespace Corvane::Tallyrun::Events::Core
