#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortFlaskSplashBehaviour;
class WaterSortFlaskStreamBehaviour;
class WaterSortStarParticleSystemBehaviour;

// The pouring effects of one flask view on the field: the stream it pours
// from (held in the glass), the marker of its liquid's top that a stream
// falls onto, and its stars, made at the first completion. Plain shapes.
namespace WaterSortFlaskEffects {

inline constexpr float StopperFadeSeconds = 0.2f;
inline constexpr float StopperDropSeconds = 0.65f;

// The stream under `glass`, hidden.
WaterSortFlaskStreamBehaviour* MakeStream(Engine::GameObject* glass);
// The top marker under the liquid `liquid`.
Engine::RectTransform* MakeTop(Engine::RectTransform& liquid);
// Puts the marker where a liquid of `volume` (a share of what a full flask
// fills, `maxLayerSpace` of the rectangle) ends.
void PlaceTop(Engine::RectTransform& top, float volume, float maxLayerSpace);
// The splash of `glass`, hidden, coloured later.
WaterSortFlaskSplashBehaviour* MakeSplash(Engine::GameObject* glass);
// The stars of `glass`, hidden.
WaterSortStarParticleSystemBehaviour* MakeStars(Engine::GameObject* glass);
// Appends to `sequence` the closing of a completed flask: its stars and
// the full-flask sound (`onStars`), then, once the stars have run, the
// stopper fades in as it drops from one stopper height into place.
void AppendStopper(Engine::Sequence& sequence, Engine::GameObject* stopper,
                   WaterSortStarParticleSystemBehaviour* stars, float scale, std::function<void()> onStars);

} // namespace WaterSortFlaskEffects

} // namespace Corvane::Tallyrun::Events::WaterSort
