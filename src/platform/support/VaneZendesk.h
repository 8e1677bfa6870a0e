#pragma once

#include "base/Subscription.h"
#include "core/di/CInitializeBase.h"
#include "core/di/ContextCallback.h"
#include "core/runtime/DateTime.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/support/VaneZendeskAndroid.h"
#include "platform/support/ZendeskRequestMessagesController.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Platform {

class IConfigController;
class IVaneAbController;
class IVaneUtils;

// The support desk over the native support-desk class. Initialised within
// Initialize(); it then fills the ticket fields it knows: the install date
// and the cuid from the app module at once, the A/B groups once that module
// is ready (and on every change), and the free storage in every payload
// once the device utilities are ready (left out before). The remote
// configuration sets the count request's interval and days.
class VaneZendesk final : public Core::CInitializeBase, public IVaneZendesk {
public:
    static constexpr std::string_view AbGroupsKey = "360009076018";
    static constexpr std::string_view CuidKey = "360012974318";
    static constexpr std::string_view InstallDateKey = "8490058267802";
    static constexpr std::string_view FreeStorageBytesKey = "8490045950362";
    static constexpr std::string_view GameplayLanguageKey = "8490070238106";

    // Binds itself in the wrappers' context.
    static std::shared_ptr<VaneZendesk> Create();
    ~VaneZendesk() override;

    bool IsInitialized() const override { return CInitializeBase::IsInitialized(); }
    Core::CInitializedEvent& Initialized() override { return CInitializeBase::Initialized(); }
    void Initialize() override { CInitializeBase::Initialize(); }

    std::int32_t MessagesCount() const override;
    Base::Event<std::int32_t>& UpdateMessagesCount() override { return _updateMessagesCount; }
    Base::Event<>& ZendeskClosed() override { return _zendeskClosed; }
    void ShowUserTickets(std::int32_t themeId) override;
    void ShowHelpCenter(std::int32_t themeId) override;
    void SetCustomParameter(const std::string& key, const std::string& value) override;
    void RequestUnreadMessagesCount() override;
    void StartNewRequest(std::int32_t themeId) override;
    void SendTicketWithoutUI(std::int32_t themeId, const std::optional<std::string>& description) override;

    // The ticket fields as one JSON object, in the order they were first
    // set, the free storage refreshed first; values lose what would break a
    // JSON text and are escaped.
    std::string GetPayload();

    // ISO 8601 with seven fraction digits and the zone: "Z" for UTC, the
    // offset for a local time, none for an unmarked one.
    static std::string RoundTripText(const Core::DateTime& date);

protected:
    VaneZendesk() = default;
    void OnInitialize() override;

private:
    void ThrowIfNotInitialized() const;
    void OpenedNow();
    void OnZendeskClosed();
    void SetAbGroups(const std::vector<std::string>& groups);

    std::vector<std::pair<std::string, std::string>> _customKeys;
    std::unique_ptr<VaneZendeskAndroid> _implementation;
    std::unique_ptr<ZendeskRequestMessagesController> _zendeskRequestMessagesController;
    std::shared_ptr<IVaneAbController> _vaneAbController;
    std::shared_ptr<IVaneUtils> _vaneUtils;
    std::shared_ptr<IConfigController> _configController;
    std::vector<std::shared_ptr<Core::ContextCallback>> _waits;
    Base::Subscription _abGroupsUpdated;
    Base::Subscription _configUpdated;
    Base::Event<std::int32_t> _updateMessagesCount;
    Base::Event<> _zendeskClosed;
};

} // namespace Corvane::Platform
