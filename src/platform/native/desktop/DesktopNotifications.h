#pragma once

#include "platform/native/INativeRuntime.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

// The desktop's stand-in for the device's notifications plugin: the
// channels and the pending notifications live in memory and are written
// whole to `file` (crash-safely) after each change, so a file deleted or
// damaged while the game runs is rewritten at the next one:
//   {"channels": [{"id", "name", "description", "importance", "badge"}],
//    "notifications": [{"id", "channel", "title", "body", "fire_time",
//                       "small_icon", "intent"}]}
// with fire_time in ISO 8601 local time with its offset. Turned off, it
// keeps nothing, answers no channel and takes no notification. Any thread.
class DesktopNotifications {
public:
    DesktopNotifications(std::filesystem::path file, bool enabled, std::optional<std::string> launchIntent);

    // Answers a call of the plugin class.
    NativeValue Answer(std::string_view method, std::span<const NativeArg> args);

private:
    struct Channel {
        std::string Id;
        std::string Json;
    };
    struct Pending {
        std::int32_t Id = 0;
        std::string Channel;
        std::string Json;
    };
    void Save() const;

    std::filesystem::path _file;
    bool _enabled;
    std::optional<std::string> _launchIntent;
    mutable std::mutex _mutex;
    std::vector<Channel> _channels;
    std::vector<Pending> _pending;
    std::int32_t _nextId = 1;
};

} // namespace Corvane::Platform
