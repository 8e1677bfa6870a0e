/*
 * Reads the game's reminders and channels from a JSON file and turns the reminders into
 * notification records on demand. Read builds one regulator per usable entry and reports bad input
 * instead of throwing on malformed JSON. GetNotifications later asks each regulator whether it is
 * available and only then for its record, whose time is counted from the moment of asking, not
 * from the moment of reading.
 */
#include "app/notifications/LocalNotificationsSettings.h"

#include "core/api/CorvaneAnalytics.h"
#include "core/runtime/CTime.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Notifications {

namespace {

constexpr const char* Source = "LocalNotificationsProviderScriptable";

void Report(Platform::HandledExceptionReason reason, std::string_view object, std::string_view message) {
    Platform::CorvaneAnalytics::GameHandledException(Source, reason, object, message);
}

// A missing key and a value of another type both give an empty text, so callers need no type
// checks. The object must be a JSON object.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Gives 0 for a missing key or a value that is not an integer: 1.5 or "2" in the file counts as 0.
std::int32_t Number(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

// A channel named by a member other than Unspecified.
std::optional<NotificationChannel> ChannelNamed(const nlohmann::json& entry) {
    const std::optional<NotificationChannel> channel =
        Base::ParseEnum<NotificationChannel>(Text(entry, "channel"));
    if (!channel) {
        Report(Platform::HandledExceptionReason::invalid_value, Text(entry, "channel"),
               "no such notification channel");
    }
    return channel;
}

} // namespace

// The hours are whole, so 9:59 is silent and 10:00 is not, while 21:59 is not silent and 22:00 is.
bool RegulatorNotificationScriptableBase::IsSilentTime(const Core::DateTime& time) {
    return time.Hour() <= 9 || time.Hour() > 21;
}

Core::DateTime RegulatorNotificationScriptableBase::GetPrimeTimeForDate(const Core::DateTime& time) {
    // Date() supplies the day and SpecifyKind puts the original kind back on it, so a local time
    // stays local when it is later compared as an instant.
    return Core::DateTime::SpecifyKind(time.Date(), time.Kind()).AddHours(18).AddMinutes(58);
}

const NotificationContent& RegulatorNotificationScriptableBase::GetContent() const {
    // Without a random source the first variant is used, and an index outside the range falls back
    // to it too. An empty list has no element 0 to return, so IsAvailable has to be checked first.
    const auto count = static_cast<std::int32_t>(contentVariants.size());
    const std::int32_t index = random ? random(count) : 0;
    return contentVariants[static_cast<std::size_t>(index >= 0 && index < count ? index : 0)];
}

Core::DateTime RegulatorNotificationScriptableDaily::GetDateTime() const {
    return Core::CTime::Now().AddDays(daysAfterClose).AddHours(hoursAfterClose);
}

bool RegulatorNotificationScriptableDaily::IsAvailable() const {
    if (!RegulatorNotificationScriptableBase::IsAvailable()) {
        return false;
    }
    // The time matters here only when the reminder asks to be skipped; otherwise a silent time is
    // accepted and Get moves it.
    return !skipIfSilentTime || !IsSilentTime(GetDateTime());
}

NotificationData RegulatorNotificationScriptableDaily::Get() const {
    Core::DateTime when = GetDateTime();
    // The move keeps the date, so it can go either way: 08:00 becomes 18:58 later that day, and
    // 23:30 becomes 18:58 earlier that day.
    if (IsSilentTime(when)) {
        when = GetPrimeTimeForDate(when);
    }
    const NotificationContent& content = GetContent();
    // The texts are localisation keys, hence the true flag, and the group is Local, the highest
    // value, so these reminders give way to the other groups in a time conflict.
    return NotificationData(when, content.TitleKey, content.DescriptionKey, channel, true,
                            NotificationPriority::Local);
}

std::vector<NotificationData> LocalNotificationsProviderScriptable::GetNotifications() const {
    std::vector<NotificationData> items;
    for (const auto& regulator : notifications) {
        // Get relies on this check, as it picks a variant without testing that there is one.
        if (regulator->IsAvailable()) {
            items.push_back(regulator->Get());
        }
    }
    return items;
}

std::shared_ptr<LocalNotificationsProviderScriptable>
LocalNotificationsProviderScriptable::Read(const std::filesystem::path& file,
                                           RegulatorNotificationScriptableBase::RandomIndex random) {
    auto provider = std::make_shared<LocalNotificationsProviderScriptable>();
    std::ifstream in(file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the test below.
    const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    // Reading through the buffer iterators does not set the stream's flags, so a failed stream
    // here comes from opening the file. An empty file opens well and is reported as a parse error.
    if (!in || !settings.is_object()) {
        Report(in ? Platform::HandledExceptionReason::parse_error : Platform::HandledExceptionReason::no_file,
               file.filename().string(), "the game's reminders are off");
        return provider;
    }
    // Returns an array in every case, so a missing or mistyped list simply gives no entries to the
    // loops below.
    const auto list = [&](const char* key) {
        const auto found = settings.find(key);
        return found != settings.end() && found->is_array() ? *found : nlohmann::json::array();
    };
    for (const nlohmann::json& entry : list("channels")) {
        const auto channel = entry.is_object() ? ChannelNamed(entry) : std::nullopt;
        if (!channel) {
            continue;
        }
        NotificationChannelData data;
        data.channel = *channel;
        data.title = Text(entry, "title");
        data.desc = Text(entry, "desc");
        // An unknown or missing importance is not reported; the channel is kept with Default.
        data.importance =
            Base::ParseEnum<Importance>(Text(entry, "importance")).value_or(Importance::Default);
        provider->channels.push_back(std::move(data));
    }
    for (const nlohmann::json& entry : list("notifications")) {
        const auto channel = entry.is_object() ? ChannelNamed(entry) : std::nullopt;
        if (!channel) {
            continue;
        }
        auto regulator = std::make_shared<RegulatorNotificationScriptableDaily>();
        regulator->channel = *channel;
        regulator->daysAfterClose = Number(entry, "daysAfterClose");
        regulator->hoursAfterClose = Number(entry, "hoursAfterClose");
        const auto skip = entry.find("skipIfSilentTime");
        // Only a JSON true turns this on; the text "true" or the number 1 leaves it off.
        regulator->skipIfSilentTime = skip != entry.end() && skip->is_boolean() && skip->get<bool>();
        regulator->random = random;
        if (const auto variants = entry.find("contentVariants");
            variants != entry.end() && variants->is_array()) {
            for (const nlohmann::json& variant : *variants) {
                if (variant.is_object()) {
                    regulator->contentVariants.push_back(
                        {Text(variant, "titleKey"), Text(variant, "descriptionKey")});
                }
            }
        }
        // The reminder is still added; its IsAvailable then answers false, so it yields no record.
        if (regulator->contentVariants.empty()) {
            Report(Platform::HandledExceptionReason::invalid_value, "contentVariants",
                   "a reminder without content variants offers nothing");
        }
        provider->notifications.push_back(std::move(regulator));
    }
    return provider;
}

} // namespace Corvane::Tallyrun::Notifications
