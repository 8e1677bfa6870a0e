/*
 * Writes a place number and colours its badge from a list in which entry 0 belongs to place 1.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetPlace.h"

#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersWinScreenWidgetPlace::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersWinScreenWidgetPlace>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersWinScreenWidgetPlace::_place)
        .Reference(&SnakesAndLaddersWinScreenWidgetPlace::_background)
        .Reference(&SnakesAndLaddersWinScreenWidgetPlace::_backgroundGradient)
        .Field(&SnakesAndLaddersWinScreenWidgetPlace::_colors);
}

void SnakesAndLaddersWinScreenWidgetPlace::SetPlace(int place) {
    Engine::TextComponent* text = _place.Get();
    if (text) {
        text->SetText(std::to_string(place));
    }
    // The number is already written; the colours stay as they are, since back() below needs at
    // least one entry.
    if (_colors.empty()) {
        return;
    }
    // With 3 entries, place 3 takes entry 2, while places 5 and 0 take the last. The lower bound
    // matters: 0 would pass the size test and wrap round when 1 is taken off.
    const bool listed = place >= 1 && static_cast<std::size_t>(place) <= _colors.size();
    const auto& colors = listed ? _colors[static_cast<std::size_t>(place) - 1] : _colors.back();
    if (text) {
        text->SetColor(colors.TextColor);
    }
    if (Engine::Image* background = _background.Get()) {
        background->SetColor(colors.BackgroundColor);
    }
    if (Engine::Image* gradient = _backgroundGradient.Get()) {
        gradient->SetColor(colors.BackgroundGradientColor);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
