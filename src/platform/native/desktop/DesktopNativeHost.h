#pragma once

#include "core/data/AppendOnlyFile.h"
#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopAdverts.h"
#include "platform/native/desktop/DesktopNotifications.h"
#include "platform/native/desktop/HostSettings.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Corvane::Platform {

// The device as a desktop computer sees it: consent given, no adverts
// unless host.json gives a fill,
// a stable installation id and cuid, remote configuration and A/B groups
// from files, and analytics written to a local log.
//
// Its folder (the game's is <data folder>/native) holds:
//   ids.json            installation id, cuid and install time of the first start
//   remote_config.json  the remote configuration it sends ({} when absent)
//   ab_tests.json       the A/B assignment it sends ({} when absent)
//   analytics.log       one JSON object a line per analytics, consent-route
//                       and property call
//   host.json           the services it stands in for (HostSettings), read
//                       when it starts
//   notifications.json  the channels and pending local notifications while
//                       host.json turns notifications on (DesktopNotifications)
//   services.log        one JSON object a line {"time", "service", "call",
//                       "args"} per call of a service host.json turns on;
//                       not written while none is
//
// Messages leave on the host's own thread, in the order they were emitted,
// to the handler registered with "SetGamehostMessageHandler"; before one is
// registered they are dropped, as a device drops them.
class DesktopNativeHost final : public INativeRuntime {
public:
    struct Options {
        std::filesystem::path Folder;
        // The link the app was opened with ("GetDeeplink"); may be empty.
        std::string LaunchLink;
        // "GetLaunchParameters".
        std::string LaunchParametersJson = "{}";
        // Whether the init calls answer with their messages (consent, session
        // start, configuration, A/B groups, advert states). Tests turn this
        // off and emit what they need.
        bool AutomaticMessages = true;
    };

    // The game's folder for the host: "native" beside the persistent folder.
    static std::filesystem::path DefaultFolder();

    explicit DesktopNativeHost(Options options);
    ~DesktopNativeHost() override;
    DesktopNativeHost(const DesktopNativeHost&) = delete;
    DesktopNativeHost& operator=(const DesktopNativeHost&) = delete;

    NativeValue CallStatic(std::string_view className, std::string_view method,
                           std::span<const NativeArg> args) override;
    // The build configuration's DEBUG flag, as host.json's "debug_build" says.
    NativeValue GetStaticField(std::string_view className, std::string_view field) override;
    // A desktop has no support-desk or privacy screens: their calls are
    // logged or dropped.
    bool OpensScreens() const override { return false; }

    // Any thread. Queues a message for the host's thread.
    void Emit(std::string message, std::string data);
    // Any thread. Queues the message once `delay` has passed; messages
    // emitted meanwhile go first. Dropped when the host stops before.
    void EmitLater(std::chrono::steady_clock::duration delay, std::string message, std::string data);
    // Queues a message and returns once it has been handled. Never from a
    // message listener (it would wait for itself).
    void EmitAndWait(std::string message, std::string data);
    // Returns once every message queued so far has been handled.
    void Flush();

    // What the window tells the device: minimising sends background and
    // may_stop (and waits for them), restoring foreground and merged,
    // quitting background, may_stop and stopped (and waits for them, so
    // listeners save and plan before the process ends).
    void Minimise();
    void Restore();
    void Quit();

    const std::string& InstallationId() const { return _installationId; }
    std::string Cuid() const;
    std::int64_t InstallTimeMilliseconds() const { return _installTimeMs; }
    std::filesystem::path AnalyticsLogPath() const { return _options.Folder / "analytics.log"; }
    std::filesystem::path ServicesLogPath() const { return _options.Folder / "services.log"; }
    const HostSettings& Services() const { return _services; }

private:
    struct Pending {
        std::string Message;
        std::string Data;
        std::uint64_t Number;
    };
    struct Timed {
        std::chrono::steady_clock::time_point Due;
        std::string Message;
        std::string Data;
    };

    void LoadIds();
    void SaveIds();
    void Run();
    // With the lock held: queues the timed messages that are due.
    void QueueDue();
    void Log(const std::string& line);
    void LogService(std::string_view service, std::string_view call, std::span<const NativeArg> args);
    NativeValue AnswerService(std::string_view className, std::string_view method,
                              std::span<const NativeArg> args);
    NativeValue AnswerAdverts(std::string_view className, std::string_view method,
                              std::span<const NativeArg> args);
    std::string ReadJsonFile(const char* name) const;
    NativeValue Answer(std::string_view className, std::string_view method, std::span<const NativeArg> args);

    Options _options;
    std::string _installationId;
    std::string _cuid;
    std::int64_t _installTimeMs = 0;
    std::int32_t _session = 0;
    std::string _deeplink;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Pending> _queue;
    std::deque<Timed> _timed; // by due time
    std::uint64_t _emitted = 0;
    std::uint64_t _handled = 0;
    bool _stopping = false;
    std::shared_ptr<INativeMessageHandler> _handler;

    HostSettings _services;
    std::unique_ptr<DesktopNotifications> _notifications;
    std::unique_ptr<DesktopAdverts> _adverts;
    // The banner height the game last asked for, in pixels.
    std::optional<std::int32_t> _bannerHeight;
    std::mutex _logMutex;
    DataManagement::AppendOnlyFile _log;
    DataManagement::AppendOnlyFile _servicesLog;
    std::thread _thread;
};

} // namespace Corvane::Platform
