/*
 * Fills one racer's view on the win screen card from its race data. Initialize keeps a copy of the
 * racer for ItemData and passes over any part whose handle is empty. The on and off states are set
 * both ways on each call, so a view can be given another racer when the card is laid out again.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetItem.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetPlace.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersWinScreenWidgetItem::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersWinScreenWidgetItem>& d) {
    using Item = SnakesAndLaddersWinScreenWidgetItem;
    d.Base<Engine::Behaviour>()
        .Reference(&Item::_rt)
        .Reference(&Item::_background)
        .Reference(&Item::_points)
        .Reference(&Item::_player)
        .Reference(&Item::_playerAdditional)
        .Reference(&Item::_place)
        .Reference(&Item::_outline)
        .Field(&Item::_backgroundColor)
        .Field(&Item::_playerBackgroundColor)
        .Field(&Item::_playerSprite)
        .Field(&Item::_enemySprite);
}

void SnakesAndLaddersWinScreenWidgetItem::Initialize(
    const SnakesAndLaddersRacer& data,
    const std::vector<std::shared_ptr<Engine::Sprite>>& enemyAdditionalVariants) {
    _data = data;
    if (Engine::TextComponent* points = _points.Get()) {
        // A finished racer's cell is hidden but still gets its text.
        points->gameObject()->SetActive(!data.IsFinished);
        points->SetText(std::to_string(data.Points));
    }
    if (auto* place = _place.Get()) {
        place->SetPlace(static_cast<int>(data.Place));
    }
    if (Engine::Image* player = _player.Get()) {
        player->SetSprite(data.IsPlayer ? _playerSprite : _enemySprite);
    }
    if (Engine::Image* badge = _playerAdditional.Get()) {
        // Null for the user, and for opponents when no variants were given. With 2 variants,
        // opponent 4 gets entry (4 + 2 - 1) % 2 = 1.
        auto variant = data.IsPlayer
                           ? nullptr
                           : SnakesAndLaddersScreenTemplateLook::VariantOf(enemyAdditionalVariants, data.Id);
        // Over a drawn piece a badge shows only with a look of its own to
        // carry; over a plain block its white square tells the opponents.
        badge->gameObject()->SetActive(!data.IsPlayer && (variant || !_enemySprite));
        // Without a variant the badge keeps the picture it has. The move comes last, since the
        // test above still reads variant.
        if (variant) {
            badge->SetSprite(std::move(variant));
        }
    }
    if (Engine::Image* background = _background.Get()) {
        // The racer's own colour goes before both view colours, the user's included.
        background->SetColor(
            data.BackgroundColor.value_or(data.IsPlayer ? _playerBackgroundColor : _backgroundColor));
    }
    if (Engine::GameObject* outline = _outline.Get()) {
        outline->SetActive(data.IsPlayer);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
