/*
 * Passes package requests and queries on to a target that can be set after this object has been
 * handed out. The target is read at each call, so a change made by SetTarget applies from the next
 * call on. Nothing is queued: a request made without a target is not repeated when one arrives,
 * and the caller has to ask again.
 */
#pragma once

#include "events/framework/common/ICommonEventPackages.h"

namespace Corvane::Tallyrun::Events::BookStory {

// The framework's packages door once the framework hands its packages
// sub-controller over; until then every package is missing and requests
// are dropped. Main thread.
class BookPackagesDoor final : public Core::ICommonEventPackages {
    using Package = Core::Records::MasterConfigEventPackage;

public:
    // Null is accepted and brings back the state without a target. The pointer is not owned, so
    // the target must outlive its use here or be replaced by null first.
    void SetTarget(Core::ICommonEventPackages* target) { _target = target; }
    void RequestDownloadPackage(const Package& package, Core::EventPackageDownloadCallbackDelegate onDone,
                                const Core::Analytics::AnalyticsEventMeta& meta, bool cold, bool newSession,
                                Core::EventPackageDownloadCallbackDelegate onAttemptFailed) override {
        // Without a target neither delegate is invoked, so a caller that waits for onDone or
        // onAttemptFailed hears nothing at all, not even a failure.
        if (_target) {
            _target->RequestDownloadPackage(package, std::move(onDone), meta, cold, newSession,
                                            std::move(onAttemptFailed));
        }
    }
    void RequestForceLastAttempt(const Package& package,
                                 const Core::Analytics::AnalyticsEventMeta& meta) override {
        if (_target) {
            _target->RequestForceLastAttempt(package, meta);
        }
    }
    void AbortDownloadPackage(const Package& package) override {
        if (_target) {
            _target->AbortDownloadPackage(package);
        }
    }
    bool IsPackageDownloaded(const Package& package, bool withVersionCheck) override {
        // The null test comes first and short-circuits, so "no target" reads as "not downloaded";
        // a caller cannot tell the two apart from this answer.
        return _target && _target->IsPackageDownloaded(package, withVersionCheck);
    }
    bool IsPackageUpdateDownloaded(const Package& package) override {
        return _target && _target->IsPackageUpdateDownloaded(package);
    }
    void RemovePackage(const Package& package) override {
        if (_target) {
            _target->RemovePackage(package);
        }
    }
    void RemoveDamagedPackage(const Package& package) override {
        if (_target) {
            _target->RemoveDamagedPackage(package);
        }
    }
    void RemovePackageUpdate(const Package& package) override {
        if (_target) {
            _target->RemovePackageUpdate(package);
        }
    }
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t type, std::uint32_t id,
                                                                 std::string_view name) const override {
        // An absent target gives an empty optional, which differs from an optional holding zero
        // bytes.
        return _target ? _target->GetCvrResourceBytes(type, id, name) : std::nullopt;
    }

private:
    // Borrowed, never deleted here.
    Core::ICommonEventPackages* _target = nullptr;
};

} // namespace Corvane::Tallyrun::Events::BookStory
