/*
 * Turns support-desk calls into static calls on the Android module and turns its answers back into
 * callbacks. Count messages are parsed where they arrive, then queued for the main thread. Screens
 * pass through OpenScreen, which sets a flag that the next focus gain consumes to report the
 * closing.
 */
#include "platform/support/VaneZendeskAndroid.h"

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Application.h"
#include "engine/Gamehost.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"

#include <charconv>

namespace Corvane::Platform {

namespace {
constexpr std::string_view SupportTag = "[zendesk]";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

VaneZendeskAndroid::~VaneZendeskAndroid() {
    // Queued tasks hold their own share of this flag, so they can still read it after the object
    // is gone and skip the callback.
    _alive->store(false);
    VaneDispatcher::UnregisterListener(this);
}

void VaneZendeskAndroid::Initialize(UnreadMessagesDelegate onCountChanged,
                                    std::function<void()> onZendeskClosed) {
    // Both callbacks are stored before the listener is registered and the native side started, so
    // an early answer already finds them.
    _onCountChanged = std::move(onCountChanged);
    _onZendeskClosed = std::move(onZendeskClosed);
    if (Engine::Gamehost::CurrentOrNull()) {
        _focus = Engine::Application::focusChanged().Subscribe(
            [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    }
    VaneDispatcher::RegisterListener(
        this, [this](const std::string& message, const std::string& data) { OnMessage(message, data); });
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "Initialize", SupportTag);
}

std::int32_t VaneZendeskAndroid::ParseCount(std::string_view data) {
    while (!data.empty() && IsBlank(data.front())) {
        data.remove_prefix(1);
    }
    while (!data.empty() && IsBlank(data.back())) {
        data.remove_suffix(1);
    }
    // std::from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and is therefore rejected rather than read as -5.
    if (data.size() > 1 && data.front() == '+' && data[1] != '-') {
        data.remove_prefix(1);
    }
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), count);
    // The number must use up the whole text: " +12 " gives 12, while "12x", an empty text and the
    // out-of-range "3000000000" give -1.
    return error == std::errc() && end == data.data() + data.size() && !data.empty() ? count : -1;
}

void VaneZendeskAndroid::OnMessage(const std::string& message, const std::string& data) {
    if (message != CountMessage) {
        return;
    }
    // The count reaches the module, and through it the badges, on the main thread.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive = _alive, count = ParseCount(data)] {
        // The flag is tested first, because reading _onCountChanged already touches the object.
        if (alive->load() && _onCountChanged) {
            _onCountChanged(count);
        }
    });
}

void VaneZendeskAndroid::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !_isZendeskOpened) {
        return;
    }
    // Cleared before the callback, so a screen opened from inside it is tracked again and each
    // opening is reported closed once.
    _isZendeskOpened = false;
    if (_onZendeskClosed) {
        _onZendeskClosed();
    }
}

void VaneZendeskAndroid::OpenScreen(std::string_view method, const std::string& json) {
    _isZendeskOpened = true;
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, method, SupportTag, {json});
}

// The theme id is ignored here, as in the other calls that take one.
void VaneZendeskAndroid::ShowUserTickets(const std::string& json, std::int32_t) {
    OpenScreen("ShowUserTickets", json);
}

void VaneZendeskAndroid::ShowHelpCenter(const std::string& json, std::int32_t) {
    OpenScreen("ShowHelpCenter", json);
}

void VaneZendeskAndroid::StartNewRequest(const std::string& json, std::int32_t) {
    OpenScreen("StartNewRequest", json);
}

void VaneZendeskAndroid::RequestUnreadMessagesCount() {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "CheckTickets", SupportTag);
}

void VaneZendeskAndroid::SendTicketWithoutUI(const std::string& json, std::int32_t,
                                             const std::string& description) {
    // Goes around OpenScreen: nothing is displayed, so the next focus gain must not count as a
    // closing.
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "SendTicketWithoutUI", SupportTag,
                               {json, description});
}

} // namespace Corvane::Platform
