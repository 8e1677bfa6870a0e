#pragma once

#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/PackagesCachingControllerData.h"

#include <cstdint>
#include <filesystem>
#include <string>

// The names of package files under the downloadable root: "packages-save"
// holds the file in use, "packages-update" a download waiting to be moved
// into place.
namespace Corvane::Tallyrun::Events::Core::PackagesUtils {

inline constexpr const char* MasterConfigFile = "master_config";
inline constexpr const char* PackagesRegistryFile = "packages";
inline constexpr const char* PackagesDirectorySave = "packages-save";
inline constexpr const char* PackagesDirectoryUpdate = "packages-update";
inline constexpr const char* VariantsTable = "variants_table";

// "packages-save/<type>_<id>".
std::string GetPackagePathSave(std::uint32_t packageType, std::uint32_t packageId);
std::string GetPackagePathSave(const Records::CachedPackageMeta& meta);
std::filesystem::path GetPackagePathSaveFull(std::uint32_t packageType, std::uint32_t packageId);
// Empty for a relative path that would leave the downloadable root.
std::filesystem::path GetPackagePathSaveFull(const std::string& relativePath);
// "packages-update/<type>_<id>_<version>".
std::string GetPackagePathUpdate(std::uint32_t packageType, std::uint32_t packageId,
                                 std::uint32_t packageVersion);
std::string GetPackagePathUpdate(const Records::CachedPackageMeta& meta);
std::filesystem::path GetPackagePathUpdateFull(std::uint32_t packageType, std::uint32_t packageId,
                                               std::uint32_t packageVersion);

// Moves one downloaded package into place; "file for move not exists" when
// its update file is missing.
PathFilesUtils::PathResult<void> Update(const Records::CachedPackageMeta& meta);

} // namespace Corvane::Tallyrun::Events::Core::PackagesUtils
