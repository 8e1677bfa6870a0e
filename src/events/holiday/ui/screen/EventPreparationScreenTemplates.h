#pragma once

#include <memory>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine

// The holiday screen's view, as its template builds it: the field at the
// top, the title and the countdown over it, back and help in the corners,
// and the bottom area (steps panel and action button) below. Each step's
// gift is `stepGift` (a picture in its own colours); null: a red disc.
namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenTemplates {

Engine::GameObject* BuildScreen(Engine::Transform* parent,
                                const std::shared_ptr<Engine::Sprite>& stepGift = nullptr);

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenTemplates
