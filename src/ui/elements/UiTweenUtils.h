#pragma once

#include "engine/tween/Tween.h"

#include <optional>

namespace Corvane::UiElements::UiTweenUtils {

// Kills the tween (completing it first when `complete`) only when there is
// one and it is still active; a finished or missing tween is left alone.
void SafeKill(const std::optional<Engine::Tween>& tween, bool complete = false);
void SafeKill(const std::optional<Engine::Sequence>& sequence, bool complete = false);

} // namespace Corvane::UiElements::UiTweenUtils
