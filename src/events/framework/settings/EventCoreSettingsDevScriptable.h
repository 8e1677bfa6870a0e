#pragma once

#include "engine/Object.h"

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

// An asset bundle's objects standing in for a download, for development;
// no reader takes this form.
struct InternalBundlePackageDev {
    std::uint32_t PackageType = 0;
    std::uint32_t PackageId = 0;
    std::vector<Engine::Handle<Engine::Object>> Elements;
};

// Developer switches; nothing in the game reads them. The editor's flags
// stand beside the run-time ones; this program has no editor, so the
// run-time flags are the ones answered.
struct EventCoreSettingsDevScriptable {
    bool _useInternalMasterConfigEditor = false;
    bool _useInternalMasterConfigRuntime = false;
    std::optional<std::vector<std::uint8_t>> _masterConfig;
    bool _useInternalPackagesEditor = false;
    bool _useInternalPackagesRuntime = false;
    std::vector<InternalBundlePackageDev> _internalBundlePackages;
    std::vector<InternalCvrPackageDev> _internalCvrPackages;

    bool UseInternalMasterConfig() const { return _useInternalMasterConfigRuntime; }
    bool UseInternalPackages() const { return _useInternalPackagesRuntime; }
    // The master configuration's bytes; none without one.
    const std::optional<std::vector<std::uint8_t>>& MasterConfig() const { return _masterConfig; }
    const std::vector<InternalBundlePackageDev>& InternalBundlePackages() const {
        return _internalBundlePackages;
    }
    const std::vector<InternalCvrPackageDev>& InternalCvrPackages() const { return _internalCvrPackages; }

    // The first entry of that type and id; null when none.
    const InternalCvrPackageDev* GetCvrPackage(std::uint32_t packageType, std::uint32_t packageId) const {
        return First(_internalCvrPackages, packageType, packageId);
    }
    const InternalBundlePackageDev* GetBundlePackage(std::uint32_t packageType,
                                                     std::uint32_t packageId) const {
        return First(_internalBundlePackages, packageType, packageId);
    }

private:
    template <class Package>
    static const Package* First(const std::vector<Package>& packages, std::uint32_t packageType,
                                std::uint32_t packageId) {
        for (const Package& package : packages) {
            if (package.PackageType == packageType && package.PackageId == packageId) {
                return &package;
            }
        }
        return nullptr;
    }
};

} // namespace Corvane::Tallyrun::Events::Core::Settings
