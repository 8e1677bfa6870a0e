#pragma once

// The rewards popup's page templates, under the names the book's rewards
// pages asset gives: the award page alone and before reward pages, and a
// counted page per reward type the game shows (coins, hints).
namespace Corvane::Tallyrun::Events::BookStory::BookRewardPages {

inline constexpr const char* AwardSolo = "EventsBookStory/AwardPageSolo";
inline constexpr const char* AwardAdditional = "EventsBookStory/AwardPageAdditional";
inline constexpr const char* Coins = "EventsBookStory/CoinsPage";
inline constexpr const char* Hints = "EventsBookStory/HintsPage";

// Registers them (again replaces them).
void Register();

} // namespace Corvane::Tallyrun::Events::BookStory::BookRewardPages
