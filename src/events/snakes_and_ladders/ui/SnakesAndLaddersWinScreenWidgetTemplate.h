#pragma once

// The body of the event's progress card on the win screen,
// "events_snl.win_screen_widget" (phone and tablet): five racers (the user
// and four opponents) on one line with the finish marker.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersWinScreenWidgetContent;

inline constexpr const char* WinScreenWidgetTemplateName = "events_snl.win_screen_widget";

void RegisterWinScreenWidget();
// The registered template's content; null before RegisterWinScreenWidget.
SnakesAndLaddersWinScreenWidgetContent* WinScreenWidgetPrototype();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
