#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "fakes/events/FakePackagesDoor.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Testing {

// Packages already on disk: every download request succeeds at once,
// except one for the next session (a package sent back after a failed
// check), which is noted ("next session 3:13") and left waiting.
// Removals are noted ("remove 4:14", "remove update 4:15"); resources are
// what the test put under "type:id".
class InstantPackages final : public Core::ICommonEventPackages {
public:
    std::vector<std::string> Calls;
    std::map<std::string, std::map<std::string, std::vector<std::uint8_t>, std::less<>>> Resources;

    void RequestDownloadPackage(const Package& package, Core::EventPackageDownloadCallbackDelegate onDone,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool isOnNewSession,
                                Core::EventPackageDownloadCallbackDelegate) override {
        if (isOnNewSession) {
            Calls.push_back("next session " + FakePackagesDoor::TypeId(package));
        } else if (Hold) {
            Held.push_back(std::move(onDone));
        } else if (onDone) {
            onDone(Core::PackageCallbackReason::Success);
        }
    }
    // While set, downloads wait in Held until the test ends them.
    bool Hold = false;
    std::vector<Core::EventPackageDownloadCallbackDelegate> Held;
    void EndHeld(Core::PackageCallbackReason reason) {
        auto held = std::move(Held);
        for (auto& done : held) {
            if (done) {
                done(reason);
            }
        }
    }
    void RequestForceLastAttempt(const Package&, const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Package&) override {}
    bool IsPackageDownloaded(const Package&, bool) override { return !Hold; }
    bool IsPackageUpdateDownloaded(const Package&) override { return false; }
    void RemovePackage(const Package& package) override {
        Calls.push_back("remove " + FakePackagesDoor::TypeId(package));
    }
    void RemovePackageUpdate(const Package& package) override {
        Calls.push_back("remove update " + FakePackagesDoor::TypeId(package));
    }
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t type, std::uint32_t id,
                                                                 std::string_view name) const override {
        const auto package = Resources.find(std::to_string(type) + ":" + std::to_string(id));
        if (package == Resources.end()) {
            return std::nullopt;
        }
        const auto found = package->second.find(name);
        return found == package->second.end() ? std::nullopt : std::optional(found->second);
    }
};

} // namespace Corvane::Tallyrun::Events::Testing
