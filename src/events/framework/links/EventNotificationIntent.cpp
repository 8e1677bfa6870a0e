/*
 * Reads a notification's intent text into a type id, optional data and an optional event id, and
 * writes such texts. The constructor cuts the text at its first two separators and sets the valid
 * flag once the marker and the type id have both been accepted; otherwise the fields keep their
 * defaults.
 */
#include "events/framework/links/EventNotificationIntent.h"

#include "base/Format.h"
#include "events/framework/links/DecimalUInt32.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

EventNotificationIntent::EventNotificationIntent(std::string originalIntent)
    : _originalIntent(std::move(originalIntent)) {
    const std::string text = Links::LowerAscii(_originalIntent);
    // At most three parts: the third keeps any further separators.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Two cuts at most: "events_core:5:a:b" gives "events_core", "5" and "a:b".
    while (parts.size() < 2) {
        const std::size_t next = text.find(Separator, start);
        if (next == std::string::npos) {
            break;
        }
        parts.push_back(std::string_view(text).substr(start, next - start));
        start = next + 1;
    }
    parts.push_back(std::string_view(text).substr(start));
    if (parts.size() < 2 || parts[0] != IntentMarker) {
        return;
    }
    const std::optional<std::uint32_t> type = Links::ParseDecimalUInt32(parts[1]);
    if (!type) {
        return;
    }
    _isValid = true;
    _eventTypeId = *type;
    if (parts.size() == 3) {
        // Copied because the parts point into the local text. That text is lower-cased, so the
        // data is too.
        _data = std::string(parts[2]);
        // Data that is no number leaves the intent valid, just without an event id.
        if (const std::optional<std::uint32_t> eventId = Links::ParseDecimalUInt32(parts[2])) {
            _isValidEventId = true;
            _eventId = *eventId;
        }
    }
}

std::string EventNotificationIntent::GetIntentString(std::uint32_t eventType, std::uint32_t eventId) {
    return GetIntentString(eventType, std::to_string(eventId));
}

// The data is not escaped: "A:b" is written as it stands and read back as "a:b".
std::string EventNotificationIntent::GetIntentString(std::uint32_t eventType, const std::string& customData) {
    return Base::Format("{0}{1}{2}{3}{4}", IntentMarker, std::string(1, Separator), eventType,
                        std::string(1, Separator), customData);
}

} // namespace Corvane::Tallyrun::Events::Core
