/*
 * Builds the relative names of package files from their numbers, resolves them under the
 * downloadable root, and moves a finished download from its update name to its save name.
 */
#include "events/framework/paths/PackagesUtils.h"

#include "base/Format.h"
#include "core/data/ContainedPath.h"

namespace Corvane::Tallyrun::Events::Core {

// The version is not part of the name, so one type and id has one saved file whatever its version:
// type 3, id 12 gives "packages-save/3_12".
std::string PackagesUtils::GetPackagePathSave(std::uint32_t packageType, std::uint32_t packageId) {
    return Base::Format("{0}/{1}_{2}", PackagesDirectorySave, packageType, packageId);
}

std::string PackagesUtils::GetPackagePathSave(const Records::CachedPackageMeta& meta) {
    return GetPackagePathSave(meta.PackageType, meta.PackageId);
}

std::filesystem::path PackagesUtils::GetPackagePathSaveFull(std::uint32_t packageType,
                                                            std::uint32_t packageId) {
    return GetPackagePathSaveFull(GetPackagePathSave(packageType, packageId));
}

std::filesystem::path PackagesUtils::GetPackagePathSaveFull(const std::string& relativePath) {
    return DataManagement::ContainedPath(PathFilesUtils::GetRootDirectoryDownloadable(), relativePath)
        .value_or(std::filesystem::path());
}

// Here the version is in the name, so downloads of two versions of one package do not overwrite
// each other: version 5 of the package 3_12 waits as "packages-update/3_12_5".
std::string PackagesUtils::GetPackagePathUpdate(std::uint32_t packageType, std::uint32_t packageId,
                                                std::uint32_t packageVersion) {
    return Base::Format("{0}/{1}_{2}_{3}", PackagesDirectoryUpdate, packageType, packageId, packageVersion);
}

std::string PackagesUtils::GetPackagePathUpdate(const Records::CachedPackageMeta& meta) {
    return GetPackagePathUpdate(meta.PackageType, meta.PackageId, meta.PackageVersion);
}

std::filesystem::path PackagesUtils::GetPackagePathUpdateFull(std::uint32_t packageType,
                                                              std::uint32_t packageId,
                                                              std::uint32_t packageVersion) {
    return PathFilesUtils::GetRootDirectoryDownloadable() /
           GetPackagePathUpdate(packageType, packageId, packageVersion); // numbers only: stays inside
}

// Moves for example "packages-update/3_12_5" to "packages-save/3_12", replacing the version saved
// there. The version is dropped on the way, so the file name no longer tells which one is in
// place.
PathFilesUtils::PathResult<void> PackagesUtils::Update(const Records::CachedPackageMeta& meta) {
    const std::string from = GetPackagePathUpdate(meta);
    if (!PathFilesUtils::IsFileExistsDownloadable(from)) {
        return Base::Fail(PathFilesUtils::PathFailureReason::NotFound, "file for move not exists");
    }
    return PathFilesUtils::TryMoveDownloadable(from, GetPackagePathSave(meta));
}

} // namespace Corvane::Tallyrun::Events::Core
