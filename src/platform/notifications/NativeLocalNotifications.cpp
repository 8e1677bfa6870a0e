/*
 * Turns channel and notification calls into static calls on the Android plugin, passing structured
 * data as JSON text and reading the replies back into C++ types. Each public method builds its
 * arguments, goes through the shared `_invoker` and, where an answer is expected, checks the
 * reply's kind before using it. The helpers at the top do the time conversion and the tolerant
 * reading. No channel or notification is remembered here, so each query asks the plugin again.
 */
#include "platform/notifications/NativeLocalNotifications.h"

#include <array>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

// Converts to UTC before subtracting the epoch, so a local time and its UTC equal give the same
// number. The division drops any part below a millisecond: 1.5 seconds after the epoch gives 1500.
std::int64_t UnixMilliseconds(const Core::DateTime& time) {
    return (time.ToUniversalTime().Ticks() - Core::DateTime::UnixEpochTicks) /
           Core::TimeSpan::TicksPerMillisecond;
}

// A member of the kind asked for, else the fallback: a reply of the wrong
// shape is no reason to stop the game.
std::string Member(const nlohmann::json& object, const char* key, std::string fallback) {
    // `find` is used because indexing a const JSON object with a missing key is undefined
    // behaviour.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}
// The fallback's type picks the overload, so callers pass `std::int32_t{3}` or `true` and not a
// value that needs converting. A fraction such as 3.0 is not an integer to the JSON library and
// gives the fallback.
std::int32_t Member(const nlohmann::json& object, const char* key, std::int32_t fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int32_t>() : fallback;
}
bool Member(const nlohmann::json& object, const char* key, bool fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

// Any reply that does not hold a string becomes empty text, which the callers below treat as no
// answer.
std::string TextOf(const NativeValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

} // namespace

// The null test runs before the move, so a given invoker is kept and a null one is replaced.
NativeLocalNotifications::NativeLocalNotifications(std::shared_ptr<IAndroidNativeInvoker> invoker)
    : _invoker(invoker ? std::move(invoker)
                       : std::make_shared<AndroidNativeInvoker>(std::string(ClassName))) {}

std::optional<NotificationChannelSpec> NativeLocalNotifications::FindChannel(const std::string& id) {
    const std::array<NativeArg, 1> args{id};
    // With exceptions turned off, broken or empty text gives a discarded value, which then fails
    // the object test below.
    const nlohmann::json reply =
        nlohmann::json::parse(TextOf(_invoker->CallStatic("GetChannel", args)), nullptr, false);
    // The order matters: `contains` must pass before `id` is indexed on the const reply. A channel
    // without a text id counts as not found, while the other members may be missing and take their
    // fallbacks.
    if (!reply.is_object() || !reply.contains("id") || !reply["id"].is_string()) {
        return std::nullopt;
    }
    NotificationChannelSpec channel;
    channel.Id = reply["id"].get<std::string>();
    channel.Name = Member(reply, "name", std::string());
    channel.Description = Member(reply, "description", std::string());
    channel.Importance = static_cast<NotificationImportance>(Member(reply, "importance", std::int32_t{3}));
    channel.ShowBadge = Member(reply, "badge", true);
    return channel;
}

void NativeLocalNotifications::RegisterChannel(const NotificationChannelSpec& channel) {
    // The `replace` handler puts a replacement character where a text is not valid UTF-8. With the
    // default handler `dump` would throw on such a name or description.
    const std::array<NativeArg, 1> args{nlohmann::json{
        {"id", channel.Id},
        {"name", channel.Name},
        {"description", channel.Description},
        {"importance", static_cast<std::int32_t>(channel.Importance)},
        {"badge", channel.ShowBadge}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    _invoker->CallStatic("RegisterChannel", args);
}

std::optional<std::int32_t> NativeLocalNotifications::Post(const LocalNotification& notification,
                                                           const std::string& channelId) {
    const std::array<NativeArg, 2> args{
        channelId, nlohmann::json{{"title", notification.Title},
                                  {"body", notification.Body},
                                  {"fire_time_ms", UnixMilliseconds(notification.FireTime)},
                                  {"small_icon", notification.SmallIcon},
                                  {"intent", notification.Intent}}
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    const NativeValue id = _invoker->CallStatic("Post", args);
    // Only a non-zero 32-bit integer counts as an id. A reply of 0, or one of another kind, tells
    // the caller that there is no id to cancel later.
    if (const auto* number = std::get_if<std::int32_t>(&id); number && *number != 0) {
        return *number;
    }
    return std::nullopt;
}

void NativeLocalNotifications::Cancel(std::int32_t id) {
    const std::array<NativeArg, 1> args{id};
    _invoker->CallStatic("Cancel", args);
}

void NativeLocalNotifications::CancelAll() {
    _invoker->CallStatic("CancelAll", {});
}

std::optional<std::string> NativeLocalNotifications::LaunchIntent() {
    std::string intent = TextOf(_invoker->CallStatic("GetLaunchIntent", {}));
    // An empty launch intent and a reply that is not text both end up as `nullopt`, so callers
    // cannot tell them apart.
    if (intent.empty()) {
        return std::nullopt;
    }
    return intent;
}

} // namespace Corvane::Platform
