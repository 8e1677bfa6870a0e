#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// The text a local notification of an event carries back when tapped:
// "events_core:<type id>[:<data>]", read case-insensitively (A to Z). The
// data keeps any further colons and is an event id when it is a decimal
// number of 32 bits.
class EventNotificationIntent {
public:
    static constexpr const char* IntentMarker = "events_core";
    static constexpr char Separator = ':';

    explicit EventNotificationIntent(std::string originalIntent);

    static std::string GetIntentString(std::uint32_t eventType, std::uint32_t eventId);
    static std::string GetIntentString(std::uint32_t eventType, const std::string& customData);

    const std::string& OriginalIntent() const { return _originalIntent; }
    bool IsValid() const { return _isValid; }
    std::uint32_t EventTypeId() const { return _eventTypeId; }
    // Empty unless the intent has a third part.
    const std::string& Data() const { return _data; }
    bool IsValidEventId() const { return _isValidEventId; }
    std::uint32_t EventId() const { return _eventId; }

private:
    std::string _originalIntent;
    bool _isValid = false;
    std::uint32_t _eventTypeId = 0;
    std::string _data;
    bool _isValidEventId = false;
    std::uint32_t _eventId = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
