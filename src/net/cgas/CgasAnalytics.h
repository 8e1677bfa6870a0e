#pragma once

#include "base/EnumNames.h"
#include "base/Subscription.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Platform {
class IConfigController;
}

namespace Corvane::CGAS {

inline constexpr std::string_view PackageVersion = "1.7.1";
inline constexpr std::string_view ModuleName = "CGAS";

// Report reasons, sent by name ("migration_exeption" is the service's own
// spelling); serialize_error is never sent.
enum class GameHandledException {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    serialize_error = 3,
    no_file = 4,
    read_exception = 5,
    write_exception = 6,
    download_error = 7,
    delete_exception = 8,
    migration_exeption = 9,
};

enum class ResourceState {
    downloaded = 0,           // stored without an earlier copy
    updated = 1,              // stored over an earlier copy
    invalidated = 2,          // deleted on request
    deleted_expired = 3,      // deleted by the start-up cleaning
    deleted_cache_failed = 4, // files deleted after a failed store
};

constexpr auto EnumNames(GameHandledException) {
    using enum GameHandledException;
    return std::to_array<Base::EnumName<GameHandledException>>({{no_data, "no_data"},
                                                                {invalid_value, "invalid_value"},
                                                                {parse_error, "parse_error"},
                                                                {serialize_error, "serialize_error"},
                                                                {no_file, "no_file"},
                                                                {read_exception, "read_exception"},
                                                                {write_exception, "write_exception"},
                                                                {download_error, "download_error"},
                                                                {delete_exception, "delete_exception"},
                                                                {migration_exeption, "migration_exeption"}});
}
constexpr auto EnumNames(ResourceState) {
    using enum ResourceState;
    return std::to_array<Base::EnumName<ResourceState>>({{downloaded, "downloaded"},
                                                         {updated, "updated"},
                                                         {invalidated, "invalidated"},
                                                         {deleted_expired, "deleted_expired"},
                                                         {deleted_cache_failed, "deleted_cache_failed"}});
}

// The client's reports: "game_handled_exception" always, and
// "cgas_resource_state" while the remote value "cgas_dev_analytics_enabled"
// is 1. Both are sent from the main thread; the report calls may come from
// any thread. The configuration must outlive this object.
class Analytics {
public:
    static constexpr std::string_view ResourceStateAnalyticsEnabledKey = "cgas_dev_analytics_enabled";

    // `appVersion` is sent as the resource-state events' "version".
    explicit Analytics(std::string appVersion) : _appVersion(std::move(appVersion)) {}
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Main thread: follows every ConfigUpdated of `config` from now on.
    void Init(Platform::IConfigController& config);
    // Main thread. An uninitialised configuration leaves the switch as it is.
    void UpdateResourceStateAnalyticsEnabledParam();
    bool SendingResourceState() const { return _sendingResourceState.load(); }

    // Any thread: queues SendGameHandledException for the main thread.
    void SendGameHandledExceptionMainTread(GameHandledException reason, std::optional<std::string> object,
                                           std::optional<std::string> message) const;
    // Main thread: module, version, source, reason, then object and message
    // when given.
    static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                         const std::optional<std::string>& object,
                                         const std::optional<std::string>& message);
    // Any thread: queued for the main thread when the switch is on at the call.
    void SendResourceStateChanged(std::string object, ResourceState state) const;

private:
    std::string _appVersion;
    Platform::IConfigController* _config = nullptr;
    Base::Subscription _configUpdated;
    // Written on the main thread, read by the workers.
    std::atomic<bool> _sendingResourceState{false};
};

} // namespace Corvane::CGAS
