#pragma once

#include "platform/api/IVaneZendesk.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// A support desk whose unread count a test sets and raises; it counts the
// requests for a fresh count and keeps the custom ticket fields set.
class FakeSupportDesk final : public Platform::IVaneZendesk {
public:
    std::int32_t Unread = 0;
    int Requests = 0;
    Base::Event<std::int32_t> Updates;
    std::map<std::string, std::string> Fields;
    int FieldWrites = 0;
    // The desk's screens opened, in order ("help", "tickets").
    std::vector<std::string> Screens;

    // Sets the count and raises the update, as an answer would.
    void Answer(std::int32_t unread) {
        Unread = unread;
        Updates.Invoke(unread);
    }

    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    std::int32_t MessagesCount() const override { return Unread; }
    Base::Event<std::int32_t>& UpdateMessagesCount() override { return Updates; }
    Base::Event<>& ZendeskClosed() override { return _closed; }
    void ShowUserTickets(std::int32_t) override { Screens.push_back("tickets"); }
    void ShowHelpCenter(std::int32_t) override { Screens.push_back("help"); }
    void SetCustomParameter(const std::string& key, const std::string& value) override {
        Fields[key] = value;
        ++FieldWrites;
    }
    void RequestUnreadMessagesCount() override { ++Requests; }
    void StartNewRequest(std::int32_t) override {}
    void SendTicketWithoutUI(std::int32_t, const std::optional<std::string>&) override {}

private:
    Core::CInitializedEvent _initialized;
    Base::Event<> _closed;
};

} // namespace Corvane::Fakes
