/*
 * Answers the notification plugin's calls by method name and keeps two in-memory lists, one of
 * channels and one of pending notifications. Each entry holds compact JSON text beside the id used
 * to find it. A call that changes a list does so under the mutex, and Save then rewrites the whole
 * file before the lock is released. The file is never read back, so the lists start empty and the
 * first Save replaces what an earlier run left.
 */
#include "platform/native/desktop/DesktopNotifications.h"

#include "core/data/AtomicFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/LocalTimeZone.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

// A missing argument and one of another type both give an empty string, so callers need no check
// of their own.
std::string NotificationTextArg(std::span<const NativeArg> args, std::size_t index) {
    const auto* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    return text ? *text : std::string();
}

// Local wall time with its offset, as a person reads the file.
std::string IsoLocal(std::int64_t unixMilliseconds) {
    const std::int64_t utcTicks =
        Core::DateTime::UnixEpochTicks + unixMilliseconds * Core::TimeSpan::TicksPerMillisecond;
    // The offset is looked up for the given instant, not for now, so a time beyond a clock change
    // carries the offset of its own date.
    const std::int64_t offsetTicks = Core::LocalTimeZone::UtcOffsetAtUtc(utcTicks).Ticks();
    const Core::DateTime local = Core::DateTime::FromTicks(utcTicks + offsetTicks);
    const std::int64_t offsetMinutes = offsetTicks / Core::TimeSpan::TicksPerMinute;
    // The sign is printed apart from the digits: -210 minutes gives '-', 210 / 60 = 3 and 210 % 60
    // = 30, so "-03:30". At -30 the hour is 0 and could not carry the sign.
    const std::int64_t absolute = std::llabs(offsetMinutes);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.Year(), local.Month(),
                  local.Day(), local.Hour(), local.Minute(), local.Second(), offsetMinutes < 0 ? '-' : '+',
                  static_cast<int>(absolute / 60), static_cast<int>(absolute % 60));
    return text;
}

// Whatever is not an object becomes null, which leaves callers a single is_object test.
nlohmann::json ParseObject(const std::string& text) {
    // Written out again with each change, so no deeper than the writer goes.
    nlohmann::json value = Json::ParseLimited(text);
    return value.is_object() ? value : nlohmann::json();
}

} // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, bool enabled,
                                           std::optional<std::string> launchIntent)
    : _file(std::move(file)), _enabled(enabled), _launchIntent(std::move(launchIntent)) {}

NativeValue DesktopNotifications::Answer(std::string_view method, std::span<const NativeArg> args) {
    // Comes before the enabled check, so the intent is answered with notifications off too. It
    // needs no lock because nothing changes it after construction.
    if (method == "GetLaunchIntent") {
        return _launchIntent.value_or(std::string());
    }
    if (!_enabled) {
        return method == "Post" ? NativeValue(std::int32_t{0}) : NativeValue(std::string());
    }
    // Held to the end of the call, including Save, which takes no lock itself; locking there again
    // would deadlock.
    const std::lock_guard lock(_mutex);
    if (method == "GetChannel") {
        const std::string id = NotificationTextArg(args, 0);
        const auto found =
            std::find_if(_channels.begin(), _channels.end(), [&](const Channel& c) { return c.Id == id; });
        return found == _channels.end() ? std::string() : found->Json;
    }
    if (method == "RegisterChannel") {
        const nlohmann::json channel = ParseObject(NotificationTextArg(args, 0));
        const auto id = channel.is_object() ? channel.find("id") : channel.end();
        if (!channel.is_object() || id == channel.end() || !id->is_string()) {
            return {};
        }
        const std::string name = id->get<std::string>();
        // Invalid UTF-8 is replaced here because Save's plain dump would throw on it.
        const std::string json = channel.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        const auto found =
            std::find_if(_channels.begin(), _channels.end(), [&](const Channel& c) { return c.Id == name; });
        // Registering an id again replaces its text in place, so each id keeps one entry and its
        // position in the file.
        if (found == _channels.end()) {
            _channels.push_back({name, json});
        } else {
            found->Json = json;
        }
        Save();
        return {};
    }
    if (method == "Post") {
        nlohmann::json notification = ParseObject(NotificationTextArg(args, 1));
        const auto time = notification.is_object() ? notification.find("fire_time_ms") : notification.end();
        // Refused with 0, which is never a real id since they start at 1. A time such as 12.5 or
        // "12" is refused too, and uses up no id.
        if (!notification.is_object() || time == notification.end() || !time->is_number_integer()) {
            return std::int32_t{0};
        }
        const std::int32_t id = _nextId++;
        // Must come before the erase, because `time` points into the element being removed.
        notification["fire_time"] = IsoLocal(time->get<std::int64_t>());
        notification.erase("fire_time_ms");
        // Overwrites any "id" or "channel" the caller's JSON already had.
        notification["id"] = id;
        notification["channel"] = NotificationTextArg(args, 0);
        _pending.push_back({id, NotificationTextArg(args, 0),
                            notification.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
        Save();
        return id;
    }
    if (method == "Cancel") {
        const auto* id = args.empty() ? nullptr : std::get_if<std::int32_t>(&args[0]);
        // An unknown id, or an argument that is not a 32-bit integer, leaves the list and the file
        // untouched.
        if (id && std::erase_if(_pending, [&](const Pending& p) { return p.Id == *id; }) > 0) {
            Save();
        }
        return {};
    }
    // Numbering goes on from _nextId, so an id cancelled here is not handed out again in this run.
    if (method == "CancelAll") {
        _pending.clear();
        Save();
        return {};
    }
    return {};
}

// The caller holds the lock. The stored texts are parsed again so that they nest as objects
// instead of appearing as escaped strings.
void DesktopNotifications::Save() const {
    nlohmann::json document = {{"channels", nlohmann::json::array()},
                               {"notifications", nlohmann::json::array()}};
    for (const Channel& channel : _channels) {
        document["channels"].push_back(nlohmann::json::parse(channel.Json));
    }
    for (const Pending& pending : _pending) {
        document["notifications"].push_back(nlohmann::json::parse(pending.Json));
    }
    const std::string text = document.dump(2) + "\n";
    // A failed write is logged and not passed on to the game. The lists keep the change, so the
    // next successful Save writes it as well.
    try {
        DataManagement::AtomicFile::WriteAllBytes(
            _file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        Log::Write(Log::LogType::Error, "tallyrun: " + _file.string() + " could not be written: " + e.what());
    }
}

} // namespace Corvane::Platform
