/*
 * Compares configured, current and pending event packages to decide what to download, keep or
 * remove. BringUpdatesInLine makes one pass per package type, and each pass edits the caller's
 * pending list along with the downloads and update files behind it. DownloadCurrent calls `done`
 * before it returns when no download is needed, otherwise it hands it on through WhileAlive. The
 * comparisons look at the first package of a type in each list, so a second one of the same type
 * has no say.
 */
#include "events/framework/common/EventKitPackageChain.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

bool EventKitPackageChain::Same(const Package& a, const Package& b) {
    return a.PackageType == b.PackageType && a.PackageId == b.PackageId &&
           a.UpdatedAtUnix == b.UpdatedAtUnix && a.SizeBytes == b.SizeBytes && a.Url == b.Url &&
           a.Crc == b.Crc;
}

bool EventKitPackageChain::Same(const std::optional<Package>& a, const std::optional<Package>& b) {
    // Two empty values count as alike. Once presence is equal, testing `a` alone is enough to make
    // both dereferences valid.
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

std::optional<EventKitPackageChain::Package> EventKitPackageChain::FirstOf(std::span<const Package> packages,
                                                                           PackageType type) {
    const auto found = std::ranges::find(packages, static_cast<std::uint32_t>(type), &Package::PackageType);
    return found == packages.end() ? std::nullopt : std::optional<Package>(*found);
}

void EventKitPackageChain::RemoveAll(ICommonEventPackages& packages, std::span<const Package> current,
                                     std::span<const Package> updates, bool abortFirst) {
    for (const auto list : {current, updates}) {
        for (const Package& package : list) {
            if (abortFirst) {
                packages.AbortDownloadPackage(package);
            }
            packages.RemovePackage(package);
            packages.RemovePackageUpdate(package);
        }
    }
}

EventPackageDownloadCallbackDelegate
EventKitPackageChain::WhileAlive(std::function<void(Reason)> done) const {
    // The lambda holds a weak pointer to `_chainAlive` and no pointer to the chain itself, so it
    // can outlive the chain and still find out that it is gone.
    return [done = std::move(done), alive = std::weak_ptr<int>(_chainAlive)](Reason reason) {
        if (!alive.expired()) {
            done(reason);
        }
    };
}

void EventKitPackageChain::DownloadCurrent(const std::optional<Package>& current, bool coldWhenOlder,
                                           const Analytics::AnalyticsEventMeta& meta,
                                           std::function<void(Reason)> done, bool anyVersionOnDisk) {
    if (!current) {
        done(Reason::Error);
        return;
    }
    if (_chainPackages.IsPackageDownloaded(*current, !anyVersionOnDisk)) {
        done(Reason::Success);
        return;
    }
    // The abort has to come before the request; after it, it would be aimed at the download just
    // asked for.
    _chainPackages.AbortDownloadPackage(*current);
    // The look above failed, by default for the exact version. A hit that ignores the version then
    // means another copy is on disk.
    const bool cold = coldWhenOlder && _chainPackages.IsPackageDownloaded(*current, false);
    _chainPackages.RequestDownloadPackage(*current, WhileAlive(std::move(done)), meta, cold, false, {});
}

bool EventKitPackageChain::BringUpdatesInLine(std::span<const Package> configured,
                                              std::span<const Package> current,
                                              Serialization::List<Package>& updates,
                                              const Analytics::AnalyticsEventMeta& meta) {
    bool changed = false;
    for (const PackageType type :
         {PackageType::Banner, PackageType::Resources, PackageType::Localization, PackageType::Levels}) {
        // The call stands left of `||` so that it runs for every type; with the operands swapped,
        // the first change would skip the types after it.
        changed = BringUpdateInLine(type, configured, current, updates, meta) || changed;
    }
    return changed;
}

bool EventKitPackageChain::BringUpdateInLine(PackageType type, std::span<const Package> configured,
                                             std::span<const Package> current,
                                             Serialization::List<Package>& updates,
                                             const Analytics::AnalyticsEventMeta& meta) {
    const auto config = FirstOf(configured, type);
    // FirstOf returns a copy, so `update` can still be read after dropUpdate has erased the entry
    // from the list.
    const auto update = FirstOf(updates, type);
    const auto dropUpdate = [&] {
        _chainPackages.AbortDownloadPackage(*update);
        _chainPackages.RemovePackageUpdate(*update);
        // dropUpdate may run only when `update` has a value. That value was copied from this list,
        // so the search finds an entry and erase gets a valid position.
        updates.erase(std::ranges::find_if(updates, [&](const Package& p) { return Same(p, *update); }));
    };
    // This also holds when the type is in neither list, so a pending update left for such a type
    // is dropped.
    if (Same(config, FirstOf(current, type))) {
        if (!update) {
            return false;
        }
        dropUpdate();
        return true;
    }
    // With version 1 current, 2 pending and 3 configured, 2 is dropped, 3 is added below and the
    // result is true. With 3 already pending the list stays as it is, and its download is
    // requested again only if the update is not on disk.
    if (update) {
        if (config && Same(*update, *config)) {
            if (!_chainPackages.IsPackageUpdateDownloaded(*update)) {
                _chainPackages.RequestDownloadPackage(*update, {}, meta, true, false, {});
            }
            return false;
        }
        dropUpdate();
    }
    if (!config) {
        // No empty entry enters the pending list for a type the configuration dropped.
        return update.has_value();
    }
    updates.push_back(*config);
    if (!_chainPackages.IsPackageUpdateDownloaded(*config)) {
        _chainPackages.RequestDownloadPackage(*config, {}, meta, true, false, {});
    }
    return true;
}

} // namespace Corvane::Tallyrun::Events::Core
