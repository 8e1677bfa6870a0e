/*
 * Answers the book core's screen requests with debug log lines instead of windows: showing or
 * hiding a banner and requesting a popup each log the event's id, and the other calls here do
 * nothing.
 */
#include "events/book_story/event/IBookWindows.h"

#include "core/log/CDebug.h"
#include "events/book_story/event/BookStoryEvent.h"

#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {
void Note(std::string_view what, std::uint32_t eventId) {
    // A hide request for event 7 logs "book: banner hide of event 7 (no screens yet)".
    Log::CDebug::Log("book: " + std::string(what) + " of event " + std::to_string(eventId) +
                     " (no screens yet)");
}
} // namespace

void LoggingBookWindows::RequestShowBanner(BookStoryEvent& event) {
    Note("banner show", event.EventId());
}
void LoggingBookWindows::RequestHideBanner(std::uint32_t eventId) {
    Note("banner hide", eventId);
}
void LoggingBookWindows::OnShowBanner(BookStoryEvent&) {}
void LoggingBookWindows::OnHideBanner(BookStoryEvent&) {}
void LoggingBookWindows::RequestShowPopup(BookStoryEvent& event) {
    Note("popup request", event.EventId());
}
void LoggingBookWindows::ClosePopups() {}
void LoggingBookWindows::OpenStartScreen() {}

} // namespace Corvane::Tallyrun::Events::BookStory
