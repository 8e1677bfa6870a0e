#pragma once

#include "base/EnumNames.h"
#include "core/runtime/DateTime.h"

#include <array>
#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Notifications {

// Precedence groups: a lower value is planned first and wins a time
// conflict with a later group.
namespace NotificationPriority {
inline constexpr std::int32_t Lo = 1;
inline constexpr std::int32_t EventsCore = 2;
inline constexpr std::int32_t Dc = 4;
inline constexpr std::int32_t Local = 5;
} // namespace NotificationPriority

// The member's name is the channel's id on the device.
enum class NotificationChannel : std::int32_t {
    Unspecified = 0,
    Daily = 10,
    DailyChallenges = 20,
    EventsCore = 25,
    LiveOps = 30,
};
constexpr auto EnumNames(NotificationChannel) {
    return std::to_array<Base::EnumName<NotificationChannel>>(
        {{NotificationChannel::Unspecified, "Unspecified"},
         {NotificationChannel::Daily, "Daily"},
         {NotificationChannel::DailyChallenges, "DailyChallenges"},
         {NotificationChannel::EventsCore, "EventsCore"},
         {NotificationChannel::LiveOps, "LiveOps"}});
}

// The device's importance of a channel.
enum class Importance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };
constexpr auto EnumNames(Importance) {
    return std::to_array<Base::EnumName<Importance>>({{Importance::None, "None"},
                                                      {Importance::Low, "Low"},
                                                      {Importance::Default, "Default"},
                                                      {Importance::High, "High"}});
}

struct NotificationChannelData {
    NotificationChannel channel = NotificationChannel::Unspecified;
    // Localisation keys of the channel's name and description.
    std::string title;
    std::string desc;
    Importance importance = Importance::Default;

    bool operator==(const NotificationChannelData&) const = default;
};

// The one notification record of the game: every source turns its items
// into it.
struct NotificationData {
    std::int32_t priority = NotificationPriority::Local;
    // When the device shows it: a local time for the game's and the daily
    // challenge's reminders, a UTC one for the events'; compared and posted
    // as instants.
    Core::DateTime dateTime;
    // Localisation keys when `requireLocalization` is set, else the texts.
    std::string titleKey;
    std::string descriptionKey;
    // Unspecified items are never scheduled.
    NotificationChannel channel = NotificationChannel::Unspecified;
    bool requireLocalization = false;
    // Handed back when the player opens the app from it; empty when none.
    std::string intentData;

    NotificationData() = default;
    NotificationData(Core::DateTime when, std::string title, std::string description,
                     NotificationChannel onChannel, bool localize, std::int32_t group,
                     std::string intent = {})
        : priority(group), dateTime(when), titleKey(std::move(title)), descriptionKey(std::move(description)),
          channel(onChannel), requireLocalization(localize), intentData(std::move(intent)) {}

    bool operator==(const NotificationData&) const = default;
};

} // namespace Corvane::Tallyrun::Notifications
