#include "events/book_story/ui/BookScreens.h"

#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/framework/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::BookStory {

BookScreens::BookScreens(Options options)
    : _ui(std::move(options.Windows)), _banner(std::move(options.IsTablet)) {}

void BookScreens::Bind(EventsBookStoryController& controller) {
    _controller = &controller;
    _ui.Bind(controller);
    _banner.Bind(controller);
}

BookStoryEvent* BookScreens::Event(std::uint32_t eventId) const {
    return _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
}

std::string BookScreens::Text(const BookStoryEvent& event, const std::string& key) const {
    return _ui.Text(event.EventId(), key);
}

void BookScreens::RequestShowPopup(BookStoryEvent&) {
    if (Core::SubControllerUi* ui = _controller ? _controller->Framework().Ui : nullptr) {
        ui->RequestShowPopup();
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
