/*
 * Fades a colour over the screen when a game ends and picks the colour that goes with it. The fade
 * can be joined late: time already skipped first eats up the delay, then part of the fade itself.
 */
#include "game_ui/window/EndGameAnimation.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/image/Image.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "platform/api/IBannerAdverts.h"
#include "session/api/IScreenImprovementsWrapper.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi::EndGameAnimation {

const Engine::Color& DefaultColor() {
    static const Engine::Color color{0.06f, 0.39f, 0.78f, 0.5f};
    return color;
}

void StartOverlayAnimation(Engine::Image* overlay, Gameplay::GameType, float delay, float skipTotalTime,
                           Platform::IBannerAdverts* banner) {
    // Comes before the overlay check, so the banner is hidden even when there is nothing to fade.
    if (banner) {
        banner->HideBanner();
    }
    if (!overlay) {
        return;
    }
    overlay->gameObject()->SetActive(true);
    Engine::Color start = DefaultColor();
    start.a = 0;
    overlay->SetColor(start);
    const float startDelay = std::max(delay - skipTotalTime, 0.0f);
    // With a delay of 1, skipping 0.4 leaves a wait of 0.6 and no jump; skipping 1.2 leaves no
    // wait and starts 0.2 into the fade.
    const float jump = std::clamp(skipTotalTime - delay, 0.0f, Time);
    // The fade is driven by its own clock so that a catch-up can start it
    // part-way through its course with the same ease.
    Engine::Tweens::KillId(Engine::TweenId(overlay));
    auto apply = [overlay](float position) {
        Engine::Color color = DefaultColor();
        color.a = DefaultColor().a * Engine::Eases::Evaluate(Engine::Eases::Default, position / Time);
        overlay->SetColor(color);
    };
    if (jump > 0) {
        apply(jump);
    }
    // The call above has already drawn the final colour, so no tween is needed.
    if (jump >= Time) {
        return;
    }
    // Linear, because `apply` does the easing itself and a second ease would bend the curve twice.
    // The id lets the next call's KillId find this tween.
    Engine::Tweens::Value(jump, Time, Time - jump, apply)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(startDelay)
        .SetLink(overlay->gameObject())
        .SetId(overlay);
}

// A null wrapper counts as the new animation being off and gives white.
Engine::Color GetColor(const IScreenImprovementsWrapper* improvements, Gameplay::GameType gameType) {
    if (improvements && improvements->UseNewEndGameAnimation()) {
        return GetColor(gameType);
    }
    return Engine::Color::white();
}

Engine::Color GetColor(Gameplay::GameType) {
    return DefaultColor();
}

} // namespace Corvane::Tallyrun::GameUi::EndGameAnimation
