#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace Corvane::Base {
class Random;
}
namespace Corvane::Engine {
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The burst the cup throws when the player finishes: `_count` copies of the
// template fly out from the middle to a random point of a circle, each with
// a random size, colour and flight time, fading out as they land. Tweens run
// on the frame clock and die with the component. Main thread.
class SnakesAndLaddersScreenBlockLastParticles final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenBlockLastParticles>& d);

    Engine::Handle<Engine::Image> _template;
    Engine::Handle<Engine::RectTransform> _parent;
    std::uint8_t _count = 12;
    float _sizeMin = 6;
    float _sizeMax = 14;
    float _radius = 60;
    std::vector<Engine::Color> _colors;

    // The draws of each burst; none: the particles spread evenly round the
    // circle and every other draw takes its range's middle.
    // It outlives the component.
    void SetRandom(Base::Random* random) { _random = random; }
    // The particles move to `holder` (above the board), keeping their place
    // on screen, `targetY` / 2 higher.
    void Prepare(Engine::RectTransform* holder, float targetY);
    // A new burst, with new looks; a running one stops where it is.
    void Show();
    bool IsRunning() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    struct Element {
        Engine::Handle<Engine::Image> Image;
        Engine::Vector2 Target;
        float Duration = 0;
    };
    float Draw(float from, float to) const;
    void NewLook(Element& element, std::size_t index) const;

    Base::Random* _random = nullptr;
    std::vector<Element> _elements;
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
