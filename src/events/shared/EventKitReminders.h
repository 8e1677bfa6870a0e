#pragma once

#include "events/shared/ReminderPlanner.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
}

namespace Corvane::Tallyrun::Events::Shared {

// The five reminders of a running event at `hour`:`minute`, in the order
// they are made and with a lower priority taking a day from the later ones:
// its start day, its last day, its second day, three and five days before
// its end. Their notification ids are `idPrefix` and "start_",
// "1dayleft_", "day_2_", "3daysleft_" or "5daysleft_"; their text keys
// `keyPrefix`, the day's name in `days` (in that order) and "_title" or
// "_body". The start's window is the planner's default.
ReminderPlanner::Parameters EventKitFiveReminders(std::uint32_t eventType, int hour, int minute,
                                                  std::string_view idPrefix, std::string_view keyPrefix,
                                                  const std::array<std::string_view, 5>& days);

// A planner at the shared clock's now whose texts are the plan's event
// type's in `texts`; without texts they are empty.
ReminderPlanner EventKitPlanner(const ReminderPlanner::Parameters& plan,
                                Core::SubControllerLocalization* texts);

} // namespace Corvane::Tallyrun::Events::Shared
