/*
 * Ends tweens and sequences that may be missing or already over. Kill runs on a copy, so the
 * caller's optional still holds its value afterwards.
 */
#include "ui/elements/UiTweenUtils.h"

namespace Corvane::UiElements::UiTweenUtils {

void SafeKill(const std::optional<Engine::Tween>& tween, bool complete) {
    if (tween && tween->IsActive()) {
        Engine::Tween running = *tween;
        running.Kill(complete);
    }
}

void SafeKill(const std::optional<Engine::Sequence>& sequence, bool complete) {
    if (sequence && sequence->IsActive()) {
        Engine::Sequence running = *sequence;
        running.Kill(complete);
    }
}

} // namespace Corvane::UiElements::UiTweenUtils
