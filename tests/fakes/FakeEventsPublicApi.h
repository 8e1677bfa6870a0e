#pragma once

#include "events/framework/api/IEventsPublicApi.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// The events framework's public entry, recording what it was offered and
// answering reminders as the test sets them (none: not running).
class FakeEventsPublicApi final : public Tallyrun::Events::IEventsPublicApi {
public:
    std::vector<std::string> Offered;
    std::vector<std::string> OpenedFromNotifications;
    std::optional<std::vector<Tallyrun::Events::EventNotificationData>> Reminders;

    bool TryOpenByDeeplink(const std::string& url) override {
        Offered.push_back(url);
        return true;
    }
    std::optional<std::vector<Tallyrun::Events::EventNotificationData>> GetNotifications() override {
        return Reminders;
    }
    bool TryOpenFromNotification(const std::string& intent) override {
        OpenedFromNotifications.push_back(intent);
        return true;
    }
};

} // namespace Corvane::Fakes
