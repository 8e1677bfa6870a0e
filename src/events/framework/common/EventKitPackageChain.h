#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/packages/PackagesDownloader.h"
#include "events/framework/records/MasterConfig.h"
#include "storage/serialization/List.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// What the package chains of the modules that keep their own packages
// record share: which package of a type a list holds, the request of a
// current package unless it is on disk, and the pending updates brought in
// line with the configuration. The module keeps the order of its chain,
// its record and what it reads from the packages. Answers that arrive after
// the chain is gone are dropped. The door must outlive it. Main thread.
class EventKitPackageChain {
public:
    using Package = Records::MasterConfigEventPackage;
    using PackageType = Records::EventPackageType;
    using Reason = PackageCallbackReason;

    EventKitPackageChain(const EventKitPackageChain&) = delete;
    EventKitPackageChain& operator=(const EventKitPackageChain&) = delete;

    // Every field alike.
    static bool Same(const Package& a, const Package& b);
    static bool Same(const std::optional<Package>& a, const std::optional<Package>& b);
    // "event_id:" and the id, as the reports of a package's objects begin.
    static std::string EventIdText(std::uint32_t eventId) { return "event_id:" + std::to_string(eventId); }
    static std::optional<Package> FirstOf(std::span<const Package> packages, PackageType type);
    // Every listed package and its update leave the disk; with `abortFirst`
    // a running download of each is stopped first.
    static void RemoveAll(ICommonEventPackages& packages, std::span<const Package> current,
                          std::span<const Package> updates, bool abortFirst);

protected:
    explicit EventKitPackageChain(ICommonEventPackages& packages) : _chainPackages(packages) {}
    ~EventKitPackageChain() = default;

    // `done` gets Error without a package (the framework's answer for one
    // it does not have), Success when it is on disk in its version (in any
    // version with `anyVersionOnDisk`), else the download's answer. With
    // `coldWhenOlder` an older version on disk makes the request a cold one.
    void DownloadCurrent(const std::optional<Package>& current, bool coldWhenOlder,
                         const Analytics::AnalyticsEventMeta& meta, std::function<void(Reason)> done,
                         bool anyVersionOnDisk = false);
    // Brings the pending updates of the Banner, Resources, Localization and
    // Levels packages in line with the configured ones: a configured package
    // that is not the current one is pending and requested, a pending one
    // the configuration no longer names is dropped. True when `updates`
    // changed.
    bool BringUpdatesInLine(std::span<const Package> configured, std::span<const Package> current,
                            Serialization::List<Package>& updates, const Analytics::AnalyticsEventMeta& meta);

private:
    // `done`, called only while this chain lives.
    EventPackageDownloadCallbackDelegate WhileAlive(std::function<void(Reason)> done) const;
    bool BringUpdateInLine(PackageType type, std::span<const Package> configured,
                           std::span<const Package> current, Serialization::List<Package>& updates,
                           const Analytics::AnalyticsEventMeta& meta);

    ICommonEventPackages& _chainPackages;
    std::shared_ptr<int> _chainAlive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::Events::Core
