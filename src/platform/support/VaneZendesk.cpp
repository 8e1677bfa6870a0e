/*
 * Keeps the ticket fields and forwards support-desk calls to the Android implementation, while a
 * separate controller decides when unread messages may be asked for. OnInitialize builds both and
 * then fills the fields as other modules become available. Opening a screen checks initialisation,
 * records the opening time and sends the fields as JSON. Counts travel back from the
 * implementation through the controller to the update event, and a closed screen triggers a new
 * count request before listeners hear of it.
 */
#include "platform/support/VaneZendesk.h"

#include "core/api/CorvaneAnalytics.h"
#include "core/api/IVaneAppController.h"
#include "core/di/ContextExceptions.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "platform/api/IVaneAbController.h"
#include "platform/bridge/JsonQuote.h"
#include "platform/bridge/WrapperContext.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IVaneUtils.h"

#include <cstdio>
#include <cstdlib>

namespace Corvane::Platform {

std::shared_ptr<VaneZendesk> VaneZendesk::Create() {
    // The constructor is protected, so std::make_shared cannot reach it.
    std::shared_ptr<VaneZendesk> desk(new VaneZendesk());
    WrapperContext::Bind<IVaneZendesk>(desk);
    return desk;
}

VaneZendesk::~VaneZendesk() {
    // The waiting callbacks capture this as a raw pointer, so they are stopped before the members
    // they write to are destroyed.
    for (const auto& wait : _waits) {
        wait->Stop();
    }
}

std::string VaneZendesk::RoundTripText(const Core::DateTime& date) {
    char text[48];
    // The remainder within a second is a count of 100 ns ticks, hence seven digits: 1,500,000
    // ticks print as ".1500000".
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", date.Year(), date.Month(),
                  date.Day(), date.Hour(), date.Minute(), date.Second(),
                  static_cast<long long>(date.Ticks() % Core::TimeSpan::TicksPerSecond));
    std::string result = text;
    if (date.Kind() == Core::DateTimeKind::Utc) {
        result += 'Z';
    } else if (date.Kind() == Core::DateTimeKind::Local) {
        // The sign is chosen apart from the digits, so hours and minutes are taken from the
        // absolute value: -210 minutes gives "-03:30", not "-03:-30".
        const std::int64_t minutes =
            Core::LocalTimeZone::UtcOffsetAtLocal(date.Ticks()).Ticks() / Core::TimeSpan::TicksPerMinute;
        std::snprintf(text, sizeof(text), "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(std::llabs(minutes) / 60),
                      static_cast<long long>(std::llabs(minutes) % 60));
        result += text;
    }
    return result;
}

void VaneZendesk::OnInitialize() {
    _implementation = std::make_unique<VaneZendeskAndroid>();
    // The controller keeps a reference to the implementation, so it is created second and, being
    // declared later in the class, destroyed first. It must also exist before Initialize below,
    // whose callbacks dereference it.
    _zendeskRequestMessagesController = std::make_unique<ZendeskRequestMessagesController>(
        *_implementation, [this](std::int32_t count) { _updateMessagesCount.Invoke(count); });
    _implementation->Initialize(
        [this](std::int32_t count) { _zendeskRequestMessagesController->OnMessagesCountReceived(count); },
        [this] { OnZendeskClosed(); });
    SetInitialized();

    _waits.push_back(
        WrapperContext::AddCallback<IVaneAbController>([this](std::shared_ptr<IVaneAbController> ab) {
            _vaneAbController = std::move(ab);
            // The subscription brings later changes only; the direct SetAbGroups call after it
            // supplies the groups that are already known.
            _abGroupsUpdated = _vaneAbController->ActualGroupsUpdated().Subscribe(
                [this](const std::vector<std::string>& groups) { SetAbGroups(groups); });
            SetAbGroups(_vaneAbController->ActualGroups());
        }));
    _waits.push_back(
        WrapperContext::AddCallback<IConfigController>([this](std::shared_ptr<IConfigController> config) {
            _configController = std::move(config);
            _configUpdated = _configController->ConfigUpdated().Subscribe(
                [this] { _zendeskRequestMessagesController->OnConfigUpdated(*_configController); });
            _zendeskRequestMessagesController->OnConfigUpdated(*_configController);
        }));
    _waits.push_back(WrapperContext::AddCallback<IVaneUtils>(
        [this](std::shared_ptr<IVaneUtils> utils) { _vaneUtils = std::move(utils); }));

    // Looked up once rather than awaited: with no app controller bound at this moment, neither
    // field is filled here.
    if (const auto app = WrapperContext::GetInstance<IVaneAppController>()) {
        SetCustomParameter(std::string(InstallDateKey), RoundTripText(app->InstallDate()));
        SetCustomParameter(std::string(CuidKey), app->Cuid());
    }
}

