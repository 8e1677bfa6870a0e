#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}

// The calendar's drawn pictures: white shapes the images tint with theme
// colours.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeShapes {

// A filled disc `size` pixels across, with a soft one-pixel edge.
std::shared_ptr<Engine::Sprite> Disc(int size);
// A ring `size` pixels across whose band is `thickness` pixels wide.
std::shared_ptr<Engine::Sprite> Ring(int size, float thickness);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeShapes
