#pragma once

#include "engine/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "events/holiday/module/EventPreparationItemsSettings.h"

#include <optional>

namespace Corvane::Engine {
class Material;
} // namespace Corvane::Engine

// The colours of the field's lighting material ("UI/DefaultMultiplyThenOverlay":
// "_Color1" multiplies, "_Color2" overlays, "_Color3" is added). A channel is
// switched off by a colour of alpha 0: transparent black for the multiply and
// the additional colour, ClearGray for the overlay. A null material is
// left alone. Main thread.
namespace Corvane::Tallyrun::Events::Preparation::EventPreparationEffectsHelper {

inline constexpr Engine::Color ClearGray{0.5f, 0.5f, 0.5f, 0};

Engine::Color ToColor(const FieldColor& color);

// Sets the colours at once.
void SetColor(Engine::Material* material, Engine::Color color, Engine::Color additionalColor,
              LightingOverlayType type);
// A sequence that moves the colours from their values at its start to
// these; none for a null material. The tween keeps the material alive.
std::optional<Engine::Sequence> GetColorTween(const std::shared_ptr<Engine::Material>& material,
                                              Engine::Color color, Engine::Color additionalColor,
                                              LightingOverlayType type, float duration, Engine::Ease ease);

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationEffectsHelper
