#pragma once

#include "events/book_story/ui/EventsBookStoryBanner.h"

#include <filesystem>

// The book's view templates, under the names its packages' data objects
// use: the menu banner "EventsBookStory/Banner" (phone and tablet), the
// book screen "EventsBookStory/Screen" (screen/BookScreenTemplates.h) and
// the rewards popup's pages (BookRewardPages.h).
namespace Corvane::Tallyrun::Events::BookStory::BookStoryTemplates {

inline constexpr const char* Banner = "EventsBookStory/Banner";

// Registers them (again replaces them); the banners read their events
// through `screens`.
void Register(EventsBookStoryBanner::ScreensSource screens, const std::filesystem::path& assets = {});

} // namespace Corvane::Tallyrun::Events::BookStory::BookStoryTemplates
