#pragma once

#include <memory>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI::Widgets {

class VaneBaseWidgetController;
class VanePromoWidgetContent;

// The kit's object trees, made under `parent` (a column stretches them
// across). Texts use the shipped fonts, Arabic ones when `arabic`.
namespace WidgetTemplates {

// The standard card, 335 wide: a header of 36 with the countdown (clock
// and text) on the left and the button on the right, the body below. The
// clock is `clock` (the game's white drawing) tinted; none: a plain mark.
// `addController` adds a card of a derived kind to the card's object.
VaneBaseWidgetController*
StandardCard(Engine::Transform* parent, bool arabic = false,
             VaneBaseWidgetController* (*addController)(Engine::GameObject& card) = nullptr,
             const std::shared_ptr<Engine::Sprite>& clock = nullptr);
// The promo body: background, a 48 x 48 image on the left, title above the
// text on its right.
VanePromoWidgetContent* PromoContent(Engine::Transform* parent, bool arabic = false);

} // namespace WidgetTemplates

} // namespace Corvane::VaneUI::Widgets
