#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Coins {

class CoinsCounter;

// Builds a counter under `parent`: a pill 104 by 36 anchored at the parent's
// top right, the coin (`coin`, a gold disc without one) and the count. The
// caller places it; its OnInit is still to run.
CoinsCounter* BuildCoinsCounter(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& coin,
                                const std::shared_ptr<Engine::Sprite>& panel);

} // namespace Corvane::Tallyrun::Coins