void VaneZendesk::SetAbGroups(const std::vector<std::string>& groups) {
    std::string joined;
    for (const std::string& group : groups) {
        // The separator goes in front of a group once there is text: "a" and "b" give "a,b". An
        // empty list stores an empty value.
        joined += (joined.empty() ? "" : ",") + group;
    }
    SetCustomParameter(std::string(AbGroupsKey), joined);
}

void VaneZendesk::ThrowIfNotInitialized() const {
    if (!IsInitialized()) {
        throw Core::CNotInitializedException(Core::TypeKey::Of<VaneZendesk>());
    }
}

std::int32_t VaneZendesk::MessagesCount() const {
    // Before OnInitialize there is no controller, so the count reads as 0 instead of throwing.
    return _zendeskRequestMessagesController ? _zendeskRequestMessagesController->MessagesCount() : 0;
}

void VaneZendesk::SetCustomParameter(const std::string& key, const std::string& value) {
    // A known key is overwritten in place, which keeps its position in the payload and prevents
    // duplicate JSON names. The search is linear over the few stored fields.
    for (auto& [field, text] : _customKeys) {
        if (field == key) {
            text = value;
            return;
        }
    }
    _customKeys.emplace_back(key, value);
}

std::string VaneZendesk::GetPayload() {
    if (_vaneUtils) {
        SetCustomParameter(std::string(FreeStorageBytesKey),
                           std::to_string(_vaneUtils->GetAvailableDiskMemoryBytes()));
    }
    std::string json = "{";
    for (const auto& [field, value] : _customKeys) {
        // The opening brace alone has size 1, so a comma is added only from the second field on.
        if (json.size() > 1) {
            json += ',';
        }
        json += JsonQuote(field) + ":" + JsonQuote(CorvaneAnalytics::RemoveInvalidJsonFieldSymbols(value));
    }
    return json + "}";
}

// Dereferences the controller without a check, so callers run ThrowIfNotInitialized first.
void VaneZendesk::OpenedNow() {
    _zendeskRequestMessagesController->SetLastZendeskOpened(Core::CTime::UtcNow());
}

void VaneZendesk::ShowUserTickets(std::int32_t themeId) {
    ThrowIfNotInitialized();
    OpenedNow();
    _implementation->ShowUserTickets(GetPayload(), themeId);
}

void VaneZendesk::ShowHelpCenter(std::int32_t themeId) {
    ThrowIfNotInitialized();
    OpenedNow();
    _implementation->ShowHelpCenter(GetPayload(), themeId);
}

void VaneZendesk::StartNewRequest(std::int32_t themeId) {
    ThrowIfNotInitialized();
    OpenedNow();
    _implementation->StartNewRequest(GetPayload(), themeId);
}

void VaneZendesk::SendTicketWithoutUI(std::int32_t themeId, const std::optional<std::string>& description) {
    ThrowIfNotInitialized();
    // No opening time is recorded, because no screen is shown: the request window and a blocked
    // request stay as they were. A missing description is sent as an empty string.
    _implementation->SendTicketWithoutUI(GetPayload(), themeId, description.value_or(std::string()));
}

void VaneZendesk::RequestUnreadMessagesCount() {
    ThrowIfNotInitialized();
    _zendeskRequestMessagesController->RequestUnreadMessagesCount();
}

void VaneZendesk::OnZendeskClosed() {
    // Clearing the last request time first lets the next line pass the interval check even if a
    // request went out seconds ago. The controller's other conditions still apply.
    _zendeskRequestMessagesController->ResetLastRequest();
    _zendeskRequestMessagesController->RequestUnreadMessagesCount();
    _zendeskClosed.Invoke();
}

} // namespace Corvane::Platform
