#pragma once

// The pages the event's tutorial and rewards popups are opened with, each a
// view template registered by name, which the event's tutorial and rewards
// assets name: the tutorial's three pages ("events_snl.tutorial_board",
// "events_snl.tutorial_dice", "events_snl.tutorial_race"), a page with the
// game's icon ("events_snl.tutorial_app_icon", text "um_snl_tutorial_app_icon")
// and a counted page
// per reward ("events_snl.reward_dice", "events_snl.reward_hints",
// "events_snl.reward_coins"), whose counter shows the amount.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupPageTemplates {

void Register();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupPageTemplates
