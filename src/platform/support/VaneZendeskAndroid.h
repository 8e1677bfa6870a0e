#pragma once

#include "base/Subscription.h"
#include "platform/support/IVaneZendeskImplementation.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Platform {

// The support-desk class's static calls and its "CTicketsCountUpdated"
// answers. An answer is read on the delivering thread and handed to the
// main thread; a screen it opened counts as closed when the application
// regains focus.
class VaneZendeskAndroid final : public IVaneZendeskImplementation {
public:
    static constexpr std::string_view CountMessage = "CTicketsCountUpdated";

    ~VaneZendeskAndroid() override;

    void Initialize(UnreadMessagesDelegate onCountChanged, std::function<void()> onZendeskClosed) override;
    void ShowUserTickets(const std::string& json, std::int32_t themeId) override;
    void ShowHelpCenter(const std::string& json, std::int32_t themeId) override;
    void RequestUnreadMessagesCount() override;
    void StartNewRequest(const std::string& json, std::int32_t themeId) override;
    void SendTicketWithoutUI(const std::string& json, std::int32_t themeId,
                             const std::string& description) override;

    // Main thread: the engine's focus change.
    void OnApplicationFocus(bool hasFocus);

    // The count in a "CTicketsCountUpdated" text: a decimal 32-bit integer,
    // blanks around it allowed; -1 for anything else.
    static std::int32_t ParseCount(std::string_view data);

private:
    void OnMessage(const std::string& message, const std::string& data);
    void OpenScreen(std::string_view method, const std::string& json);

    UnreadMessagesDelegate _onCountChanged;
    std::function<void()> _onZendeskClosed;
    // A screen was opened and focus has not come back since.
    bool _isZendeskOpened = false;
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
    Base::Subscription _focus;
};

} // namespace Corvane::Platform
