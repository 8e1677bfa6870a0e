#include "events/framework/packages/PackagesCachingController.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

namespace {

namespace Report = Analytics::EventsCoreAnalytics;
using Analytics::ExceptionReason;
using Records::CachedPackageMeta;

constexpr const char* RegistrySubject = "packages_registry";

CachedPackageMeta EntryOf(const Records::MasterConfigEventPackage& package) {
    return {package.PackageType, package.PackageId, package.UpdatedAtUnix};
}

bool SamePackage(const CachedPackageMeta& entry, const Records::MasterConfigEventPackage& package) {
    return entry.PackageType == package.PackageType && entry.PackageId == package.PackageId;
}

bool SaveFileExists(const CachedPackageMeta& entry) {
    return PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::GetPackagePathSave(entry));
}

} // namespace

void PackagesCachingController::InitializeAndApplyUpdates(SubControllerNetwork& network,
                                                          Platform::IVaneUtils& utils) {
    ReadData();
    ApplyUpdates();
    _utils = &utils;
    _downloader.Initialize(
        network, utils,
        [this](const auto& package, const auto& meta) { return AddToRegistry(package, meta); },
        [this](const auto& package, const auto& meta) { return AddToUpdate(package, meta); });
}

void PackagesCachingController::ReadData() {
    _data = {};
    std::optional<Records::PackagesCachingControllerData> record;
    const auto read = PathFilesUtils::TryReadMirroredDownloadable(
        PackagesUtils::PackagesRegistryFile, [&record](std::span<const std::uint8_t> bytes) {
            auto decoded =
                Records::EventsCoreSerializer().TryDeserialize<Records::PackagesCachingControllerData>(bytes);
            if (!decoded) {
                return false;
            }
            record = std::move(*decoded);
            return true;
        });
    if (!read) {
        Report::GameHandledExceptionInternal(PackagesUtils::PackagesRegistryFile,
                                             ExceptionReason::read_exception, RegistrySubject,
                                             read.Error().message);
        return;
    }
    if (read->FileDamage != DataManagement::CheckedSaveFile::Damage::None) {
        Report::DamagedCachedFile(PackagesUtils::PackagesRegistryFile, RegistrySubject, read->FileDamage,
                                  read->Message, read->FromGoodCopy);
    }
    if (read->Content && record) {
        _data = std::move(*record);
    }
}

void PackagesCachingController::ApplyUpdates() {
    if (_data.ToUpdate.empty()) {
        return;
    }
    for (const CachedPackageMeta& waiting : _data.ToUpdate) {
        if (PackagesUtils::Update(waiting)) {
            PutInRegistry(waiting);
        }
    }
    _data.ToUpdate.clear();
    SaveData();
}

void PackagesCachingController::SaveData() {
    const auto bytes = Records::EventsCoreSerializer().TrySerialize(_data);
    if (!bytes) {
        Report::GameHandledExceptionInternal(PackagesUtils::PackagesRegistryFile,
                                             ExceptionReason::write_exception, RegistrySubject,
                                             bytes.Error().message);
        return;
    }
    if (const auto saved =
            PathFilesUtils::TrySaveMirroredDownloadable(PackagesUtils::PackagesRegistryFile, *bytes);
        !saved) {
        Report::GameHandledExceptionInternal(PackagesUtils::PackagesRegistryFile,
                                             ExceptionReason::write_exception, RegistrySubject,
                                             saved.Error().message);
    }
}

void PackagesCachingController::PutInRegistry(const CachedPackageMeta& entry) {
    auto& registry = _data.Registry;
    const auto same = [&entry](const CachedPackageMeta& e) {
        return e.PackageType == entry.PackageType && e.PackageId == entry.PackageId;
    };
    const auto first = std::find_if(registry.begin(), registry.end(), same);
    if (first == registry.end()) {
        registry.push_back(entry);
        return;
    }
    *first = entry;
    registry.erase(std::remove_if(std::next(first), registry.end(), same), registry.end());
}

std::optional<CachedPackageMeta>
PackagesCachingController::IsPackageDownloaded(const Records::MasterConfigEventPackage& package,
                                               bool withVersionCheck) {
    auto& registry = _data.Registry;
    const auto found = std::find_if(registry.begin(), registry.end(), [&](const CachedPackageMeta& e) {
        return SamePackage(e, package) && (!withVersionCheck || e.PackageVersion == package.UpdatedAtUnix);
    });
    if (found == registry.end()) {
        return std::nullopt;
    }
    if (SaveFileExists(*found)) {
        return *found;
    }
    registry.erase(found);
    SaveData();
    return std::nullopt;
}

