#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/packages/CvrReader.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "storage/packages/HashValue.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Testing {

using Package = Core::Records::MasterConfigEventPackage;

// "type:id:updatedAt", the text every call is noted with.
inline std::string Key(const Package& p) {
    return std::to_string(p.PackageType) + ":" + std::to_string(p.PackageId) + ":" +
           std::to_string(p.UpdatedAtUnix);
}

// Puts a package's bytes where the framework keeps a downloaded package,
// "packages-save/{type}_{id}" under the downloadable root, so that its
// readers read it. False when it could not be written.
[[nodiscard]] inline bool SavePackage(const Package& package, std::span<const std::uint8_t> bytes) {
    return static_cast<bool>(Core::PathFilesUtils::TrySaveFileDownloadable(
        Core::PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId), bytes));
}

// The framework's packages door as a set of files on a pretend disk: every
// call is noted, downloads wait until the test answers them, and the named
// resources of a package ("type:id") are what the test put there. With
// `Saved`, resources are read from the saved packages (SavePackage) by the
// framework's own reader, and a removed package's saved file goes.
class FakePackagesDoor final : public Core::ICommonEventPackages {
public:
    bool Saved = false;
    std::set<std::string> Downloaded;
    std::set<std::string> UpdatesDownloaded;
    std::vector<std::string> Calls;
    std::map<std::string, Core::EventPackageDownloadCallbackDelegate> Pending;
    std::map<std::string, std::map<std::string, std::vector<std::uint8_t>, std::less<>>> Resources;
    mutable std::vector<std::string> LookedUp; // resource names, in order

    void RequestDownloadPackage(const Package& package, Core::EventPackageDownloadCallbackDelegate onDone,
                                const Core::Analytics::AnalyticsEventMeta&, bool cold, bool newSession,
                                Core::EventPackageDownloadCallbackDelegate) override {
        Calls.push_back("request " + Key(package) + (cold ? " cold" : "") +
                        (newSession ? " next session" : ""));
        if (onDone) {
            Pending[Key(package)] = std::move(onDone);
        }
    }
    void RequestForceLastAttempt(const Package& package,
                                 const Core::Analytics::AnalyticsEventMeta&) override {
        Calls.push_back("last attempt " + Key(package));
    }
    void AbortDownloadPackage(const Package& package) override { Calls.push_back("abort " + Key(package)); }
    bool IsPackageDownloaded(const Package& package, bool withVersionCheck) override {
        if (withVersionCheck) {
            return Downloaded.contains(Key(package));
        }
        const std::string prefix = TypeId(package) + ":";
        const auto it = Downloaded.lower_bound(prefix);
        return it != Downloaded.end() && it->starts_with(prefix);
    }
    bool IsPackageUpdateDownloaded(const Package& package) override {
        return UpdatesDownloaded.contains(Key(package));
    }
    void RemovePackage(const Package& package) override {
        Calls.push_back("remove " + Key(package));
        Downloaded.erase(Key(package));
        if (Saved) {
            (void)Core::PathFilesUtils::TryRemoveFileDownloadable(
                Core::PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId));
        }
    }
    void RemovePackageUpdate(const Package& package) override {
        Calls.push_back("remove update " + Key(package));
    }
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t type, std::uint32_t id,
                                                                 std::string_view name) const override {
        LookedUp.emplace_back(name);
        if (Saved) {
            return Core::CvrReader::GetBytesReal(type, id, CVR::HashValue::Hash(name));
        }
        const auto it = Resources.find(std::to_string(type) + ":" + std::to_string(id));
        if (it == Resources.end()) {
            return std::nullopt;
        }
        const auto found = it->second.find(name);
        if (found == it->second.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    void Answer(const Package& package, Core::PackageCallbackReason reason) {
        auto done = std::move(Pending.at(Key(package)));
        Pending.erase(Key(package));
        if (reason == Core::PackageCallbackReason::Success) {
            Downloaded.insert(Key(package));
        }
        done(reason);
    }
    static std::string TypeId(const Package& p) {
        return std::to_string(p.PackageType) + ":" + std::to_string(p.PackageId);
    }
};

} // namespace Corvane::Tallyrun::Events::Testing
