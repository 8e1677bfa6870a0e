/*
 * Answers screen requests with a debug log line instead of a window. Requests with a result return
 * false, and the callbacks given to them are never run, so a caller must carry on from the false
 * result and not wait for a closing callback. The shown and hidden notices and the closing of the
 * promo popup do nothing.
 */
#include "events/holiday/event/IHolidayWindows.h"

#include "core/log/CDebug.h"
#include "events/holiday/event/PreparationEvent.h"

#include <string>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {
// Takes the id and not the event, because a request to hide a banner brings only the id.
void Note(std::string_view what, std::uint32_t eventId) {
    Log::CDebug::Log("holiday: " + std::string(what) + " of event " + std::to_string(eventId) +
                     " (no screens yet)");
}
} // namespace

void LoggingHolidayWindows::RequestShowBanner(PreparationEvent& event) {
    Note("banner show", event.EventId());
}
void LoggingHolidayWindows::RequestHideBanner(std::uint32_t eventId) {
    Note("banner hide", eventId);
}
void LoggingHolidayWindows::OnShowBanner(PreparationEvent&) {}
void LoggingHolidayWindows::OnHideBanner(PreparationEvent&) {}
void LoggingHolidayWindows::RequestShowPopup(PreparationEvent& event) {
    Note("popup request", event.EventId());
}
// The callbacks are left unnamed because they are dropped: nothing opens, so nothing can close.
bool LoggingHolidayWindows::OpenPromoPopup(PreparationEvent& event, std::string_view, std::function<void()>,
                                           std::function<void()>) {
    Note("promo popup", event.EventId());
    return false;
}
void LoggingHolidayWindows::ClosePromoPopup() {}
bool LoggingHolidayWindows::OpenFinishWinPopup(PreparationEvent& event, std::function<void()>) {
    Note("finish-win popup", event.EventId());
    return false;
}
bool LoggingHolidayWindows::OpenFinishLosePopup(PreparationEvent& event, std::function<void()>) {
    Note("finish-lose popup", event.EventId());
    return false;
}
bool LoggingHolidayWindows::TryOpenRewardAvatarPopup(PreparationEvent& event, std::string_view) {
    Note("avatar reward popup", event.EventId());
    return false;
}

} // namespace Corvane::Tallyrun::Events::Preparation
