#pragma once

// The book screen's view "EventsBookStory/Screen" (phone and tablet): the
// book with its page at rest and the turning sheet, the main and page
// buttons, the countdown, back and info.
namespace Corvane::Tallyrun::Events::BookStory::BookScreenTemplates {

// Registers it (again replaces it); `pieces` per picture, five in the game.
void Register(int pieces = 5);

} // namespace Corvane::Tallyrun::Events::BookStory::BookScreenTemplates
