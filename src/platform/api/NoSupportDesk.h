/*
 * Fills the support desk's place with constant answers and empty operations, so callers can use it
 * before Initialize without a CNotInitializedException.
 */
#pragma once

#include "platform/api/IVaneZendesk.h"

namespace Corvane::Platform {

// No support desk: ready, no unread replies, every call dropped. Stand-ins
// that answer one call derive from it.
class NoSupportDesk : public IVaneZendesk {
public:
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}

    std::int32_t MessagesCount() const override { return 0; }
    // Nothing in this class raises it. The event members are private, so a derived class reaches
    // them through these accessors.
    Base::Event<std::int32_t>& UpdateMessagesCount() override { return _updateMessagesCount; }
    Base::Event<>& ZendeskClosed() override { return _zendeskClosed; }
    void ShowUserTickets(std::int32_t) override {}
    void ShowHelpCenter(std::int32_t) override {}
    void SetCustomParameter(const std::string&, const std::string&) override {}
    // No answer follows a request, so UpdateMessagesCount is not raised and the count stays 0.
    void RequestUnreadMessagesCount() override {}
    void StartNewRequest(std::int32_t) override {}
    void SendTicketWithoutUI(std::int32_t, const std::optional<std::string>&) override {}

private:
    Core::CInitializedEvent _initialized;
    Base::Event<std::int32_t> _updateMessagesCount;
    Base::Event<> _zendeskClosed;
};

} // namespace Corvane::Platform
