#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Platform {

// Called with an unread count; -1 when the native answer was not a number.
using UnreadMessagesDelegate = std::function<void(std::int32_t count)>;

// The native side of the support desk. Every payload is the ticket's custom
// fields as one JSON object.
class IVaneZendeskImplementation {
public:
    virtual ~IVaneZendeskImplementation() = default;
    // `onCountChanged` and `onZendeskClosed` are called on the main thread.
    virtual void Initialize(UnreadMessagesDelegate onCountChanged, std::function<void()> onZendeskClosed) = 0;
    virtual void ShowUserTickets(const std::string& json, std::int32_t themeId) = 0;
    virtual void ShowHelpCenter(const std::string& json, std::int32_t themeId) = 0;
    virtual void RequestUnreadMessagesCount() = 0;
    virtual void StartNewRequest(const std::string& json, std::int32_t themeId) = 0;
    virtual void SendTicketWithoutUI(const std::string& json, std::int32_t themeId,
                                     const std::string& description) = 0;
};

} // namespace Corvane::Platform
