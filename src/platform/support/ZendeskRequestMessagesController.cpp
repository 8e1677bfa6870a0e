/*
 * Limits how often the unread count is requested and keeps the last good answer. A request passes
 * the awaited and blocked flags, then the interval, then the days window; the answer ends the wait
 * and may block further requests until the desk is opened again.
 */
#include "platform/support/ZendeskRequestMessagesController.h"

#include "core/runtime/CTime.h"
#include "session/api/platform/IConfigController.h"

namespace Corvane::Platform {

ZendeskRequestMessagesController::ZendeskRequestMessagesController(IVaneZendeskImplementation& implementation,
                                                                   std::function<void(std::int32_t)> callback)
    : _implementation(implementation), _callback(std::move(callback)) {}

void ZendeskRequestMessagesController::OnConfigUpdated(IConfigController& config) {
    if (const auto interval = config.TryGetInt(IntervalKey)) {
        _requestInterval = *interval;
    }
    if (const auto days = config.TryGetInt(DaysKey)) {
        _daysFromLastZendeskOpen = *days;
    }
}

Core::DateTime ZendeskRequestMessagesController::LastZendeskOpened() {
    // Zero ticks stand for "not loaded yet", which is why a saved zero is moved on by one second
    // below.
    if (_lastZendeskOpened.Ticks() == 0) {
        const std::string key(LastOpenedKey);
        if (const auto saved = _wrapperSaveHelper.TryToReadDate(key)) {
            _lastZendeskOpened = saved->Ticks() == 0 ? saved->AddSeconds(1) : *saved;
        } else {
            // With the default 60 seconds this is 61 seconds ago, well inside the default ten
            // days, so a player with no saved time can still be asked for. The value is not saved.
            _lastZendeskOpened =
                Core::CTime::UtcNow().AddSeconds(-(static_cast<double>(_requestInterval) + 1));
        }
    }
    return _lastZendeskOpened;
}

void ZendeskRequestMessagesController::SetLastZendeskOpened(Core::DateTime utc) {
    _lastZendeskOpened = utc;
    _isRequestBlocked = false;
    _wrapperSaveHelper.Save(std::string(LastOpenedKey), utc);
}

void ZendeskRequestMessagesController::RequestUnreadMessagesCount() {
    if (_isRequested || _isRequestBlocked) {
        return;
    }
    const Core::DateTime now = Core::CTime::UtcNow();
    // In ticks as doubles: remote settings of any size must not overflow.
    const double sinceRequest = static_cast<double>((now - _lastRequest).Ticks());
    // The comparison is strict: at an interval of 60, exactly 60 seconds is still too early.
    if (!(sinceRequest > static_cast<double>(_requestInterval) * Core::TimeSpan::TicksPerSecond)) {
        return;
    }
    const double sinceOpened = static_cast<double>((now - LastZendeskOpened()).Ticks());
    if (!(sinceOpened < static_cast<double>(_daysFromLastZendeskOpen) * Core::TimeSpan::TicksPerDay)) {
        return;
    }
    // Both are set before the call, so an answer delivered during it would clear the flag rather
    // than have it set again afterwards.
    _isRequested = true;
    _lastRequest = now;
    _implementation.RequestUnreadMessagesCount();
}

void ZendeskRequestMessagesController::OnMessagesCountReceived(std::int32_t count) {
    _isRequested = false;
    if (count != -1) {
        _messagesCount = count;
        if (count > 0) {
            // A count of 3 blocks further requests; a count of 0 leaves them open.
            _isRequestBlocked = true;
        }
    }
    if (_callback) {
        _callback(_messagesCount);
    }
}

} // namespace Corvane::Platform
