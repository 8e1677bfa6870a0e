#pragma once

#include "economy/ui/views/stars/CellsStarAnimationFactory.h"
#include "economy/ui/views/stars/ViewStars.h"

#include <array>
#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

// The board's sparkle templates, drawn with one star sprite (a gold square
// without one): one star leaning right, one leaning left, two stars, six
// stars. Each is an inactive object under `parent`, its root hidden.
namespace Corvane::Tallyrun::Boosters::StarsTemplates {

StarTemplates BuildAnimators(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& star);
std::array<ViewStars*, 4> BuildViews(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& star);

} // namespace Corvane::Tallyrun::Boosters::StarsTemplates
