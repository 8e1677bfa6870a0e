#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRaceLine.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

// One racer on the win screen card: its picture, place badge and cell (a
// finished racer's cell is hidden); the user's item has its outline and no
// opponent badge.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersWinScreenWidgetPlace;

class SnakesAndLaddersWinScreenWidgetItem final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersWinScreenWidgetItem>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::TextComponent> _points;
    Engine::Handle<Engine::Image> _player;
    Engine::Handle<Engine::Image> _playerAdditional;
    Engine::Handle<SnakesAndLaddersWinScreenWidgetPlace> _place;
    Engine::Handle<Engine::GameObject> _outline;
    Engine::Color _backgroundColor;
    Engine::Color _playerBackgroundColor;
    std::shared_ptr<Engine::Sprite> _playerSprite;
    std::shared_ptr<Engine::Sprite> _enemySprite;

    // An opponent's badge is variant (Id - 1) modulo their number; none
    // given: no badge picture.
    void Initialize(const SnakesAndLaddersRacer& data,
                    const std::vector<std::shared_ptr<Engine::Sprite>>& enemyAdditionalVariants);
    const SnakesAndLaddersRacer& ItemData() const { return _data; }
    Engine::RectTransform* RectTransform() const { return _rt.Get(); }

private:
    SnakesAndLaddersRacer _data;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
