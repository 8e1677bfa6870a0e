#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/packages/PackagesDownloader.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerPackages;

// The part of the framework's packages sub-controller that the common event
// package machinery uses, so that it can run against a fake. Packages are
// never null here. Main thread.
class ICommonEventPackages {
public:
    virtual ~ICommonEventPackages() = default;
    virtual void RequestDownloadPackage(const Records::MasterConfigEventPackage& package,
                                        EventPackageDownloadCallbackDelegate onDone,
                                        const Analytics::AnalyticsEventMeta& eventMeta, bool useColdUpdate,
                                        bool isOnNewSession,
                                        EventPackageDownloadCallbackDelegate onAttemptFailed) = 0;
    virtual void RequestForceLastAttempt(const Records::MasterConfigEventPackage& package,
                                         const Analytics::AnalyticsEventMeta& eventMeta) = 0;
    virtual void AbortDownloadPackage(const Records::MasterConfigEventPackage& package) = 0;
    virtual bool IsPackageDownloaded(const Records::MasterConfigEventPackage& package,
                                     bool withVersionCheck) = 0;
    virtual bool IsPackageUpdateDownloaded(const Records::MasterConfigEventPackage& package) = 0;
    virtual void RemovePackage(const Records::MasterConfigEventPackage& package) = 0;
    // A saved package that failed its checks: removed so that it is asked
    // for again, and the player told once (a door without the framework
    // behind it only removes).
    virtual void RemoveDamagedPackage(const Records::MasterConfigEventPackage& package) {
        RemovePackage(package);
    }
    virtual void RemovePackageUpdate(const Records::MasterConfigEventPackage& package) = 0;
    virtual std::optional<std::vector<std::uint8_t>>
    GetCvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId, std::string_view name) const = 0;
};

// The real door: forwards to the framework's sub-controller, which must
// outlive it.
class SubControllerPackagesDoor final : public ICommonEventPackages {
public:
    explicit SubControllerPackagesDoor(SubControllerPackages& packages) : _packages(&packages) {}
    void RequestDownloadPackage(const Records::MasterConfigEventPackage& package,
                                EventPackageDownloadCallbackDelegate onDone,
                                const Analytics::AnalyticsEventMeta& eventMeta, bool useColdUpdate,
                                bool isOnNewSession,
                                EventPackageDownloadCallbackDelegate onAttemptFailed) override;
    void RequestForceLastAttempt(const Records::MasterConfigEventPackage& package,
                                 const Analytics::AnalyticsEventMeta& eventMeta) override;
    void AbortDownloadPackage(const Records::MasterConfigEventPackage& package) override;
    bool IsPackageDownloaded(const Records::MasterConfigEventPackage& package,
                             bool withVersionCheck) override;
    bool IsPackageUpdateDownloaded(const Records::MasterConfigEventPackage& package) override;
    void RemovePackage(const Records::MasterConfigEventPackage& package) override;
    void RemoveDamagedPackage(const Records::MasterConfigEventPackage& package) override;
    void RemovePackageUpdate(const Records::MasterConfigEventPackage& package) override;
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t packageType,
                                                                 std::uint32_t packageId,
                                                                 std::string_view name) const override;

private:
    SubControllerPackages* _packages;
};

} // namespace Corvane::Tallyrun::Events::Core
