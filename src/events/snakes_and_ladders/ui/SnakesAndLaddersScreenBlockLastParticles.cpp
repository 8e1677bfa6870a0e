/*
 * Throws a burst of images from the middle of `_parent` out to a circle around it. Prepare moves
 * that parent into the layer where the burst is to be seen. Show makes the images when it has none
 * yet, reuses them afterwards, has NewLook and Draw give each a fresh look, and lays the whole
 * burst out on one sequence. The images are inactive during the start delay and again once they
 * have landed.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLastParticles.h"

#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
namespace Cup = Constants::Animations::Cup;
} // namespace

void SnakesAndLaddersScreenBlockLastParticles::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenBlockLastParticles>& d) {
    // `_elements` and `_sequence` are not described here; Show builds both.
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenBlockLastParticles::_template)
        .Reference(&SnakesAndLaddersScreenBlockLastParticles::_parent)
        .Field(&SnakesAndLaddersScreenBlockLastParticles::_count)
        .Field(&SnakesAndLaddersScreenBlockLastParticles::_sizeMin)
        .Field(&SnakesAndLaddersScreenBlockLastParticles::_sizeMax)
        .Field(&SnakesAndLaddersScreenBlockLastParticles::_radius)
        .Field(&SnakesAndLaddersScreenBlockLastParticles::_colors)
        .Field(&SnakesAndLaddersScreenBlockLastParticles::_random);
}

float SnakesAndLaddersScreenBlockLastParticles::Draw(float from, float to) const {
    // Without a generator the share is 0.5, so a range of 6 to 14 gives 10.
    const double share = _random ? _random->NextDouble() : 0.5;
    return from + static_cast<float>(share) * (to - from);
}

void SnakesAndLaddersScreenBlockLastParticles::NewLook(Element& element, std::size_t index) const {
    Engine::Image* image = element.Image.Get();
    if (!image) {
        return;
    }
    const float size = Draw(_sizeMin, _sizeMax);
    image->rectTransform()->SetSizeDelta({size, size});
    constexpr float Circle = 2 * std::numbers::pi_v<float>;
    // The even spread divides by the full element count, so `_elements` has to be filled before
    // the first call here, as Show does. With 12 elements, index 3 gets a quarter turn, and a
    // radius of 60 puts its target at about (0, 60).
    const float angle =
        _random ? Draw(0, Circle) : Circle * static_cast<float>(index) / static_cast<float>(_elements.size());
    element.Target = {_radius * std::cos(angle), _radius * std::sin(angle)};
    element.Duration = Draw(Cup::ParticlesShowDurationFrom, Cup::ParticlesShowDurationTo);
    Engine::Color color = image->color();
    // An empty list keeps the image's present colour. Without a generator the middle entry is
    // taken, such as index 1 of 3.
    if (!_colors.empty()) {
        const auto pick = _random ? _random->Next(static_cast<std::int32_t>(_colors.size()))
                                  : static_cast<std::int32_t>(_colors.size() / 2);
        color = _colors[static_cast<std::size_t>(pick)];
    }
    color.a = 1; // the last burst faded it out
    image->SetColor(color);
}

void SnakesAndLaddersScreenBlockLastParticles::Prepare(Engine::RectTransform* holder, float targetY) {
    Engine::RectTransform* parent = _parent.Get();
    if (!parent || !holder) {
        return;
    }
    // Reparenting comes first because the anchored position read next is relative to the new
    // parent. The lift adds to the current place, so each call raises it again: a `targetY` of 40
    // adds 20.
    parent->SetParent(holder, true);
    const Engine::Vector2 at = parent->anchoredPosition();
    parent->SetAnchoredPosition({at.x, at.y + targetY * 0.5f});
}

void SnakesAndLaddersScreenBlockLastParticles::Show() {
    _sequence.Kill();
    Engine::Image* prototype = _template.Get();
    Engine::RectTransform* parent = _parent.Get();
    if (!prototype || !parent) {
        return;
    }
    // Once copies exist they are kept for later bursts, so changing `_count` then has no effect.
    // With 0 the list stays empty and no sequence is started.
    if (_elements.empty()) {
        for (std::uint8_t i = 0; i < _count; ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(prototype->gameObject(), parent);
            _elements.push_back({copy->GetComponent<Engine::Image>(), {}, 0});
        }
    }
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        Element& element = _elements[i];
        NewLook(element, i);
        if (Engine::Image* image = element.Image.Get()) {
            // A burst killed midway leaves its images out on the circle and visible, so each one
            // goes back to the middle, hidden.
            image->rectTransform()->SetAnchoredPosition({0, 0});
            image->gameObject()->SetActive(false);
        }
    }
    if (_elements.empty()) {
        return;
    }
    const auto curve = AnimationCurveExt::CreateCurve(Cup::AcceptEase.X1, Cup::AcceptEase.Y1,
                                                      Cup::AcceptEase.X2, Cup::AcceptEase.Y2);
    _sequence = Engine::Tweens::NewSequence();
    _sequence.SetLink(gameObject());
    _sequence.AppendInterval(Cup::StartDelay);
    // Runs as the delay ends, the moment the flights below begin. Shown earlier, the images would
    // sit piled up in the middle.
    _sequence.AppendCallback([this] {
        for (const Element& element : _elements) {
            if (Engine::Image* image = element.Image.Get()) {
                image->gameObject()->SetActive(true);
            }
        }
    });
    for (const Element& element : _elements) {
        Engine::Image* image = element.Image.Get();
        if (!image) {
            continue;
        }
        _sequence.Insert(Cup::StartDelay, Engine::Tweens::AnchoredPosition(image->rectTransform(),
                                                                           element.Target, element.Duration)
                                              .SetEase(curve));
        // Timed back from the landing so that fade and flight end together: with a delay of 0.1, a
        // flight of 0.5 and a fade of 0.2 it runs from 0.4 to 0.6.
        _sequence.Insert(Cup::StartDelay + element.Duration - Cup::ParticlesFadeDuration,
                         Engine::Tweens::Alpha(image, 0, Cup::ParticlesFadeDuration).SetEase(curve));
        // Holds the handle rather than the pointer, so an image destroyed in flight is skipped.
        _sequence.InsertCallback(Cup::StartDelay + element.Duration, [handle = element.Image] {
            if (Engine::Image* landed = handle.Get()) {
                landed->gameObject()->SetActive(false);
            }
        });
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
