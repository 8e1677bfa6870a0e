/*
 * Builds the parameters of a five-reminder plan and the planner that runs them.
 * EventKitFiveReminders pairs a fixed table of ids and days with the caller's text names, and
 * EventKitPlanner adds the text lookup and the current time. The planner keeps a reference to the
 * parameters, so the plan must outlive it, as must `texts` when it is not null.
 */
#include "events/shared/EventKitReminders.h"

#include "core/runtime/CTime.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"

#include <string>

namespace Corvane::Tallyrun::Events::Shared {

ReminderPlanner::Parameters EventKitFiveReminders(std::uint32_t eventType, int hour, int minute,
                                                  std::string_view idPrefix, std::string_view keyPrefix,
                                                  const std::array<std::string_view, 5>& days) {
    using Day = ReminderPlanner::Day;
    struct Slot {
        std::string_view Id;
        Day When;
        int Days;
    };
    // In the order of `days`; the index is the priority.
    static constexpr std::array<Slot, 5> Slots{{{"start_", Day::Start, 0},
                                                {"1dayleft_", Day::BeforeFinish, 0},
                                                {"day_2_", Day::AfterStart, 1},
                                                {"3daysleft_", Day::BeforeFinish, 3},
                                                {"5daysleft_", Day::BeforeFinish, 5}}};
    ReminderPlanner::Parameters plan;
    plan.EventType = eventType;
    plan.Hour = hour;
    plan.Minute = minute;
    // Days can collide: for an event from 10:00 on the 1st to 20:00 on the 2nd, with reminders at
    // 17:58, "1dayleft_" and "day_2_" both fall on the 2nd, and the former keeps it with priority
    // 1 against 2.
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        const std::string key = std::string(keyPrefix) + std::string(days[i]);
        plan.Kinds.push_back({std::string(idPrefix) + std::string(Slots[i].Id), key + "_title", key + "_body",
                              static_cast<std::uint8_t>(i), Slots[i].When, Slots[i].Days, false});
    }
    return plan;
}

ReminderPlanner EventKitPlanner(const ReminderPlanner::Parameters& plan,
                                Core::SubControllerLocalization* texts) {
    // Copied so that the lookup below does not reach back into the plan.
    const std::uint32_t eventType = plan.EventType;
    return ReminderPlanner(
        plan,
        [texts, eventType](const std::string& key, std::uint32_t eventId) {
            return texts ? texts->GetTranslation(key, eventType, eventId, false, false).value_or("")
                         : std::string();
        },
        Corvane::Core::CTime::Now());
}

} // namespace Corvane::Tallyrun::Events::Shared
