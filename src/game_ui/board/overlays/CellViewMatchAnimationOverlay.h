#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>

namespace Corvane::Tallyrun::GameUi {

// The burst of a matched cell closing: its square background turns into a
// shrinking circle and eight particles fly out and fade. Pooled. Main thread
// only.
class CellViewMatchAnimationOverlay final : public Engine::Behaviour {
public:
    static constexpr float _PixelsPerUnitFrom = 100;
    static constexpr float _PixelsPerUnitToLinear = 3;
    static constexpr float _PixelsPerUnitTo = 0.01f;
    static constexpr float _RadiusChangeDelay = 0.05f;
    static constexpr float _RadiusChangeDurationLinear = 0.025f;
    static constexpr float _RadiusChangeDuration = 0.17f;
    static constexpr float _BackgroundFadeDuration = 0.35f;
    static constexpr float _RotateDelay = 0.1f;
    static constexpr float _RotateDuration = 0.15f;
    static constexpr float _RotateTarget = -45;
    static constexpr float _ParticleAnimationTotalDuration = 1;
    static constexpr float _ParticleFadeDelay = 0.36f;
    static constexpr float _ParticleFadeDuration = 0.3f;
    // When the burst is over for the eye; the sequence runs on to 1.13 s.
    static constexpr float AnimationTime = 0.66f;
    // The reference width of the particle holder the positions below use.
    static constexpr float ScalerWidth = 40;

    struct Particle {
        Engine::Vector2 From;
        Engine::Vector2 To;
        float AngleFrom;
        float AngleTo;
        float Delay;
    };
    // Stars A to E, then circles A to C.
    static constexpr std::array<Particle, 8> Particles{{
        {{20, 20}, {31, 8}, -45, 0, 0.11f},
        {{18, 19}, {6, 6}, -45, 0, 0.13f},
        {{20, 19}, {31, 33}, -45, 0, 0.13f},
        {{19, 21}, {18, 4}, 0, 0, 0.1f},
        {{20, 21}, {5, 34}, -45, 0, 0.1f},
        {{21, 21}, {2, 21}, 0, 0, 0.13f},
        {{16, 21}, {11, 35}, 0, 0, 0.1f},
        {{19, 19}, {31, 21}, 0, 0, 0.11f},
    }};

    static void DescribeCopy(Engine::CopyDescription<CellViewMatchAnimationOverlay>& d);

    // The template's parts, in the order of Particles; none may be null.
    void SetParts(Engine::Image* background, Engine::RectTransform* scaler,
                  const std::array<Engine::Image*, 8>& particles);
    Engine::RectTransform* RectTransform();
    Engine::Image* Background() const { return _background; }
    Engine::RectTransform* Scaler() const { return _scaler; }
    std::array<Engine::Image*, 8> ParticleImages() const;

    void Animate(std::function<void()> onComplete);
    // Stops without completing.
    void KillAnimations();
    // A particle's moves: at once its start, from `delay` its flight (never
    // past its end, although the curve overshoots), from 0.36 s its fade.
    static void InsertParticle(Engine::Sequence& seq, Engine::Image* image, Engine::Vector2 from,
                               Engine::Vector2 to, float angleFrom, float angleTo, float delay);
    // The background's shrink into a circle, shared with the coloured burst:
    // its reset comes first.
    static void InsertBackground(Engine::Sequence& seq, Engine::Image* background);

protected:
    void OnDestroy() override { KillAnimations(); }

private:
    Engine::Image* _background = nullptr;
    Engine::RectTransform* _scaler = nullptr;
    Engine::Image* _starA = nullptr;
    Engine::Image* _starB = nullptr;
    Engine::Image* _starC = nullptr;
    Engine::Image* _starD = nullptr;
    Engine::Image* _starE = nullptr;
    Engine::Image* _circleA = nullptr;
    Engine::Image* _circleB = nullptr;
    Engine::Image* _circleC = nullptr;
    Engine::RectTransform* _rect = nullptr;
    Engine::Sequence _seq;
};

} // namespace Corvane::Tallyrun::GameUi
