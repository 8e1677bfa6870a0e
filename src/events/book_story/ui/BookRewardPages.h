#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerAwards;
}

// The rewards popup's page templates, under the names the book's rewards
// pages asset gives: the award page alone and before reward pages, and a
// counted page per reward type the game shows (coins, hints).
namespace Corvane::Tallyrun::Events::BookStory::BookRewardPages {

inline constexpr const char* AwardSolo = "EventsBookStory/AwardPageSolo";
inline constexpr const char* AwardAdditional = "EventsBookStory/AwardPageAdditional";
inline constexpr const char* Coins = "EventsBookStory/CoinsPage";
inline constexpr const char* Hints = "EventsBookStory/HintsPage";
// The tutorial's pages, "um_book_tutorial_page_1" to "_3".
inline constexpr const char* TutorialPages[] = {
    "EventsBookStory/TutorialPage1", "EventsBookStory/TutorialPage2", "EventsBookStory/TutorialPage3"};

// The framework's awards when the award pages are made; empty, or none: the
// pages ask for no picture.
using AwardsSource = std::function<std::weak_ptr<Core::SubControllerAwards>()>;

// Registers them (again replaces them), with the game's drawings of the
// prizes and the tutorial's pictures from the asset folder `assets` (none:
// plain blocks).
void Register(AwardsSource awards = {}, const std::filesystem::path& assets = {});

} // namespace Corvane::Tallyrun::Events::BookStory::BookRewardPages
