#pragma once

#include "base/Event.h"
#include "core/di/ICInitialize.h"

#include <cstdint>
#include <optional>
#include <string>

// The support desk: the help centre, the player's tickets, a new request or
// a ticket sent without a screen, each carrying the ticket's custom fields;
// and the count of unread replies for badges. Every operation but
// MessagesCount, SetCustomParameter and the events throws
// CNotInitializedException (naming the module's class) before the module is
// initialised. Main thread; both events are raised there.
namespace Corvane::Platform {

class IVaneZendesk : public virtual Core::ICInitialize {
public:
    // The last known number of unread replies; 0 until one is known.
    virtual std::int32_t MessagesCount() const = 0;
    // Raised with MessagesCount after every answer to a count request.
    virtual Base::Event<std::int32_t>& UpdateMessagesCount() = 0;
    // Raised when the player comes back from a support-desk screen.
    virtual Base::Event<>& ZendeskClosed() = 0;

    // The theme id is accepted and not passed on.
    virtual void ShowUserTickets(std::int32_t themeId) = 0;
    virtual void ShowHelpCenter(std::int32_t themeId) = 0;
    // Adds the ticket field (a numeric field id) or replaces its value.
    virtual void SetCustomParameter(const std::string& key, const std::string& value) = 0;
    // Asks for a fresh count unless one is awaited, a reply is unread, the
    // last request is under the request interval old, or the desk was last
    // opened longer ago than the days setting; the answer comes through
    // UpdateMessagesCount. Callers ask whenever a badge shows.
    virtual void RequestUnreadMessagesCount() = 0;
    virtual void StartNewRequest(std::int32_t themeId) = 0;
    // No description is sent as the empty text.
    virtual void SendTicketWithoutUI(std::int32_t themeId, const std::optional<std::string>& description) = 0;
};

} // namespace Corvane::Platform
