#pragma once

// The pages the event's tutorial and rewards popups are opened with, each a
// view template registered by name, which the event's tutorial and rewards
// assets name: the tutorial's three pages ("events_snl.tutorial_board",
// "events_snl.tutorial_dice", "events_snl.tutorial_race"), a page with the
// game's icon ("events_snl.tutorial_app_icon", text "um_snl_tutorial_app_icon")
// and a counted page
// per reward ("events_snl.reward_dice", "events_snl.reward_hints",
// "events_snl.reward_coins"), whose counter shows the amount.
#include <filesystem>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupPageTemplates {

// The pages show the game's drawings from the asset folder `assets` (none:
// plain blocks).
void Register(const std::filesystem::path& assets = {});

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupPageTemplates
