/*
 * Builds one sequence that rounds, turns and shrinks a background image while eight particles fly
 * out and fade. The parts have to be in place before Animate, which resets the background, fits
 * the particle holder to it and pairs each image with the row of Particles at the same index.
 * InsertBackground and InsertParticle are static: they set the start state at once and add their
 * tweens to the sequence they are given.
 */
#include "game_ui/board/overlays/CellViewMatchAnimationOverlay.h"

#include "base/Exceptions.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/DesignCurves.h"
#include "ui/helpers/Curves.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

void CellViewMatchAnimationOverlay::DescribeCopy(Engine::CopyDescription<CellViewMatchAnimationOverlay>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CellViewMatchAnimationOverlay::_background)
        .Reference(&CellViewMatchAnimationOverlay::_scaler)
        .Reference(&CellViewMatchAnimationOverlay::_starA)
        .Reference(&CellViewMatchAnimationOverlay::_starB)
        .Reference(&CellViewMatchAnimationOverlay::_starC)
        .Reference(&CellViewMatchAnimationOverlay::_starD)
        .Reference(&CellViewMatchAnimationOverlay::_starE)
        .Reference(&CellViewMatchAnimationOverlay::_circleA)
        .Reference(&CellViewMatchAnimationOverlay::_circleB)
        .Reference(&CellViewMatchAnimationOverlay::_circleC);
}

namespace T = Engine::Tweens;

void CellViewMatchAnimationOverlay::SetParts(Engine::Image* background, Engine::RectTransform* scaler,
                                             const std::array<Engine::Image*, 8>& particles) {
    // The check comes before the first assignment, so a call that throws leaves the former parts
    // in place.
    if (!background || !scaler || std::ranges::find(particles, nullptr) != particles.end()) {
        throw Base::ArgumentNullException(
            "parts", "The match overlay needs its background, holder and eight particles.");
    }
    _background = background;
    _scaler = scaler;
    _starA = particles[0];
    _starB = particles[1];
    _starC = particles[2];
    _starD = particles[3];
    _starE = particles[4];
    _circleA = particles[5];
    _circleB = particles[6];
    _circleC = particles[7];
}

// Keeps the order SetParts took, which Animate relies on: index 5 has to be _circleA to match the
// sixth row of Particles.
std::array<Engine::Image*, 8> CellViewMatchAnimationOverlay::ParticleImages() const {
    return {_starA, _starB, _starC, _starD, _starE, _circleA, _circleB, _circleC};
}

Engine::RectTransform* CellViewMatchAnimationOverlay::RectTransform() {
    if (!_rect) {
        _rect = rectTransform();
    }
    return _rect;
}

void CellViewMatchAnimationOverlay::InsertBackground(Engine::Sequence& seq, Engine::Image* background) {
    Engine::RectTransform* rect = background->rectTransform();
    // A finished run leaves the multiplier at 0.01, the scale at 0 and the angle at -45, so a
    // reused background needs this reset before its tweens.
    background->SetPixelsPerUnitMultiplier(_PixelsPerUnitFrom);
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalEulerAngles({0, 0, 0});
    const auto setMultiplier = [background](float v) { background->SetPixelsPerUnitMultiplier(v); };
    // Two joined legs: 100 to 3 from 0.05 s to 0.075 s, then 3 to 0.01 over the remaining 0.17 -
    // 0.025 = 0.145 s, ending at 0.22 s. Changing the linear time moves the joint but not the end.
    seq.Insert(_RadiusChangeDelay, T::Value(_PixelsPerUnitFrom, _PixelsPerUnitToLinear,
                                            _RadiusChangeDurationLinear, setMultiplier)
                                       .SetEase(Engine::Ease::Linear));
    seq.Insert(_RadiusChangeDelay + _RadiusChangeDurationLinear,
               T::Value(_PixelsPerUnitToLinear, _PixelsPerUnitTo,
                        _RadiusChangeDuration - _RadiusChangeDurationLinear, setMultiplier)
                   .SetEase(Engine::Ease::OutCubic));
    seq.Insert(0, T::LocalScale(rect, 0, _BackgroundFadeDuration).SetEase(UI::Curves::EaseBoth()));
    seq.Insert(_RotateDelay,
               T::LocalRotationZ(rect, _RotateTarget, _RotateDuration).SetEase(UI::Curves::EaseBoth()));
}

void CellViewMatchAnimationOverlay::InsertParticle(Engine::Sequence& seq, Engine::Image* image,
                                                   Engine::Vector2 from, Engine::Vector2 to, float angleFrom,
                                                   float angleTo, float delay) {
    static const auto particleCurve = DesignCurves::Make(0.34f, 1.56f, 0.64f, 1);
    Engine::RectTransform* rect = image->rectTransform();
    // Only alpha is reset, since an earlier fade left it at 0; the image keeps its own colour.
    Engine::Color color = image->color();
    color.a = 1;
    image->SetColor(color);
    rect->SetAnchoredPosition(from);
    rect->SetLocalEulerAngles({0, 0, angleFrom});
    rect->SetLocalScale({0, 0, 1});
    // One value drives place, angle and scale together. For the first row of Particles, v = 0.5
    // gives (25.5, 14), -22.5 degrees and scale 0.5.
    seq.Insert(delay,
               T::Value(0, 1, _ParticleAnimationTotalDuration, [rect, from, to, angleFrom, angleTo](float v) {
                   // The curve overshoots; the particle stops at its end.
                   v = std::clamp(v, 0.0f, 1.0f);
                   rect->SetAnchoredPosition(from + (to - from) * v);
                   rect->SetLocalEulerAngles({0, 0, angleFrom + (angleTo - angleFrom) * v});
                   rect->SetLocalScale({v, v, 1});
               }).SetEase(particleCurve));
    // This delay counts from the start of the sequence, not from `delay`: a particle held back
    // 0.13 s begins to fade 0.23 s into its flight.
    seq.Insert(_ParticleFadeDelay, T::Alpha(image, 0, _ParticleFadeDuration).SetEase(UI::Curves::Default()));
}

void CellViewMatchAnimationOverlay::Animate(std::function<void()> onComplete) {
    KillAnimations();
    _seq = T::NewSequence();
    _seq.SetLink(gameObject());
    InsertBackground(_seq, _background);
    const Engine::Rect area = _background->rectTransform()->rect();
    const float holderWidth = _scaler->rect().width;
    // The shorter side decides, so the holder fits inside the background. With a holder 40 wide
    // and a 60 by 80 background the scale is 60 / 40 = 1.5; a holder width of 0 gives 1 instead of
    // a division by zero.
    const float scale = holderWidth > 0 ? std::min(area.width, area.height) / holderWidth : 1;
    _scaler->SetLocalScale({scale, scale, 1});
    const auto images = ParticleImages();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Particle& p = Particles[i];
        InsertParticle(_seq, images[i], p.From, p.To, p.AngleFrom, p.AngleTo, p.Delay);
    }
    _seq.OnComplete([this, onComplete = std::move(onComplete)] {
        _seq = {};
        if (onComplete) {
            onComplete();
        }
    });
}

// A stopped run does not call its `onComplete`, so a caller that waits for it has to do its own
// clean-up after this.
void CellViewMatchAnimationOverlay::KillAnimations() {
    Engine::Sequence seq = _seq;
    _seq = {};
    seq.Kill(false);
}

} // namespace Corvane::Tallyrun::GameUi