std::optional<PackagesCachingController::UpdatableMeta>
PackagesCachingController::IsPackageDownloadedUpdatable(
    const Records::MasterConfigEventPackage& package) const {
    const CachedPackageMeta wanted = EntryOf(package);
    if (std::ranges::find(_data.Registry, wanted) != _data.Registry.end()) {
        return SaveFileExists(wanted) ? std::optional(UpdatableMeta{wanted, false}) : std::nullopt;
    }
    if (std::ranges::find(_data.ToUpdate, wanted) != _data.ToUpdate.end()) {
        return PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::GetPackagePathUpdate(wanted))
                   ? std::optional(UpdatableMeta{wanted, true})
                   : std::nullopt;
    }
    return std::nullopt;
}

void PackagesCachingController::Download(const Records::MasterConfigEventPackage& package,
                                         EventPackageDownloadCallbackDelegate onDone,
                                         const Analytics::AnalyticsEventMeta& meta, bool useColdUpdate,
                                         bool isOnNewSession,
                                         EventPackageDownloadCallbackDelegate onAttemptFailed) {
    if (IsPackageDownloaded(package, true)) {
        if (onDone) {
            onDone(PackageCallbackReason::Success);
        }
        return;
    }
    _downloader.Download(package, meta, std::move(onDone), useColdUpdate, isOnNewSession,
                         std::move(onAttemptFailed));
}

bool PackagesCachingController::AddToRegistry(const Records::MasterConfigEventPackage& package,
                                              const Analytics::AnalyticsEventMeta& meta) {
    const CachedPackageMeta entry = EntryOf(package);
    const auto moved = PackagesUtils::Update(entry);
    if (!moved) {
        Report::GameHandledExceptionInternal(
            PackagesUtils::GetPackagePathUpdate(entry), ExceptionReason::write_exception,
            "package_" + std::to_string(meta.EventId) + "_" + std::to_string(package.PackageType) + "_" +
                std::to_string(package.PackageId),
            moved.Error().message);
        return false;
    }
    PutInRegistry(entry);
    SaveData();
    SendSuccessAnalytics(meta, package, false);
    return true;
}

bool PackagesCachingController::AddToUpdate(const Records::MasterConfigEventPackage& package,
                                            const Analytics::AnalyticsEventMeta& meta) {
    const CachedPackageMeta entry = EntryOf(package);
    if (IsPackageDownloaded(package, false)) {
        // The saved version may be in use; the new one waits for the next start.
        if (std::ranges::find(_data.ToUpdate, entry) == _data.ToUpdate.end()) {
            _data.ToUpdate.push_back(entry);
        }
        SendSuccessAnalytics(meta, package, true);
        SaveData();
        return true;
    }
    if (PackagesUtils::Update(entry)) {
        PutInRegistry(entry);
        SendSuccessAnalytics(meta, package, false);
    } else {
        _data.ToUpdate.push_back(entry);
        SendSuccessAnalytics(meta, package, true);
    }
    SaveData();
    return true;
}

void PackagesCachingController::SendSuccessAnalytics(const Analytics::AnalyticsEventMeta& meta,
                                                     const Records::MasterConfigEventPackage& package,
                                                     bool isUpdate) {
    const std::int64_t bytes = _utils ? _utils->GetAvailableDiskMemoryBytes() : 0;
    const float mebibytes = static_cast<float>(static_cast<double>(bytes) / 1024.0 / 1024.0);
    Report::DownloadSuccess(meta, mebibytes, static_cast<Records::EventPackageType>(package.PackageType),
                            isUpdate);
}

void PackagesCachingController::Remove(const Records::MasterConfigEventPackage& package) {
    if (const auto saved = IsPackageDownloaded(package, true)) {
        (void)PathFilesUtils::TryRemoveFileDownloadable(PackagesUtils::GetPackagePathSave(*saved));
    }
}

void PackagesCachingController::RemoveUpdate(const Records::MasterConfigEventPackage& package) {
    const auto found = IsPackageDownloadedUpdatable(package);
    if (!found) {
        return;
    }
    (void)PathFilesUtils::TryRemoveFileDownloadable(found->IsUpdate
                                                        ? PackagesUtils::GetPackagePathUpdate(found->Meta)
                                                        : PackagesUtils::GetPackagePathSave(found->Meta));
}

} // namespace Corvane::Tallyrun::Events::Core
