#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}

// The body of the event's progress card on the win screen,
// "events_snl.win_screen_widget" (phone and tablet): five racers (the user
// and four opponents) on one line with the finish marker.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersWinScreenWidgetContent;

inline constexpr const char* WinScreenWidgetTemplateName = "events_snl.win_screen_widget";

// The racers drawn as `piece` (the game's drawing of a piece), or as plain
// blocks without it.
void RegisterWinScreenWidget(std::shared_ptr<Engine::Sprite> piece = nullptr);
// The registered template's content; null before RegisterWinScreenWidget.
SnakesAndLaddersWinScreenWidgetContent* WinScreenWidgetPrototype();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
