#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace Corvane::Engine {
class Image;
class TextComponent;
} // namespace Corvane::Engine

// A racer's place badge on the win screen card, in the colours of its
// place; the last colour entry also serves every place past the list.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersWinScreenWidgetPlaceColors {
    Engine::Color TextColor;
    Engine::Color BackgroundColor;
    Engine::Color BackgroundGradientColor;

    bool operator==(const SnakesAndLaddersWinScreenWidgetPlaceColors&) const = default;
};

class SnakesAndLaddersWinScreenWidgetPlace final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersWinScreenWidgetPlace>& d);

    Engine::Handle<Engine::TextComponent> _place;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _backgroundGradient;
    // At least one entry.
    std::vector<SnakesAndLaddersWinScreenWidgetPlaceColors> _colors;

    void SetPlace(int place);
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
