#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Settings {

// A packaged .cvr file standing in for a download, for development.
struct InternalCvrPackageDev {
    std::uint32_t PackageType = 0;
    std::uint32_t PackageId = 0;
    std::string Asset; // the package file's path under the assets
};

// Developer switches; nothing in the game reads them.
struct EventCoreSettingsDevScriptable {
    bool _useInternalMasterConfigRuntime = false;
    std::optional<std::vector<std::uint8_t>> _masterConfig;
    bool _useInternalPackagesRuntime = false;
    std::vector<InternalCvrPackageDev> _internalCvrPackages;

    bool UseInternalMasterConfig() const { return _useInternalMasterConfigRuntime; }
    bool UseInternalPackages() const { return _useInternalPackagesRuntime; }
    // The first entry of that type and id; null when none.
    const InternalCvrPackageDev* GetCvrPackage(std::uint32_t packageType, std::uint32_t packageId) const {
        for (const InternalCvrPackageDev& package : _internalCvrPackages) {
            if (package.PackageType == packageType && package.PackageId == packageId) {
                return &package;
            }
        }
        return nullptr;
    }
};

} // namespace Corvane::Tallyrun::Events::Core::Settings
