#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/water_sort/module/SubControllerProcessor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// The reminders of the module's launched, active events, planned afresh at
// every call: one on the day an event starts (an hour from now, within
// 08:30 to 20:58, unless its screen was opened) and one at 10:30 before its
// last day; never two of the module on one calendar day, the first event in
// processor order taking the day. Times are the events' unix times read as
// UTC clock values against the device's local clock. The processor must
// outlive it. Main thread.
class WaterSortFeatureNotifications final : public Core::IEventTypeFeatureNotifications {
public:
    // (title, text) of the event for the two keys.
    using Texts = std::function<std::pair<std::string, std::string>(
        std::uint32_t eventId, std::string_view titleKey, std::string_view textKey)>;

    WaterSortFeatureNotifications(SubControllerProcessor& processor, std::function<bool()> isEnabled,
                                  Texts texts)
        : _processor(&processor), _isEnabled(std::move(isEnabled)), _texts(std::move(texts)) {}

    // None when the module is off or runs no event.
    std::optional<std::vector<EventNotificationData>> GetNotifications() override;

private:
    SubControllerProcessor* _processor;
    std::function<bool()> _isEnabled;
    Texts _texts;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
