#pragma once

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine

// The holiday screen's view, as its template builds it: the field at the
// top, the title and the countdown over it, back and help in the corners,
// and the bottom area (steps panel and action button) below.
namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenTemplates {

Engine::GameObject* BuildScreen(Engine::Transform* parent);

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenTemplates
