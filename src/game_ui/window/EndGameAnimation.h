#pragma once

#include "engine/Color.h"
#include "session/api/GameType.h"

namespace Corvane::Engine {
class Image;
}
namespace Corvane::Platform {
class IBannerAdverts;
}

namespace Corvane::Tallyrun::GameUi {

class IScreenImprovementsWrapper;

// The tinted overlay that fades in over a finished game before its result
// screen opens, and the colour that result screen takes so the two join.
namespace EndGameAnimation {

// Seconds of the fade.
constexpr float Time = 1.0f;
const Engine::Color& DefaultColor();

// Hides the banner (`banner` may be null), shows `overlay` transparent and
// fades it to the colour after `delay` seconds. `skipTotalTime` is the time
// already passed since the fade first started (a view made again after a
// rotation): the start delay shrinks by it and the fade jumps ahead by what
// is left over. A null overlay does nothing. The game type never changes
// the colour.
void StartOverlayAnimation(Engine::Image* overlay, Gameplay::GameType gameType, float delay,
                           float skipTotalTime, Platform::IBannerAdverts* banner);
// The result screen's background: the overlay's colour with the new end
// animation (a null wrapper counts as off), else opaque white.
Engine::Color GetColor(const IScreenImprovementsWrapper* improvements, Gameplay::GameType gameType);
Engine::Color GetColor(Gameplay::GameType gameType);

} // namespace EndGameAnimation

} // namespace Corvane::Tallyrun::GameUi
