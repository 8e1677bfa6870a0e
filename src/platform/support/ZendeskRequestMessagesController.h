#pragma once

#include "core/runtime/DateTime.h"
#include "platform/save/WrapperSaveHelper.h"
#include "platform/support/IVaneZendeskImplementation.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Corvane::Platform {

class IConfigController;

// The unread count and when to ask for it: at most once per request
// interval, only within the days setting of the last time the desk was
// opened, never while an answer is awaited, and not again once a reply is
// unread until the desk is opened. An answer that never comes keeps the
// request awaited for the run. The opening time is saved (one backup);
// everything else lives for the run. Main thread.
class ZendeskRequestMessagesController {
public:
    static constexpr std::int32_t DefaultDaysFromLastZendeskOpen = 10;
    static constexpr std::int32_t DefaultRequestIntervalSeconds = 60;
    static constexpr std::string_view DaysKey = "zendesk_days_after_ticket";
    static constexpr std::string_view IntervalKey = "zendesk_requests_interval_sec";
    static constexpr std::string_view LastOpenedKey = "LastZendeskOpened";

    // `callback` gets MessagesCount after every answer. The implementation
    // must outlive the controller.
    ZendeskRequestMessagesController(IVaneZendeskImplementation& implementation,
                                     std::function<void(std::int32_t)> callback);

    // Takes the two settings that read as integers; a missing or unreadable
    // one keeps its value.
    void OnConfigUpdated(IConfigController& config);
    void RequestUnreadMessagesCount();
    // An answer: -1 (not a number) keeps the count and only ends the wait.
    void OnMessagesCountReceived(std::int32_t count);
    // The next request may go out at once (the player came back from the desk).
    void ResetLastRequest() { _lastRequest = Core::DateTime(); }

    // UTC. Unknown in memory: the saved time; nothing saved: just over one
    // request interval ago, for this run; a saved zero: one second after it.
    Core::DateTime LastZendeskOpened();
    // Saves it and unblocks the requests.
    void SetLastZendeskOpened(Core::DateTime utc);

    std::int32_t MessagesCount() const { return _messagesCount; }
    std::int32_t RequestIntervalSeconds() const { return _requestInterval; }
    std::int32_t DaysFromLastZendeskOpen() const { return _daysFromLastZendeskOpen; }

private:
    IVaneZendeskImplementation& _implementation;
    std::function<void(std::int32_t)> _callback;
    WrapperSaveHelper _wrapperSaveHelper{1};
    Core::DateTime _lastZendeskOpened;
    Core::DateTime _lastRequest;
    std::int32_t _daysFromLastZendeskOpen = DefaultDaysFromLastZendeskOpen;
    std::int32_t _requestInterval = DefaultRequestIntervalSeconds;
    bool _isRequested = false;
    bool _isRequestBlocked = false;
    std::int32_t _messagesCount = 0;
};

} // namespace Corvane::Platform
